// The wish test for scripted cards: hints, equips and auras, cost prices, operation scores,
// removals, the six gambles and the ignition override.
#include <gtest/gtest.h>

#include "duel/ai/ai_wish.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

// The wishes are judged for side 1, so "me" in a script is side 1 and "foe" is side 0.
class AiWishTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  void SetUp() override {
    b.decks(10);
    b.at(3, 1, Phase::MAIN1);
  }
  // The scripted card goes into side 1's hand by default, so each call makes that hand one card
  // larger. Tests where the hand size or its contents matter build the card in Zone::SPELL
  // instead.
  bool wants(const Record& script, const TriggerContext& ctx = {}) {
    return AiWish::ai_wants(d, 1, scripted(d, 1, script), ctx);
  }
  static Record ops(Record list) { return Record{{"ops", std::move(list)}}; }
};

// The bar lies between eight and nine cards: the fixture's ten are cut to eight, where the draw is
// refused, and one more card makes it wanted.
TEST_F(AiWishTest, DrawNeedsMoreThanEightCards) {
  const Record draw = ops(Record::array({Record::array({"draw", "me", 1})}));
  d.sides[1].deck.resize(8);
  EXPECT_FALSE(wants(draw)) << "-600";
  b.deck(1, ac::SOLDIER);
  EXPECT_TRUE(wants(draw)) << "+700";
  EXPECT_DOUBLE_EQ(AiWish::_ops_good(d, 1, scripted(d, 1, draw), draw, {}), 700);
}

// Paying LP must leave more than 2500: 3500 - 1000 = 2500 is refused, while 3501 leaves 2501 and
// is allowed at a price of 300. A discard needs at least three cards in hand. An amount given as
// text counts like a number, and a cost the code does not know is allowed at price 0.
TEST_F(AiWishTest, CostPrices) {
  struct Case {
    const char* name;
    Record cost;
    int lp;
    int hand;
    bool allowed;
    double price;
  } cases[] = {
      {"lp at the bar", Record::array({"lp", 1000}), 3500, 3, false, 0},
      {"lp above the bar", Record::array({"lp", 1000}), 3501, 3, true, 300},
      {"lp as text", Record::array({"lp", "1000"}), 8000, 3, true, 300},
      {"discard with a small hand", Record::array({"discard", 1}), 8000, 2, false, 0},
      {"discard", Record::array({"discard", 1}), 8000, 3, true, 300},
      {"half the LP", Record::array({"lphalf"}), 8000, 3, false, 0},
      {"unknown cost", Record::array({"whatever", 5}), 8000, 3, true, 0},
      {"tribute by count, none on the field", Record::array({"tribute", 1}), 8000, 3, false, 0},
  };
  for (const Case& c : cases) {
    // Each row gets its own duel, so LP and hand cards do not carry over to the next.
    DuelState s;
    Board sb(s);
    sb.decks(10);
    sb.at(3, 1, Phase::MAIN1);
    s.sides[1].lp = c.lp;
    for (int i = 0; i < c.hand; ++i) sb.hand(1, ac::SOLDIER);
    const Record script{{"cost", Record::array({c.cost})}};
    // Outside the hand, the card leaves exactly c.hand cards there. In the hand it would turn the
    // small hand of 2 into 3, and the discard would be allowed.
    CardRef card = scripted(s, 1, script, "spell", Zone::SPELL);
    double price = 0;
    EXPECT_EQ(AiWish::_cost_price(s, 1, card, script, price), c.allowed) << c.name;
    // The price is compared only for an allowed cost; after a refusal its value is not relied on.
    if (c.allowed) {
      EXPECT_DOUBLE_EQ(price, c.price) << c.name;
    }
  }
}

// A cost paid with cards is priced at 0.8 of the cheapest card in the pool times the count, not at
// the sum of the cards given up: two tributes cost 665 * 2 * 0.8 = 1064 although the second
// monster is worth 2130. The spell in hand counts 500, so sending it costs 400. A pool with too
// few cards refuses the cost: three tributes from two monsters, or one card from the foe's empty
// field.
TEST_F(AiWishTest, PoolCostsPriceTheCheapestCard) {
  b.monster(1, ac::KNIGHT);  // worth 2130
  b.monster(1, ac::SPRITE);  // worth 665
  b.hand(1, ac::DRAW2);
  struct Case {
    Record cost;
    bool allowed;
    double price;
  } cases[] = {
      {Record::array({"tribute", 1}), true, 665 * 0.8},
      {Record::array({"tribute", 2}), true, 665 * 2 * 0.8},
      {Record::array({"tribute", 3}), false, 0},
      {Record::array({"send", "me.hand", 1}), true, 500 * 0.8},
      {Record::array({"banish", "me.monster", 1}), true, 665 * 0.8},
      {Record::array({"banish", "foe.monster", 1}), false, 0},
  };
  for (const Case& c : cases) {
    const Record script{{"cost", Record::array({c.cost})}};
    // Kept out of the hand so that DRAW2 stays the only card the "send" cost can take.
    CardRef card = scripted(d, 1, script, "spell", Zone::SPELL);
    double price = 0;
    EXPECT_EQ(AiWish::_cost_price(d, 1, card, script, price), c.allowed) << c.cost.dump();
    if (c.allowed) {
      EXPECT_DOUBLE_EQ(price, c.price) << c.cost.dump();
    }
  }
}

// The same operation changes sign with the side it hits, and not evenly: 500 damage is worth 600
// against the foe but -900 against oneself. Tokens count 400 each for oneself and -300 each for
// the foe. No monsters are on the board, so none of these scores comes from a card's worth. A
// trailing "?" does not change the score, and an unknown operation adds 0.
TEST_F(AiWishTest, OperationScores) {
  d.sides[1].lp = 6000;
  struct Case {
    Record op;
    double good;
  } cases[] = {
      {Record::array({"dmg", "foe", 500}), 600},      {Record::array({"dmg", "me", 500}), -900},
      {Record::array({"gain", "me", 500}), 400},      {Record::array({"gain", "foe", 500}), -300},
      {Record::array({"discard", "foe", 1}), 500},    {Record::array({"coins", 2}), 350},
      {Record::array({"tohand", "me.grave", "1"}), 700}, {Record::array({"tohand", "foe.monster", "1"}), 500},
      {Record::array({"todeck", "me.hand", "1"}), -300}, {Record::array({"ssummon", "me.grave", "1"}), 900},
      {Record::array({"atk", "me.monster", "all", 500}), 0}, {Record::array({"atk", "foe.monster", "all", -500}), 400},
      {Record::array({"pos", "foe.monster", "all"}), 300}, {Record::array({"pos", "me.monster", "all"}), -400},
      {Record::array({"controlw", "foe.monster", "1"}), 900}, {Record::array({"mill", "foe", 2}), 200},
      {Record::array({"token", "me", 2}), 800},       {Record::array({"token", "foe", 2}), -600},
      {Record::array({"die"}), 150},                  {Record::array({"negate"}), 600},
      {Record::array({"skipdraw", "me"}), -500},      {Record::array({"nosummon", "foe"}), 600},
      {Record::array({"gain?", "me", 500}), 400},     {Record::array({"unknown", "me"}), 0},
  };
  for (const Case& c : cases) {
    const Record script = ops(Record::array({c.op}));
    EXPECT_DOUBLE_EQ(AiWish::_ops_good(d, 1, scripted(d, 1, script, "spell", Zone::SPELL), script, {}), c.good) << c.op.dump();
  }
}

// A monster's worth here is ATK plus a quarter of DEF plus 20 per level, so KNIGHT is 1800 + 250 +
// 80 = 2130 and SPRITE is 500 + 125 + 40 = 665. Picking one foe card scores 0.9 of the best
// target, 0.9 * 1880 = 1692, while "all" and "rand" add up the foe's cards in full. Own cards lost
// without a choice weigh 1.2 times their worth, so clearing this board gives 2545 - 2556 = -11.
// Picking one own card is a flat -1500, and control changes are flat too.
TEST_F(AiWishTest, Removals) {
  CardRef own = b.monster(1, ac::KNIGHT);    // 2130
  CardRef foe1 = b.monster(0, ac::SOLDIER);  // 1500 + 300 + 80 = 1880
  b.monster(0, ac::SPRITE);                  // 665
  (void)own;
  (void)foe1;
  struct Case {
    Record op;
    double good;
  } cases[] = {
      {Record::array({"destroy", "me.monster", "1"}), -1500},
      {Record::array({"destroy", "me.monster"}), -2130 * 1.2},
      {Record::array({"destroy", "foe.monster", "1"}), std::max(700.0, 0.9 * 1880)},
      {Record::array({"banish", "foe.monster", "~1"}), 0.9 * 1880},
      {Record::array({"tograve", "all.monster", "all"}), 1880 + 665 - 2130 * 1.2},
      {Record::array({"destroy", "foe.monster", "rand"}), 1880 + 665},
      {Record::array({"control", "foe.monster", "1"}), 900},
      {Record::array({"control", "me.monster", "1"}), -2000},
  };
  for (const Case& c : cases) {
    const Record script = ops(Record::array({c.op}));
    EXPECT_DOUBLE_EQ(AiWish::_ops_good(d, 1, scripted(d, 1, script, "spell", Zone::SPELL), script, {}), c.good) << c.op.dump();
  }
}

// A "yes" hint settles the question before the cost is looked at, and a "no" hint turns down even
// a useful operation, equip or aura. Auras differ in that "yes" does not skip the judgement of
// whom they help.
TEST_F(AiWishTest, HintsEquipsAndAuras) {
  b.monster(1, ac::KNIGHT);
  b.monster(0, ac::SOLDIER);
  // CostPrices shows this cost refused, so only the hint can make the script wanted.
  const Record unaffordable = Record::array({Record::array({"lphalf"})});
  EXPECT_TRUE(wants(Record{{"ai", "yes"}, {"cost", unaffordable}})) << "the hint wins over the cost";
  EXPECT_FALSE(wants(Record{{"ai", "no"}, {"ops", Record::array({Record::array({"dmg", "foe", 500})})}}));
  EXPECT_TRUE(wants(Record{{"equip", Record{{"atk", 0}}}}));
  EXPECT_FALSE(wants(Record{{"equip", Record::object()}, {"ai", "no"}}));
  const Record boost_me = Record::array({Record::array({"me", "", 400, 0})});
  // The gain of 400 for KNIGHT and the loss of 400 through SOLDIER cancel out, and a total of 0 is
  // not enough.
  const Record boost_all = Record::array({Record::array({"all", "", 400, 0})});
  const Record lower_foe = Record::array({Record::array({"foe", "", "half", -200})});
  // ATK and DEF do not change here, so the "noatk" word alone has to make the aura wanted.
  const Record no_attack = Record::array({Record::array({"foe", "", 0, 0, "", "noatk"})});
  EXPECT_TRUE(wants(Record{{"aura", boost_me}}));
  EXPECT_FALSE(wants(Record{{"aura", boost_all}})) << "one own and one foe monster: 0";
  EXPECT_FALSE(wants(Record{{"aura", boost_all}, {"ai", "yes"}})) << "a hinted aura is still judged";
  EXPECT_TRUE(wants(Record{{"aura", lower_foe}})) << "half counts 0, -200 / 2 against the foe";
  EXPECT_TRUE(wants(Record{{"aura", no_attack}}));
  EXPECT_FALSE(wants(Record{{"aura", boost_me}, {"ai", "no"}}));
}

// With no trigger named, the "ign" part under "by" replaces the top-level operations, turning
// damage to oneself into damage to the foe. Once the context names a trigger, the top-level script
// is judged as it stands.
TEST_F(AiWishTest, IgnitionOverrideOnlyWithoutATrigger) {
  const Record script{{"ops", Record::array({Record::array({"dmg", "me", 500})})},
                      {"by", Record{{"ign", Record{{"ops", Record::array({Record::array({"dmg", "foe", 500})})}}}}}};
  EXPECT_TRUE(wants(script)) << "the merged ignition script burns the foe";
  TriggerContext flip;
  flip.trig = "flip";
  EXPECT_FALSE(wants(script, flip)) << "the plain script burns its own side";
}

// Each mode is given through the same "ai" key as the yes and no hints, and most rows turn on a
// comparison of the two sides. The board and field gambles need a richer foe: KNIGHT against
// KNIGHT is refused, SPRITE (665) against TITAN (3540) is wanted, but not with only 750 LP.
// "burncoin" is wanted at equal LP and refused when one point behind, yet with the foe at 1000 it
// is wanted even from 100 LP.
TEST_F(AiWishTest, Gambles) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<std::string> mine, theirs;
    int lp, foe_lp;
    bool want;
  } cases[] = {
      {"board: no foe", "gamble_board", {ac::SPRITE}, {}, 8000, 8000, false},
      {"board: foe richer", "gamble_board", {ac::SPRITE}, {ac::TITAN}, 8000, 8000, true},
      {"board: LP too low for the risk", "gamble_board", {ac::SPRITE}, {ac::TITAN}, 750, 8000, false},
      {"board: even", "gamble_board", {ac::KNIGHT}, {ac::KNIGHT}, 8000, 8000, false},
      {"gambler: richer foe", "gambler", {ac::SPRITE}, {ac::KNIGHT}, 8000, 8000, true},
      {"gambler: poorer foe", "gambler", {ac::KNIGHT}, {ac::SPRITE}, 8000, 8000, false},
      {"thirds: one strong foe", "gamble_thirds", {}, {ac::SPRITE}, 8000, 8000, true},
      {"thirds: no foe", "gamble_thirds", {}, {}, 8000, 8000, false},
      {"burncoin: foe low", "burncoin", {}, {}, 100, 1000, true},
      {"burncoin: ahead", "burncoin", {}, {}, 4000, 4000, true},
      {"burncoin: behind", "burncoin", {}, {}, 4000, 4001, false},
      {"fusion: LP short", "gamble_fusion", {}, {}, 6999, 8000, false},
      {"field: foe field richer", "gamble_field", {}, {ac::KNIGHT}, 8000, 8000, true},
      {"field: even", "gamble_field", {ac::KNIGHT}, {ac::KNIGHT}, 8000, 8000, false},
  };
  for (const Case& c : cases) {
    // A new duel for each row keeps monsters from earlier rows out of the comparison.
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 1, Phase::MAIN1);
    for (const std::string& id : c.mine) sb.monster(1, id);
    for (const std::string& id : c.theirs) sb.monster(0, id);
    // Both LP totals are set for each row, since some modes weigh one side's LP against the
    // other's.
    s.sides[1].lp = c.lp;
    s.sides[0].lp = c.foe_lp;
    CardRef card = scripted(s, 1, Record{{"ai", c.mode}}, "spell", Zone::SPELL);
    EXPECT_EQ(AiWish::ai_wants(s, 1, card), c.want) << c.name;
  }
}

// A trap has no ATK, DEF or level to add up, so it gets a flat value, while a monster in hand
// keeps the worth it has on the field.
TEST_F(AiWishTest, WorthCountsATrapAs800) {
  EXPECT_DOUBLE_EQ(AiWish::_worth(d, b.hand(1, ac::NEG_ATK)), 800);
  EXPECT_DOUBLE_EQ(AiWish::_worth(d, b.hand(1, ac::KNIGHT)), 2130);
}

}  // namespace
