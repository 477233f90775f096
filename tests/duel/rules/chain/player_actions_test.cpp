// Every public action's refusal texts as one table (a refused action changes nothing), the
// "Cancelado" results, and the lockstep hook that reports side 0's top-level actions.
#include <functional>
#include <tuple>

#include "tests/duel/rules/chain/chain_test_env.h"

namespace {

using Call = std::function<Task<std::string>()>;

// One row of the table. `setup` prepares a fresh duel and hands back the action as a `Call` that
// has not started yet, so the test can record the board between the preparation and the action.
struct Refusal {
  // GoogleTest uses this as the suffix of the test name, so it must be unique in the table and
  // hold just letters, digits and underscores.
  const char* name;  // test name: action and case
  // Compared in full with what the action returns. The successful actions further down return an
  // empty string, so a row always needs a real text here.
  const char* text;  // the expected result
  // Whatever this changes belongs to the baseline and is not held against the action. It must
  // therefore only build the action and never run it.
  std::function<Call(ChainDuel&)> setup;
};

// Side 0 activates (or ignites, summons...) the card made by `make`.
template <typename Make>
std::function<Call(ChainDuel&)> activating(Make make) {
  // The card is made at once, during setup, while the activation waits in the inner lambda. That
  // lambda keeps a reference to the duel, so the duel must outlive the `Call`.
  return [make](ChainDuel& t) -> Call {
    const CardRef c = make(t);
    return [&t, c] { return t.d.activate(c); };
  };
}

// The twin of `activating` for effects started from a card on the field. It goes through
// `activate_ignition`, which has its own checks and its own texts.
template <typename Make>
std::function<Call(ChainDuel&)> igniting(Make make) {
  return [make](ChainDuel& t) -> Call {
    const CardRef c = make(t);
    return [&t, c] { return t.d.activate_ignition(c); };
  };
}

// Ends when `free_monster_slot` returns a negative index, so it relies on each `mon` call taking
// up one free slot. Monsters placed beforehand stay, and only the rest of the row is filled.
void fill_monsters(ChainDuel& t, int p) {
  while (t.d.free_monster_slot(p) >= 0) t.mon(p, cc::SMALL);
}

// Looks a card up by its effect once and keeps the result. An empty entry means "not looked up
// yet". The returned reference stays valid while the cache grows, because `std::map` does not move
// its elements.
const std::string& id(const char* effect) {
  static std::map<std::string, std::string> cache;
  auto& v = cache[effect];
  if (v.empty()) v = cc::of(effect);
  return v;
}

// Several refusals can apply to one board, so a row has to satisfy the conditions that would
// otherwise answer first and break just the one it is about. When adding a row, check which text
// wins, since two rows may differ by a single setup line.
const std::vector<Refusal> REFUSALS = {
    // activate: the general tests in their order
    {"activate_ended", "El duelo terminó", activating([](ChainDuel& t) { t.d.winner = 1; return t.hand(0, id("gain_lp_1000")); })},
    {"activate_not_turn", "No es tu turno", activating([](ChainDuel& t) { return t.hand(1, id("gain_lp_1000")); })},
    {"activate_monster", "Los monstruos usan su efecto desde el campo", activating([](ChainDuel& t) { return t.hand(0, id("gain_lp_300")); })},
    {"activate_trap_barred_turn", "Un efecto impide activar Trampas",
     activating([](ChainDuel& t) { t.d.no_trap_turn = t.d.turn; return t.st(0, id("curse_drain_300")); })},
    {"activate_trap_lock_monster", "Un efecto impide activar Trampas",
     activating([](ChainDuel& t) { t.mon(1, id("negate_traps")); return t.st(0, id("level_attack_lock")); })},
    {"activate_spell_lock_monster", "Un efecto impide activar Mágicas",
     activating([](ChainDuel& t) { t.mon(1, id("negate_spells")); return t.hand(0, id("gain_lp_1000")); })},
    {"activate_spell_ban", "Un efecto impide activar Mágicas",
     activating([](ChainDuel& t) { t.d.sides[0].no_spell_until = t.d.turn; return t.hand(0, id("gain_lp_1000")); })},
    {"activate_phase", "Solo en tus Fases Principales",
     activating([](ChainDuel& t) { t.d.phase = Phase::BATTLE; return t.hand(0, id("gain_lp_1000")); })},
    {"activate_trap_from_hand", "Las Trampas deben colocarse antes", activating([](ChainDuel& t) { return t.hand(0, id("curse_drain_300")); })},
    {"activate_equip_no_slot", "No tienes casillas de Mágica/Trampa libres", activating([](ChainDuel& t) {
       // The face-up monster gives the equip card something to go on. Without it the answer would
       // be the one in `equip_no_monster`, not the missing slot.
       t.mon(0, cc::WARRIOR);
       for (int i = 0; i < 5; ++i) t.st(0, id("negate_attack"));
       return t.hand(0, id("equip_atk_500"));
     })},
    {"activate_trap_set_now", "Se colocó este turno", activating([](ChainDuel& t) {
       CardRef c = t.st(0, id("curse_drain_300"));
       // Equality with the current turn is what makes the trap too fresh to activate.
       t.d.card(c).turn_placed = t.d.turn;
       return c;
     })},
    {"activate_quick_set_now", "Se colocó este turno", activating([](ChainDuel& t) {
       // A quick-play spell set this turn waits like a trap. A normal spell does not, as
       // `ANormalSpellSetThisTurnMayBeActivated` shows.
       CardRef c = t.st(0, id("gain_lp_1000_quick"));
       t.d.card(c).turn_placed = t.d.turn;
       return c;
     })},
    {"activate_response_trap", "Se activa sola cuando se cumple su condición",
     activating([](ChainDuel& t) { return t.st(0, id("negate_attack")); })},
    {"activate_face_up", "No se puede activar desde ahí", activating([](ChainDuel& t) { return t.st(0, id("peek_top_card"), true); })},
    {"activate_from_grave", "No se puede activar desde ahí", activating([](ChainDuel& t) { return t.grave(0, id("gain_lp_1000")); })},
    // activate: the built-in preconditions
    {"draw_2_deck", "No quedan cartas suficientes en el Deck", activating([](ChainDuel& t) {
       // One card is left where two are to be drawn, so this is the nearest failing deck size.
       t.d.sides[0].deck.resize(1);
       return t.hand(0, id("draw_2"));
     })},
    {"atk_boost_no_monster", "No hay monstruos boca arriba en el campo", activating([](ChainDuel& t) { return t.hand(0, id("atk_boost_turn")); })},
    {"equip_no_monster", "No hay monstruos boca arriba en el campo", activating([](ChainDuel& t) {
       // The `false` puts the monster face down. The field is not empty, yet the equip card still
       // finds nothing to go on.
       t.mon(0, cc::WARRIOR, false);
       return t.hand(0, id("equip_atk_def_300"));
     })},
    {"control_no_foe", "El rival no tiene monstruos boca arriba", activating([](ChainDuel& t) { return t.hand(0, id("control_turn")); })},
    {"control_full_row", "No tienes casillas libres", activating([](ChainDuel& t) {
       // The foe's face-up monster gets past the check of `control_no_foe`, so the full row on
       // side 0 is the one obstacle left.
       t.mon(1, cc::WARRIOR);
       fill_monsters(t, 0);
       return t.hand(0, id("control_turn"));
     })},
    {"no_attack_again", "El rival ya no puede atacar", activating([](ChainDuel& t) {
       // A limit equal to the current turn already counts as active, here as in `attack_barred`,
       // so a second lock is refused.
       t.d.sides[1].no_attack_until = t.d.turn;
       return t.hand(0, id("no_attack_turns"));
     })},
    {"recover_empty", "No tienes monstruos en el Cementerio", activating([](ChainDuel& t) {
       // The graveyard is not empty here: the fusion monster in it does not count as one that can
       // be recovered.
       t.grave(0, cc::FUSED);
       return t.hand(0, id("recover_monster"));
     })},
    {"bolt_no_target", "No hay objetivos válidos", activating([](ChainDuel& t) {
       // There is a monster to look at, but it does not meet the attack limit. The row tests the
       // filter, not an empty field.
       t.mon(1, cc::BIG);
       return t.hand(0, id("destroy_atk_1500_or_less"));
     })},
    {"sweep_foe_empty", "El rival no tiene monstruos", activating([](ChainDuel& t) { return t.hand(0, id("destroy_all_foe_monsters")); })},
    {"sweep_all_empty", "No hay monstruos en el campo", activating([](ChainDuel& t) { return t.hand(0, id("destroy_all_monsters")); })},
    {"weakest_no_face_up", "El rival no tiene monstruos boca arriba", activating([](ChainDuel& t) {
       t.mon(1, cc::WARRIOR, false);
       return t.hand(0, id("destroy_weakest_foe"));
     })},
    {"top_def_no_face_up", "El rival no tiene monstruos boca arriba", activating([](ChainDuel& t) { return t.hand(0, id("destroy_top_def_foe")); })},
    {"discard_sweep_alone", "Necesitas otra carta en la mano para descartar", activating([](ChainDuel& t) {
       // The spell being played is the only card in hand and does not count as its own discard.
       // The foe's monster keeps the other precondition satisfied.
       t.mon(1, cc::WARRIOR);
       return t.hand(0, id("discard_sweep_faceup"));
     })},
    {"discard_sweep_no_foe", "El rival no tiene monstruos boca arriba", activating([](ChainDuel& t) {
       // The mirror of the row above: there is a card to discard, but no monster to sweep.
       t.hand(0, cc::SMALL);
       return t.hand(0, id("discard_sweep_faceup"));
     })},
    {"redraw_short_deck", "No quedan cartas suficientes en el Deck", activating([](ChainDuel& t) {
       // The shortage is on the foe's side: four cards in hand must be redrawn from a deck of two.
       // Both players' decks are thus checked before the effect may start.
       t.d.sides[1].deck.resize(2);
       for (int i = 0; i < 4; ++i) t.hand(1, cc::SMALL);
       return t.hand(0, id("both_discard_redraw"));
     })},
    {"draw_1_empty_deck", "No quedan cartas suficientes en el Deck", activating([](ChainDuel& t) {
       t.d.sides[0].deck.clear();
       return t.hand(0, id("draw_1_foe_gains_lp"));
     })},
    {"draw3_short_deck", "No quedan cartas suficientes en el Deck", activating([](ChainDuel& t) {
       // Two cards are left for a draw of three. The later discard does not lower the number the
       // deck must supply.
       t.d.sides[0].deck.resize(2);
       return t.hand(0, id("draw3_discard2"));
     })},
    {"sweep_st_alone", "No hay otras Mágicas/Trampas en el campo", activating([](ChainDuel& t) { return t.hand(0, id("destroy_all_spelltrap")); })},
    {"revive_full_row", "No tienes casillas libres", activating([](ChainDuel& t) {
       // Something worth reviving must lie in the graveyard, so that the refusal comes from the
       // full row and not from the lack of a target.
       t.grave(0, cc::WARRIOR);
       fill_monsters(t, 0);
       return t.hand(0, id("revive_any_grave"));
     })},
    {"revive_empty", "No hay monstruos que revivir", activating([](ChainDuel& t) {
       // The ritual monster lies in a graveyard the effect can reach, but it does not qualify for
       // revival, so the result is the same as with no monsters at all.
       t.grave(1, cc::LORD);
       return t.hand(0, id("revive_any_grave"));
     })},
    {"destroy_st_none", "El rival no tiene Mágicas ni Trampas", activating([](ChainDuel& t) {
       // The player's own set card is no target. Only the foe's spells and traps count for this
       // precondition.
       t.st(0, id("negate_attack"));
       return t.hand(0, id("destroy_one_spelltrap"));
     })},
    {"quick_destroy_st_none", "El rival no tiene Mágicas ni Trampas", activating([](ChainDuel& t) { return t.hand(0, id("quick_destroy_spelltrap")); })},
    {"search_none", "No hay monstruos válidos en tu Deck", activating([](ChainDuel& t) {
       // Clear first, then add: the deck ends up holding exactly one monster, and that one is not
       // weak enough for the search. In the reverse order the deck would be empty and the filter
       // untested.
       t.d.sides[0].deck.clear();
       t.deck_top(0, cc::BIG);
       return t.hand(0, id("search_weak_monster"));
     })},
    {"pay_lp_short", "No tienes LP suficientes", activating([](ChainDuel& t) {
       // Exactly 1000 LP is still too little. The foe gets a card so that the refusal of
       // `pay_lp_foe_no_hand` does not apply.
       t.d.sides[0].lp = 1000;
       t.hand(1, cc::SMALL);
       return t.hand(0, id("pay_lp_foe_discard"));
     })},
    {"pay_lp_foe_no_hand", "El rival no tiene cartas en la mano", activating([](ChainDuel& t) { return t.hand(0, id("pay_lp_foe_discard")); })},
    {"ritual_no_monster", "Falta el monstruo de Ritual en tu mano", activating([](ChainDuel& t) { return t.hand(0, id("ritual_summon")); })},
    {"ritual_few_levels", "No tienes tributos suficientes (Nivel 6)", activating([](ChainDuel& t) {
       // The ritual monster is in hand, but the only tribute beside it is worth 4 levels of the 6
       // needed.
       t.hand(0, cc::LORD);
       t.hand(0, cc::WARRIOR);
       return t.hand(0, id("ritual_summon"));
     })},
    {"ritual_full_row", "No tienes casillas libres", activating([](ChainDuel& t) {
       t.hand(0, cc::LORD);
       t.hand(0, cc::TITAN);
       const CardRef src = t.st(1, id("peace_atk_1500"), true);
       // Blocks all five monster slots of side 0 without placing a monster in them. TITAN supplies
       // the levels, so the missing slot is the only thing that stops the ritual.
       for (int s = 0; s < 5; ++s) t.d.zone_blocks.push_back({0, s, src, NO_CARD});
       return t.hand(0, id("ritual_summon"));
     })},
    {"fusion_no_materials", "No tienes Materiales para ninguna Fusión", activating([](ChainDuel& t) {
       t.extra(0, cc::FUSED);
       t.hand(0, cc::WARRIOR);
       return t.hand(0, id("fusion_summon"));
     })},
    {"activate_target_refused", "Cancelado", activating([](ChainDuel& t) {
       t.mon(0, cc::WARRIOR);
       // An empty answer means the player declines to choose. The monster above is a valid target,
       // so the activation gets as far as asking, and the snapshot then shows that nothing was
       // spent.
       t.answer(0, {});
       return t.hand(0, id("atk_boost_turn"));
     })},
    {"ritual_one_level_short", "Cancelado", activating([](ChainDuel& t) {
       // The hand can reach 6 levels, so the check behind `ritual_few_levels` passes and the
       // player is asked. Choosing only the level 4 card falls short, which ends as a cancelled
       // action and not as a partial payment.
       t.hand(0, cc::LORD);
       const CardRef a = t.hand(0, cc::WARRIOR), b = t.hand(0, cc::SMALL);  // levels 4 + 2 = 6 would do
       t.hand(0, cc::WEAK);
       t.answer(0, {a});  // 4 of 6
       (void)b;
       return t.hand(0, id("ritual_summon"));
     })},
    // activate_ignition
    {"ignite_ended", "El duelo terminó", igniting([](ChainDuel& t) { t.d.winner = 0; return t.mon(0, id("gain_lp_300")); })},
    {"ignite_not_turn", "Solo en tus Fases Principales", igniting([](ChainDuel& t) { return t.mon(1, id("gain_lp_300")); })},
    {"ignite_phase", "Solo en tus Fases Principales",
     igniting([](ChainDuel& t) { t.d.phase = Phase::BATTLE; return t.mon(0, id("gain_lp_300")); })},
    {"ignite_no_effect", "Esta carta no tiene efecto activable", igniting([](ChainDuel& t) { return t.mon(0, cc::WARRIOR); })},
    {"ignite_other_effect", "Esta carta no tiene efecto activable", igniting([](ChainDuel& t) { return t.mon(0, id("summon_draw_1")); })},
    {"ignite_face_down", "Debe estar boca arriba en el campo", igniting([](ChainDuel& t) { return t.mon(0, id("gain_lp_300"), false); })},
    {"ignite_in_hand", "Debe estar boca arriba en el campo", igniting([](ChainDuel& t) { return t.hand(0, id("gain_lp_300")); })},
    {"ignite_used", "Ya usó su efecto este turno", igniting([](ChainDuel& t) {
       CardRef m = t.mon(0, id("gain_lp_300"));
       // The mark is a turn number and not a flag, so an effect counts as used only while it
       // equals the current turn.
       t.d.card(m).used_effect_turn = t.d.turn;
       return m;
     })},
    {"discard_draw_no_hand", "No tienes cartas para descartar", igniting([](ChainDuel& t) { return t.mon(0, id("discard_1_draw_1")); })},
    {"discard_draw_no_deck", "No quedan cartas en el Deck", igniting([](ChainDuel& t) {
       // The discard is available, so the empty deck is what refuses. Without this card the row
       // would fall under `discard_draw_no_hand`.
       t.hand(0, cc::SMALL);
       t.d.sides[0].deck.clear();
       return t.mon(0, id("discard_1_draw_1"));
     })},
    {"destroy_once_no_foe", "El rival no tiene monstruos", igniting([](ChainDuel& t) { return t.mon(0, id("destroy_monster_once_per_turn")); })},
    {"peek_no_deck", "No quedan cartas en el Deck", igniting([](ChainDuel& t) {
       t.d.sides[0].deck.clear();
       return t.st(0, id("peek_top_card"), true);
     })},
    {"ignite_choice_refused", "Cancelado", igniting([](ChainDuel& t) {
       t.mon(1, cc::WARRIOR);
       t.answer(0, {});
       return t.mon(0, id("destroy_monster_once_per_turn"));
     })},
    // normal_summon, set_spelltrap, change_position
    {"summon_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.normal_summon(NO_CARD); }; }},
    {"summon_from_field", "Solo puedes invocar monstruos de tu mano", [](ChainDuel& t) -> Call {
       CardRef m = t.mon(0, cc::WARRIOR);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"summon_ritual", "Solo se Invoca por Fusión/Ritual", [](ChainDuel& t) -> Call {
       CardRef m = t.hand(0, cc::LORD);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"summon_twice", "Ya usaste tu Invocación Normal", [](ChainDuel& t) -> Call {
       t.d.sides[0].normal_summoned = true;
       CardRef m = t.hand(0, cc::WARRIOR);
       // The limit of one normal summon per turn holds with the second argument set to true as
       // well.
       return [&t, m] { return t.d.normal_summon(m, true); };
     }},
    {"summon_tribute_missing", "Necesitas 1 tributo(s)", [](ChainDuel& t) -> Call {
       CardRef m = t.hand(0, cc::BIG);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"summon_tribute_refused", "Cancelado", [](ChainDuel& t) -> Call {
       // With a possible tribute on the field the player is asked for it, and the empty answer
       // cancels. On an empty field, as in `summon_tribute_missing`, the summon is refused without
       // a question.
       t.mon(0, cc::SMALL);
       t.answer(0, {});
       CardRef m = t.hand(0, cc::BIG);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"set_field_spell", "Las Mágicas de Campo se activan directamente", [](ChainDuel& t) -> Call {
       CardRef c = t.hand(0, id("field_fire_up"));
       return [&t, c] { return t.d.set_spelltrap(c); };
     }},
    {"set_monster", "Solo Mágicas/Trampas de tu mano", [](ChainDuel& t) -> Call {
       CardRef c = t.hand(0, cc::WARRIOR);
       return [&t, c] { return t.d.set_spelltrap(c); };
     }},
    {"position_in_hand", "Solo monstruos en el campo", [](ChainDuel& t) -> Call {
       CardRef c = t.hand(0, cc::WARRIOR);
       return [&t, c] { return t.d.change_position(c); };
     }},
    {"position_placed_now", "Fue invocado este turno", [](ChainDuel& t) -> Call {
       CardRef c = t.mon(0, cc::WARRIOR);
       t.d.card(c).turn_placed = t.d.turn;
       t.d.card(c).spirit_turn = t.d.turn;
       return [&t, c] { return t.d.change_position(c); };
     }},
    {"summon_ended", "El duelo terminó", [](ChainDuel& t) -> Call {
       t.d.winner = 0;
       CardRef m = t.hand(0, cc::WARRIOR);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"summon_not_main", "Solo en tus Fases Principales", [](ChainDuel& t) -> Call {
       t.d.phase = Phase::BATTLE;
       CardRef m = t.hand(0, cc::WARRIOR);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"summon_full_row", "No tienes casillas libres", [](ChainDuel& t) -> Call {
       // Five cards on side 0 each block one of its own monster slots, so the row counts as full
       // although no monster stands in it.
       for (int s = 0; s < 5; ++s) t.d.zone_blocks.push_back({0, s, t.st(0, id("peace_atk_1500"), true), NO_CARD});
       CardRef m = t.hand(0, cc::WARRIOR);
       return [&t, m] { return t.d.normal_summon(m); };
     }},
    {"set_no_slot", "No tienes casillas de Mágica/Trampa libres", [](ChainDuel& t) -> Call {
       for (int i = 0; i < 5; ++i) t.st(0, id("negate_attack"));
       CardRef c = t.hand(0, id("negate_spell"));
       return [&t, c] { return t.d.set_spelltrap(c); };
     }},
    {"set_not_turn", "Solo en tus Fases Principales", [](ChainDuel& t) -> Call {
       // The card belongs to side 1 while side 0 has the turn. Setting answers this with the text
       // about phases, whereas `activate` has a separate text for the wrong turn.
       CardRef c = t.hand(1, id("negate_spell"));
       return [&t, c] { return t.d.set_spelltrap(c); };
     }},
    {"position_twice", "Ya cambió de posición este turno", [](ChainDuel& t) -> Call {
       CardRef c = t.mon(0, cc::WARRIOR);
       t.d.card(c).pos_changed = true;
       return [&t, c] { return t.d.change_position(c); };
     }},
    {"position_after_attack", "Ya atacó este turno", [](ChainDuel& t) -> Call {
       CardRef c = t.mon(0, cc::WARRIOR);
       t.d.card(c).attacked = true;
       return [&t, c] { return t.d.change_position(c); };
     }},
    // attack, next_phase, go_to_phase
    {"attack_phase", "Solo en la Fase de Batalla", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR);
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_defense", "Está en defensa", [](ChainDuel& t) -> Call {
       // Face up and in defence. Both flags matter, since a face-down monster gets the different
       // text of `attack_face_down`.
       CardRef a = t.mon(0, cc::WARRIOR, true, true);
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_needs_target", "El rival tiene monstruos: elige un objetivo", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR);
       t.mon(1, cc::WEAK);
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_own_target", "Objetivo no válido", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR), own = t.mon(0, cc::WEAK);
       // The foe does have a monster that could be attacked, so the refusal is about the given
       // target standing on the attacker's own side.
       t.mon(1, cc::WEAK);
       t.d.phase = Phase::BATTLE;
       return [&t, a, own] { return t.d.attack(a, own); };
     }},
    {"attack_not_turn", "No es tu turno", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(1, cc::WARRIOR);
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_first_turn", "No se puede atacar en el primer turno", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR);
       // Overrides the later turn the duel starts with. The phase is set to battle as well, so
       // only the first-turn rule is left to refuse.
       t.d.turn = 1;
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_face_down", "Solo monstruos boca arriba", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR, false);
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_again", "Ya atacó este turno", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR);
       t.d.card(a).attacked = true;
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_barred", "Un efecto impide atacar", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, cc::WARRIOR);
       t.d.sides[0].no_attack_until = t.d.turn;
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_cost_short", "No tienes LP suficientes para pagar el ataque", [](ChainDuel& t) -> Call {
       CardRef a = t.mon(0, id("attack_cost_lp"));
       t.d.sides[0].lp = 1000;
       t.d.phase = Phase::BATTLE;
       return [&t, a] { return t.d.attack(a); };
     }},
    {"attack_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.attack(NO_CARD); }; }},
    {"next_phase_end", "No se puede avanzar ahora", [](ChainDuel& t) -> Call {
       // The end phase is the last one that `next_phase` can reach, so it refuses there instead of
       // starting the next turn.
       t.d.phase = Phase::END;
       return [&t] { return t.d.next_phase(); };
     }},
    {"next_phase_ended", "El duelo terminó", [](ChainDuel& t) -> Call {
       t.d.winner = 1;
       return [&t] { return t.d.next_phase(); };
     }},
    // the remaining actions refuse a card that is not of this duel
    {"rule_summon_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.rule_summon(NO_CARD); }; }},
    {"union_equip_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.union_equip(9999); }; }},
    {"union_unequip_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.union_unequip(NO_CARD); }; }},
    {"union_sac_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.union_sac(NO_CARD); }; }},
    {"activate_no_card", "Objetivo no válido", [](ChainDuel& t) -> Call { return [&t] { return t.d.activate(NO_CARD); }; }},
};

// What a refused action must leave untouched.
std::tuple<std::vector<std::tuple<int, bool, int>>, int, int, size_t, int> snapshot(const ChainDuel& t) {
  // Zone, face and owner of each card, in creation order. The length counts too, so a card created
  // by a refused action would show up. Marks such as `used_effect_turn` are not compared here;
  // `ARefusedChoiceLeavesTheIgnitionUnused` checks that one.
  std::vector<std::tuple<int, bool, int>> cards;
  // Starts at 1, so the entry at index 0 is left out of the comparison.
  for (size_t i = 1; i < t.d.cards.size(); ++i) cards.emplace_back(t.d.cards[i].zone, t.d.cards[i].face_up, t.d.cards[i].owner);
  // Only the number of log lines is kept. That is enough to notice that a refused action wrote
  // something.
  return {cards, t.lp(0), t.lp(1), t.d.log_lines.size(), t.d.phase};
}

// Holds no state of its own. Each row builds its own duel in the test body, so rows cannot affect
// one another.
class ActionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ActionRefusal, ReturnsItsTextAndChangesNothing) {
  ChainDuel t;
  Call call = GetParam().setup(t);
  // Must come after the setup and before the call: the setup has already moved cards, changed LP
  // or switched the phase, and those changes are not the action's.
  const auto before = snapshot(t);
  EXPECT_EQ(t.run(call()), GetParam().text);
  EXPECT_EQ(snapshot(t), before);
}

// Names each test after its row, so a failure report shows the case directly and not a bare index.
INSTANTIATE_TEST_SUITE_P(Actions, ActionRefusal, ::testing::ValuesIn(REFUSALS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerActions, AQuickPlaySpellMayBeActivatedInTheBattlePhase) {
  ChainDuel t;
  // The same phase refuses the normal spell in `activate_phase`. Only the quick-play kind gets
  // through.
  t.d.phase = Phase::BATTLE;
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, id("gain_lp_1000_quick")))), "");
  EXPECT_EQ(t.lp(0), 9000);
}

TEST(PlayerActions, ANormalSpellSetThisTurnMayBeActivated) {
  ChainDuel t;
  const CardRef s = t.hand(0, id("gain_lp_1000"));
  // The card is set through the real action, not placed by the helper, so it carries whatever
  // marks a card set this turn gets, and it may still be activated.
  EXPECT_EQ(t.run(t.d.set_spelltrap(s)), "");
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  EXPECT_EQ(t.lp(0), 9000);
}

TEST(PlayerActions, AFieldSpellReplacesTheOldOne) {
  ChainDuel t;
  const CardRef old = t.st(0, id("field_water_up"), true);
  const CardRef s = t.hand(0, id("field_fire_up"));
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  // The reason separates a card pushed out by its successor from one that was destroyed or
  // negated.
  EXPECT_EQ(t.d.card(old).grave_reason, "replaced");
  EXPECT_EQ(t.d.sides[0].field, s);
}

TEST(PlayerActions, RitualWithExactlyTheLevelSucceeds) {
  ChainDuel t;
  const CardRef lord = t.hand(0, cc::LORD);
  const CardRef a = t.hand(0, cc::WARRIOR), b = t.hand(0, cc::SMALL);
  // Levels 4 + 2 make exactly 6, the counterpart to `ritual_one_level_short`, where the same hand
  // offers only 4.
  t.answer(0, {a, b});
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, id("ritual_summon")))), "");
  EXPECT_EQ(t.d.card(lord).zone, Zone::MONSTER);
}

// Replacement does not depend on the new spell resolving. The old card leaves as "replaced", the
// new one as "negated", and the field slot ends up empty: the old card does not come back.
TEST(PlayerActions, AFieldSpellReplacesTheOldOneAlsoWhenItIsNegated) {
  ChainDuel t;
  const CardRef old = t.st(0, id("field_water_up"), true);
  const CardRef counter = t.st(1, id("negate_spell"));
  const CardRef s = t.hand(0, id("field_fire_up"));
  t.answer(1, {counter});
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  EXPECT_EQ(t.d.card(old).grave_reason, "replaced");
  EXPECT_EQ(t.d.card(s).grave_reason, "negated");
  EXPECT_EQ(t.d.sides[0].field, NO_CARD);
}

TEST(PlayerActions, SpellsThatWaitOffTheBoardNeedNoFreeSlot) {
  for (const char* effect : {"gain_lp_1000", "gain_lp_1000_quick", "ritual_summon"}) {
    ChainDuel t;
    // Fills the whole spell and trap row, the board on which `activate_equip_no_slot` refuses.
    // These three kinds do not stay on the field and so pass.
    for (int i = 0; i < 5; ++i) t.st(0, id("negate_attack"));
    // LORD and TITAN are there for the ritual spell, which needs its monster and enough levels in
    // hand. The other two effects do not depend on them.
    t.hand(0, cc::LORD);
    t.hand(0, cc::TITAN);
    EXPECT_EQ(t.d.can_activate(t.hand(0, id(effect))), "") << effect;
  }
}

TEST(PlayerActions, PayLpFoeDiscardAsksForAsManyAsTheFoeHolds) {
  ChainDuel t;
  const CardRef only = t.hand(1, cc::SMALL);
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, id("pay_lp_foe_discard")))), "");
  ASSERT_EQ(t.requests(1, "discard").size(), 1u);
  // The foe holds a single card, so the request asks for one and can be met.
  EXPECT_EQ(t.requests(1, "discard")[0].count, 1);
  EXPECT_EQ(t.d.card(only).grave_reason, "discard");
}

TEST(PlayerActions, MutualBurnOnABorrowedAttackerHurtsBothPlayers) {
  ChainDuel t;
  const CardRef borrowed = t.mon(1, cc::WARRIOR);
  const CardRef trap = t.st(1, id("mutual_burn_destroy"));
  t.answer(0, {borrowed});
  EXPECT_EQ(t.run(t.d.activate(t.hand(0, id("control_turn")))), "");
  // `owner` follows control: it reads 0 after the take-over although the monster was made for side
  // 1. The rest of the test makes sense only if this holds, hence the assertion that stops it.
  ASSERT_EQ(t.d.card(borrowed).owner, 0);
  // An attack is accepted only in the battle phase, and the control spell had to be played before
  // it.
  t.run(t.d.next_phase());
  t.answer(1, {trap});
  // No target is given because side 1 has no monster left: its only one is the attacker. The
  // attack therefore goes through as a direct one and gives the trap its chance.
  EXPECT_EQ(t.run(t.d.attack(borrowed)), "");
  EXPECT_EQ(t.d.card(borrowed).zone, Zone::GRAVE);
  // Both players lose the same 1500 from 8000. The damage does not go only to the side that now
  // controls the monster.
  EXPECT_EQ(t.lp(0), 6500);
  EXPECT_EQ(t.lp(1), 6500);
}

TEST(PlayerActions, ThePeekOfSideOneNamesSideOne) {
  ChainDuel t;
  t.d.turn_player = 1;
  const CardRef s = t.st(1, id("peek_top_card"), true);
  EXPECT_EQ(t.run(t.d.activate_ignition(s)), "");
  ASSERT_EQ(t.of("peek").size(), 1u);
  EXPECT_EQ(t.of("peek")[0].player, 1);
  // The last element of the deck vector is its top card, and the peek must take it from side 1's
  // deck, not from side 0's.
  EXPECT_EQ(t.d.peeked, t.side(1).deck.back());
}

TEST(PlayerActions, ARefusedChoiceLeavesTheIgnitionUnused) {
  ChainDuel t;
  t.mon(1, cc::WARRIOR);
  const CardRef m = t.mon(0, id("destroy_monster_once_per_turn"));
  t.answer(0, {});
  EXPECT_EQ(t.run(t.d.activate_ignition(m)), "Cancelado");
  // -1 stands for an effect that has not been used. The mark must be written only after the choice
  // has been made, otherwise a cancelled choice would cost the player the effect for this turn.
  EXPECT_EQ(t.d.card(m).used_effect_turn, -1);
  EXPECT_EQ(t.d.can_ignite(m), "");
}

TEST(PlayerActions, GoToPhaseBeyondTheEndStopsThere) {
  ChainDuel t;
  // The target lies one past the last phase. The duel still advances as far as it can and then
  // returns the refusal of `next_phase_end`, so this refusal does leave a changed phase behind.
  EXPECT_EQ(t.run(t.d.go_to_phase(Phase::END + 1)), "No se puede avanzar ahora");
  EXPECT_EQ(t.d.phase, Phase::END);
  // Still the starting turn: running into the end does not begin the next one.
  EXPECT_EQ(t.d.turn, 3);
}

// Keeps copies of one report. The hook receives references, which need not stay valid after it
// returns.
struct NetCall {
  std::string name;
  std::vector<NetArg> args;
};

TEST(LockstepHook, ReportsSideZerosTopLevelActionsBeforeTheyRun) {
  ChainDuel t;
  std::vector<NetCall> sent;
  // Any value other than 0 would do. It keeps the later check for 0 from passing if the hook never
  // ran.
  size_t log_at_report = 99;
  t.d.net_hook = [&](const std::string& name, const std::vector<NetArg>& args) {
    sent.push_back({name, args});
    // Overwritten by each report, so a check sees the log size at the latest one.
    log_at_report = t.d.log_lines.size();
  };
  const CardRef trap = t.hand(0, id("negate_attack"));
  // The report goes out before the rules are checked, so even a refused action reaches the hook.
  EXPECT_EQ(t.run(t.d.activate(trap)), "Las Trampas deben colocarse antes");  // refused, still reported
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "activate");
  ASSERT_EQ(sent[0].args.size(), 1u);
  EXPECT_EQ(sent[0].args[0].kind, NetArg::CARD);
  EXPECT_EQ(sent[0].args[0].value, trap);
  const CardRef s = t.hand(0, id("gain_lp_1000"));
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  // The refused trap logged nothing either, so 0 shows that the second report came before the
  // spell's first log line.
  EXPECT_EQ(log_at_report, 0u);  // before the activation logged anything
  EXPECT_EQ(t.run(t.d.go_to_phase(Phase::END)), "");
  // Two activations and one phase change make three. Going from the main phase to the end counts
  // as a single report, however many phases lie between.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].name, "go_to_phase");
  ASSERT_EQ(sent[2].args.size(), 1u);
  EXPECT_EQ(sent[2].args[0].value, Phase::END);
  const CardRef foe = t.mon(1, id("gain_lp_300"));
  t.d.turn_player = 1;
  t.d.phase = Phase::MAIN1;
  EXPECT_EQ(t.run(t.d.activate_ignition(foe)), "");
  // The ignition just succeeded for side 1, yet the count stays at 3. Reporting depends on the
  // acting side, not on the result.
  EXPECT_EQ(sent.size(), 3u);  // side 1's replayed actions are never reported
}

TEST(LockstepHook, OfflineEveryNetIdIsTheUid) {
  ChainDuel t;
  const CardRef c = t.hand(0, cc::WARRIOR);
  EXPECT_EQ(t.d.card(c).net_id, t.d.card(c).uid);
  // With no separate network ids to translate, the lookup table stays empty and the uid serves as
  // the id.
  EXPECT_TRUE(t.d.by_net_id.empty());
}

}  // namespace
