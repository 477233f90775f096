// Attacks and positions on small boards: target scores, lethal checks, the exposure
// estimate, the choice of one attack and the defensive position changes.
#include <gtest/gtest.h>

#include "duel/ai/duel_ai.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

// Side 1 is the AI, in its Battle Phase of turn 3.
class AiBattleTest : public ::testing::Test {
 protected:
  // The board helper edits this duel directly, so a test can place cards and set LP in any order
  // before it asks the AI. Tests that loop over cases mostly build a fresh state per case and pass
  // that in instead.
  DuelState d;
  Board b{d};
  DuelAI ai{1, 1.0};
  void SetUp() override {
    // Ten cards per deck and a position in turn 3 give the tests a duel in progress. Tests about
    // position changes move the phase to MAIN2 themselves.
    b.decks(10);
    b.at(3, 1, Phase::BATTLE);
  }
};

TEST_F(AiBattleTest, TargetScores) {
  // A card's value is ATK plus a quarter of DEF plus 20 per level: 1800 + 250 + 80 = 2130 here.
  // The expected scores below are built from the same formula.
  CardRef knight = b.monster(1, ac::KNIGHT);  // 1800, value 2130
  struct Case {
    const char* name;
    std::string target;
    bool face_up;
    bool defense;
    int lp;
    double want;
  } cases[] = {
      {"beats defence", ac::SPRITE, true, true, 8000, 665},
      {"below defence", ac::GUARD, true, true, 8000, -1},
      {"beats attack", ac::SOLDIER, true, false, 8000, 1500 + 300 + 80 + 300},
      {"equal attack, no trade up", ac::KNIGHT, true, false, 8000, -1},
      {"stronger attacker", ac::BRUTE, true, false, 8000, -1},
      {"face-down, strong attacker", ac::GUARD, false, true, 1000, 450},
  };
  // Each target is detached again so that the next case is scored against its own target only. The
  // face-up sprite in defence scores its plain value 665, while the soldier in attack scores its
  // value 1880 plus 300. The GUARD scores -1 face-up, where its DEF of 2000 holds, but 450
  // face-down: the score does not use the hidden DEF.
  for (const Case& c : cases) {
    d.sides[1].lp = c.lp;
    CardRef t = b.monster(0, c.target, c.face_up, c.defense);
    EXPECT_DOUBLE_EQ(ai._target_score(d, knight, t), c.want) << c.name;
    d._detach(t);
  }
  CardRef weak = b.monster(1, ac::SPRITE);  // 500 ATK
  CardRef soldier = b.monster(1, ac::SOLDIER);
  d._detach(soldier);
  CardRef guard = b.monster(1, ac::GUARD);  // 1000 ATK
  CardRef fd = b.monster(0, ac::GUARD, false, true);
  struct Lp {
    CardRef attacker;
    int lp;
    double want;
  } lps[] = {{guard, 2001, 200}, {guard, 2000, -1}, {weak, 3501, 80}, {weak, 3500, -1}};
  // A weaker attacker may probe a face-down card only while its own side can afford it, and the
  // limit is strict. At 1000 ATK a score needs more than 2000 LP, so 2001 gives 200 and 2000 gives
  // -1; at 500 ATK the limit is 3500.
  for (const Lp& c : lps) {
    d.sides[1].lp = c.lp;
    EXPECT_DOUBLE_EQ(ai._target_score(d, c.attacker, fd), c.want) << c.lp;
  }
}

// Equal ATK destroys both monsters, so the score stays -1 unless the target is worth clearly more
// than the attacker. The first pair fails because the herald is worth 50 less than the soldier;
// the last pair passes because 1975 - 1665 = 310 is above 300.
TEST_F(AiBattleTest, EqualAttackOnlyAsATradeUp) {
  CardRef a = b.monster(1, ac::SOLDIER);   // 1500/1200 L4: 1500 + 300 + 80 = 1880
  CardRef t = b.monster(0, ac::HERALD);    // 1500/1000 L4: 1500 + 250 + 80 = 1830
  EXPECT_DOUBLE_EQ(ai._target_score(d, a, t), -1);
  d.card(t).perm_def = 0;
  CardRef big = b.monster(0, ac::SOLDIER);
  d.card(big).perm_atk = 0;
  // A target worth more than 300 above the attacker: a sprite pumped to 1500 ATK.
  CardRef pumped = b.monster(1, ac::SPRITE);
  d.card(pumped).perm_atk = 1000;  // 1500 ATK, value 1500 + 125 + 40 = 1665
  CardRef rich = b.monster(0, ac::LORD5);
  d.card(rich).perm_atk = -900;  // 1500 ATK, value 1500 + 375 + 100 = 1975
  // The score of 1 is just enough to allow the trade: it ranks below the other positive scores
  // checked in this fixture.
  EXPECT_DOUBLE_EQ(ai._target_score(d, pumped, rich), 1);
}

// The check must spend attackers thriftily. A knight and a brute against a soldier in attack
// position deal 300 + 2000 = 2300, so 2301 LP survives. Against a sprite in defence the 1500
// soldier must clear the way without damage and leave the knight's 1800 for the direct hit; the
// other way round only 1500 would land.
TEST_F(AiBattleTest, LethalChecks) {
  struct Case {
    const char* name;
    std::vector<std::string> mine;
    std::vector<std::pair<std::string, bool>> foes;  // id, defence
    int foe_lp;
    bool want;
  } cases[] = {
      {"empty field, enough", {ac::KNIGHT, ac::SOLDIER}, {}, 3300, true},
      {"empty field, short", {ac::KNIGHT, ac::SOLDIER}, {}, 3301, false},
      {"blocker removed, rest direct", {ac::KNIGHT, ac::BRUTE}, {{ac::SOLDIER, false}}, 2300, true},
      {"blocker removed, short", {ac::KNIGHT, ac::BRUTE}, {{ac::SOLDIER, false}}, 2301, false},
      {"unbeatable blocker", {ac::SOLDIER}, {{ac::GUARD, true}}, 100, false},
      {"defence blocker absorbs", {ac::KNIGHT, ac::SOLDIER}, {{ac::SPRITE, true}}, 1800, true},
  };
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 1, Phase::BATTLE);
    std::vector<CardRef> attackers;
    // The attackers are handed over as a list, so the check counts these cards and not whatever
    // stands on the field. The fixture's AI can judge each new board because the state is an
    // argument too.
    for (const std::string& id : c.mine) attackers.push_back(sb.monster(1, id));
    for (const auto& [id, def] : c.foes) sb.monster(0, id, true, def);
    s.sides[0].lp = c.foe_lp;
    EXPECT_EQ(ai._lethal_now(s, attackers), c.want) << c.name;
  }
}

// The estimate lets the foe's strongest monster attack first. With a sprite in defence, the knight
// is spent on it without damage and the soldier hits for 1500; if the soldier were spent first,
// the result would be 1800. A blocker that cannot be beaten stops the count, and two equal
// monsters in attack position remove each other.
TEST_F(AiBattleTest, Exposure) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> mine;  // id, 0 attack / 1 defence / 2 face-down
    std::vector<std::pair<std::string, bool>> foes;  // id, face-up
    int want;
  } cases[] = {
      {"empty boards", {}, {}, 0},
      {"open field", {}, {{ac::KNIGHT, true}, {ac::SOLDIER, true}}, 3300},
      {"weaker attack blocker", {{ac::SOLDIER, 0}}, {{ac::KNIGHT, true}}, 300},
      {"defence blocker holds", {{ac::GUARD, 1}}, {{ac::KNIGHT, true}, {ac::SOLDIER, true}}, 0},
      {"defence blocker falls", {{ac::SPRITE, 1}}, {{ac::KNIGHT, true}, {ac::SOLDIER, true}}, 1500},
      {"equal attackers both fall", {{ac::KNIGHT, 0}}, {{ac::KNIGHT, true}, {ac::SPRITE, true}}, 500},
      {"face-down foe counts 1500", {}, {{ac::SPRITE, false}}, 1500},
      {"own face-down defends 1000", {{ac::SPRITE, 2}}, {{ac::SPRITE, false}, {ac::SPRITE, true}}, 500},
      {"strong blocker stops", {{ac::BRUTE, 0}}, {{ac::SOLDIER, true}}, 0},
  };
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 1, Phase::MAIN2);
    // The code 0 to 2 becomes two flags: 0 is face-up attack, 1 is face-up defence and 2 is
    // face-down defence. A face-down foe is likewise placed in defence, yet the estimate still
    // counts it as an attacker.
    for (const auto& [id, how] : c.mine) sb.monster(1, id, how != 2, how != 0);
    for (const auto& [id, up] : c.foes) sb.monster(0, id, up, !up);
    EXPECT_EQ(ai._exposure(s), c.want) << c.name;
  }
  // Forced defence and dropped foes.
  CardRef soldier = b.monster(1, ac::SOLDIER);
  CardRef k1 = b.monster(0, ac::KNIGHT);
  b.monster(0, ac::KNIGHT);
  // One knight beats the soldier for 1800 - 1500 = 300 and the other hits directly for 1800.
  EXPECT_EQ(ai._exposure(d), 300 + 1800);
  EXPECT_EQ(ai._exposure(d, {soldier}), 1800) << "in defence it absorbs one attack";
  // Leaving out one knight answers what would remain if it were gone: the other still beats the
  // soldier for 300, and no direct hit follows.
  EXPECT_EQ(ai._exposure(d, {}, {k1}), 300);
  EXPECT_EQ(ai._exposure(d, {}, {}, {DuelAI::Blocker{2000, 0, false}}), 300) << "an extra blocker";
}

// Each call makes at most one attack and reports whether it made one, so a caller can repeat it
// until it returns false. The third call returns false because both monsters have attacked.
TEST_F(AiBattleTest, EmptyFoeFieldStrongestAttacksDirectlyFirst) {
  CardRef s = b.monster(1, ac::SOLDIER);
  CardRef k = b.monster(1, ac::KNIGHT);
  EXPECT_TRUE(now(ai._attack_once(d)));
  EXPECT_EQ(d.sides[0].lp, 8000 - 1800);
  EXPECT_TRUE(now(ai._attack_once(d)));
  EXPECT_EQ(d.sides[0].lp, 8000 - 1800 - 1500);
  EXPECT_FALSE(now(ai._attack_once(d)));
  EXPECT_TRUE(d.card(s).attacked && d.card(k).attacked);
}

// Either order would win here: 300 + 2000 or 500 + 1800, both 2300 against 2000 LP. The test pins
// the thrifty one, which keeps the stronger monster for the direct attack.
TEST_F(AiBattleTest, LethalPrefersWeakestAttackerOnMostValuableBlocker) {
  b.monster(1, ac::BRUTE);
  CardRef knight = b.monster(1, ac::KNIGHT);
  CardRef blocker = b.monster(0, ac::SOLDIER);
  d.sides[0].lp = 2000;
  EXPECT_TRUE(now(ai._attack_once(d)));
  EXPECT_EQ(d.card(blocker).zone, Zone::GRAVE);
  EXPECT_TRUE(d.card(knight).attacked) << "the 1800 attacker beats it, not the 2000 one";
  EXPECT_TRUE(now(ai._attack_once(d)));
  // A running duel holds -1 and a win of side 0 holds 0, so a value above 0 rules out both.
  EXPECT_GT(d.winner, 0);
}

// At 8000 LP both attackers have a positive target score, so the refusal comes from the style. Its
// minimum lies above the sprite's 80 and no higher than the guard's 200.
TEST_F(AiBattleTest, DefensiveStyleHoldsBackWeakAttacks) {
  struct Case {
    std::string attacker;
    bool attacks;
  } cases[] = {{ac::GUARD, true}, {ac::SPRITE, false}};  // 200 vs 80 against a face-down target
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 1, Phase::BATTLE);
    DuelAI def(1, 1.0);
    DuelAI::apply_style(def, "defensivo");
    sb.monster(1, c.attacker);
    sb.monster(0, ac::SPRITE, false, true);
    EXPECT_EQ(now(def._attack_once(s)), c.attacks) << c.attacker;
  }
}

TEST_F(AiBattleTest, NoAttackThatExposesAWeakBoard) {
  // Own LP 2500: the foe's monsters would kill if the guard attacked and stayed open.
  d.sides[1].lp = 2500;
  // The variable is named soldier but holds a GUARD, 1000/2000. Left in attack position it would
  // lose 800 to one knight and let the other through for 1800, and 2600 exceeds the 2500 LP. Those
  // 2500 LP are still above the 2000 needed for a positive target score, so only the exposure
  // check can stop the attack.
  CardRef soldier = b.monster(1, ac::GUARD);
  b.monster(0, ac::SPRITE, false, true);
  b.monster(0, ac::KNIGHT);
  b.monster(0, ac::KNIGHT);
  // The first monster placed lands in slot 2. The score of 200 confirms the pick, since a face-up
  // knight would give -1.
  CardRef sprite = d.sides[0].monsters[2];
  EXPECT_DOUBLE_EQ(ai._target_score(d, soldier, sprite), 200);
  EXPECT_TRUE(ai._attack_exposes(d, soldier, sprite, 200));
  EXPECT_FALSE(now(ai._attack_once(d)));
}

TEST_F(AiBattleTest, DefensivePositions) {
  b.at(3, 1, Phase::MAIN2);
  d.sides[1].lp = 3000;
  CardRef soldier = b.monster(1, ac::SOLDIER);
  b.monster(0, ac::SPRITE);  // exposure 0: nothing moves in step 1; 1500 + 100 < 500 is false
  // This first call must leave the soldier in attack position, or the second call would have
  // nothing to show.
  now(ai._defensive_positions(d));
  EXPECT_FALSE(d.card(soldier).defense);
  // A 2000 foe: exposure 500 < 1500 keeps step 1 quiet, but step 2 turns the soldier (1600 < 2000).
  b.monster(0, ac::BRUTE);
  now(ai._defensive_positions(d));
  EXPECT_TRUE(d.card(soldier).defense);
}

TEST_F(AiBattleTest, DefensivePositionsLowerTheExposure) {
  b.at(3, 1, Phase::MAIN2);
  d.sides[1].lp = 3000;
  CardRef guard = b.monster(1, ac::GUARD);  // 1000/2000 in attack position
  b.monster(0, ac::KNIGHT);
  b.monster(0, ac::SOLDIER);
  // The sum of 2300 is above the 1500 that step 1 tolerates at these 3000 LP, so here the exposure
  // itself calls for the change.
  EXPECT_EQ(ai._exposure(d), 800 + 1500);
  now(ai._defensive_positions(d));
  EXPECT_TRUE(d.card(guard).defense);
  EXPECT_EQ(ai._exposure(d), 0) << "its 2000 DEF holds both";
}

}  // namespace
