// Built-in spells played through `activate` (and `activate_ignition` for the peek), one
// scenario per effect id.
#include <algorithm>

#include "tests/duel/rules/chain/effect_scenario.h"

namespace {

using V = std::vector<std::string>;

// Plays the built-in spells one at a time in a new duel and checks what they leave behind. A table
// entry pairs an effect id with a lambda that places cards, queues answers for the choices to come
// and then uses the spell as side 0; the parameterised test near the end runs that lambda and
// checks that the duel has settled. Answers have to be queued before the activation, because
// choices are asked while the spell runs. Both sides begin with 8000 LP and ten cards in the deck,
// which the expected totals rely on.
bool in(const std::vector<CardRef>& v, CardRef c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// Activates a spell from side 0's hand and expects it to be carried out.
CardRef play(ChainDuel& t, const std::string& effect) {
  // The spell joins the hand only at this point, after the scenario has placed its own cards.
  // Effects that count or discard the hand therefore start from exactly the cards the scenario
  // chose.
  const CardRef s = t.hand(0, cc::of(effect));
  // An empty string means the activation was accepted; a refusal comes back as message text
  // instead.
  EXPECT_EQ(t.run(t.d.activate(s)), "");
  EXPECT_TRUE(t.logged("Tú activa Carta " + effect + "."));
  return s;
}

// A spell that leaves the field once resolved: activate, chain, resolve, graveyard.
void used(ChainDuel& t, CardRef s) {
  // The reason "used" separates a spell that finished normally from one that was destroyed by a
  // spell, which carries "spell". Equip, field and lasting spells stay on the field, so their
  // scenarios must not call this helper.
  EXPECT_EQ(t.d.card(s).zone, Zone::GRAVE);
  EXPECT_EQ(t.d.card(s).grave_reason, "used");
  // These are milestones, not the full event list: an effect puts its own events in between, such
  // as "lp" after "chain_resolve".
  EXPECT_TRUE(t.in_order({"activate", "chain_add", "chain_resolve", "to_grave", "chain_end"}));
}

// A field spell from the hand: the stats of two monsters with the raised and lowered attribute.
EffectScenario field(const char* effect, const std::string& up, int up_atk, const std::string& down, int down_atk) {
  // The lambda captures by value because it runs after field() has returned, when the reference
  // parameters up and down may be gone. Only the pointer is copied for effect, so pass a string
  // literal or other text that outlives the table.
  return {effect, [=](ChainDuel& t) {
            const CardRef a = t.mon(0, up), b = t.mon(1, down);
            const CardRef s = play(t, effect);
            EXPECT_EQ(t.d.card(s).zone, Zone::FIELD);
            EXPECT_EQ(t.d.sides[0].field, s);
            // The raised attribute gains 300 ATK and the lowered one loses 200. With
            // "field_fire_up", BIG goes from 2400 to 2700 and WEAK from 1000 to 800. The two
            // monsters stand on opposite sides, which shows that the field reaches both.
            EXPECT_EQ(t.d.atk_of(a), up_atk);
            EXPECT_EQ(t.d.atk_of(b), down_atk);
          }};
}

// The effect ids double as test names, so they must be unique and use only letters, digits and
// underscores.
const std::vector<EffectScenario> SPELLS = {
    {"ritual_summon",
     [](ChainDuel& t) {
       const CardRef lord = t.hand(0, cc::LORD), w = t.hand(0, cc::WARRIOR), weak = t.mon(0, cc::WEAK);
       // One tribute comes from the hand and one from the field, so both sources are exercised in
       // a single summon.
       t.answer(0, {w, weak});
       const CardRef s = play(t, "ritual_summon");
       // ASSERT rather than EXPECT, because the next line indexes the list and would read past its
       // end if no request had been made.
       ASSERT_EQ(t.requests(0, "ritual").size(), 1u);
       EXPECT_EQ(t.requests(0, "ritual")[0].min_level, 6);
       EXPECT_EQ(t.d.card(lord).zone, Zone::MONSTER);
       EXPECT_EQ(t.d.card(lord).ss_how, "ritual");
       EXPECT_EQ(t.d.card(w).grave_reason, "tribute");
       EXPECT_EQ(t.d.card(weak).grave_reason, "tribute");
       EXPECT_TRUE(t.in_order({"activate", "chain_resolve", "summon", "chain_end"}));
       used(t, s);
     }},
    {"fusion_summon",
     [](ChainDuel& t) {
       const CardRef f = t.extra(0, cc::FUSED), a = t.hand(0, cc::WARRIOR), b = t.hand(0, cc::WEAK);
       // Only the fusion monster is scripted; the two materials go to the graveyard from the hand
       // without an answer of their own.
       t.answer(0, {f});
       const CardRef s = play(t, "fusion_summon");
       EXPECT_EQ(t.d.card(f).zone, Zone::MONSTER);
       EXPECT_EQ(t.d.card(f).ss_how, "fusion");
       EXPECT_EQ(t.d.card(a).grave_reason, "material");
       EXPECT_EQ(t.d.card(b).grave_reason, "material");
       used(t, s);
     }},
    {"gain_lp_1000",
     [](ChainDuel& t) {
       used(t, play(t, "gain_lp_1000"));
       EXPECT_EQ(t.lp(0), 9000);
       EXPECT_TRUE(t.in_order({"chain_resolve", "lp"}));
     }},
    {"draw_2",
     [](ChainDuel& t) {
       used(t, play(t, "draw_2"));
       // The hand was empty apart from the spell, so the two drawn cards are all it holds, and the
       // deck drops from 10 to 8.
       EXPECT_EQ(t.side(0).hand.size(), 2u);
       EXPECT_EQ(t.side(0).deck.size(), 8u);
     }},
    {"destroy_atk_1500_or_less",
     [](ChainDuel& t) {
       const CardRef own = t.mon(0, cc::WARRIOR, false);  // face-down, ATK 1500: within the limit
       t.mon(1, cc::BIG);
       t.answer(0, {own});
       used(t, play(t, "destroy_atk_1500_or_less"));
       ASSERT_EQ(t.requests(0, "bolt_target").size(), 1u);
       // The exact list proves three things: the limit of 1500 is inclusive, a face-down monster
       // qualifies, and the caster's own side is offered. BIG, with 2400, is left out.
       EXPECT_EQ(t.requests(0, "bolt_target")[0].options, std::vector<CardRef>{own});
       EXPECT_EQ(t.d.card(own).grave_reason, "spell");
     }},
    {"gain_lp_1000_quick",
     [](ChainDuel& t) {
       used(t, play(t, "gain_lp_1000_quick"));
       EXPECT_EQ(t.lp(0), 9000);
     }},
    {"equip_atk_500",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::WARRIOR);
       const CardRef s = play(t, "equip_atk_500");
       // An equip stays in the spell zone and points at its monster through host, so 1500 + 500
       // gives 2000 for as long as the link holds.
       EXPECT_EQ(t.d.card(s).zone, Zone::SPELL);
       EXPECT_EQ(t.d.card(s).host, m);
       EXPECT_EQ(t.d.atk_of(m), 2000);
       ASSERT_EQ(t.of("equip").size(), 1u);
       EXPECT_EQ(t.of("equip")[0].target, m);
     }},
    {"equip_atk_def_300",
     [](ChainDuel& t) {
       // The only monster belongs to the foe, which shows that this equip may go to either side:
       // ATK 1500 + 300 = 1800 and DEF 1200 + 300 = 1500.
       const CardRef m = t.mon(1, cc::WARRIOR);
       const CardRef s = play(t, "equip_atk_def_300");
       EXPECT_EQ(t.d.card(s).host, m);
       EXPECT_EQ(t.d.atk_of(m), 1800);
       EXPECT_EQ(t.d.def_of(m), 1500);
     }},
    {"peek_top_card",
     [](ChainDuel& t) {
       const CardRef s = t.st(0, cc::of("peek_top_card"), true);
       // The card already lies face up on the field, so the ordinary activation is refused and its
       // effect has to go through activate_ignition.
       EXPECT_EQ(t.d.can_activate(s), "No se puede activar desde ahí");
       EXPECT_EQ(t.run(t.d.activate_ignition(s)), "");
       // The top of the deck is the back of the vector. Peeking only records the card and leaves
       // the spell on the field, where a second use in the same turn is refused.
       EXPECT_EQ(t.d.peeked, t.side(0).deck.back());
       ASSERT_EQ(t.of("peek").size(), 1u);
       EXPECT_EQ(t.of("peek")[0].player, 0);
       EXPECT_EQ(t.d.card(s).zone, Zone::SPELL);
       EXPECT_EQ(t.run(t.d.activate_ignition(s)), "Ya usó su efecto este turno");
     }},
    {"destroy_all_foe_monsters",
     [](ChainDuel& t) {
       // The foe's BIG is face down, so the sweep has to ignore a monster's position while still
       // sparing the caster's side.
       const CardRef own = t.mon(0, cc::WARRIOR), a = t.mon(1, cc::WEAK), b = t.mon(1, cc::BIG, false);
       used(t, play(t, "destroy_all_foe_monsters"));
       EXPECT_EQ(t.d.card(a).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(b).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(own).zone, Zone::MONSTER);
     }},
    {"destroy_all_monsters",
     [](ChainDuel& t) {
       const CardRef own = t.mon(0, cc::WARRIOR), foe = t.mon(1, cc::WEAK);
       used(t, play(t, "destroy_all_monsters"));
       auto destroyed = t.of("destroy");
       ASSERT_EQ(destroyed.size(), 2u);
       EXPECT_EQ(destroyed[0].card, foe);  // the foe's monsters first
       EXPECT_EQ(destroyed[1].card, own);
     }},
    {"burn_500",
     [](ChainDuel& t) {
       used(t, play(t, "burn_500"));
       EXPECT_EQ(t.lp(1), 7500);
       EXPECT_EQ(t.lp(0), 8000);
     }},
    {"destroy_weakest_foe",
     [](ChainDuel& t) {
       // The face-down SMALL has 500 ATK, less than WEAK with 1000, yet it survives: the weakest
       // monster is picked among the face-up ones.
       const CardRef strong = t.mon(1, cc::WARRIOR), weak = t.mon(1, cc::WEAK), hidden = t.mon(1, cc::SMALL, false);
       used(t, play(t, "destroy_weakest_foe"));
       EXPECT_EQ(t.d.card(weak).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(strong).zone, Zone::MONSTER);
       EXPECT_EQ(t.d.card(hidden).zone, Zone::MONSTER);
     }},
    {"destroy_top_def_foe",
     [](ChainDuel& t) {
       const CardRef w = t.mon(1, cc::WARRIOR), wall = t.mon(1, cc::WALL);
       t.d.card(w).perm_def = 5000;  // raised DEF does not count: printed DEF decides
       used(t, play(t, "destroy_top_def_foe"));
       EXPECT_EQ(t.d.card(wall).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(w).zone, Zone::MONSTER);
     }},
    {"discard_sweep_faceup",
     [](ChainDuel& t) {
       // Once the spell is played, SMALL is the only card left to discard. The request is still
       // made, so the prompt can be checked without queuing an answer.
       const CardRef x = t.hand(0, cc::SMALL), up = t.mon(1, cc::WARRIOR), down = t.mon(1, cc::WEAK, false);
       used(t, play(t, "discard_sweep_faceup"));
       ASSERT_EQ(t.requests(0, "discard").size(), 1u);
       EXPECT_EQ(t.requests(0, "discard")[0].prompt, "Descarta 1 carta (efecto de Carta discard_sweep_faceup)");
       EXPECT_EQ(t.d.card(x).grave_reason, "discard");
       EXPECT_EQ(t.d.card(up).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(down).zone, Zone::MONSTER);
     }},
    {"both_discard_redraw",
     [](ChainDuel& t) {
       const CardRef a = t.hand(0, cc::SMALL), b = t.hand(0, cc::WEAK);
       const CardRef c = t.hand(1, cc::SMALL), e = t.hand(1, cc::WEAK), f = t.hand(1, cc::BIG);
       used(t, play(t, "both_discard_redraw"));
       for (CardRef x : {a, b, c, e, f}) EXPECT_EQ(t.d.card(x).grave_reason, "discard");
       // The played spell is not counted. Side 0 discards two and draws two, while side 1 discards
       // three and draws three, leaving 7 cards in its deck.
       EXPECT_EQ(t.side(0).hand.size(), 2u);
       EXPECT_EQ(t.side(1).hand.size(), 3u);
       EXPECT_EQ(t.side(1).deck.size(), 7u);
     }},
    {"draw_1_foe_gains_lp",
     [](ChainDuel& t) {
       used(t, play(t, "draw_1_foe_gains_lp"));
       EXPECT_EQ(t.side(0).hand.size(), 1u);
       EXPECT_EQ(t.lp(1), 9000);
     }},
    {"destroy_all_spelltrap",
     [](ChainDuel& t) {
       const CardRef own = t.st(0, cc::of("peace_atk_1500"), true), set = t.st(1, cc::of("negate_attack"));
       const CardRef fld = t.st(1, cc::of("field_water_up"), true);
       used(t, play(t, "destroy_all_spelltrap"));
       // The sweep covers the caster's own card, a face-down one and a field spell. The spell
       // being played is not swept with them, since used() has just found the reason "used" on it.
       for (CardRef x : {own, set, fld}) EXPECT_EQ(t.d.card(x).grave_reason, "spell");
     }},
    {"revive_any_grave",
     [](ChainDuel& t) {
       t.grave(0, cc::LORD);  // Ritual monsters stay in the graveyard
       const CardRef big = t.grave(1, cc::BIG);
       t.answer(0, {big});
       used(t, play(t, "revive_any_grave"));
       EXPECT_EQ(t.requests(0, "revive_target")[0].options, std::vector<CardRef>{big});
       EXPECT_EQ(t.d.card(big).zone, Zone::MONSTER);
       // owner follows whoever controls the monster now: BIG came from side 1's graveyard and
       // belongs to side 0 after the revival.
       EXPECT_EQ(t.d.card(big).owner, 0);
       EXPECT_EQ(t.d.card(big).ss_how, "revive");
       EXPECT_TRUE(t.logged("Carta revive_any_grave revive a Gigante de Prueba."));
     }},
    {"draw3_discard2",
     [](ChainDuel& t) {
       const CardRef x = t.hand(0, cc::SMALL);
       // The back of the deck is read before the spell is played, so it names the first card that
       // will be drawn. The answer can then discard a card that is not in the hand yet: 1 + 3 - 2
       // leaves 2.
       t.answer(0, {x, t.side(0).deck.back()});
       used(t, play(t, "draw3_discard2"));
       EXPECT_EQ(t.side(0).hand.size(), 2u);
       EXPECT_EQ(t.d.card(x).grave_reason, "discard");
       EXPECT_EQ(t.requests(0, "discard")[0].count, 2);
     }},
    {"destroy_one_spelltrap",
     [](ChainDuel& t) {
       const CardRef trap = t.st(1, cc::of("negate_attack")), fld = t.st(1, cc::of("field_dark_up"), true);
       t.answer(0, {fld});
       used(t, play(t, "destroy_one_spelltrap"));
       // The trap and the field spell are both offered, but the spell being played is not.
       // Choosing the second option shows that the answer decides, not the list order.
       EXPECT_EQ(t.requests(0, "destroy_spelltrap")[0].options, (std::vector<CardRef>{trap, fld}));
       EXPECT_EQ(t.d.card(fld).zone, Zone::GRAVE);
       EXPECT_EQ(t.d.card(trap).zone, Zone::SPELL);
     }},
    {"search_weak_monster",
     [](ChainDuel& t) {
       const CardRef w = t.deck_top(0, cc::WARRIOR);
       const CardRef big = t.deck_top(0, cc::BIG);  // ATK 2400: not offered
       t.answer(0, {w});
       used(t, play(t, "search_weak_monster"));
       ASSERT_EQ(t.requests(0, "search").size(), 1u);
       // Membership is tested instead of the whole list, so the scenario does not depend on which
       // other deck cards are offered.
       EXPECT_TRUE(in(t.requests(0, "search")[0].options, w));
       EXPECT_FALSE(in(t.requests(0, "search")[0].options, big));
       EXPECT_EQ(t.d.card(w).zone, Zone::HAND);
       EXPECT_TRUE(t.logged("Carta search_weak_monster: Tú añade Soldado de Prueba a su mano."));
     }},
    {"pay_lp_foe_discard",
     [](ChainDuel& t) {
       for (const std::string& id : {cc::SMALL, cc::WEAK, cc::BIG}) t.hand(1, id);
       used(t, play(t, "pay_lp_foe_discard"));
       EXPECT_EQ(t.lp(0), 7000);
       // The payment is also recorded on the side, apart from the LP total, which falls from 8000
       // to 7000.
       EXPECT_EQ(t.d.sides[0].lp_paid_now, 1000);
       // The request goes to side 1, so the victim picks which two of its three cards to lose.
       ASSERT_EQ(t.requests(1, "discard").size(), 1u);
       EXPECT_EQ(t.requests(1, "discard")[0].count, 2);
       EXPECT_EQ(t.requests(1, "discard")[0].prompt, "Descarta 2 carta(s) (efecto de Carta pay_lp_foe_discard)");
       EXPECT_EQ(t.side(1).hand.size(), 1u);
     }},
    {"quick_destroy_spelltrap",
     [](ChainDuel& t) {
       const CardRef trap = t.st(1, cc::of("negate_attack"));
       used(t, play(t, "quick_destroy_spelltrap"));
       EXPECT_EQ(t.d.card(trap).grave_reason, "spell");
     }},
    {"flip_face_down",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::WARRIOR);
       used(t, play(t, "flip_face_down"));
       EXPECT_FALSE(t.d.card(m).face_up);
       EXPECT_TRUE(t.d.card(m).defense);
       EXPECT_TRUE(t.logged("Carta flip_face_down voltea Soldado de Prueba boca abajo."));
     }},
    {"atk_boost_turn",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::WARRIOR);
       used(t, play(t, "atk_boost_turn"));
       // 1500 + 700 gives 2200; once the turn has passed, the boost must be gone without a trace.
       EXPECT_EQ(t.d.atk_of(m), 2200);
       EXPECT_TRUE(t.logged("Carta atk_boost_turn: Soldado de Prueba gana 700 ATK hasta el final del turno."));
       t.pass_turn();
       EXPECT_EQ(t.d.atk_of(m), 1500);
     }},
    {"control_turn",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::WARRIOR);
       used(t, play(t, "control_turn"));
       EXPECT_EQ(t.d.card(m).owner, 0);
       EXPECT_TRUE(t.logged("Carta control_turn toma el control de Soldado de Prueba hasta el final del turno."));
       t.pass_turn();
       EXPECT_EQ(t.d.card(m).owner, 1);
     }},
    {"no_attack_turns",
     [](ChainDuel& t) {
       const CardRef m = t.mon(1, cc::WARRIOR);
       used(t, play(t, "no_attack_turns"));
       // The field holds a turn number, not a count of turns left. Turns alternate, so three turns
       // of the rival ending on turn 8 are 4, 6 and 8.
       EXPECT_EQ(t.side(1).no_attack_until, 8);
       EXPECT_TRUE(t.logged("Carta no_attack_turns: Rival no podrá atacar durante 3 turnos."));
       t.pass_turn();
       // The attack has to be tried in the Battle Phase, otherwise it would be refused because of
       // the phase and not because of the effect.
       t.run(t.d.next_phase());
       EXPECT_EQ(t.run(t.d.attack(m)), "Un efecto impide atacar");
     }},
    {"recover_monster",
     [](ChainDuel& t) {
       t.grave(0, cc::FUSED);
       const CardRef w = t.grave(0, cc::WARRIOR);
       used(t, play(t, "recover_monster"));
       // FUSED lies in the same graveyard but is not offered, so the only option is the WARRIOR.
       EXPECT_EQ(t.requests(0, "recover_monster")[0].options, std::vector<CardRef>{w});
       EXPECT_EQ(t.d.card(w).zone, Zone::HAND);
     }},
    {"peace_atk_1500",
     [](ChainDuel& t) {
       const CardRef m = t.mon(0, cc::WARRIOR);
       const CardRef s = play(t, "peace_atk_1500");
       EXPECT_EQ(t.d.card(s).zone, Zone::SPELL);
       EXPECT_TRUE(t.d.card(s).face_up);
       t.run(t.d.next_phase());
       // The limit includes 1500 itself and also binds the side that played the card.
       EXPECT_EQ(t.run(t.d.attack(m)), "Carta peace_atk_1500 impide atacar con ATK 1500 o más");
     }},
    field("field_fire_up", cc::BIG, 2700, cc::WEAK, 800),
    field("field_water_up", cc::WEAK, 1300, cc::BIG, 2200),
    field("field_light_up", cc::WALL, 1100, cc::TITAN, 2600),
    field("field_dark_up", cc::TITAN, 3100, cc::WALL, 600),
    field("field_earth_up", cc::WARRIOR, 1800, cc::SMALL, 300),
};

class SpellEffect : public ::testing::TestWithParam<EffectScenario> {};

TEST_P(SpellEffect, PlaysThroughActivate) {
  ChainDuel t;
  // A failed ASSERT inside a scenario leaves only its lambda, so the checks below still run and
  // may report further failures.
  GetParam().play(t);
  // -1 means that nobody has won. Together with the empty chain it shows that the scenario left no
  // effect half resolved.
  EXPECT_EQ(t.d.winner, -1);
  EXPECT_TRUE(t.d.chain.empty());
  EXPECT_FALSE(t.d._chain_active);
}

INSTANTIATE_TEST_SUITE_P(Builtin, SpellEffect, ::testing::ValuesIn(SPELLS),
                         [](const auto& info) { return info.param.effect; });

}  // namespace

// Hands out a reference that stays valid for the whole run. The table is built during static
// initialisation, so do not call this from another file's static initialisers.
const std::vector<EffectScenario>& spell_scenarios() { return SPELLS; }
