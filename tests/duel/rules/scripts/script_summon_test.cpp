// Rule summons, unions, self triggers through the engine, chain-response triggers and the
// depth cap of triggers that resolve at once.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/duel/kit/script_board.h"

namespace {

// "any" turns the 1 into a minimum: the player may pay with more monsters than that.
const char* RULE_ANY = R"({"ssrule": {"cost": [["tribute", "me.monster", 1, "any"]]}})";

TEST(RuleSummon, AnyCostCountsEveryPaidCard) {
  ScriptBoard b;
  CardRef c = b.hand(0, b.mon("Swarm Colossus", 8, 2000, 2000, RULE_ANY));
  std::vector<CardRef> mats;
  for (int i = 0; i < 3; ++i) mats.push_back(b.monster(0, b.mon("Drone", 2, 300, 300)));
  // The can_ checks return an empty string when the action is allowed, and otherwise the refusal
  // shown to the player.
  EXPECT_EQ(b.d.can_rule_summon(c), "");
  // Answers are queued before the action runs, since the choice is asked for and answered inside
  // the call below.
  b.answer(0, mats);
  EXPECT_EQ(now(b.d._i_rule_summon(c)), "");
  EXPECT_EQ(b.d.card(c).zone, Zone::MONSTER);
  // The number of cards paid, here 3, is left on the summoned monster as counters.
  EXPECT_EQ(b.d.card(c).counters, 3);
  EXPECT_EQ(b.d.card(c).ss_how, "rule");
  // The condition ss_rule holds for a monster whose ss_how is "rule".
  EXPECT_TRUE(DuelScript::cond_ok(b.d, c, "ss_rule"));
  ASSERT_FALSE(b.asked.empty());
  EXPECT_EQ(b.asked[0].purpose, "anynum");
}

TEST(RuleSummon, OverlappingPoolsNeverOfferAChosenCard) {
  ScriptBoard b;
  // Both costs draw on the same pool, so the card chosen for the first must be gone from the
  // second's options before anything is paid.
  CardRef c = b.hand(0, b.mon("Twin Gate", 7, 2500, 2000,
                              R"({"ssrule": {"cost": [["send", "me.monster", 1], ["send", "me.monster", 1]]}})"));
  CardRef a = b.monster(0, b.mon("A", 2, 0, 0));
  b.monster(0, b.mon("B", 2, 0, 0));
  // Only the first choice is scripted; the second question is still asked and the summon succeeds.
  b.answer(0, {a});
  EXPECT_EQ(now(b.d._i_rule_summon(c)), "");
  ASSERT_EQ(b.asked.size(), 2u);
  // Card A was taken by the first cost, so it must not appear among the second question's options.
  EXPECT_EQ(std::count(b.asked[1].options.begin(), b.asked[1].options.end(), a), 0);
}

TEST(RuleSummon, FullZoneBanishCostIsRefusedTributeCostIsNot) {
  ScriptBoard b;
  // The two cards differ only in how they pay, banish or tribute, so a different answer can come
  // from nothing else.
  CardRef ban = b.hand(0, b.mon("Exile Lord", 7, 2500, 2000, R"({"ssrule": {"cost": [["banish", "me.monster", 1]]}})"));
  CardRef trib = b.hand(0, b.mon("Throne Lord", 7, 2500, 2000, R"({"ssrule": {"cost": [["tribute", "me.monster", 1]]}})"));
  // Five monsters fill every slot of the side.
  for (int i = 0; i < 5; ++i) b.monster(0, b.mon("Filler", 2, 0, 0));
  EXPECT_EQ(b.d.can_rule_summon(ban), "No tienes casillas libres");
  // A tribute is counted as making room for the new monster, which the banish cost above is not.
  EXPECT_EQ(b.d.can_rule_summon(trib), "");
}

// A script, the moment it is tried in and the expected refusal; an empty err means the summon is
// allowed.
struct RuleCase {
  const char* script;
  int phase;
  int turn_player;
  const char* err;
};

class RuleChecks : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleChecks, Refusals) {
  ScriptBoard b;
  CardRef c = b.hand(0, b.mon("Rule Card", 6, 2000, 2000, GetParam().script));
  // The arguments are the turn number, the side whose turn it is and the phase.
  b.at(3, GetParam().turn_player, GetParam().phase);
  EXPECT_EQ(b.d.can_rule_summon(c), GetParam().err);
}

// An empty ssrule block is enough to grant the summon, as the last row shows, while a script
// without one is refused. The cond row fails because the foe has no monsters. The send row needs
// two cards from a hand that holds only the summoned card itself.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleChecks,
    ::testing::Values(RuleCase{R"({"trig": "ign"})", Phase::MAIN1, 0, "Esta carta no tiene Invocación Especial propia"},
                      RuleCase{R"({"ssrule": {}})", Phase::BATTLE, 0, "Solo en tus Fases Principales"},
                      RuleCase{R"({"ssrule": {}})", Phase::MAIN1, 1, "Solo en tus Fases Principales"},
                      RuleCase{R"({"ssrule": {"cond": ["foe.monster"]}})", Phase::MAIN1, 0,
                               "No cumples el requisito de Invocación"},
                      RuleCase{R"({"ssrule": {"cost": [["send", "me.hand", 2]]}})", Phase::MAIN1, 0,
                               "No cumples el requisito de Invocación"},
                      RuleCase{R"({"ssrule": {}})", Phase::MAIN2, 0, ""}));

TEST(RuleSummon, CancelledChoicePaysNothing) {
  ScriptBoard b;
  CardRef c = b.hand(0, b.mon("Throne Lord", 7, 2500, 2000, R"({"ssrule": {"cost": [["tribute", "me.monster", 1]]}})"));
  CardRef m = b.monster(0, b.mon("Keep Me", 2, 0, 0));
  // An empty answer stands for backing out of the choice.
  b.answer(0, {});
  EXPECT_EQ(now(b.d._i_rule_summon(c)), "Cancelado");
  // Costs are paid only after the choice is complete, so cancelling leaves the monster on the
  // field.
  EXPECT_EQ(b.d.card(m).zone, Zone::MONSTER);
}

// The host entry is a filter on the monster to join, sac_direct allows the sacrifice for a direct
// attack, and the equip block is the bonus given to the host.
const char* UNION = R"({"union": {"host": "race=machine", "sac_direct": true}, "equip": {"atk": 500, "def": 500}})";

TEST(Union, EquipOnceUnequipNextTurnSacrificeInBattle) {
  ScriptBoard b;
  CardRef u = b.monster(0, b.mon("Gear Pod", 3, 800, 800, UNION, "earth", "machine"));
  CardRef host = b.monster(0, b.mon("Tank", 4, 1500, 1500, "", "earth", "machine"));
  EXPECT_EQ(b.d.can_union_equip(u), "");
  EXPECT_EQ(now(b.d._i_union_equip(u)), "");
  // An equipped union moves to the spell zone and keeps a link to its host, which now has 1500 +
  // 500 = 2000 atk.
  EXPECT_EQ(b.d.card(u).zone, Zone::SPELL);
  EXPECT_EQ(b.d.card(u).host, host);
  EXPECT_EQ(b.d.atk_of(host), 2000);
  // Equipping uses up the union's action for the turn, so it can't detach until the turn number
  // changes.
  EXPECT_EQ(b.d.can_union_unequip(u), "Ya usó su efecto este turno");
  b.at(5, 0, Phase::MAIN1);
  EXPECT_EQ(now(b.d._i_union_unequip(u)), "");
  EXPECT_EQ(b.d.card(u).zone, Zone::MONSTER);
  // The bonus goes with the link: the host is back at its own 1500.
  EXPECT_EQ(b.d.atk_of(host), 1500);
}

TEST(Union, TwoUnionsNeverShareAHost) {
  ScriptBoard b;
  CardRef u1 = b.monster(0, b.mon("Pod A", 3, 800, 800, UNION));
  CardRef u2 = b.monster(0, b.mon("Pod B", 3, 800, 800, UNION));
  // Neither pod is given the machine race, so Tank is the one host offered. Once Pod A holds it,
  // Pod B has nobody left to join.
  b.monster(0, b.mon("Tank", 4, 1500, 1500, "", "earth", "machine"));
  EXPECT_EQ(now(b.d._i_union_equip(u1)), "");
  EXPECT_EQ(b.d.can_union_equip(u2), "No hay un monstruo válido al que unirse");
}

TEST(Union, SacrificeGrantsADirectAttackOnlyInOwnTurn) {
  ScriptBoard b;
  CardRef u = b.monster(0, b.mon("Gear Pod", 3, 800, 800, UNION));
  CardRef host = b.monster(0, b.mon("Tank", 4, 1500, 1500, "", "earth", "machine"));
  ASSERT_EQ(now(b.d._i_union_equip(u)), "");
  // Turn 4 belongs to the foe, so ownership of the turn is refused first.
  b.at(4, 1, Phase::MAIN1);
  EXPECT_EQ(b.d.can_union_sac(u), "Solo en tu turno");
  b.at(5, 0, Phase::END);
  EXPECT_EQ(b.d.can_union_sac(u), "Solo en tus Fases Principales o de Batalla");
  // The phase is still END, yet the message changes: a finished duel is checked before the phase.
  b.d.winner = 1;
  EXPECT_EQ(b.d.can_union_sac(u), "El duelo terminó");
  // -1 means that nobody has won yet; without this reset the sacrifice below would be refused.
  b.d.winner = -1;
  b.at(5, 0, Phase::BATTLE);
  EXPECT_EQ(now(b.d._i_union_sac(u)), "");
  // The host gets the "direct" mark, and the union pays for it by going to the grave.
  EXPECT_TRUE(b.d.shows(host, "direct"));
  EXPECT_EQ(b.d.card(u).zone, Zone::GRAVE);
}

TEST(Trigger, SummonTriggerFiresThroughTheEngine) {
  ScriptBoard b;
  b.decks(5);
  CardRef m = b.hand(0, b.mon("Herald", 4, 1500, 1000, R"({"trig": "summon", "ops": [["dmg", "foe", 400]]})"));
  EXPECT_EQ(now(b.d._i_normal_summon(m)), "");
  // Each side starts with 8000 LP, so the 400 damage leaves 7600. The trigger ran inside the
  // summon call, with no separate step.
  EXPECT_EQ(b.lp(1), 7600);
}

TEST(Trigger, SetSpellFiresLeaveButNotStandby) {
  ScriptBoard b;
  const CardData* def = b.st("Ashen Seal", "spell", "continuous",
                             R"({"trig": ["leave", "standby"], "by": {"leave": {"ops": [["gain", "me", 300]]}}, "ops": [["gain", "me", 100]]})");
  // The last flag sets the spell face-down; its leave trigger must work even so.
  CardRef s = b.spell(0, def, false);
  EXPECT_TRUE(DuelScript::has_trig(b.d, s, "leave"));
  now(b.d.destroy(s, "effect"));
  // 8000 + 300: the "leave" block replaces the base ops. Running the base ops instead would give
  // 8100, and running both 8400.
  EXPECT_EQ(b.lp(0), 8300);
}

TEST(Trigger, GraveTriggerOfATributeWaitsForTheNewMonster) {
  ScriptBoard b;
  // The draw below needs cards in the deck.
  b.decks(5);
  CardRef old = b.monster(0, b.mon("Old Guard", 4, 1000, 1000, R"({"trig": "grave", "ops": [["draw", "me", 1]]})"));
  CardRef big = b.hand(0, b.mon("New King", 6, 2400, 2000));
  // Old Guard is the tribute for the level 6 monster, which sends it to the grave and fires its
  // trigger.
  b.answer(0, {old});
  EXPECT_EQ(now(b.d._i_normal_summon(big)), "");
  EXPECT_EQ(b.d.card(big).zone, Zone::MONSTER);
  // New King left the hand and the trigger drew one card, so exactly one remains.
  EXPECT_EQ(b.d.sides[0].hand.size(), 1u);
}

TEST(Trigger, RecursionStopsAtTheCapAndLogs) {
  ScriptBoard b;
  std::vector<std::string> warned;
  // The sink holds a reference to warned, so it is removed again before the test ends and warned
  // is destroyed.
  Log::set_sink([&](std::string_view l) { warned.emplace_back(l); }, true);
  // Every special summon of this card returns it to the grave and summons it again.
  CardRef m = b.grave(0, b.mon("Endless Wisp", 1, 0, 0,
                               R"({"trig": "ssummon", "ops": [["tograve", "@self", "all"], ["ssummon?", "me.grave:self,name=Endless Wisp", "all", "me", "atk"]]})"));
  // A chain is open, so every trigger resolves at once, inside the previous one.
  ChainLink open;
  // The link only has to exist: its card is the monster itself, and no effect of it is run here.
  open.card = m;
  b.d.chain.push_back(open);
  bool ok = now(b.d.special_summon(m, 0, false, "test"));
  Log::set_sink(nullptr);
  // Stopping the recursion does not undo the first summon, which still reports success.
  EXPECT_TRUE(ok);
  // The depth count must be back below 1 once the nested triggers return, or later triggers would
  // start closer to the cap.
  EXPECT_LT(b.d._script_depth, 1);
  bool capped = false;
  for (const auto& w : warned) capped = capped || w.find("depth cap") != std::string::npos;
  EXPECT_TRUE(capped);
}

// A trigger word, the window in which a response is offered, who attacks and who is hurt, and
// whether the card may respond.
struct RespCase {
  const char* trig;
  const char* window;
  bool attacker_foe;
  bool victim_me;
  bool want;
};

class Responses : public ::testing::TestWithParam<RespCase> {};

TEST_P(Responses, WindowTable) {
  ScriptBoard b;
  CardRef trap = b.spell(0, b.st("Answer", "trap", "normal", std::string("{\"trig\": \"") + GetParam().trig + "\"}"), false);
  CardRef atk = b.monster(GetParam().attacker_foe ? 1 : 0, b.mon("Striker", 4, 1000, 1000));
  // The same monster serves as attacker and as the summoned or lost monster, so one context fits
  // all the windows. The victim is a side number: 0 is the trap's owner.
  TriggerContext t;
  t.attacker = atk;
  t.monster = atk;
  t.victim = GetParam().victim_me ? 0 : 1;
  EXPECT_EQ(DuelScript::response_ok(b.d, trap, 0, GetParam().window, t), GetParam().want)
      << GetParam().trig << " / " << GetParam().window;
}

// The trigger must fit both the window and the side: "attack" needs a foe's attacker and
// "damage_me" needs the owner as victim, while "damage" accepts either side. "free" answers an
// attack but not the loss of a monster.
INSTANTIATE_TEST_SUITE_P(Table, Responses,
                         ::testing::Values(RespCase{"attack", "attack", true, false, true},
                                           RespCase{"attack", "attack", false, false, false},
                                           RespCase{"attack", "summon", true, false, false},
                                           RespCase{"summon", "summon", true, false, true},
                                           RespCase{"mysummon", "summon", false, false, true},
                                           RespCase{"damage", "damage", false, false, true},
                                           RespCase{"damage_me", "damage", true, true, true},
                                           RespCase{"damage_me", "damage", false, false, false},
                                           RespCase{"free", "attack", false, false, true},
                                           RespCase{"free", "monlost", true, false, false},
                                           RespCase{"main", "attack", true, false, false},
                                           RespCase{"spell", "attack", true, false, false}));

TEST(Responses, DiscardScanLooksInsideBranches) {
  ScriptBoard b;
  // The discard sits in one branch of a coin toss, so the scan must report what may happen, not
  // what surely will.
  CardRef s = b.spell(1, b.st("Mind Tear", "spell", "normal",
                              R"({"ops": [["coin", [["discard", "foe", 1]], []]]})"));
  // The spell belongs to side 1, so its "foe" is side 0. The next check asks about side 1 itself,
  // which discards nothing.
  EXPECT_TRUE(DuelScript::makes_discard(b.d, s, 1, 0));
  EXPECT_FALSE(DuelScript::makes_discard(b.d, s, 1, 1));
}

TEST(Responses, ThreatScanNamesTheCard) {
  ScriptBoard b;
  CardRef mine = b.spell(0, b.st("Set Trap", "trap", "normal", R"({"trig": "free"})"), false);
  // Seen from side 1, "foe.st" covers side 0's spells and traps, including the set trap, although
  // the selector never names it.
  CardRef theirs = b.spell(1, b.st("Gale", "spell", "normal", R"({"ops": [["destroy", "foe.st", "all"]]})"));
  CardRef mon_only = b.spell(1, b.st("Quake", "spell", "normal", R"({"ops": [["destroy", "foe.monster", "all"]]})"));
  EXPECT_TRUE(DuelScript::link_threatens(b.d, theirs, mine));
  // Quake destroys monsters only, so the trap is in no danger from it.
  EXPECT_FALSE(DuelScript::link_threatens(b.d, mon_only, mine));
  EXPECT_TRUE(DuelScript::destroys_st(b.d, theirs));
}

}  // namespace
