// The duel state copy: independence both ways, the generator's position, identity of
// linked cards, uids, emptied hooks and log, shared token definitions.
#include <gtest/gtest.h>

#include "duel/rules/duel_clone.h"
#include "tests/duel/rules/duel_test_env.h"

namespace {

// Checks that a copied duel and its source share nothing that one of them could change under the
// other. The tests copy a duel that has been set up, alter one side and read the other, covering
// hands, phases, the random generator, equip links and tokens. Hooks and the log are the exception
// to a faithful copy: they must arrive empty. The three coroutines here do nothing and only serve
// as hooks that are set.
Task<void> no_event(const DuelState&, FxEvent) { co_return; }
Task<ChooserAnswer> no_answer(DuelState&, ChooserRequest) { co_return ChooserAnswer{}; }
Task<void> no_turn(DuelState&) { co_return; }

class DuelCloneTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  void SetUp() override {
    // setup returns an empty string on success; ASSERT stops the test early, since nothing after
    // it makes sense without a dealt duel.
    ASSERT_EQ(d.setup(vanilla_deck(), vanilla_deck(), 77, 0), "");
    b.at(3, 0, Phase::MAIN1);
  }
};

TEST_F(DuelCloneTest, ChangesStayOnTheirSide) {
  DuelState c = DuelClone::of(d);
  // Taken by value, because the comparison below needs the hand as it was before the copy was
  // played.
  const std::vector<CardRef> hand = d.sides[0].hand;
  c.sides[0].lp = 100;
  now(c._draw(0, 1));  // 6 cards: the End Phase discards nothing
  now(c.end_turn());
  EXPECT_EQ(d.sides[0].lp, 8000);
  EXPECT_EQ(d.sides[0].hand, hand);
  EXPECT_EQ(d.phase, Phase::MAIN1);
  EXPECT_EQ(d.card(hand[0]).zone, Zone::HAND);
  now(d._to_grave(hand[0]));
  EXPECT_EQ(c.card(hand[0]).zone, Zone::HAND) << "the copy keeps its own card instances";
  EXPECT_EQ(c.sides[0].hand.size(), hand.size() + 1);
  EXPECT_EQ(c.phase, Phase::END);
}

TEST_F(DuelCloneTest, GeneratorCopiedWithItsPosition) {
  // One number is drawn before copying, so a copy that restarted the generator from its seed would
  // be caught.
  d.rng.next_u32();
  DuelState c = DuelClone::of(d);
  std::vector<uint32_t> from_copy, from_source;
  for (int i = 0; i < 5; ++i) from_copy.push_back(c.rng.next_u32());
  for (int i = 0; i < 5; ++i) from_source.push_back(d.rng.next_u32());
  EXPECT_EQ(from_copy, from_source) << "the same numbers from the moment of copying";
  DuelState e = DuelClone::of(d);
  e.rng.next_u32();
  e.rng.next_u32();
  // c and d have both drawn five numbers since the first copy, so they still agree, whatever e has
  // consumed.
  EXPECT_EQ(d.rng.next_u32(), c.rng.next_u32()) << "drawing from one never advances the other";
}

TEST_F(DuelCloneTest, DrawingFromOneNeverAdvancesTheOther) {
  DuelState c = DuelClone::of(d);
  const size_t deck = d.sides[1].deck.size();
  now(c._draw(1, 3));
  EXPECT_EQ(d.sides[1].deck.size(), deck);
  now(d._draw(1, 1));
  EXPECT_EQ(c.sides[1].deck.size(), deck - 3);
  // The copy drew three cards, so its first one sits third from the end of the hand. It must be
  // the card the source draws first.
  EXPECT_EQ(d.sides[1].hand.back(), c.sides[1].hand[c.sides[1].hand.size() - 3]) << "same top card";
}

TEST_F(DuelCloneTest, EquipLinksPointIntoTheCopy) {
  CardRef host = b.monster(0, tc::GIANT);
  CardRef eq = b.spell(0, tc::EQUIP, true);
  d.card(eq).host = host;
  d.card(host).equips.push_back(eq);
  DuelState c = DuelClone::of(d);
  // A CardRef is a number that means the same card in both duels, so links survive copying
  // unchanged while the instances behind them differ.
  EXPECT_EQ(c.card(eq).host, host);
  EXPECT_EQ(c.card(host).equips, std::vector<CardRef>{eq});
  EXPECT_NE(&c.card(host), &d.card(host));
  c.card(host).equips.clear();
  EXPECT_EQ(d.card(host).equips.size(), 1u);
  // Emptying the host's list is enough to drop the 500 bonus, even though the equip still names
  // its host: 2400 in the copy, 2900 in the source.
  EXPECT_EQ(c.atk_of(host), 2400) << "the copy's rules see the copy's links";
  EXPECT_EQ(d.atk_of(host), 2900);
}

TEST_F(DuelCloneTest, UidsAndDefinitionsKept) {
  const CardRef c17 = 17;
  const int zone = d.card(c17).zone;
  DuelState c = DuelClone::of(d);
  EXPECT_EQ(c.card(c17).uid, 17);
  EXPECT_EQ(c.card(c17).zone, zone);
  EXPECT_NE(&c.card(c17), &d.card(c17));
  EXPECT_EQ(c.card(c17).data, d.card(c17).data) << "card definitions are shared";
  CardRef tok = d.make_token(0, "Ficha", 0, 0, 1, 0, 0);
  DuelState t = DuelClone::of(d);
  // The token's definition is created during the duel, so it is worth checking separately that the
  // copy refers to the same one.
  EXPECT_EQ(t.card(tok).data, d.card(tok).data);
  EXPECT_EQ(t._token_defs.size(), d._token_defs.size());
}

TEST_F(DuelCloneTest, HooksAndLogEmptied) {
  d.fx = &no_event;
  d.chooser[0] = d.chooser[1] = &no_answer;
  d.turn_ctrl[0] = d.turn_ctrl[1] = &no_turn;
  d.log_lines = {"una", "dos"};
  int reported = 0;
  d.net_hook = [&](const std::string&, const std::vector<NetArg>&) { ++reported; };
  d.net_turn_hook = [&] { ++reported; };
  // The first pass uses of() and the second into(), so both ways of copying have to meet the same
  // rules.
  for (int reuse = 0; reuse < 2; ++reuse) {
    DuelState c;
    if (reuse) DuelClone::into(d, c);
    else c = DuelClone::of(d);
    EXPECT_FALSE(c.fx);
    EXPECT_FALSE(c.chooser[0] || c.chooser[1]);
    EXPECT_FALSE(c.turn_ctrl[0] || c.turn_ctrl[1]);
    EXPECT_TRUE(c.log_lines.empty());
    EXPECT_FALSE(c.net_hook || c.net_turn_hook) << "a copy never speaks to the peer";
    EXPECT_EQ(c.cards.size(), d.cards.size());
    // Advancing the copy gives a hook left behind the chance to fire, which reported would then
    // show.
    now(c.next_phase());
  }
  EXPECT_EQ(reported, 0);
  EXPECT_TRUE(d.fx && d.chooser[1] && d.turn_ctrl[0]) << "the source keeps its hooks";
  EXPECT_EQ(d.log_lines.size(), 2u);
}

}  // namespace
