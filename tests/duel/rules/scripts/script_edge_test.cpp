// Edge cases that cross several steps: attack locks over turns, tokens that deal damage when
// they leave, exact level matching against the cost figures, and effect contexts of picks.
#include <gtest/gtest.h>

#include "tests/duel/kit/script_board.h"

namespace {

TEST(AttackLock, NoatkTurnsBlocksTheNextTurnsOfThatPlayerOnly) {
  ScriptBoard b;
  // The count is in turns of the locked player. From turn 3, two turns of side 1 are 4 and 6; side
  // 0's turn 5 in between uses up none of them, and turn 8 is free.
  CardRef s = b.monster(0, b.mon("Jailer", 4, 1000, 1000, R"({"ops": [["noatk_turns", "foe", 2]]})"));
  CardRef foe = b.monster(1, b.mon("Caged", 4, 1800, 1000));
  b.run(s);  // resolved in side 0's turn 3
  for (int t : {4, 6}) {
    b.at(t, 1, Phase::BATTLE);
    EXPECT_EQ(b.d.can_attack(foe), "Un efecto impide atacar") << "turn " << t;
  }
  b.at(8, 1, Phase::BATTLE);
  EXPECT_EQ(b.d.can_attack(foe), "");
}

TEST(AttackLock, NoatkNowLastsOnlyThisTurn) {
  ScriptBoard b;
  b.at(4, 1, Phase::MAIN1);
  // Here the source locks its own side during Main Phase 1, so the lock has to last into the
  // Battle Phase of the same turn 4 and be gone by turn 6.
  CardRef s = b.monster(1, b.mon("Stiller", 4, 1000, 1000, R"({"ops": [["noatk_now", "me"]]})"));
  b.run(s);
  b.at(4, 1, Phase::BATTLE);
  EXPECT_NE(b.d.can_attack(s), "");
  b.at(6, 1, Phase::BATTLE);
  EXPECT_EQ(b.d.can_attack(s), "");
}

TEST(Token, LeavingTheFieldDealsItsDamage) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Seeder", 4, 1000, 1000,
                                 R"({"ops": [["token", "me", 1, "Ember Seed", "plant", "fire", 1, 0, 0, "atk", ["dmg300"]]]})"));
  b.run(s);
  auto ms = b.d.monsters_of(0);
  ASSERT_EQ(ms.size(), 2u);
  // The token is told apart from its source by reference, so the test does not depend on the order
  // in which monsters_of lists them.
  const CardRef tok = ms[1] == s ? ms[0] : ms[1];
  ASSERT_TRUE(b.d.card(tok).token);
  now(b.d.destroy(tok, "effect"));
  // The 300 is taken from the token's own controller, 8000 - 300 = 7700. The token then goes to no
  // zone at all, never to the Graveyard.
  EXPECT_EQ(b.lp(0), 7700);
  EXPECT_EQ(b.d.card(tok).zone, Zone::NONE);
}

TEST(CostFigures, ExactLevelAboveTheCostOnly) {
  ScriptBoard b;
  // The filter "lv_cost1" means exactly one level above the card sent as cost. Sending level 3
  // asks for level 4, so level 5 is not offered, and neither is the level 3 that has just reached
  // the Graveyard.
  CardRef s = b.spell(0, b.st("Ladder Rite", "spell", "normal",
                              R"({"cost": [["send", "me.hand:monster", 1]], "ops": [["ssummon", "me.grave:monster,lv_cost1", "~1", "me", "atk"]]})"));
  CardRef three = b.hand(0, b.mon("Step Three", 3, 1000, 1000));
  b.grave(0, b.mon("Step Five", 5, 1000, 1000));
  CardRef four = b.grave(0, b.mon("Step Four", 4, 1000, 1000));
  b.answer(0, {three});
  b.run(s);
  EXPECT_EQ(b.d.card(four).zone, Zone::MONSTER);
  EXPECT_EQ(b.d._cost_lv, 3);
  ASSERT_GE(b.asked.size(), 2u);
  // The first question was the cost, the second is the summon. The "~1" pick is made at
  // resolution, when the cost level is already known.
  EXPECT_EQ(b.asked[1].options, std::vector<CardRef>{four});
}

TEST(Picks, TargetsInAHiddenZoneAreSettledAtResolution) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Scout", 4, 1000, 1000, R"({"ops": [["tohand", "me.deck:monster", "1"]]})"));
  b.deck(0, b.mon("Deep Card", 4, 100, 100));
  // A plain "1" is normally picked on activation. The deck is hidden, so gather leaves picks empty
  // and asks nobody; the card is found by resolve.
  ActivationContext ctx = now(DuelScript::gather(b.d, s, TriggerContext{}));
  EXPECT_TRUE(ctx.picks.empty());
  EXPECT_TRUE(b.asked.empty());
  now(DuelScript::resolve(b.d, s, std::move(ctx), nullptr));
  EXPECT_EQ(b.d.sides[0].hand.size(), 1u);
}

TEST(Picks, AnActivationPickIsOptionalAndBackingOutCancels) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Striker", 4, 1000, 1000, R"({"cost": [["lp", 500]], "ops": [["destroy", "foe.monster", "1"]]})"));
  b.monster(1, b.mon("Target", 4, 100, 100));
  // An empty answer backs out. Picks are settled before costs are paid, so the 500 LP stay
  // untouched.
  b.answer(0, {});
  ActivationContext ctx = now(DuelScript::gather(b.d, s, TriggerContext{}));
  EXPECT_TRUE(ctx.cancel);
  EXPECT_EQ(b.lp(0), 8000);
  ASSERT_EQ(b.asked.size(), 1u);
  EXPECT_TRUE(b.asked[0].optional);
  EXPECT_TRUE(b.asked[0].harm);
}

}  // namespace
