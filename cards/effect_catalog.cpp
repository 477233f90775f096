/*
 * Looks up built-in card effects by id or name, builds their rules text and decides which effect
 * and parameter an edited card may carry. Id lookups scan INFO through find_info(), and the text
 * functions pass the entry's template to fill(). Separate id lists, one for monsters and one per
 * spell or trap type, feed options(), and check() builds on options() before it looks at the frame
 * and the number. The tables are constant, so calls may come in any order. The lists are matched
 * to INFO as plain text at run time, so an id must be spelled alike in both.
 */
#include "cards/effect_catalog.h"

#include <algorithm>

#include "cards/card_data.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

// Fields run id, name, text, has_value, def, min, max, step, label: gain_lp_300 starts at 300 and
// accepts 50 to 5000 in steps of 50. In an adjustable row min must stay above 0, because a value
// of 0 means the default, step must not be 0, because check() divides by it, and min must be a
// multiple of step. Amounts written out in a text, such as the 500 LP upkeep of curse_drain_300,
// do not follow the card's value. With fewer rows than COUNT the array still compiles and ends in
// blank entries whose id is "".
const std::array<EffectInfo, EffectCatalog::COUNT> EffectCatalog::INFO{
    {EffectInfo{"", "Sin efecto", "", false, 0, 0, 0, 0, ""},
     EffectInfo{"script", "Efecto especial", "", false, 0, 0, 0, 0, ""},
     EffectInfo{"ritual_summon", "Invocación por Ritual",
                "Invoca por Ritual 1 monstruo de Ritual de tu mano, tributando monstruos de tu "
                "mano o campo cuyo Nivel total sea igual o mayor al suyo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"fusion_summon", "Invocación por Fusión",
                "Invoca por Fusión 1 monstruo de Fusión de tu Extra Deck, enviando al Cementerio "
                "los Materiales de tu mano o campo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"gain_lp_300", "Ganar LP cada turno", "Una vez por turno: puedes ganar {n} LP.",
                true, 300, 50, 5000, 50, "LP"},
     EffectInfo{"destroy_spelltrap_on_summon", "Destruir Mágica/Trampa al invocar",
                "Cuando esta carta sea Invocada por Sacrificio: destruye 1 carta Mágica o de "
                "Trampa que controle tu oponente.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"gain_lp_500_on_grave", "Ganar LP al ir al Cementerio",
                "Cuando esta carta sea enviada al Cementerio: ganas {n} LP.", true, 500, 50, 5000,
                50, "LP"},
     EffectInfo{"revive_lv4_on_battle_destroy", "Revivir al ser destruido en batalla",
                "Si esta carta es destruida en batalla: puedes Invocar de Modo Especial 1 monstruo "
                "de Nivel 4 o menos de tu Cementerio.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"discard_1_draw_1", "Descartar 1 y robar 1",
                "Una vez por turno: puedes descartar 1 carta; roba 1 carta.", false, 0, 0, 0, 0,
                ""},
     EffectInfo{"immune_to_spells", "Inmune a Mágicas",
                "Esta carta no puede ser destruida por efectos de cartas Mágicas.", false, 0, 0, 0,
                0, ""},
     EffectInfo{"destroy_monster_once_per_turn", "Destruir 1 monstruo por turno",
                "Una vez por turno: puedes destruir 1 monstruo que controle tu oponente.", false, 0,
                0, 0, 0, ""},
     EffectInfo{"gain_lp_1000", "Ganar LP", "Ganas {n} LP.", true, 1000, 50, 8000, 50, "LP"},
     EffectInfo{"draw_2", "Robar cartas", "Roba {n} carta(s).", true, 2, 1, 5, 1, "Cartas"},
     EffectInfo{"destroy_atk_1500_or_less", "Destruir monstruo débil",
                "Destruye 1 monstruo en el campo cuyo ATK sea {n} o menos.", true, 1500, 100, 4000,
                100, "ATK máx."},
     EffectInfo{"gain_lp_1000_quick", "Ganar LP (respuesta)",
                "Ganas {n} LP. Puede activarse como respuesta en una cadena.", true, 1000, 50, 8000,
                50, "LP"},
     EffectInfo{"equip_atk_500", "Equipo: sube el ATK", "Equipa a 1 monstruo: gana {n} ATK.", true,
                500, 50, 3000, 50, "ATK"},
     EffectInfo{"peek_top_card", "Mirar la carta superior",
                "Una vez por turno: puedes mirar la carta superior de tu Deck.", false, 0, 0, 0, 0,
                ""},
     EffectInfo{"negate_attack", "Anular un ataque",
                "Cuando un monstruo de tu oponente declare un ataque: niega el ataque.", false, 0,
                0, 0, 0, ""},
     EffectInfo{
         "destroy_summoned_atk_1500_plus", "Destruir monstruo invocado fuerte",
         "Cuando tu oponente Invoque de Modo Normal un monstruo con {n} o más de ATK: destrúyelo.",
         true, 1500, 100, 4000, 100, "ATK mín."},
     EffectInfo{"negate_spell", "Anular una Mágica",
                "Cuando se active una carta Mágica: niega la activación y destrúyela.", false, 0, 0,
                0, 0, ""},
     EffectInfo{"negate_trap", "Anular una Trampa",
                "Cuando se active una carta de Trampa: niega la activación y destrúyela.", false, 0,
                0, 0, 0, ""},
     EffectInfo{
         "negate_any", "Anular cualquier efecto",
         "Cuando tu oponente active una carta o un efecto: niega la activación y destrúyela.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_all_foe_monsters", "Barrer monstruos del rival",
                "Destruye todos los monstruos que controle tu oponente.", false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_all_monsters", "Destruir todos los monstruos",
                "Destruye todos los monstruos del campo.", false, 0, 0, 0, 0, ""},
     EffectInfo{"burn_500", "Daño directo", "Tu oponente pierde {n} LP.", true, 500, 50, 3000, 50,
                "LP"},
     EffectInfo{"destroy_weakest_foe", "Destruir al monstruo más débil",
                "Destruye el monstruo boca arriba con menos ATK que controle tu oponente.", false,
                0, 0, 0, 0, ""},
     EffectInfo{"destroy_top_def_foe", "Destruir al monstruo con más DEF",
                "Destruye el monstruo boca arriba con más DEF que controle tu oponente.", false, 0,
                0, 0, 0, ""},
     EffectInfo{"discard_sweep_faceup", "Descartar 1 y barrer",
                "Descarta 1 carta de tu mano; destruye todos los monstruos boca arriba que "
                "controle tu oponente.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{
         "both_discard_redraw", "Ambos descartan la mano y roban",
         "Ambos jugadores descartan toda su mano y luego roban tantas cartas como descartaron.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{"draw_1_foe_gains_lp", "Robar 1 (el rival gana LP)",
                "Roba 1 carta; tu oponente gana {n} LP.", true, 1000, 50, 5000, 50, "LP"},
     EffectInfo{"negate_attack_burn", "Anular ataque y dañar al atacante",
                "Cuando un monstruo de tu oponente declare un ataque: niega el ataque; tu oponente "
                "pierde LP igual al ATK de ese monstruo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"zorvath", "Reunir las 5 piezas",
                "Si tienes en tu mano esta carta y las cuatro piezas del Zorvath (brazos y "
                "piernas): ganas el duelo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_all_spelltrap", "Barrer Mágicas y Trampas",
                "Destruye todas las cartas Mágicas y de Trampa del campo, excepto esta carta.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"revive_any_grave", "Revivir de cualquier Cementerio",
                "Invoca de Modo Especial 1 monstruo (que no sea de Fusión ni de Ritual) de "
                "cualquier Cementerio.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"draw3_discard2", "Robar 3 y descartar 2",
                "Roba 3 cartas y luego descarta 2 cartas de tu mano.", false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_one_spelltrap", "Destruir 1 Mágica/Trampa",
                "Destruye 1 carta Mágica o de Trampa que controle tu oponente.", false, 0, 0, 0, 0,
                ""},
     EffectInfo{"destroy_attackers", "Destruir atacantes",
                "Cuando un monstruo de tu oponente declare un ataque: destruye todos los monstruos "
                "en Posición de Ataque que controle tu oponente.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_all_on_summon", "Destruir todo al invocar",
                "Cuando tu oponente Invoque de Modo Normal un monstruo: destruye todos los "
                "monstruos del campo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"flip_destroy_monster", "VOLTEO: destruir 1 monstruo",
                "VOLTEO: destruye 1 monstruo del campo.", false, 0, 0, 0, 0, ""},
     EffectInfo{"flip_recover_spell", "VOLTEO: recuperar 1 Mágica",
                "VOLTEO: añade 1 carta Mágica de tu Cementerio a tu mano.", false, 0, 0, 0, 0, ""},
     EffectInfo{"grave_search_weak", "Al caer al Cementerio: buscar monstruo",
                "Cuando esta carta sea enviada del campo al Cementerio: añade 1 monstruo con {n} o "
                "menos de ATK desde tu Deck a tu mano.",
                true, 1500, 100, 4000, 100, "ATK máx."},
     EffectInfo{"piercing", "Daño perforante",
                "Si esta carta ataca a un monstruo en Posición de Defensa y su ATK es mayor que la "
                "DEF, tu oponente recibe daño por la diferencia.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"summon_draw_1", "Al invocar: robar 1",
                "Cuando esta carta sea Invocada de Modo Normal: roba 1 carta.", false, 0, 0, 0, 0,
                ""},
     EffectInfo{"summon_burn_500", "Al invocar: dañar al rival",
                "Cuando esta carta sea Invocada de Modo Normal: tu oponente pierde {n} LP.", true,
                500, 50, 3000, 50, "LP"},
     EffectInfo{"hand_guard", "Escudo desde la mano",
                "Cuando un monstruo de tu oponente declare un ataque: puedes descartar esta carta "
                "de tu mano; el daño de batalla de este combate es 0.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"bounce_attacker", "Devolver al atacante a la mano",
                "Cuando un monstruo de tu oponente ataque a esta carta: después del cálculo de "
                "daño, devuelve el monstruo atacante a la mano de su dueño.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"search_weak_monster", "Buscar monstruo débil en el Deck",
                "Añade a tu mano 1 monstruo con {n} o menos de ATK desde tu Deck.", true, 1500, 100,
                4000, 100, "ATK máx."},
     EffectInfo{"pay_lp_foe_discard", "Pagar LP: el rival descarta 2",
                "Paga {n} LP; tu oponente descarta 2 cartas de su mano.", true, 1000, 100, 4000,
                100, "LP"},
     EffectInfo{"quick_destroy_spelltrap", "Destruir Mágica/Trampa (respuesta)",
                "Destruye 1 carta Mágica o de Trampa que controle tu oponente. Puede activarse "
                "como respuesta en una cadena.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"destroy_attacker", "Destruir al atacante",
                "Cuando un monstruo de tu oponente declare un ataque: destruye ese monstruo.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"mutual_burn_destroy", "Destruir al atacante y dañar a ambos",
                "Cuando un monstruo de tu oponente declare un ataque: destrúyelo; ambos jugadores "
                "pierden LP igual a su ATK.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"negate_monster_effect", "Anular efecto de monstruo",
                "Cuando tu oponente active el efecto de un monstruo: niega la activación.", false,
                0, 0, 0, 0, ""},
     EffectInfo{
         "field_fire_up", "Campo: FUEGO sube, AGUA baja",
         "Todos los monstruos de FUEGO ganan 300 ATK. Todos los monstruos de AGUA pierden 200 ATK.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{
         "field_water_up", "Campo: AGUA sube, FUEGO baja",
         "Todos los monstruos de AGUA ganan 300 ATK. Todos los monstruos de FUEGO pierden 200 ATK.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{"field_light_up", "Campo: LUZ sube, OSCURIDAD baja",
                "Todos los monstruos de LUZ ganan 300 ATK. Todos los monstruos de OSCURIDAD "
                "pierden 200 ATK.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"field_dark_up", "Campo: OSCURIDAD sube, LUZ baja",
                "Todos los monstruos de OSCURIDAD ganan 300 ATK. Todos los monstruos de LUZ "
                "pierden 200 ATK.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"field_earth_up", "Campo: TIERRA sube, VIENTO baja",
                "Todos los monstruos de TIERRA ganan 300 ATK. Todos los monstruos de VIENTO "
                "pierden 200 ATK.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"control_turn", "Tomar el control hasta el final del turno",
                "Toma el control de 1 monstruo boca arriba de tu oponente hasta tu Fase Final. "
                "Puede atacar este turno.",
                false, 0, 0, 0, 0, ""},
     EffectInfo{"flip_face_down", "Voltear boca abajo",
                "Cambia 1 monstruo boca arriba del campo a Posición de Defensa boca abajo.", false,
                0, 0, 0, 0, ""},
     EffectInfo{"no_attack_turns", "El rival no puede atacar",
                "Tu oponente no puede declarar ataques durante sus próximos 3 turnos.", false, 0, 0,
                0, 0, ""},
     EffectInfo{"peace_atk_1500", "Nadie ataca con mucho ATK",
                "Los monstruos con {n} o más de ATK no pueden atacar. Debes pagar 100 LP en cada "
                "una de tus Fases de Mantenimiento.",
                true, 1500, 500, 4000, 100, "ATK mín."},
     EffectInfo{"level_attack_lock", "Los monstruos grandes no atacan",
                "Los monstruos de Nivel {n} o más no pueden atacar.", true, 4, 1, 10, 1,
                "Nivel mín."},
     EffectInfo{
         "negate_traps", "Anular Trampas",
         "Mientras esta carta esté boca arriba en el campo, no se pueden activar cartas de Trampa.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{
         "negate_spells", "Anular Mágicas",
         "Mientras esta carta esté boca arriba en el campo, no se pueden activar cartas Mágicas.",
         false, 0, 0, 0, 0, ""},
     EffectInfo{"flip_bounce", "VOLTEO: devolver 1 monstruo a la mano",
                "VOLTEO: devuelve 1 monstruo del campo a la mano de su dueño.", false, 0, 0, 0, 0,
                ""},
     EffectInfo{"recover_monster", "Recuperar un monstruo del Cementerio",
                "Añade a tu mano 1 monstruo de tu Cementerio.", false, 0, 0, 0, 0, ""},
     EffectInfo{"double_attack", "Ataque doble",
                "Esta carta puede atacar dos veces durante cada Fase de Batalla.", false, 0, 0, 0,
                0, ""},
     EffectInfo{"battle_immune", "No se destruye en batalla",
                "Esta carta boca arriba no puede ser destruida en batalla.", false, 0, 0, 0, 0, ""},
     EffectInfo{"attack_cost_lp", "Atacar pagando LP",
                "Una vez por cada ataque que declare esta carta, debes pagar {n} LP.", true, 1000,
                100, 3000, 100, "LP"},
     EffectInfo{"equip_atk_def_300", "Equipo: sube ATK y DEF",
                "Equipa a 1 monstruo: gana {n} ATK y {n} DEF.", true, 300, 50, 2000, 50, "ATK/DEF"},
     EffectInfo{"atk_boost_turn", "Subir ATK hasta el final del turno",
                "Elige 1 monstruo boca arriba: gana {n} ATK hasta el final de este turno.", true,
                700, 100, 3000, 100, "ATK"},
     EffectInfo{"curse_drain_300", "Drenar LP al rival",
                "Tu oponente pierde {n} LP en cada una de tus Fases Finales. Debes pagar 500 LP en "
                "cada una de tus Fases de Mantenimiento.",
                true, 300, 50, 2000, 50, "LP"}}};

// The leading "" is what lets a monster go without an effect. The size is written by hand: one
// literal too many does not compile, but one too few does and leaves an extra "" at the end.
// Monsters with the Normal frame get this list from options() as well; check() then refuses them
// every id except "".
const std::array<std::string_view, 23> EffectCatalog::MONSTER_GROUP{"",
                                                                    "gain_lp_300",
                                                                    "destroy_spelltrap_on_summon",
                                                                    "gain_lp_500_on_grave",
                                                                    "revive_lv4_on_battle_destroy",
                                                                    "discard_1_draw_1",
                                                                    "immune_to_spells",
                                                                    "destroy_monster_once_per_turn",
                                                                    "flip_destroy_monster",
                                                                    "flip_recover_spell",
                                                                    "grave_search_weak",
                                                                    "piercing",
                                                                    "summon_draw_1",
                                                                    "summon_burn_500",
                                                                    "hand_guard",
                                                                    "bounce_attacker",
                                                                    "zorvath",
                                                                    "negate_traps",
                                                                    "negate_spells",
                                                                    "flip_bounce",
                                                                    "double_attack",
                                                                    "battle_immune",
                                                                    "attack_cost_lp"};

namespace {

// The first id of each spell or trap list is what default_for() hands out, so a new id belongs
// behind it unless the default is meant to change. None of these lists holds "", so options()
// offers a spell or trap the empty effect only when that is its packaged one. A literal fewer than
// the stated size would add "" to the list.
constexpr std::array<std::string_view, 21> SPELL_NORMAL{"gain_lp_1000",
                                                        "draw_2",
                                                        "destroy_atk_1500_or_less",
                                                        "destroy_all_foe_monsters",
                                                        "destroy_all_spelltrap",
                                                        "destroy_all_monsters",
                                                        "burn_500",
                                                        "destroy_weakest_foe",
                                                        "destroy_top_def_foe",
                                                        "discard_sweep_faceup",
                                                        "both_discard_redraw",
                                                        "draw_1_foe_gains_lp",
                                                        "control_turn",
                                                        "no_attack_turns",
                                                        "recover_monster",
                                                        "revive_any_grave",
                                                        "draw3_discard2",
                                                        "destroy_one_spelltrap",
                                                        "search_weak_monster",
                                                        "pay_lp_foe_discard",
                                                        "fusion_summon"};
constexpr std::array<std::string_view, 1> SPELL_RITUAL{"ritual_summon"};
// destroy_atk_1500_or_less is also in SPELL_NORMAL, so an id alone does not tell the card type.
// Both types share its one INFO row, and a change to its range or text reaches both.
constexpr std::array<std::string_view, 5> SPELL_QUICK{
    "gain_lp_1000_quick", "destroy_atk_1500_or_less", "quick_destroy_spelltrap", "flip_face_down",
    "atk_boost_turn"};
constexpr std::array<std::string_view, 2> SPELL_EQUIP{"equip_atk_500", "equip_atk_def_300"};
constexpr std::array<std::string_view, 2> SPELL_CONTINUOUS{"peek_top_card", "peace_atk_1500"};
constexpr std::array<std::string_view, 5> SPELL_FIELD{
    "field_fire_up", "field_water_up", "field_light_up", "field_dark_up", "field_earth_up"};
constexpr std::array<std::string_view, 7> TRAP_NORMAL{
    "negate_attack",     "destroy_summoned_atk_1500_plus",
    "destroy_attackers", "destroy_all_on_summon",
    "destroy_attacker",  "mutual_burn_destroy",
    "negate_attack_burn"};
constexpr std::array<std::string_view, 4> TRAP_COUNTER{"negate_spell", "negate_trap", "negate_any",
                                                       "negate_monster_effect"};
// Continuous spells and continuous traps draw on separate lists: level_attack_lock is open to the
// trap and peace_atk_1500 to the spell, although both restrict attacks.
constexpr std::array<std::string_view, 2> TRAP_CONTINUOUS{"curse_drain_300", "level_attack_lock"};

// The length is part of a std::array's type, so a template is needed to turn lists of 1 to 21 ids
// into the one return type of group().
template <size_t N>
std::vector<std::string_view> as_list(const std::array<std::string_view, N>& a) {
  // This copies the views, not the characters. They point at string literals, which last for the
  // whole run, so the result may be kept.
  return std::vector<std::string_view>(a.begin(), a.end());
}

// The match is exact, so "Draw_2" does not find draw_2; find() is the tolerant lookup. The result
// points into INFO and stays valid for the whole run. The empty id matches the first row, so a
// null result means an unknown id and not an empty one.
const EffectInfo* find_info(std::string_view id) {
  for (const EffectInfo& e : EffectCatalog::INFO)
    if (e.id == id) return &e;
  return nullptr;
}

// Replaces every "{n}" in one pass from left to right: the equip_atk_def_300 text with 300 becomes
// "Equipa a 1 monstruo: gana 300 ATK y 300 DEF." A text without the marker comes back unchanged,
// whatever v is.
std::string fill(std::string_view text, int v) {
  std::string out;
  const std::string n = std::to_string(v);
  size_t i = 0;
  while (i < text.size()) {
    // compare() shortens its range at the end of the text, so fewer than three remaining
    // characters simply count as unequal and nothing is read past the end.
    if (text.compare(i, 3, "{n}") == 0) {
      out += n;
      i += 3;
    } else {
      // Copying byte by byte keeps accented letters whole, because the bytes of a multi-byte UTF-8
      // character are never equal to "{".
      out += text[i++];
    }
  }
  return out;
}

bool contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Returns a copy of the entry, so callers that only need a name or a flag have no null case to
// handle.
EffectInfo EffectCatalog::info(std::string_view id) {
  if (const EffectInfo* e = find_info(id)) return *e;
  EffectInfo unknown;
  // For an unknown id both views refer to the caller's characters, so the result must not outlive
  // the string passed in. The remaining fields keep their defaults, which makes the entry one
  // without text or adjustable value.
  unknown.id = id;
  unknown.name = id;
  return unknown;
}

// Both "" and "script" count as known, since they have rows of their own. Being known does not
// mean that a given card may carry the id; options() decides that.
bool EffectCatalog::known(std::string_view id) {
  return find_info(id) != nullptr;
}

bool EffectCatalog::has_value(std::string_view id) {
  const EffectInfo* e = find_info(id);
  // The null test comes first, so an unknown id gives false just like a known id with a fixed
  // effect.
  return e && e->has_value;
}

int EffectCatalog::default_value(std::string_view id) {
  const EffectInfo* e = find_info(id);
  // An adjustable default is above 0 in each row, so 0 tells the callers that there is no
  // parameter.
  return e && e->has_value ? e->def : 0;
}

// The stored number is not checked against the range here; that is the work of check(). A
// gain_lp_1000 card with effect_value 0 gives 1000, and with 800 it gives 800. A positive number
// on an effect without a parameter is returned as it stands.
int EffectCatalog::value_of(const CardData& card) {
  return card.effect_value > 0 ? card.effect_value : default_value(card.effect_id);
}

// The result is Spanish whatever the locale, unlike that of text_for_display(). gain_lp_1000 with
// value 1200 gives "Ganas 1200 LP.", and with 0 it falls back to "Ganas 1000 LP."
std::string EffectCatalog::text_for(std::string_view id, int value) {
  const int v = value > 0 ? value : default_value(id);
  // The stored template reads "carta(s)", so this id is worded here to get the plural right: 1
  // gives "Roba 1 carta." and 2 gives "Roba 2 cartas." A change to the draw_2 text in INFO
  // therefore does not show in this result.
  if (id == "draw_2") return fmt("Roba %d carta%s.", v, v == 1 ? "" : "s");
  const EffectInfo* e = find_info(id);
  // An unknown id gives an empty string, and so do "" and "script", whose templates are empty.
  return e ? fill(e->text, v) : std::string();
}

// Follows the same steps as text_for(), so a special case added to one of the two is needed in the
// other as well.
std::string EffectCatalog::text_for_display(std::string_view id, int value) {
  const int v = value > 0 ? value : default_value(id);
  // A translation of this template has to keep %d before %s, and its plural has to work with the
  // bare "s" that is passed in.
  if (id == "draw_2") return trf("Roba %d carta%s.", v, v == 1 ? "" : "s");
  const EffectInfo* e = find_info(id);
  // Entries without a text leave here, so tr() is never asked for an empty key.
  if (!e || e->text.empty()) return "";
  // The lookup has to come before the filling: the key is the Spanish template with "{n}" still in
  // it, and a text that already held a number such as 1200 would not match that key. A translation
  // must keep the "{n}" marker, or the amount is missing from the result.
  return fill(tr(e->text), v);
}

// The same type value leads to different lists for the two kinds: NORMAL gives 21 ids for a spell
// and 7 for a trap. A new SpellTrapType value needs its own case here, since the default branches
// turn it into an empty list without any error.
std::vector<std::string_view> EffectCatalog::group(Kind kind, SpellTrapType type) {
  using T = SpellTrapType;
  if (kind == Kind::SPELL) {
    switch (type) {
      case T::NORMAL:
        return as_list(SPELL_NORMAL);
      case T::RITUAL:
        return as_list(SPELL_RITUAL);
      case T::QUICK_PLAY:
        return as_list(SPELL_QUICK);
      case T::EQUIP:
        return as_list(SPELL_EQUIP);
      case T::CONTINUOUS:
        return as_list(SPELL_CONTINUOUS);
      case T::FIELD:
        return as_list(SPELL_FIELD);
      default:
        return {};
    }
  }
  if (kind == Kind::TRAP) {
    switch (type) {
      case T::NORMAL:
        return as_list(TRAP_NORMAL);
      case T::COUNTER:
        return as_list(TRAP_COUNTER);
      case T::CONTINUOUS:
        return as_list(TRAP_CONTINUOUS);
      // Ritual, quick-play, equip and field end up here for a trap, because there are no trap
      // lists for them.
      default:
        return {};
    }
  }
  return {};
}

// With same_class set, the packaged effect stays available even when it is in no list. "script"
// shows the difference: a monster packaged with it gets the 23 group ids plus "script", while a
// spell gets "script" alone. With same_class false, base_effect is ignored and the plain group is
// returned, which may be empty.
std::vector<std::string> EffectCatalog::options(const CardData& card, std::string_view base_effect,
                                                bool same_class) {
  std::vector<std::string> list;
  if (card.is_monster()) {
    list.assign(MONSTER_GROUP.begin(), MONSTER_GROUP.end());
  } else {
    // The views become owned strings here, because the result may also hold base_effect, whose
    // characters belong to the caller.
    for (std::string_view id : group(card.kind, card.spell_trap_type)) list.emplace_back(id);
    // A spell or trap whose packaged effect lies outside its group may keep only that one.
    if (same_class && !contains(list, base_effect)) return {std::string(base_effect)};
  }
  // In practice this adds to monster lists only: a spell or trap whose packaged effect is outside
  // its group has already returned above.
  if (same_class && !contains(list, base_effect)) list.emplace_back(base_effect);
  return list;
}

// The tests run from the effect id to the frame to the number, and the first failure decides the
// message. Later tests may therefore rely on the id being one that options() allows.
std::string EffectCatalog::check(const CardData& card, std::string_view base_effect,
                                 bool same_class) {
  // For an id without an entry, info() uses the id itself as the name, so the message still says
  // what was refused.
  if (!contains(options(card, base_effect, same_class), card.effect_id))
    return trf("Esa carta no puede tener el efecto '%s'", std::string(info(card.effect_id).name));
  // MONSTER_GROUP does not look at the frame, so this rule needs a test of its own. It also
  // applies to a packaged effect that options() let through.
  if (card.is_monster() && card.frame == Frame::NORMAL && !card.effect_id.empty())
    return tr("Un monstruo Normal no puede tener efecto (usa el marco De Efecto)");
  // 0 stands for the default and is accepted with every effect. A negative number does enter this
  // block and is then refused.
  if (card.effect_value != 0) {
    const EffectInfo* e = find_info(card.effect_id);
    // The entry can be null even after the first test, because options() also accepts a packaged
    // id that the catalogue does not know. Rows without a parameter have step 0, so this return
    // also keeps the remainder below from dividing by zero.
    if (!e || !e->has_value) return tr("Ese efecto no tiene valor ajustable");
    const int v = card.effect_value;
    // Steps are counted from 0 and not from min, which gives the same grid because each min is a
    // multiple of its step. For gain_lp_300, 350 passes, while 325 leaves a remainder of 25 and is
    // refused.
    if (v < e->min || v > e->max || v % e->step != 0)
      return trf("El valor debe estar entre %d y %d (de %d en %d)", e->min, e->max, e->step,
                 e->step);
  }
  return "";
}

// A normal spell gets gain_lp_1000 and a normal trap gets negate_attack, the front ids of their
// lists.
std::string EffectCatalog::default_for(const CardData& card) {
  if (card.is_monster()) return "";
  std::vector<std::string_view> g = group(card.kind, card.spell_trap_type);
  // front() on an empty vector is undefined, and a pairing such as a trap with the field type does
  // give an empty group, hence the test.
  return g.empty() ? std::string() : std::string(g.front());
}

bool EffectCatalog::locked(const CardData* base) {
  return base == nullptr;
}

// Only blanks and hyphens are replaced, one for one: "Anular un ataque" becomes
// "anular_un_ataque", but the colon in "Equipo: sube el ATK" stays and a double blank gives two
// underscores. Trimming has to come first, or outer blanks would turn into underscores.
std::string EffectCatalog::normalize(std::string_view s) {
  std::string out = Utf8::fold(Utf8::trim(s));
  for (char& c : out)
    if (c == ' ' || c == '-') c = '_';
  return out;
}

// "Draw 2" and "Robar cartas" both lead to draw_2, the first through the id and the second through
// the display name. The strings returned are copies and do not depend on the key.
std::pair<std::string, bool> EffectCatalog::find(std::string_view key) {
  // An exact id wins before any name is looked at, and this path needs no normalising.
  if (const EffectInfo* e = find_info(key)) return {std::string(e->id), true};
  const std::string k = normalize(key);
  // Names are normalised afresh on each call, while ids are compared as stored and so must already
  // be in normalised form. The first matching row wins, so two names that normalise alike would
  // hide the later one. A key of blanks alone becomes "" and matches the first row.
  for (const EffectInfo& e : INFO)
    if (normalize(e.name) == k || e.id == k) return {std::string(e.id), true};
  return {"", false};
}
