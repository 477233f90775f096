// Card movement and changes of control.
#include <gtest/gtest.h>

#include "tests/duel/rules/duel_test_env.h"

namespace {

// Each test starts on turn 3 in side 0's MAIN1 with ten cards in both decks. d must be declared
// before b, which is built from it, and the recorder is attached last so that events begin with
// the test's own actions.
class MovesTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  Recorder rec;
  void SetUp() override {
    b.decks(10);
    b.at(3, 0, Phase::MAIN1);
    rec.attach(d);
  }
};

// owner is the side that controls the card now. orig_owner keeps the real owner while the card is
// borrowed and is -1 otherwise. The _borrowed list tells the end of the turn which cards to send
// back.
TEST_F(MovesTest, BorrowedMonsterGoesBackAtTheEndOfTheTurn) {
  CardRef m = b.monster(1, tc::WARRIOR, true, true);
  now(d._take_control(m, 0));
  EXPECT_EQ(d.card(m).owner, 0);
  EXPECT_EQ(d.card(m).orig_owner, 1);
  EXPECT_TRUE(d.card(m).defense);  // keeps its face and position
  EXPECT_EQ(d.card(m).turn_placed, 3);
  EXPECT_EQ(d._borrowed, std::vector<CardRef>{m});
  now(d.end_turn());
  EXPECT_EQ(d.card(m).owner, 1);
  EXPECT_EQ(d.card(m).orig_owner, -1);
  // Side 1's centre slot became free when the monster left, and it is the first one tried on the
  // way back.
  EXPECT_EQ(d.sides[1].monsters[2], m);
  EXPECT_NE(std::find(d.log_lines.begin(), d.log_lines.end(), "Test Warrior vuelve a su dueño."), d.log_lines.end());
  EXPECT_TRUE(d._borrowed.empty());
}

TEST_F(MovesTest, BorrowedMonsterWithoutARowToReturnToIsSentToTheGraveyard) {
  CardRef m = b.monster(1, tc::WARRIOR);
  now(d._take_control(m, 0));
  // Filled after the monster has left, so five others fit and its own old slot is taken too.
  for (int i = 0; i < 5; ++i) b.monster(1, tc::SMALL);
  now(d.end_turn());
  EXPECT_EQ(d.card(m).zone, Zone::GRAVE);
  EXPECT_EQ(d.card(m).grave_reason, "no_slot");
  EXPECT_EQ(d.sides[1].grave, std::vector<CardRef>{m});
}

// Destroying and banishing both send a borrowed card to its real owner's pile, but they differ in
// which side is marked as having lost a monster this turn.
TEST_F(MovesTest, LeavingTheFieldMarksControllerOrOwner) {
  CardRef a = b.monster(1, tc::WARRIOR);
  now(d._take_control(a, 0));
  now(d.destroy(a));
  EXPECT_EQ(d.sides[1].grave, std::vector<CardRef>{a});
  EXPECT_EQ(d.sides[0].mon_lost_turn, 3);  // the graveyard move marks the controller
  EXPECT_EQ(d.sides[1].mon_lost_turn, -1);
  CardRef c = b.monster(1, tc::WALL);
  now(d._take_control(c, 0));
  // Clears the mark left by the first half, so the banish starts from the unmarked value.
  d.sides[0].mon_lost_turn = -1;
  now(d._banish(c));
  EXPECT_EQ(d.sides[1].banished, std::vector<CardRef>{c});
  EXPECT_EQ(d.sides[1].mon_lost_turn, 3);  // a banish marks the real owner
  EXPECT_EQ(d.card(c).banished_turn, 3);
  size_t events = rec.events.size();
  now(d._banish(c));
  EXPECT_EQ(rec.events.size(), events);  // already banished: nothing
}

// The extra monster in side 1's centre pushes the second card to slot 1. The two slots then
// differ, and the trade can be seen: 2 becomes 1 and 1 becomes 2. Nothing is listed as borrowed,
// so the end of the turn does not undo the swap.
TEST_F(MovesTest, SwapKeepsFacesAndTradesSlots) {
  CardRef a = b.monster(0, tc::WARRIOR);                    // slot 2
  b.monster(1, tc::SMALL);                                  // slot 2
  CardRef c = b.monster(1, tc::WALL, false, true);          // slot 1
  now(d._swap_control(a, c));
  EXPECT_EQ(d.card(a).owner, 1);
  EXPECT_EQ(d.card(a).slot, 1);
  EXPECT_TRUE(d.card(a).face_up);
  EXPECT_EQ(d.card(c).owner, 0);
  EXPECT_EQ(d.card(c).slot, 2);
  EXPECT_FALSE(d.card(c).face_up);
  EXPECT_TRUE(d._borrowed.empty());
  now(d.end_turn());
  EXPECT_EQ(d.card(a).owner, 1);  // permanent
}

// leave_dmg costs the token's controller 300 when it leaves by effect or battle; leave_foe_dmg
// costs the other side 500 by battle alone. A tribute or an empty reason costs nobody anything.
TEST_F(MovesTest, TokenLeaveDamage) {
  struct Case {
    std::string reason;
    int lp0, lp1;
  } cases[] = {{"tribute", 8000, 8000}, {"effect", 7700, 8000}, {"battle", 7700, 7500}, {"", 8000, 8000}};
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.at(3, 0, Phase::MAIN1);
    CardRef t = s.make_token(0, "Spark", 10, 5, 1, 0, 0);
    s.card(t).leave_dmg = 300;
    s.card(t).leave_foe_dmg = 500;
    // A new token is in no zone, so it must reach the field before it can leave it.
    EXPECT_TRUE(now(s.special_summon(t, 0, true, "token")));
    now(s._to_grave(t, c.reason));
    EXPECT_EQ(s.card(t).zone, Zone::NONE) << c.reason;
    EXPECT_TRUE(s.sides[0].grave.empty()) << c.reason;
    EXPECT_EQ(s.sides[0].lp, c.lp0) << c.reason;
    EXPECT_EQ(s.sides[1].lp, c.lp1) << c.reason;
    // A repeated charge would show here, for example 7400 instead of 7700 in the effect case.
    now(s._to_grave(t, "effect"));  // a vanished token stays gone
    EXPECT_EQ(s.sides[0].lp, c.lp0) << c.reason;
  }
}

// Three ways back: a fusion monster goes face down to the extra deck, true puts a card at the back
// of the main deck without shuffling, and false shuffles it in. The generator state shows whether
// a shuffle took place, which matters because each one shifts all later random results.
TEST_F(MovesTest, ReturningToTheDeck) {
  CardRef f = b.monster(0, tc::FUSION);
  std::vector<CardRef> deck = d.sides[0].deck;
  uint64_t rng = d.rng.state();
  now(d._to_deck(f, false));
  EXPECT_EQ(d.card(f).zone, Zone::EXTRA);
  EXPECT_FALSE(d.card(f).face_up);
  EXPECT_EQ(d.sides[0].deck, deck);  // the main deck is not shuffled
  EXPECT_EQ(d.rng.state(), rng);
  CardRef m = b.monster(0, tc::WALL);
  now(d._to_deck(m, true));
  EXPECT_EQ(d.sides[0].deck.back(), m);
  EXPECT_EQ(d.rng.state(), rng);
  CardRef m2 = b.monster(0, tc::WALL);
  now(d._to_deck(m2, false));
  EXPECT_NE(d.rng.state(), rng);  // shuffled in
  // Going back to the deck is reported as a to_grave event too, and its reason tells the two
  // apart.
  EXPECT_EQ(rec.of("to_grave").back().reason, "deck");
}

TEST_F(MovesTest, BounceSendsEquipsAwayAndReturnsToTheOwnersHand) {
  CardRef m = b.monster(1, tc::WARRIOR);
  CardRef e = b.spell(0, tc::SPELL, true);
  // The link runs both ways, from monster to equip and from equip to host, so a board built by
  // hand must set both.
  d.card(m).equips = {e};
  d.card(e).host = m;
  now(d._take_control(m, 0));
  now(d._bounce(m));
  EXPECT_EQ(d.card(m).zone, Zone::HAND);
  EXPECT_EQ(d.sides[1].hand, std::vector<CardRef>{m});
  EXPECT_EQ(d.card(e).zone, Zone::GRAVE);
  EXPECT_EQ(d.card(e).grave_reason, "equip_lost");
  // The return to hand is reported as a draw event for the real owner, not for side 0, which
  // controlled the monster.
  auto draws = rec.of("draw");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].player, 1);
  EXPECT_EQ(draws[0].cards, std::vector<CardRef>{m});
}

TEST_F(MovesTest, DeckSearchHidesTheRivalsCard) {
  CardRef src = b.monster(1, tc::WALL);
  // Emptied so that the two cards added below are the only candidates and the result does not
  // depend on chance.
  d.sides[1].deck.clear();
  CardRef small = b.deck(1, tc::SMALL);
  b.deck(1, tc::GIANT);  // 2400 ATK: above the limit
  now(d._search_deck(src, 1));
  EXPECT_EQ(d.sides[1].hand, std::vector<CardRef>{small});
  EXPECT_EQ(d.log_lines.back(), "Test Wall: Rival añade una carta a su mano.");
  CardRef mine = b.monster(0, tc::WALL);
  d.sides[0].deck.clear();
  b.deck(0, tc::SMALL);
  now(d._search_deck(mine, 0));
  EXPECT_EQ(d.log_lines.back(), "Test Wall: Tú añade Test Sprite a su mano.");
}

// The LP stop at 0, but the event carries the full -1000 and not the 300 really lost.
TEST_F(MovesTest, LifePointsNeverGoBelowZero) {
  d.sides[1].lp = 300;
  now(d._change_lp(1, -1000));
  EXPECT_EQ(d.sides[1].lp, 0);
  auto lp = rec.of("lp");
  ASSERT_EQ(lp.size(), 1u);
  EXPECT_EQ(lp[0].delta, -1000);
  EXPECT_EQ(lp[0].lp, 0);
  EXPECT_EQ(d.winner, 0);
  now(d._change_lp(0, -500));  // decided: nothing changes any more
  EXPECT_EQ(d.sides[0].lp, 8000);
  // Reopens the duel, since LP changes are ignored once there is a winner.
  d.winner = -1;
  d.turn_player = 0;
  now(d._pay_lp(0, 1000));
  // A payment of 0 by the other side must leave side 0's total alone.
  now(d._pay_lp(1, 0));
  EXPECT_EQ(d.sides[0].lp_paid_now, 1000);
}

}  // namespace

namespace {

// A block names a side, a slot and a condition. The third value is a card that must be face up for
// it to hold, the fourth one that must be banished. With the centre blocked, the search moves on
// to slot 1.
TEST(DuelSlots, BlockedMonsterSlotsAreSkippedWhileTheirSourceStays) {
  DuelState d;
  Board b(d);
  CardRef src = b.spell(1, tc::TRAP, true);
  d.zone_blocks.push_back({0, 2, src, NO_CARD});
  EXPECT_TRUE(d.zone_blocked(0, 2));
  EXPECT_EQ(d.free_monster_slot(0), 1);
  EXPECT_EQ(d.free_spell_slot(0), 2);  // spell/trap slots ignore blocks
  d.card(src).face_up = false;
  EXPECT_FALSE(d.zone_blocked(0, 2));  // a lapsed block stays listed but stops blocking
  EXPECT_EQ(d.free_monster_slot(0), 2);
  CardRef gone = b.grave(0, tc::WALL);
  // The card is still in the graveyard, so this block is listed but takes effect only after the
  // banish.
  d.zone_blocks.push_back({0, 3, NO_CARD, gone});
  EXPECT_FALSE(d.zone_blocked(0, 3));
  now(d._banish(gone));
  EXPECT_TRUE(d.zone_blocked(0, 3));
}

}  // namespace
