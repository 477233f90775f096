// The rule-based player's answers: card value, the answer of every purpose as a table,
// ritual totals, the Murlo question, chain responses and their lapse, the play styles.
#include <gtest/gtest.h>

#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/ai/score_weights.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

// Puts questions to the rule-based player and compares the cards it returns. A question is a
// ChooserRequest with a purpose, the options and a count; the answer is a list of cards, and an
// empty list means no or pass. The four monsters have distinct values, 665 < 1560 < 2130 < 2280,
// alternating between own and foe side, so an answer shows whether value or ownership decided it.
// Requests never change the duel, so a test can ask many in a row on the same board and alter only
// LP or a target in between.
class AiChooseTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  DuelAI ai{1, 1.0};
  // Own (side 1) and foe (side 0) monsters of distinct values.
  CardRef own_low, own_high, foe_low, foe_high;
  void SetUp() override {
    b.decks(10);
    b.at(3, 1, Phase::MAIN1);
    own_low = b.monster(1, ac::SPRITE);   // 500 + 125 + 40 = 665
    own_high = b.monster(1, ac::KNIGHT);  // 2130
    foe_low = b.monster(0, ac::GUARD);    // 1000 + 500 + 60 = 1560
    foe_high = b.monster(0, ac::BRUTE);   // 2000 + 200 + 80 = 2280
  }
  // The request is asked in the name of side 1, which decides what counts as own or foe. Harm,
  // level total, attacker and target stay at their defaults until a test sets them.
  ChooserRequest req(const std::string& purpose, std::vector<CardRef> options, int count = 1) {
    ChooserRequest r;
    r.purpose = purpose;
    r.options = std::move(options);
    r.count = count;
    r.player = 1;
    return r;
  }
};

TEST_F(AiChooseTest, CardValue) {
  EXPECT_DOUBLE_EQ(ai._value(d, own_high), 2130);
  // These two cards have flat values of 900 and 800, both above the sprite's 665, so a
  // lowest-first sort puts the sprite ahead of either.
  EXPECT_DOUBLE_EQ(ai._value(d, b.hand(1, ac::NEG_ATK)), 900);
  EXPECT_DOUBLE_EQ(ai._value(d, b.hand(1, ac::DRAW2)), 800);
  std::vector<CardRef> all{own_high, foe_low, own_low, foe_high};
  // Ascending is the default and false reverses it. The method returns a new list, which matters
  // because callers may still need the options in their given order.
  EXPECT_EQ(ai._sort_by_value(d, all), (std::vector<CardRef>{own_low, foe_low, own_high, foe_high}));
  EXPECT_EQ(ai._sort_by_value(d, all, false), (std::vector<CardRef>{foe_high, own_high, foe_low, own_low}));
  EXPECT_EQ(all, (std::vector<CardRef>{own_high, foe_low, own_low, foe_high})) << "the input is not changed";
}

TEST_F(AiChooseTest, AnswerPerPurpose) {
  // The options are deliberately not in value order, so sorting can be told from taking the first
  // ones. A tribute of two gives own_low and foe_low, the two lowest, while the first two options
  // would be own_high and foe_low, which is what fusion returns.
  const std::vector<CardRef> mixed{own_high, foe_low, own_low, foe_high};
  // Without a foe card among the options, control, destruction and the hostile equip return
  // nothing rather than hurt the own side. A bounce and a harmful script still answer, and give up
  // the cheapest own card.
  const std::vector<CardRef> own_only{own_high, own_low};
  struct Case {
    const char* purpose;
    std::vector<CardRef> options;
    int count;
    bool harm;
    std::vector<CardRef> want;
  } cases[] = {
      {"tribute", mixed, 2, false, {own_low, foe_low}},
      {"cost_send", mixed, 1, false, {own_low}},
      {"discard", mixed, 1, false, {own_low}},
      {"hand_limit", mixed, 1, false, {own_low}},
      {"script", mixed, 2, false, {foe_high, own_high}},
      {"script", mixed, 1, true, {foe_high}},
      {"script", own_only, 1, true, {own_low}},
      {"choose", mixed, 1, false, {own_high}},
      {"anynum", mixed, 1, false, mixed},
      {"revive", mixed, 1, false, {foe_high}},
      {"revive_target", mixed, 1, false, {foe_high}},
      {"search", mixed, 1, false, {foe_high}},
      {"recover_monster", mixed, 1, false, {foe_high}},
      {"control_target", mixed, 1, false, {foe_high}},
      {"control_target", own_only, 1, false, {}},
      {"flip_target", mixed, 1, false, {foe_high}},
      {"destroy_monster", own_only, 1, false, {}},
      {"bolt_target", mixed, 1, false, {foe_high}},
      {"bounce_target", mixed, 1, false, {foe_high}},
      {"bounce_target", own_only, 1, false, {own_low}},
      {"recover_spell", mixed, 1, false, {own_high}},
      {"equip_target_foe", mixed, 1, false, {foe_low}},
      {"equip_target_foe", own_only, 1, false, {}},
      {"equip_target", mixed, 1, false, {own_high}},
      {"destroy_spelltrap", mixed, 1, false, {foe_low}},
      {"destroy_spelltrap", own_only, 1, false, {}},
      {"fusion", mixed, 2, false, {own_high, foe_low}},
      {"tribute", {}, 1, false, {}},
  };
  for (const Case& c : cases) {
    ChooserRequest r = req(c.purpose, c.options, c.count);
    // Harm turns a script's choice around: without it the most valuable cards are taken from
    // either side, with it the best foe card, or the cheapest own card if there is no foe.
    r.harm = c.harm;
    EXPECT_EQ(ai.choose(d, r), c.want) << c.purpose << " harm " << c.harm;
  }
}

// Cards are added from the lowest value upwards until their levels reach the total. For 5 the
// sprite and the guard give 2 + 3 and the titan stays in the hand. If all options together fall
// short the answer is empty, not a partial set.
TEST_F(AiChooseTest, RitualTakesTheLowestUntilTheLevelTotal) {
  CardRef g = b.hand(1, ac::GUARD);   // L3, 1560
  CardRef s = b.hand(1, ac::SPRITE);  // L2, 665
  CardRef t = b.hand(1, ac::TITAN);   // L7
  ChooserRequest r = req("ritual", {t, g, s}, 0);
  r.min_level = 5;
  EXPECT_EQ(ai.choose(d, r), (std::vector<CardRef>{s, g}));
  r.options = {g, s};
  r.min_level = 6;
  EXPECT_TRUE(ai.choose(d, r).empty()) << "levels 2 + 3 never reach 6";
  r.min_level = 0;  // absent: 6
  r.options = {t, g};
  // The guard's 3 levels do not reach the default of 6, so the titan joins and the total becomes
  // 10: overshooting is allowed.
  EXPECT_EQ(ai.choose(d, r), (std::vector<CardRef>{g, t}));
}

// Returning the offered card means yes, an empty list means no. The attacker's ATK is compared
// with the target's ATK, or with its DEF when it is in defence, and a tie counts as yes. The guard
// shows the difference: 1800 beats its 1000 ATK but not its 2000 DEF.
TEST_F(AiChooseTest, MurloQuestion) {
  ChooserRequest r = req("murlodef", {own_low});
  EXPECT_TRUE(ai.choose(d, r).empty()) << "no attacker given";
  CardRef twin = b.monster(0, ac::KNIGHT);
  r.attacker = own_high;  // 1800
  r.target = twin;        // 1800 in attack position: equal is yes
  EXPECT_EQ(ai.choose(d, r), (std::vector<CardRef>{own_low}));
  r.target = foe_high;  // 2000
  EXPECT_TRUE(ai.choose(d, r).empty());
  r.target = foe_low;  // 1000 ATK, but in defence its DEF 2000 counts
  d.card(foe_low).defense = true;
  EXPECT_TRUE(ai.choose(d, r).empty());
}

// NEG_ATK is used on a strong attacker at any LP tried here, but on a weak one only when LP is
// low. HEAL_Q is used outside an attack, at 5000 LP but not at 5001.
TEST_F(AiChooseTest, ChainResponses) {
  CardRef neg = b.spell(1, ac::NEG_ATK);
  CardRef heal = b.spell(1, ac::HEAL_Q);
  CardRef weak = b.monster(0, ac::SPRITE);
  struct Case {
    const char* name;
    CardRef attacker;
    int lp;
    std::vector<CardRef> want;
  } cases[] = {
      {"strong attacker", foe_high, 8000, {neg}},
      {"weak attacker, high LP", weak, 8000, {}},
      {"weak attacker, low LP", weak, 3000, {neg}},
      {"no attack, mid LP", NO_CARD, 5000, {heal}},
      {"no attack, high LP", NO_CARD, 5001, {}},
  };
  for (const Case& c : cases) {
    d.sides[1].lp = c.lp;
    ChooserRequest r = req("chain", {neg, heal});
    // Chain questions carry the attacker in the context, whereas the Murlo question reads it from
    // the request itself.
    r.ctx.attacker = c.attacker;
    EXPECT_EQ(ai.choose(d, r), c.want) << c.name;
  }
}

TEST_F(AiChooseTest, NegationOfAChainLink) {
  CardRef neg = b.spell(1, ac::NEG_SPELL);
  ChooserRequest r = req("chain", {neg});
  // No attacker is given and LP is full, yet the card is played. That makes it a good probe for
  // the next test, where any empty answer must be a lapse.
  EXPECT_EQ(ai.choose(d, r), (std::vector<CardRef>{neg}));
}

TEST_F(AiChooseTest, ChainLapseAtLowSkill) {
  DuelAI weak(1, 0.12, 99);
  CardRef neg = b.spell(1, ac::NEG_SPELL);
  int passed = 0;
  const int tries = 2000;
  for (int i = 0; i < tries; ++i) passed += weak.choose(d, req("chain", {neg})).empty() ? 1 : 0;
  // The expected share is (1 - 0.12) x 0.5 = 0.44. The seed is fixed, so the count is the same on
  // every run; the tolerance leaves room for ordinary sampling spread.
  EXPECT_NEAR(passed / static_cast<double>(tries), 0.44, 0.04);
  // Full skill draws nothing: the generator does not move.
  const uint64_t before = ai.rng.state();
  ai.choose(d, req("chain", {neg}));
  EXPECT_EQ(ai.rng.state(), before);
}

TEST(DuelAIConstruction, SeedsAndStyles) {
  // For side 1 the derived seed is 7919 + 17 = 7936 and for side 0 it is 17, so each pair must
  // start with equal generators. Skill plays no part in the seed.
  DuelAI a(1, 0.5, 0), b(1, 0.5, 7936), c(0, 1.0, 0), e(0, 1.0, 17);
  EXPECT_EQ(a.rng.state(), b.rng.state()) << "seed 0 seeds side × 7919 + 17";
  EXPECT_EQ(c.rng.state(), e.rng.state());
  struct Case {
    const char* key;
    double aggro;
    ScoreWeights w;
  } cases[] = {
      {"agresivo", 0.8, {1.2, 1.0, 1.25, 280, 130, 0.5, 20, 600}},
      {"defensivo", -0.7, {0.6, 1.2, 0.9, 280, 230, 1.0, 20, 700}},
      {"estratega", 0.0, {0.7, 1.0, 1.05, 420, 260, 0.8, 30, 600}},
      {"equilibrado", 0.0, {}},
      {"desconocido", 0.0, {}},
  };
  for (const Case& k : cases) {
    DuelAISearch s(1);
    // A start value of 0.3 matches none of the styles, so the rows expecting 0.0 prove that the
    // style writes the field instead of leaving it alone.
    s.aggro = 0.3;
    DuelAI::apply_style(s, k.key);
    EXPECT_DOUBLE_EQ(s.aggro, k.aggro) << k.key;
    for (const char* name : {"lp", "board_me", "board_foe", "hand", "st", "def_mult", "lvl", "fd"})
      EXPECT_DOUBLE_EQ(s.w.get(name), k.w.get(name)) << k.key << " " << name;
    // The plain player goes through the same function, so one call serves both kinds of player. An
    // unknown key falls back to the balanced style, in its settings and in its display name.
    DuelAI plain(1);
    DuelAI::apply_style(plain, k.key);
    EXPECT_DOUBLE_EQ(plain.aggro, k.aggro) << k.key;
  }
  EXPECT_EQ(DuelAI::style_name("defensivo"), "Defensivo");
  EXPECT_EQ(DuelAI::style_name("zzz"), "Equilibrado");
}

}  // namespace
