// Turn play on small boards: the summon or set decision, tributes, spells before and after
// the summon, field spells, the turn-1 rule and the main-phase lapse.
#include <gtest/gtest.h>

#include "cards/card_db.h"
#include "duel/ai/duel_ai.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

class AiTurnTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  DuelAI ai{1, 1.0};
  void SetUp() override {
    b.decks(10);
    b.at(3, 1, Phase::MAIN1);
  }
};

TEST_F(AiTurnTest, SummonOrSet) {
  struct Case {
    const char* name;
    std::string hand;
    std::string foe;  // "" = empty foe field
    bool face_up;
  } cases[] = {
      {"plain 1500 against a 2000 is set", ac::SOLDIER, ac::BRUTE, false},
      {"plain 1500 against a 1000 is summoned", ac::SOLDIER, ac::GUARD, true},
      {"a flip monster under 1800 is set on an empty field", ac::FLIPPER, "", false},
      {"a summon-effect monster stays face-up", ac::HERALD, ac::BRUTE, true},
      {"plain 1800 on an empty field is summoned", ac::KNIGHT, "", true},
  };
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(10);
    sb.at(3, 1, Phase::MAIN1);
    CardRef m = sb.hand(1, c.hand);
    if (!c.foe.empty()) sb.monster(0, c.foe);
    EXPECT_TRUE(now(ai._main_action(s))) << c.name;
    EXPECT_EQ(s.card(m).zone, Zone::MONSTER) << c.name;
    EXPECT_EQ(s.card(m).face_up, c.face_up) << c.name;
  }
}

TEST_F(AiTurnTest, AMonsterThatMayNotBeSetIsSummonedFaceUpInstead) {
  // A defender the player would Set against a 2000 attacker, but whose script forbids a Set:
  // asking the Set anyway is a move the rules refuse (online, a refused move counts).
  static const CardData no_set = [] {
    CardData c = *CardDB::get().get_card(ac::GUARD);
    c.effect_id = "script";
    c.fx = std::make_shared<const Record>(Record{{"passive", Record::array({"nosetsummon"})}});
    return c;
  }();
  CardRef guard = b.hand(1, ac::GUARD);
  b.monster(0, ac::BRUTE);
  EXPECT_TRUE(now(ai._main_action(d)));
  EXPECT_FALSE(d.card(guard).face_up) << "the plain defender is Set";
  DuelState s;
  Board sb(s);
  sb.decks(10);
  sb.at(3, 1, Phase::MAIN1);
  CardRef m = sb.hand(1, &no_set);
  sb.monster(0, ac::BRUTE);
  ASSERT_FALSE(s.can_normal_summon(m, true).empty());
  EXPECT_TRUE(now(ai._main_action(s)));
  EXPECT_EQ(s.card(m).zone, Zone::MONSTER);
  EXPECT_TRUE(s.card(m).face_up);
}

TEST_F(AiTurnTest, BadTribute) {
  struct Case {
    std::string tribute;
    std::string hand;
    bool bad;
  } cases[] = {
      {ac::LORD6, ac::LORD5, true},    // 2400 < 2000 + 800
      {ac::LORD6, ac::BIG5, false},    // 2800 reaches 2000 + 800
      {ac::SOLDIER, ac::LORD5, false}, // 2400 >= 1500 + 500
      {ac::KNIGHT, ac::LORD5, false},  // 2400 reaches 1800 + 500
      {ac::BRUTE, ac::LORD5, true},    // 2400 < 2000 + 500
      {ac::SOLDIER, ac::SOLDIER, false},  // no tribute needed
  };
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 1, Phase::MAIN1);
    sb.monster(1, c.tribute);
    CardRef m = sb.hand(1, c.hand);
    EXPECT_EQ(ai._bad_tribute(s, m), c.bad) << c.tribute << " -> " << c.hand;
  }
}

TEST_F(AiTurnTest, TributeSummonNeedsAGainOf300) {
  // Lord (value 2400 + 375 + 100 = 2875) over a Knight (2130): gain 745, but the tribute is
  // bad (2400 < 1800 + 500); over a Sprite (665) it is good.
  CardRef sprite = b.monster(1, ac::SPRITE);
  CardRef lord = b.hand(1, ac::LORD5);
  EXPECT_DOUBLE_EQ(ai._tribute_cost(d, lord), 665);
  EXPECT_TRUE(now(ai._main_action(d)));
  EXPECT_EQ(d.card(lord).zone, Zone::MONSTER);
  EXPECT_EQ(d.card(sprite).zone, Zone::GRAVE);
  // A Titan (2800 + 600 + 140 = 3540) over two Knights (4260) gains nothing: passed over.
  DuelState s;
  Board sb(s);
  sb.decks(5);
  sb.at(3, 1, Phase::MAIN1);
  sb.monster(1, ac::KNIGHT);
  sb.monster(1, ac::KNIGHT);
  CardRef titan = sb.hand(1, ac::TITAN);
  now(ai._main_action(s));
  EXPECT_EQ(s.card(titan).zone, Zone::HAND);
}

TEST_F(AiTurnTest, EquipWaitsForTheSummon) {
  CardRef equip = b.hand(1, ac::EQUIP);
  CardRef knight = b.hand(1, ac::KNIGHT);
  EXPECT_TRUE(now(ai._main_action(d)));
  EXPECT_EQ(d.card(knight).zone, Zone::MONSTER) << "the summon comes first";
  EXPECT_EQ(d.card(equip).zone, Zone::HAND);
  EXPECT_TRUE(now(ai._main_action(d)));
  EXPECT_EQ(d.card(equip).zone, Zone::SPELL);
  EXPECT_EQ(d.card(equip).host, knight);
}

TEST_F(AiTurnTest, FieldSpellRules) {
  CardRef field = b.hand(1, ac::FIELD);
  b.monster(1, ac::BRUTE);   // fire: +300
  b.monster(0, ac::SPRITE);  // fire too: -300 for the AI's sum
  EXPECT_FALSE(ai._wants_to_activate(d, field)) << "the sum is 0";
  b.monster(1, ac::SPRITE);
  EXPECT_TRUE(ai._wants_to_activate(d, field));
  b.spell(1, ac::FIELD, true);
  EXPECT_FALSE(ai._wants_to_activate(d, field)) << "the field zone is taken";
  EXPECT_TRUE(ai._redundant_field(d, field));
}

TEST_F(AiTurnTest, BuiltInActivationRules) {
  CardRef heal = b.hand(1, ac::HEAL);
  CardRef draw = b.hand(1, ac::DRAW2);
  EXPECT_FALSE(ai._wants_to_activate(d, heal));
  d.sides[1].lp = 7000;
  EXPECT_TRUE(ai._wants_to_activate(d, heal));
  EXPECT_TRUE(ai._wants_to_activate(d, draw)) << "10 cards in the deck, 2 in the hand";
  d.sides[1].deck.resize(5);
  EXPECT_FALSE(ai._wants_to_activate(d, draw)) << "needs 4 + 2 cards in the deck";
  EXPECT_EQ(DuelAI::_spell_priority(d, draw), 0);
  EXPECT_EQ(DuelAI::_spell_priority(d, heal), 1);
  EXPECT_EQ(DuelAI::_spell_priority(d, b.hand(1, ac::EQUIP)), 2);
}

TEST_F(AiTurnTest, FirstTurnNeitherRaisesNorAttacks) {
  DuelState s;
  Board sb(s);
  sb.decks(10);
  sb.at(1, 1, Phase::MAIN1);
  CardRef guard = sb.monster(1, ac::KNIGHT, true, true);
  sb.hand(1, ac::SPRITE);
  now(ai.play_turn(s));
  EXPECT_TRUE(s.card(guard).defense) << "no change to attack position on turn 1";
  EXPECT_EQ(s.sides[0].lp, 8000);
  EXPECT_EQ(s.phase, Phase::MAIN2);
  // On turn 3 the same board raises the knight and attacks directly.
  DuelState t;
  Board tb(t);
  tb.decks(10);
  tb.at(3, 1, Phase::MAIN1);
  CardRef k = tb.monster(1, ac::KNIGHT, true, true);
  now(ai.play_turn(t));
  EXPECT_FALSE(t.card(k).defense);
  EXPECT_EQ(t.sides[0].lp, 8000 - 1800);
}

TEST_F(AiTurnTest, MainPhaseLapse) {
  // A knight to summon on every try: only a lapse makes the call return false.
  b.hand(1, ac::KNIGHT);
  DuelAI half(1, 0.5, 42);
  int lapses = 0;
  const int tries = 4000;
  for (int i = 0; i < tries; ++i) {
    DuelState s = d;
    half._acts = 1;
    lapses += now(half._main_action(s)) ? 0 : 1;
  }
  EXPECT_NEAR(lapses / static_cast<double>(tries), 0.06, 0.015) << "(1 - 0.5) x 0.12";
  const uint64_t before = half.rng.state();
  half._acts = 0;
  DuelState s = d;
  EXPECT_TRUE(now(half._main_action(s))) << "the first decision of a turn never lapses";
  EXPECT_EQ(half.rng.state(), before);
  EXPECT_EQ(half._acts, 1);
}

}  // namespace
