/*
 * Holds the menu's fixed texts and turns them into the list of entries to show. Two static tables
 * carry the entries and two id lists carry their display order, so order and content are edited
 * apart. shown() picks an id list, filters it, and looks each id up through find(), which searches
 * both tables. The tables are built on first use and stay constant afterwards. Captions and
 * descriptions are handed out as the Spanish source text, with no translation here.
 */
#include "menus/menu_items.h"

#include <QString>
#include <algorithm>

#include "engine/base/translation.h"
#include "kit/ui_style.h"

// The daily, boss and tournament descriptions name cosmetic prizes those modes grant once they
// leave the disabled list; the texts stay as they are meanwhile.
const std::vector<MenuItem>& MenuItems::ITEMS() {
  // The braces fill MenuItem by position: id, name, colour, scene, desc. Swapping two of the
  // strings still compiles and puts the wrong text in a field. The order of rows here does not
  // affect the menu, as shown() follows the id lists.
  static const std::vector<MenuItem> t = {
      {"daily", "RETO DIARIO", Color::hex(0x3fa7d6), "reto",
       "Cada día, un rival y una condición especial nuevos (vida reducida, monstruos acorazados, "
       "auras...). Gana para mantener tu racha y cobrar hitos con cosméticos."},
      {"story", "MODO HISTORIA", UI::GOLD, "story",
       "Una historia de misterio en 5 capítulos: vence a rivales cada vez más fuertes, descubre "
       "qué "
       "pasa en Hollowmere y gana cartas en el camino."},
      {"survival", "SUPERVIVENCIA", Color::hex(0xc0392b), "survival",
       "Una racha de duelos con 3 vidas contra rivales cada vez más fuertes. Cada 5 rondas hay un "
       "jefe con premio. ¿Hasta dónde llegas?"},
      {"league", "LIGA", Color::hex(0x8e5cd9), "liga",
       "Temporadas clasificatorias contra la IA: gana Puntos de Liga, sube de Bronce a Leyenda y "
       "cobra premios por ascenso y al cerrar cada temporada (28 días)."},
      {"boss", "MODO JEFE", Color::hex(0xb8321e), "jefe",
       "Cinco jefes con una vida enorme que se vuelven más peligrosos en cada fase. Vence a uno "
       "para desbloquear al siguiente y gana cartas únicas y cosméticos."},
      {"expedition", "EXPEDICIÓN", Color::hex(0xc9702a), "expedicion",
       "Una aventura roguelike: elige tu ruta por un mapa de 8 pisos, gana cartas y reliquias en "
       "la run y vence al jefe final con solo 3 vidas."},
      {"tournament", "TORNEO", Color::hex(0xe08a1e), "tournament",
       "Una llave de 8 duelistas: cuartos, semifinal y final. Gana la copa para conseguir cartas, "
       "cosméticos y desbloquear la siguiente."},
      {"draft", "DRAFT", Color::hex(0xd4762a), "draft",
       "Arma un mazo sobre la marcha: elige 1 carta de 5 en cada sobre y pruébalo en una "
       "mini-liga. Todas las cartas del juego pueden salir."},
      {"online", "ONLINE", Color::hex(0x1f9bd1), "online_lobby",
       "Duelo en línea contra otro jugador. Busca rival y la partida empieza sola, con tu mazo "
       "activo."},
      {"duel", "DUELO LIBRE", Color::hex(0xc0392b), "duel_select",
       "Enfréntate a la computadora o a un amigo cuando quieras. Sin presión: solo tú, tu mazo y "
       "el duelo."},
      {"deck", "EDITAR MAZO", Color::hex(0x2e86de), "deck_builder",
       "Arma y ajusta tu mazo. Elige tus cartas favoritas y prueba nuevas combinaciones."},
      {"shop", "TIENDA", Color::hex(0x27ae60), "shop",
       "Gasta tus Puntos de Duelo (DP) en paquetes de cartas y objetos especiales."},
      {"collection", "COLECCIÓN", Color::hex(0x8e44ad), "collection",
       "Revisa todas las cartas que has conseguido y los detalles de cada una."},
      {"customize", "PERSONALIZAR", Color::hex(0x16a085), "customize",
       "Cambia las fundas de tus cartas y el tapete del campo de duelo. Algunos son gratis y otros "
       "se compran con DP."},
      {"options", "OPCIONES", Color::hex(0x7f8c8d), "",
       "Ajusta el volumen, la pantalla y otras preferencias."},
      {"quit", "SALIR", Color::hex(0x922b21), "", "Cierra el juego y vuelve al escritorio."},
  };
  return t;
}

// The play entry names both modes this build offers, the online duel among them.
const std::vector<MenuItem>& MenuItems::GROUP_ITEMS() {
  static const std::vector<MenuItem> t = {
      {"play", "JUGAR", Color::hex(0xc0392b), "",
       "Elige un modo de juego: Online o Duelo libre. (Próximamente habrá otros modos de juego.)"},
      {"back", "VOLVER", Color::hex(0x7f8c8d), "", "Vuelve al menú principal."},
  };
  return t;
}

// This order is the order on screen. "play" resolves in GROUP_ITEMS and the other six in ITEMS.
const std::vector<std::string>& MenuItems::ROOT_IDS() {
  static const std::vector<std::string> t = {"play",      "deck",    "shop", "collection",
                                             "customize", "options", "quit"};
  return t;
}

// Display order of the modes. "back" is left out because shown() appends it after them.
const std::vector<std::string>& MenuItems::PLAY_IDS() {
  static const std::vector<std::string> t = {"online",     "duel",   "story", "daily",
                                             "survival",   "league", "boss",  "expedition",
                                             "tournament", "draft"};
  return t;
}

// The pointer leads into a static table, so it stays valid after the call and must not be freed.
// Matching is exact and case-sensitive.
const MenuItem* MenuItems::find(const std::string& id) {
  for (const MenuItem& m : GROUP_ITEMS())
    if (m.id == id) return &m;
  for (const MenuItem& m : ITEMS())
    if (m.id == id) return &m;
  return nullptr;
}

// Returns copies, so a caller may change its list without touching the tables. Example: play with
// "story" disabled gives the other nine modes in order, then "back", ten entries in all.
std::vector<MenuItem> MenuItems::shown(bool play, const std::vector<std::string>& disabled,
                                       bool touch) {
  std::vector<std::string> ids;
  if (play) {
    ids = PLAY_IDS();
    // Added before the filter below, so "back" is also subject to the disabled list.
    ids.push_back("back");
  } else {
    // The touch flag matters for the root list alone; the play list ignores it.
    for (const std::string& id : ROOT_IDS())
      if (!(touch && id == "quit")) ids.push_back(id);
  }
  std::vector<MenuItem> out;
  for (const std::string& id : ids) {
    if (std::find(disabled.begin(), disabled.end(), id) != disabled.end()) continue;
    // An id that no table knows is skipped silently, so a misspelt id in a list shows up as a
    // missing entry.
    if (const MenuItem* m = find(id)) out.push_back(*m);
  }
  return out;
}

std::string MenuItems::title_case(const std::string& text) {
  // Going through QString changes case by character instead of by UTF-8 byte, so "COLECCIÓN"
  // becomes "colección" with its accent intact.
  QString s = QString::fromStdString(text).toLower();
  bool start = true;
  // Whitespace alone starts a new word: "RETO DIARIO" gives "Reto Diario", while "MINI-LIGA" gives
  // "Mini-liga".
  for (QChar& ch : s) {
    if (ch.isSpace()) {
      start = true;
    } else if (start) {
      ch = ch.toUpper();
      start = false;
    }
  }
  return s.toStdString();
}

// The name is recased but the scene goes in as given; their order must match the two %s.
std::string MenuItems::soon_text(const std::string& name, const std::string& scene) {
  return trf("%s: próximamente (aún no existe %s)", title_case(name), scene);
}
