/*
 * Stores the catalogue as compact JSON rows and answers lookups on it. rows_of expands each table
 * into keyed records on the first call of its accessor, and list() gathers price-sorted copies of
 * the seven kinds in one static record on its own first call. item() and exists() walk those
 * sorted lists, parse_id() relies on exists(), and pack_of() reads the sticker table directly. The
 * fx helpers go through item(), so an unknown id ends at the free row. Nothing here changes the
 * data after it is built, so the returned references last as long as the program's static objects.
 */
#include "catalog/cosmetics.h"

#include <algorithm>
#include <numeric>

// Column order of the compact rows below; each table is expanded into records once.
static Record rows_of(const char* json, std::initializer_list<const char*> keys) {
  // Cells pair with keys by position alone, so each key list must follow the column order of its
  // table. A cell added in the middle of a row without a matching key shifts the values after it
  // to the wrong names. Cells past the last key are not read, and a row shorter than the key list
  // lacks the last keys.
  Record rows = Record::array();
  // Text that does not parse gives a table without rows instead of an error. item() needs at least
  // one row in each kind, so the JSON has to stay valid after an edit.
  const Record table = parse_record(json).value_or(Record::array());
  for (const Record& cells : table) {
    Record row = Record::object();
    size_t i = 0;
    for (const char* key : keys) {
      // A null cell leaves its key out of the record, so readers test whether the key is there.
      // This matters for "live", where 0 is a real value: sleeve "live_galaxy" has live 0, while
      // "ruby" has no "live" key at all.
      if (i < cells.size() && !cells[i].is_null()) row[key] = cells[i];
      // The position advances for skipped cells too. In the "ruby" sleeve cells 7 and 8 are null,
      // and cell 9 still lands under "desc".
      ++i;
    }
    rows.push_back(row);
  }
  return rows;
}

// These strings are the kind part of a "kind:id" and the keys of the record that list() builds. A
// kind added here also needs its branch in table(), because a name that table() does not know is
// given the sleeve rows.
const Record& Cosmetics::KINDS() {
  static const Record kinds = {"sleeve", "mat", "frame", "fx", "theme", "aura", "emoji"};
  return kinds;
}

// A row whose pattern is "live" carries a number in "live" and, in "fallback", a pattern name that
// still sleeves also use, such as "stars". The other rows leave both cells null and so have
// neither key. Ids are unique only within a kind: "ruby" is a sleeve and also a frame, which is
// why a cosmetic is named with its kind in front.
const Record& Cosmetics::SLEEVES() {
  static const Record rows = rows_of(
      R"J([
    ["classic", "Clásica", 0, "120e0a", "2a1650", "d4af37", "lattice", null, null, "El reverso original: rombos dorados sobre violeta."],
    ["ruby", "Rubí", 150, "1c0608", "6a1018", "f0c060", "lattice", null, null, "Rojo intenso con celosía dorada."],
    ["duelista", "Reverso Duelista", 200, "5a3418", "7a4a22", "c98a3c", "none", null, null, "Cartón marrón de doble marco con un rombo oscuro en el centro."],
    ["tide", "Marea", 250, "04161e", "0e4a5c", "7fe0e8", "waves", null, null, "Olas turquesa que se mecen en la oscuridad."],
    ["ember", "Brasas", 300, "120604", "3a1208", "ff8a2a", "flames", null, null, "Llamas que suben desde el fondo del mazo."],
    ["jade", "Jade", 350, "04140c", "0f4a30", "8fe8b0", "scales", null, null, "Escamas verdes de dragón antiguo."],
    ["sun", "Sol Eterno", 400, "1a1004", "5a3a08", "ffe28a", "rays", null, null, "Rayos de oro sobre un amanecer eterno."],
    ["galaxy", "Galaxia", 600, "04041a", "1a1456", "c8c0ff", "stars", null, null, "Un cielo de estrellas entre nebulosas."],
    ["amethyst", "Amatista", 300, "0e0418", "3c1466", "e0a8ff", "lattice", null, null, "Cristales violeta con un destello lila."],
    ["blood", "Sangre", 300, "140204", "5a0a12", "ff5a5a", "flames", null, null, "Llamas carmesí sobre un rojo oscuro."],
    ["obsidian", "Obsidiana", 450, "060608", "22242e", "b8bcd0", "stars", null, null, "Piedra negra con destellos de plata."],
    ["sakura", "Sakura", 350, "1a0810", "5a1f3a", "ffb7d5", "petals", null, null, "Pétalos de cerezo cayendo sobre un rosa nocturno."],
    ["frost", "Escarcha", 400, "04121a", "1c4a66", "d8f4ff", "snow", null, null, "Cristales de hielo sobre un azul glacial."],
    ["circuit", "Circuito", 450, "020e0e", "063a3a", "3cf0d0", "circuit", null, null, "Pistas de circuito que brillan en verde eléctrico."],
    ["storm", "Tormenta", 400, "060818", "1c2260", "a8b8ff", "bolts", null, null, "Relámpagos recorriendo un cielo de tormenta."],
    ["pharaoh", "Faraón", 400, "140c04", "1c3a6a", "f0c850", "zigzag", null, null, "Bandas egipcias de oro y lapislázuli."],
    ["toxic", "Veneno", 400, "061004", "1c4a0c", "a8ff3c", "hex", null, null, "Celdas hexagonales de un verde tóxico."],
    ["mono", "Plata y Tinta", 300, "0a0a0a", "2c2c2c", "ffffff", "diag", null, null, "Rayas plateadas sobre blanco y negro."],
    ["checker", "Ajedrez Real", 400, "0c0412", "3a1058", "e8c868", "checker", null, null, "Rombos de oro sobre un tablero de la realeza."],
    ["live_galaxy", "Galaxia Viva", 1500, "04041a", "1a1456", "c8c0ff", "live", 0, "stars", "Estrellas que titilan sobre una nebulosa que se desplaza."],
    ["live_ember", "Brasas Vivas", 1000, "120604", "3a1208", "ff8a2a", "live", 1, "flames", "Chispas incandescentes que suben sin parar."],
    ["live_ocean", "Mareas Vivas", 1000, "04161e", "0e4a5c", "7fe0e8", "live", 2, "waves", "Olas que avanzan sin descanso."],
    ["live_matrix", "Matriz", 1200, "010a04", "04200e", "3cff80", "live", 3, "circuit", "Lluvia de código verde que cae por el reverso."],
    ["live_aurora", "Aurora Boreal", 1200, "020c14", "0c3a46", "8ff0c8", "live", 4, "waves", "Cortinas de luz verde y violeta que ondulan."],
    ["live_holo", "Holograma", 1500, "06060e", "1c1c3a", "ffffff", "live", 5, "checker", "Reflejos arcoíris que barren el reverso como un holograma."]
  ])J",
      {"id", "name", "price", "bg", "bg2", "accent", "pattern", "live", "fallback", "desc"});
  return rows;
}

// Same ten columns as the sleeves, but the three colours are stored under "c1", "c2" and "line",
// so code that reads a sleeve's "bg" or "accent" finds nothing in a mat. The "live" numbers count
// from 0 within this table and are separate from those of sleeves and frames.
const Record& Cosmetics::MATS() {
  static const Record rows =
      rows_of(R"J([
    ["classic", "Clásico", 0, "0b0818", "1c1638", "d4af37", "plain", null, null, "El tapete original de la mesa de duelo."],
    ["desert", "Desierto", 150, "120a1e", "3a2430", "f0c060", "desert", null, null, "Dunas y pirámides bajo una noche estrellada."],
    ["ocean", "Océano", 300, "03101c", "0c3c5c", "7fe0e8", "ocean", null, null, "Aguas profundas con olas lejanas."],
    ["lava", "Volcán", 300, "100404", "3a0e08", "ff9a3a", "lava", null, null, "Roca negra cruzada por grietas de lava."],
    ["forest", "Bosque", 300, "03100a", "0e3a22", "9fe8a8", "forest", null, null, "Un claro oscuro entre copas de árboles."],
    ["cosmos", "Cosmos", 600, "02020c", "1a1048", "c8c0ff", "cosmos", null, null, "Nebulosas y constelaciones en el vacío."],
    ["twilight", "Crepúsculo", 300, "160a24", "5a2a50", "ffb0d0", "desert", null, null, "Dunas rosadas bajo un cielo de atardecer."],
    ["glacier", "Glaciar", 450, "04121c", "2a6a8a", "d8f4ff", "ocean", null, null, "Aguas heladas de un azul glaciar."],
    ["live_nebula", "Nebulosa Viva", 1500, "02020c", "1a1048", "c8c0ff", "live", 0, "cosmos", "Una nebulosa que se desplaza lentamente entre estrellas que titilan."],
    ["live_lava", "Magma Vivo", 1500, "100404", "3a0e08", "ff9a3a", "live", 1, "lava", "Grietas de lava que brillan y brasas que suben desde el suelo."],
    ["live_sea", "Mar Vivo", 1500, "03101c", "0c3c5c", "7fe0e8", "live", 2, "ocean", "Olas en movimiento y reflejos de luz bailando en el fondo."],
    ["live_snow", "Nevada", 1500, "04121c", "2a6a8a", "d8f4ff", "live", 3, "ocean", "Una nevada tranquila sobre el glaciar."],
    ["live_rain", "Lluvia Nocturna", 1500, "05060e", "1a2238", "9fb8e8", "live", 4, "ocean", "Lluvia fina con ondas en los charcos."],
    ["live_grid", "Red Neón", 1500, "05020e", "1a0838", "40f0ff", "live", 5, "plain", "Una cuadrícula de neón por la que corren pulsos de luz."]
  ])J",
              {"id", "name", "price", "c1", "c2", "line", "pattern", "live", "fallback", "desc"});
  return rows;
}

// Frames have one colour and no "fallback" column, so a live frame offers its reader only the
// number in "live" and the colour. The key is "style" here, where sleeves and mats use "pattern".
const Record& Cosmetics::FRAMES() {
  static const Record rows = rows_of(R"J([
    ["classic", "Clásico", 0, "d4af37", "none", null, "El marco de siempre: cada carta con el color de su tipo."],
    ["gold", "Oro pulido", 300, "f6c840", "double", null, "Doble filete dorado alrededor de la carta."],
    ["silver", "Plata", 300, "d0d8e8", "double", null, "Doble filete plateado, sobrio y elegante."],
    ["ruby", "Rubí", 400, "ff4060", "glow", null, "Borde rojo intenso con un halo suave."],
    ["emerald", "Esmeralda", 400, "34e08c", "glow", null, "Borde verde brillante con halo."],
    ["neon", "Neón", 600, "40f0ff", "neon", null, "Línea de neón cian con un resplandor eléctrico."],
    ["royal", "Real", 700, "b064ff", "royal", null, "Violeta real con filete de oro."],
    ["rainbow", "Arcoíris", 900, "ffffff", "rainbow", null, "Cada carta con un color distinto, como un prisma."],
    ["bronze", "Bronce", 200, "cd7f32", "double", null, "Doble filete de bronce envejecido."],
    ["obsidian", "Obsidiana", 500, "c0c4d8", "corners", null, "Esquinas de metal pulido sobre un filete oscuro."],
    ["inferno", "Infierno", 700, "ff7a1a", "flame", null, "Borde ardiente con lenguas de fuego."],
    ["frost", "Escarcha", 450, "a8e8ff", "frost", null, "Cristales de hielo que crecen desde el borde."],
    ["thorns", "Espinas", 450, "4ad060", "thorns", null, "Un marco verde lleno de espinas."],
    ["gilded", "Ornamental", 800, "f6d870", "ornate", null, "Filigrana dorada con adornos en las esquinas."],
    ["shadow", "Sombra", 500, "8a5aff", "shadow", null, "Un velo oscuro en los bordes con un filo violeta."],
    ["stellar", "Estelar", 450, "c8c0ff", "stars", null, "Borde cósmico salpicado de destellos."],
    ["bolt", "Eléctrico", 450, "ffe83c", "bolt", null, "Un borde de chispas que zigzaguea."],
    ["live_aurora", "Aurora Viva", 1500, "7fe8c8", "live", 0, "Un borde de colores que fluye sin parar alrededor de la carta."],
    ["live_plasma", "Plasma", 1500, "ff40c8", "live", 1, "Resplandor rosa y cian que respira como energía viva."],
    ["live_marquee", "Marquesina", 1000, "ffd45a", "live", 2, "Lucecitas doradas que corren por el borde como en un teatro."],
    ["live_gold", "Oro Vivo", 1000, "f6c840", "live", 3, "Marco de oro con un destello que recorre la carta."],
    ["live_fire", "Llamas Vivas", 1500, "ff7a1a", "live", 4, "Fuego de verdad lamiendo la carta por abajo y por los lados."],
    ["live_bolt", "Relámpago Vivo", 1000, "7fd0ff", "live", 5, "Descargas eléctricas que saltan por el borde."],
    ["live_comet", "Cometa", 1000, "ffb060", "live", 6, "Un cometa con cola recorre el borde sin parar."],
    ["live_smoke", "Humo Oscuro", 1500, "a060f0", "live", 7, "Volutas de humo violeta que se alzan desde el borde."],
    ["live_prism", "Prisma", 1500, "e0f0ff", "live", 8, "Cristal que refleja todos los colores y lanza destellos."]
  ])J",
                                     {"id", "name", "price", "color", "style", "live", "desc"});
  return rows;
}

// A tint of "transparent" means the row has no single colour. Both "classic" and "rainbow" use it,
// so only the style tells them apart: it is empty for "classic" and "rainbow" for the other.
const Record& Cosmetics::FXS() {
  static const Record rows = rows_of(R"J([
    ["classic", "Clásicos", 0, "transparent", "", "Los efectos originales de cada acción."],
    ["fire", "Llamas", 350, "ff7a2a", "fire", "Lenguas de fuego y brasas que suben en cada golpe e invocación."],
    ["ice", "Hielo", 350, "7fd8ff", "ice", "Cristales que estallan, destellos helados y pinchos de escarcha."],
    ["storm", "Tormenta", 350, "b08aff", "storm", "Relámpagos violeta que saltan en cada ataque."],
    ["nature", "Naturaleza", 340, "7fe08a", "nature", "Un remolino de hojas verdes acompaña cada acción."],
    ["gold", "Oro", 350, "ffd45a", "gold", "Destellos y polvo de oro, con rayos de luz al invocar."],
    ["rose", "Rosa", 500, "ff7ac8", "rose", "Lluvia de pétalos rosados y burbujas brillantes."],
    ["void", "Vacío", 500, "5a3aff", "void", "Zarcillos oscuros que se enroscan y una esfera que se traga la luz."],
    ["galaxy", "Galaxia", 500, "8a6bff", "galaxy", "Estrellas de colores que giran y anillos cósmicos."],
    ["rainbow", "Arcoíris", 350, "transparent", "rainbow", "Chispas, anillos y tajos de todos los colores."]
  ])J",
                                     {"id", "name", "price", "tint", "style", "desc"});
  return rows;
}

// "glow" is a nested array of three real numbers, which rows_of copies whole as a single cell. The
// other colours are six-digit hexadecimal texts, so a reader has to treat the two forms
// differently.
const Record& Cosmetics::THEMES() {
  static const Record rows =
      rows_of(R"J([
    ["classic", "Desierto nocturno", 0, "060413", "34174f", [0.86, 0.55, 0.14], "d4af37", "150b2a", "El cielo violeta con pirámides de siempre."],
    ["aurora", "Aurora", 350, "02121a", "0e5a4a", [0.3, 0.9, 0.7], "8ff0d0", "04201e", "Un cielo verde-azulado con luces boreales."],
    ["sunset", "Atardecer", 350, "1a0a24", "8a3a3a", [1.0, 0.55, 0.3], "ffc08a", "2a0e22", "Naranjas y rosas de última hora de la tarde."],
    ["crimson", "Carmesí", 350, "12020a", "5a0a22", [1.0, 0.25, 0.3], "ff8a8a", "1c0410", "Un cielo rojo sangre."],
    ["midnight", "Medianoche", 350, "01020c", "0c2a6a", [0.3, 0.5, 1.0], "a0c0ff", "050a22", "Azul profundo con estrellas frías."],
    ["emerald", "Esmeralda", 350, "020c06", "166a38", [0.4, 1.0, 0.5], "b0ffc0", "06220f", "Verde bosque con destellos de jade."]
  ])J",
              {"id", "name", "price", "top", "bottom", "glow", "dust", "pyr", "desc"});
  return rows;
}

// The "classic" row has the style "none" rather than an empty text, unlike the effect styles,
// where "classic" has "". A test for no aura has to compare with "none".
const Record& Cosmetics::AURAS() {
  static const Record rows = rows_of(R"J([
    ["classic", "Ninguno", 0, "ffffff", "none", "Sin destellos: las cartas se ven tal cual."],
    ["stars", "Estrellitas", 350, "ffd45a", "stars", "Estrellas doradas que titilan y suben alrededor de tus cartas."],
    ["embers", "Ascuas", 350, "ff8a2a", "embers", "Chispas incandescentes que se elevan y se apagan."],
    ["snow", "Copos", 350, "d8f4ff", "snow", "Copos de nieve que caen suavemente sobre tus cartas."],
    ["petals", "Pétalos", 350, "ffa8c8", "petals", "Pétalos de cerezo llevados por la brisa."],
    ["bubbles", "Burbujas", 350, "7fe0e8", "bubbles", "Burbujas brillantes que flotan hacia arriba."],
    ["fireflies", "Luciérnagas", 350, "b8ff6a", "fireflies", "Lucecitas verdes que vagan y pulsan a su aire."],
    ["runes", "Runas", 350, "b890ff", "runes", "Símbolos violeta que ascienden como un hechizo."],
    ["prism", "Prisma", 350, "ffffff", "prism", "Destellos que cambian de color como un arcoíris."]
  ])J",
                                     {"id", "name", "price", "color", "style", "desc"});
  return rows;
}

// Sticker ids have to be unique across all packs, because pack_of() answers with the first pack
// that holds the id. Pack ids are a separate set of names: "party" is both a pack and a sticker
// inside that pack.
const Record& Cosmetics::EMOJIS() {
  static const Record rows = rows_of(R"J([
    ["classic", "Pack Caritas", 0, ["grin", "joy", "cool", "love", "angry", "cry"], "Seis caritas: risa, amor, enfado, llanto y estilo."],
    ["monsters", "Pack Monstruos", 350, ["dragon", "skull", "ghost", "devil", "alien", "robot"], "Dragón, calavera, fantasma, diablillo, alien y robot."],
    ["symbols", "Pack Símbolos", 350, ["heart", "star", "fire", "bolt", "crown", "trophy"], "Corazón, estrella, fuego, rayo, corona y trofeo."],
    ["duelist", "Pack Duelista", 350, ["gg", "flag", "shield", "swords", "dice", "gem"], "GG, bandera blanca, escudo, espadas, dado y gema."],
    ["reactions", "Pack Reacciones", 350, ["wink", "think", "shock", "sweat", "sleep", "smirk"], "Guiño, duda, susto, nervios, sueño y sonrisa pícara."],
    ["animals", "Pack Animales", 350, ["cat", "dog", "panda", "frog", "fox", "bunny"], "Gato, perro, panda, rana, zorro y conejo."],
    ["party", "Pack Festejo", 350, ["cake", "balloon", "gift", "firework", "party", "medal"], "Pastel, globo, regalo, fuegos artificiales, fiesta y medalla."]
  ])J",
                                     {"id", "name", "price", "stickers", "desc"});
  return rows;
}

// "sleeve" has no branch of its own and takes the last line, together with any unknown name.
// Callers that must tell the two apart ask is_kind() first.
const Record& Cosmetics::table(std::string_view kind) {
  if (kind == "mat") return MATS();
  if (kind == "frame") return FRAMES();
  if (kind == "fx") return FXS();
  if (kind == "theme") return THEMES();
  if (kind == "aura") return AURAS();
  if (kind == "emoji") return EMOJIS();
  return SLEEVES();
}

// Price first, then table position: the order never depends on the sort's stability.
Record Cosmetics::sorted(const Record& rows) {
  // Positions are sorted instead of the rows, so the comparison can use the original position to
  // break ties, and each row is copied just once, into the result.
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int64_t pa = rows[a]["price"].get<int64_t>(), pb = rows[b]["price"].get<int64_t>();
    // In the mats, "cosmos" (600) stands at position 5, before "twilight" (300) and "glacier"
    // (450), and moves behind both. The four mats at 300 stand at positions 2, 3, 4 and 6 and keep
    // that order.
    return pa != pb ? pa < pb : a < b;
  });
  Record out = Record::array();
  for (size_t i : order) out.push_back(rows[i]);
  return out;
}

const Record& Cosmetics::list(std::string_view kind) {
  // The lambda runs once, on the first call, and reads all seven tables then, whichever kind was
  // asked for. Later calls only look up a key.
  static const Record lists = [] {
    Record all = Record::object();
    for (const Record& k : KINDS()) all[k.get<std::string>()] = sorted(table(k.get<std::string>()));
    return all;
  }();
  // The kind is checked before the lookup, so the record is asked only for keys it holds. An
  // unknown kind gets the sleeves and no error.
  return is_kind(kind) ? lists[std::string(kind)] : lists["sleeve"];
}

bool Cosmetics::is_kind(std::string_view kind) {
  for (const Record& k : KINDS())
    if (k.get<std::string>() == kind) return true;
  return false;
}

// The id is searched in whatever list() answers. With an unknown kind that is the sleeves, so
// item("hat", "ruby") gives the ruby sleeve, while item("mat", "ruby") finds no such mat and gives
// the classic one.
const Record& Cosmetics::item(std::string_view kind, std::string_view id) {
  const Record& rows = list(kind);
  for (const Record& row : rows)
    if (row["id"].get<std::string>() == id) return row;
  // The first row is the free one because "classic" is the only item priced 0 in its table and the
  // list is sorted by price. If another free row were added, "classic" would have to stay above it
  // in the table to remain the answer here.
  return rows[0];
}

bool Cosmetics::exists(std::string_view kind, std::string_view id) {
  // Without this test list() would answer an unknown kind with the sleeves, and exists("hat",
  // "ruby") would be true.
  if (!is_kind(kind)) return false;
  for (const Record& row : list(kind))
    if (row["id"].get<std::string>() == id) return true;
  return false;
}

// For "mat:ocean" the colon is at 3, which gives "mat" and "ocean". Empty parts need no test of
// their own: ":ruby" fails because "" is no kind, and "mat:" fails because no mat has an empty id.
bool Cosmetics::parse_id(std::string_view cosmetic_id, std::string& kind, std::string& id) {
  const size_t colon = cosmetic_id.find(':');
  // Exactly one colon is accepted, so both "ocean" and "mat:ocean:x" are refused.
  if (colon == std::string_view::npos || cosmetic_id.find(':', colon + 1) != std::string_view::npos)
    return false;
  const std::string_view k = cosmetic_id.substr(0, colon), i = cosmetic_id.substr(colon + 1);
  if (!exists(k, i)) return false;
  // The outputs are written only after the item was found, so on false the caller's strings keep
  // their old values. The text passed in must not be a view of either output string, because the
  // first assignment would change what the second still reads.
  kind = k;
  id = i;
  return true;
}

// Packs are searched in table order and the answer is the pack's id, not its shown name: "skull"
// gives "monsters".
std::string Cosmetics::pack_of(std::string_view sticker_id) {
  if (sticker_id.empty()) return "";
  for (const Record& pack : EMOJIS())
    for (const Record& s : pack["stickers"])
      if (s.get<std::string>() == sticker_id) return pack["id"].get<std::string>();
  return "";
}

QColor Cosmetics::color_of(std::string_view hex) {
  // The length is tested first because QColor also reads other lengths after "#", such as three
  // digits, which this catalogue does not use. "transparent" has eleven letters and leaves here as
  // the colour with alpha 0.
  if (hex.size() != 6) return QColor(0, 0, 0, 0);
  // The length is passed along because a string_view need not end in a zero byte. "ff7a2a" becomes
  // "#ff7a2a", an opaque 255, 122, 42.
  const QColor c(QString::fromLatin1("#") +
                 QString::fromLatin1(hex.data(), static_cast<int>(hex.size())));
  return c.isValid() ? c : QColor(0, 0, 0, 0);
}

// An unknown id becomes the "classic" row, whose tint is "transparent", so the caller gets alpha 0
// and can test for that instead of for a missing item.
QColor Cosmetics::fx_tint(std::string_view id) {
  return color_of(get_str(item("fx", id), "tint", "transparent", 16));
}

// An unknown id and "classic" both give "".
std::string Cosmetics::fx_style(std::string_view id) {
  return get_str(item("fx", id), "style", "", 32);
}
