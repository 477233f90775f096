// Built-in traps (answered through the chain or activated by hand) and built-in monster
// effects (ignition, flip, summon, graveyard and battle properties), one scenario per
// effect id, played through the public actions.
#include <algorithm>

#include "tests/duel/rules/chain/effect_scenario.h"

namespace {

// Side 0 enters its Battle Phase.
void battle(ChainDuel& t) { EXPECT_EQ(t.run(t.d.next_phase()), ""); }

// Side 0 attacks with a fresh attacker of the id; side 1 answers with its set trap.
CardRef attack_into(ChainDuel& t, const std::string& trap_effect, CardRef target = NO_CARD,
                    const std::string& attacker = cc::WARRIOR) {
  // With the default NO_CARD target the attack is direct, so an unstopped WARRIOR would take side
  // 1 from 8000 to 6500; scenarios use that to see whether the trap worked.
  const CardRef trap = t.st(1, cc::of(trap_effect));
  const CardRef a = t.mon(0, attacker);
  battle(t);
  t.answer(1, {trap});
  EXPECT_EQ(t.run(t.d.attack(a, target)), "");
  EXPECT_EQ(t.d.card(trap).zone, Zone::GRAVE);
  // Log lines name a card by its title, which for effect cards is "Carta " plus the effect id;
  // side 1 appears as "Rival" and side 0 as "Tú".
  EXPECT_TRUE(t.logged("Rival responde con Carta " + trap_effect + "."));
  EXPECT_TRUE(t.in_order({"attack", "trap", "chain_add", "chain_resolve", "chain_end"}));
  return a;
}

// Side 0 activates a spell; side 1 answers with its set counter trap.
void counter(ChainDuel& t, const std::string& trap_effect, CardRef played, const std::string& played_title) {
  // The caller creates the played card, because it may come from the hand (a spell) or from the
  // field (a set trap).
  const CardRef trap = t.st(1, cc::of(trap_effect));
  t.answer(1, {trap});
  EXPECT_EQ(t.run(t.d.activate(played)), "");
  EXPECT_TRUE(t.logged("Carta " + trap_effect + " anula la activación de " + played_title + "."));
  EXPECT_TRUE(t.logged(played_title + " queda anulada."));
  // The trap resolves first and the played card second; a negate event has to follow that second
  // resolution, when the cancelled link's turn comes.
  EXPECT_TRUE(t.in_order({"chain_add", "chain_add", "chain_resolve", "chain_resolve", "negate", "chain_end"}));
  // The counter trap itself counts as used; the "negated" reason belongs to the played card, which
  // the scenarios check.
  EXPECT_EQ(t.d.card(trap).grave_reason, "used");
}

// Side 0 normal summons a monster of the id; side 1 answers with its set trap.
CardRef summon_into(ChainDuel& t, const std::string& trap_effect, const std::string& id) {
  const CardRef trap = t.st(1, cc::of(trap_effect));
  const CardRef m = t.hand(0, id);
  t.answer(1, {trap});
  // The summon opens the window, so the monster is already on the field when the trap resolves and
  // can be hit by it.
  EXPECT_EQ(t.run(t.d.normal_summon(m)), "");
  EXPECT_TRUE(t.in_order({"summon", "trap", "chain_add", "chain_resolve", "chain_end"}));
  return m;
}

// A face-down monster set on an earlier turn, flip summoned now.
CardRef flip(ChainDuel& t, const std::string& effect) {
  const CardRef m = t.mon(0, cc::of(effect), false, true);
  EXPECT_EQ(t.run(t.d.change_position(m)), "");
  // The flip effect goes on the chain as a link of its own, announced by "ignite" after the flip
  // itself.
  EXPECT_TRUE(t.in_order({"flip", "ignite", "chain_add", "chain_resolve", "chain_end"}));
  return m;
}

// The effect string serves three ends: it picks the card through cc::of, names the test, and is
// matched against cc::effects(). It must therefore be unique and hold just letters, digits and
// underscores, as GoogleTest requires of test names. Each lambda receives a fresh duel, so entries
// can't affect one another and may stand in any order.
const std::vector<EffectScenario> MONSTERS_TRAPS = {
    {"negate_attack",
     [](ChainDuel& t) {
       attack_into(t, "negate_attack");
       EXPECT_TRUE(t.logged("El ataque es anulado."));
       EXPECT_EQ(t.lp(1), 8000);
     }},
    {"negate_attack_burn",
     [](ChainDuel& t) {
       attack_into(t, "negate_attack_burn");
       EXPECT_TRUE(t.logged("Carta negate_attack_burn: Tú pierde 1500 LP."));
       // The attacker's side pays, 8000 - 1500, while side 1 keeps its 8000 because the attack
       // never lands.
       EXPECT_EQ(t.lp(0), 6500);
       EXPECT_EQ(t.lp(1), 8000);
     }},
    {"destroy_attacker",
     [](ChainDuel& t) {
       const CardRef a = attack_into(t, "destroy_attacker");
       // The reason "trap" sets this apart from a loss in battle or to a monster's effect.
       EXPECT_EQ(t.d.card(a).grave_reason, "trap");
       EXPECT_EQ(t.lp(1), 8000);
     }},
    {"mutual_burn_destroy",
     [](ChainDuel& t) {
       const CardRef a = attack_into(t, "mutual_burn_destroy");
       EXPECT_EQ(t.d.card(a).zone, Zone::GRAVE);
       EXPECT_TRUE(t.logged("Carta mutual_burn_destroy: ambos jugadores pierden 1500 LP."));
       // Side 1 would also stand at 6500 after an unstopped direct attack, so it is side 0's loss
       // and the log line that prove the trap's work.
       EXPECT_EQ(t.lp(0), 6500);
       EXPECT_EQ(t.lp(1), 6500);
     }},
    {"destroy_attackers",
     [](ChainDuel& t) {
       // Both bystanders must be on the board before attack_into runs, since the trap resolves
       // inside it.
       const CardRef other = t.mon(0, cc::WEAK), guard = t.mon(0, cc::WALL, true, true);
       const CardRef a = attack_into(t, "destroy_attackers");
       EXPECT_EQ(t.d.card(a).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(other).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(guard).zone, Zone::MONSTER);  // Defence Position survives
       EXPECT_TRUE(t.logged("El ataque es anulado."));
     }},
    {"destroy_all_on_summon",
     [](ChainDuel& t) {
       // A monster on the trap owner's own side, to show that the destruction hits both sides.
       const CardRef foe = t.mon(1, cc::WEAK);
       const CardRef m = summon_into(t, "destroy_all_on_summon", cc::WEAK);
       EXPECT_EQ(t.d.card(m).grave_reason, "trap");
       EXPECT_EQ(t.d.card(foe).grave_reason, "trap");
     }},
    {"destroy_summoned_atk_1500_plus",
     [](ChainDuel& t) {
       // WARRIOR has exactly 1500 ATK, so this pins the limit as inclusive.
       const CardRef m = summon_into(t, "destroy_summoned_atk_1500_plus", cc::WARRIOR);
       EXPECT_EQ(t.d.card(m).grave_reason, "trap");
     }},
    {"negate_spell",
     [](ChainDuel& t) {
       const CardRef s = t.hand(0, cc::of("gain_lp_1000"));
       counter(t, "negate_spell", s, "Carta gain_lp_1000");
       EXPECT_EQ(t.lp(0), 8000);
       EXPECT_EQ(t.d.card(s).grave_reason, "negated");
     }},
    {"negate_trap",
     [](ChainDuel& t) {
       const CardRef lock = t.st(0, cc::of("level_attack_lock"));
       counter(t, "negate_trap", lock, "Carta level_attack_lock");
       EXPECT_EQ(t.d.card(lock).grave_reason, "negated");  // a lasting trap leaves when negated
     }},
    {"negate_any",
     [](ChainDuel& t) {
       const CardRef s = t.hand(0, cc::of("draw_2"));
       counter(t, "negate_any", s, "Carta draw_2");
       // The spell has left the hand and nothing was drawn, so an empty hand shows that the draw
       // was cancelled.
       EXPECT_TRUE(t.side(0).hand.empty());
       EXPECT_EQ(t.d.card(s).grave_reason, "negated");
     }},
    {"negate_monster_effect",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::of("gain_lp_300"));
       const CardRef trap = t.st(1, cc::of("negate_monster_effect"));
       t.answer(1, {trap});
       // The counter helper does not fit here: a monster effect starts through activate_ignition,
       // not activate.
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "");
       EXPECT_TRUE(t.logged("Carta gain_lp_300 queda anulada."));
       EXPECT_EQ(t.lp(0), 8000);
       EXPECT_EQ(t.d.card(m).zone, Zone::MONSTER);  // a negated monster effect leaves it in place
       // A negated use still counts as this turn's use.
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "Ya usó su efecto este turno");
     }},
    {"curse_drain_300",
     [](ChainDuel& t) {
       const CardRef s = t.st(0, cc::of("curse_drain_300"));
       EXPECT_EQ(t.run(t.d.activate(s)), "");
       EXPECT_TRUE(t.d.card(s).face_up);
       // A lasting trap stays face-up on the field after its link resolves, unlike the one-shot
       // traps that attack_into expects in the graveyard.
       EXPECT_EQ(t.d.card(s).zone, Zone::SPELL);
       EXPECT_TRUE(t.in_order({"trap", "chain_add", "chain_resolve", "chain_end"}));
       t.pass_turn();
       // The drain shows once side 1's turn has begun: 8000 - 300.
       EXPECT_EQ(t.lp(1), 7700);
     }},
    {"level_attack_lock",
     [](ChainDuel& t) {
       const CardRef s = t.st(0, cc::of("level_attack_lock"));
       const CardRef m = t.mon(0, cc::WARRIOR);
       EXPECT_EQ(t.run(t.d.activate(s)), "");
       EXPECT_TRUE(t.d.card(s).face_up);
       battle(t);
       // WARRIOR is Level 4, the lowest level barred, and belongs to the side that owns the lock,
       // so the trap binds its own controller too. A refused action returns its reason instead of
       // an empty string.
       EXPECT_EQ(t.run(t.d.attack(m)), "Carta level_attack_lock impide atacar con monstruos de Nivel 4 o más");
     }},
    {"gain_lp_300",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::of("gain_lp_300"));
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "");
       EXPECT_TRUE(t.logged("Tú usa el efecto de Carta gain_lp_300."));
       EXPECT_TRUE(t.in_order({"ignite", "chain_add", "chain_resolve", "lp", "chain_end"}));
       EXPECT_EQ(t.lp(0), 8300);
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "Ya usó su efecto este turno");
     }},
    {"discard_1_draw_1",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::of("discard_1_draw_1")), x = t.hand(0, cc::SMALL);
       t.answer(0, {x});
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "");
       EXPECT_EQ(t.d.card(x).grave_reason, "discard");
       // One card discarded and one drawn leave a hand of 1, and the deck of ten drops to 9.
       EXPECT_EQ(t.side(0).hand.size(), 1u);
       EXPECT_EQ(t.side(0).deck.size(), 9u);
     }},
    {"destroy_monster_once_per_turn",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::of("destroy_monster_once_per_turn"));
       // The target is face-down, which must not keep it from being chosen.
       const CardRef foe = t.mon(1, cc::WARRIOR, false);
       t.answer(0, {foe});
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "");
       EXPECT_EQ(t.d.card(foe).grave_reason, "effect");
       EXPECT_EQ(t.run(t.d.activate_ignition(m)), "Ya usó su efecto este turno");
     }},
    {"flip_destroy_monster",
     [](ChainDuel& t) {
       const CardRef foe = t.mon(1, cc::WARRIOR);
       flip(t, "flip_destroy_monster");
       EXPECT_EQ(t.d.card(foe).grave_reason, "effect");
     }},
    {"flip_recover_spell",
     [](ChainDuel& t) {
       const CardRef s = t.grave(0, cc::of("gain_lp_1000"));
       flip(t, "flip_recover_spell");
       EXPECT_EQ(t.d.card(s).zone, Zone::HAND);
       EXPECT_TRUE(t.logged("Carta flip_recover_spell: Tú recupera Carta gain_lp_1000."));
     }},
    {"flip_bounce",
     [](ChainDuel& t) {
       const CardRef foe = t.mon(1, cc::WARRIOR);
       flip(t, "flip_bounce");
       EXPECT_EQ(t.d.card(foe).zone, Zone::HAND);
       // Vanilla cards have titles of their own, so this one is not built from an effect id.
       EXPECT_TRUE(t.logged("Carta flip_bounce: Soldado de Prueba vuelve a la mano."));
     }},
    {"destroy_spelltrap_on_summon",
     [](ChainDuel& t) {
       t.mon(0, cc::SMALL);
       const CardRef trap = t.st(1, cc::of("negate_attack"));
       const CardRef m = t.hand(0, cc::of("destroy_spelltrap_on_summon"));
       EXPECT_EQ(t.run(t.d.normal_summon(m)), "");
       // No answer is queued, yet the choice must still be requested once and the trap must go.
       EXPECT_EQ(t.requests(0, "destroy_spelltrap").size(), 1u);
       EXPECT_EQ(t.d.card(trap).zone, Zone::GRAVE);
     }},
    {"gain_lp_500_on_grave",
     [](ChainDuel& t) {
       t.mon(0, cc::of("gain_lp_500_on_grave"));
       // The monster's own side plays the spell, so an effect that triggers on reaching the
       // graveyard does not need the opponent to cause it.
       EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("destroy_all_monsters")))), "");
       EXPECT_EQ(t.lp(0), 8500);
       EXPECT_TRUE(t.logged("Carta gain_lp_500_on_grave: Tú gana 500 LP."));
     }},
    {"grave_search_weak",
     [](ChainDuel& t) {
       t.mon(0, cc::of("grave_search_weak"));
       EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("destroy_all_monsters")))), "");
       EXPECT_EQ(t.requests(0, "search").size(), 1u);
       // The activated spell has left the hand, so the one card there is the one the search
       // brought.
       EXPECT_EQ(t.side(0).hand.size(), 1u);
     }},
    {"revive_lv4_on_battle_destroy",
     [](ChainDuel& t) {
       const CardRef weak = t.grave(1, cc::WEAK);
       const CardRef m = t.mon(1, cc::of("revive_lv4_on_battle_destroy"));
       const CardRef a = t.mon(0, cc::BIG);
       battle(t);
       // This answer is for the revival that follows the battle; WEAK is Level 3, within the Level
       // 4 limit.
       t.answer(1, {weak});
       EXPECT_EQ(t.run(t.d.attack(a, m)), "");
       EXPECT_EQ(t.d.card(m).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(weak).zone, Zone::MONSTER);
     }},
    {"immune_to_spells",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::of("immune_to_spells")), other = t.mon(1, cc::WEAK);
       EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("destroy_all_foe_monsters")))), "");
       EXPECT_EQ(t.d.card(m).zone, Zone::MONSTER);
       // The second monster is the control: it shows that the spell resolved and that the first
       // survived by its own immunity.
       EXPECT_EQ(t.d.card(other).zone, Zone::GRAVE);
       EXPECT_TRUE(t.logged("Carta immune_to_spells no puede ser destruida por Mágicas."));
     }},
    {"piercing",
     [](ChainDuel& t) {
       const CardRef foe = t.mon(1, cc::WEAK, true, true);
       const CardRef a = t.mon(0, cc::of("piercing"));
       battle(t);
       EXPECT_EQ(t.run(t.d.attack(a, foe)), "");
       // WEAK defends with 800, and side 1 still loses 1200, the part of a 2000 ATK attack that
       // exceeds it.
       EXPECT_EQ(t.lp(1), 6800);
     }},
    {"summon_draw_1",
     [](ChainDuel& t) {
       const CardRef m = t.hand(0, cc::of("summon_draw_1"));
       EXPECT_EQ(t.run(t.d.normal_summon(m)), "");
       // The summoned monster left the hand and one card was drawn, so the count is 1.
       EXPECT_EQ(t.side(0).hand.size(), 1u);
       EXPECT_TRUE(t.logged("Carta summon_draw_1: Tú roba 1 carta."));
     }},
    {"summon_burn_500",
     [](ChainDuel& t) {
       EXPECT_EQ(t.run(t.d.normal_summon(t.hand(0, cc::of("summon_burn_500")))), "");
       EXPECT_EQ(t.lp(1), 7500);
     }},
    {"hand_guard",
     [](ChainDuel& t) {
       const CardRef g = t.hand(1, cc::of("hand_guard"));
       const CardRef a = t.mon(0, cc::WARRIOR);
       battle(t);
       t.answer(1, {g});
       EXPECT_EQ(t.run(t.d.attack(a)), "");
       // The attack goes on, but its battle damage is 0; without the guard side 1 would be at
       // 6500.
       EXPECT_EQ(t.lp(1), 8000);
       EXPECT_EQ(t.d.card(g).grave_reason, "used");
       EXPECT_TRUE(t.logged("Carta hand_guard: el daño de batalla de este combate es 0."));
       // A response from the hand is announced as "activate", not "trap", and the card reaches the
       // graveyard after resolving but before the window ends.
       EXPECT_TRUE(t.in_order({"attack", "activate", "chain_add", "chain_resolve", "to_grave", "chain_end"}));
     }},
    {"bounce_attacker",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::of("bounce_attacker"), true, true);
       const CardRef a = t.mon(0, cc::WARRIOR);
       battle(t);
       EXPECT_EQ(t.run(t.d.attack(a, m)), "");
       // Attacking a Defence Position monster with higher DEF costs the attacker the difference,
       // here 500, before it returns to the hand.
       EXPECT_EQ(t.lp(0), 7500);
       EXPECT_EQ(t.d.card(a).zone, Zone::HAND);
     }},
    {"zorvath",
     [](ChainDuel& t) {
       t.hand(0, cc::of("zorvath"));
       for (const std::string& id : {cc::ARM_L, cc::ARM_R, cc::LEG_L}) t.hand(0, id);
       // The last missing piece has to be on top of the deck, so that the two-card draw completes
       // the set and ends the duel during the spell's resolution.
       t.deck_top(0, cc::LEG_R);
       EXPECT_EQ(t.run(t.d.activate(t.hand(0, cc::of("draw_2")))), "");
       EXPECT_EQ(t.d.winner, 0);
       EXPECT_EQ(t.of("end").size(), 1u);
       t.d.winner = -1;  // the shared checks below expect a running duel
     }},
    {"negate_traps",
     [](ChainDuel& t) {
       t.mon(1, cc::of("negate_traps"));
       const CardRef s = t.st(0, cc::of("curse_drain_300"));
       EXPECT_EQ(t.run(t.d.activate(s)), "Un efecto impide activar Trampas");
       // The activation is refused before the card is turned up, so it stays set.
       EXPECT_FALSE(t.d.card(s).face_up);
     }},
    {"negate_spells",
     [](ChainDuel& t) {
       // The monster stands on the activating side: its lock holds for its own controller as well.
       t.mon(0, cc::of("negate_spells"));
       const CardRef s = t.hand(0, cc::of("gain_lp_1000"));
       EXPECT_EQ(t.run(t.d.activate(s)), "Un efecto impide activar Mágicas");
       EXPECT_EQ(t.d.card(s).zone, Zone::HAND);
     }},
    {"double_attack",
     [](ChainDuel& t) {
       const CardRef a = t.mon(0, cc::of("double_attack"));
       battle(t);
       EXPECT_EQ(t.run(t.d.attack(a)), "");
       EXPECT_EQ(t.run(t.d.attack(a)), "");
       // The third attempt is refused, so the total damage is that of two direct attacks: 8000 - 2
       // x 1000 = 6000.
       EXPECT_EQ(t.run(t.d.attack(a)), "Ya atacó este turno");
       EXPECT_EQ(t.lp(1), 6000);
     }},
    {"battle_immune",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::of("battle_immune"));
       const CardRef a = t.mon(0, cc::WARRIOR);
       battle(t);
       EXPECT_EQ(t.run(t.d.attack(a, m)), "");
       EXPECT_EQ(t.d.card(m).zone, Zone::MONSTER);
       // Immunity keeps the monster on the field but does not shield its owner, who takes the full
       // 1500.
       EXPECT_EQ(t.lp(1), 6500);
     }},
    {"attack_cost_lp",
     [](ChainDuel& t) {
       const CardRef a = t.mon(0, cc::of("attack_cost_lp"));
       battle(t);
       EXPECT_EQ(t.run(t.d.attack(a)), "");
       // The attacker's owner pays 1000 for declaring, apart from the 2000 damage dealt to side 1.
       EXPECT_EQ(t.lp(0), 7000);
       EXPECT_EQ(t.lp(1), 6000);
     }},
};

// Holds no state: the duel is a local of the test body, which gives each scenario its own.
class MonsterTrapEffect : public ::testing::TestWithParam<EffectScenario> {};

TEST_P(MonsterTrapEffect, PlaysThroughTheActions) {
  ChainDuel t;
  GetParam().play(t);
  // Whatever the scenario did, it must leave a duel still running, with an empty chain and no
  // window open. A scenario that ends the duel or sets the flag by hand has to restore it before
  // returning.
  EXPECT_EQ(t.d.winner, -1);
  EXPECT_TRUE(t.d.chain.empty());
  EXPECT_FALSE(t.d._chain_active);
}

// The generator names each test after its effect id, so a single effect can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Builtin, MonsterTrapEffect, ::testing::ValuesIn(MONSTERS_TRAPS),
                         [](const auto& info) { return info.param.effect; });

TEST(BuiltinEffects, EveryCatalogueIdHasOneScenario) {
  std::vector<std::string> covered;
  for (const auto* list : {&spell_scenarios(), &MONSTERS_TRAPS})
    for (const EffectScenario& s : *list) covered.push_back(s.effect);
  std::sort(covered.begin(), covered.end());
  // Sorting puts equal ids side by side, so a repeated one is reported with a message of its own
  // before the full comparison.
  EXPECT_EQ(std::adjacent_find(covered.begin(), covered.end()), covered.end()) << "an id is played twice";
  std::vector<std::string> all = cc::effects();
  std::sort(all.begin(), all.end());
  // Adding an effect to the catalogue means raising this number and writing one scenario for it in
  // either list.
  EXPECT_EQ(all.size(), 70u);
  // Both lists are sorted, so order does not matter; an id without a scenario, or a scenario
  // without an id, breaks equality.
  EXPECT_EQ(covered, all);
}

}  // namespace

// Sits outside the unnamed namespace so that other test files can link to it. It returns a
// reference to a table built during static initialisation, so another file's static initialisers
// must not call it: the table may not exist yet.
const std::vector<EffectScenario>& monster_trap_scenarios() { return MONSTERS_TRAPS; }
