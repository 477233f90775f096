// A card is always in exactly one place: a card handed over to the other deck and searched
// back, a borrowed monster banished until the Standby Phase, discard loops whose discard
// removes nothing, and the walks over both sides in seat order (peers with the seats the
// other way round must agree). The one-place check audits every event of each case.
#include <gtest/gtest.h>

#include <algorithm>

#include "duel/rules/script_program.h"
#include "engine/base/log.h"
#include "tests/duel/kit/fx_recording.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/kit/script_board.h"

namespace {

// A board whose every event is audited; `problem` also audits the state it ends in.
struct Audited : ScriptBoard {
  OnePlaceCheck check;
  std::vector<FxEvent> events;
  // The decks are filled before either hook is attached, so recording and auditing start with five
  // filler cards already on each side.
  Audited() {
    decks(5);
    record_events(d, &events);
    check.install(d);
  }
  // The first problem seen during play wins over the state at the end, since a later move could
  // have put the misplaced card right again. An empty string means neither audit found anything.
  std::string problem() const {
    return check.first().empty() ? OnePlaceCheck::problem(d) : check.first();
  }
  // Counts entries, not cards: 1 is the healthy result, 0 means the card is in no list, and 2
  // means it is listed twice.
  int listed(CardRef c) const {
    auto all = d.all_cards();
    return static_cast<int>(std::count(all.begin(), all.end(), c));
  }
  static bool in(const std::vector<CardRef>& pile, CardRef c) {
    return std::find(pile.begin(), pile.end(), c) != pile.end();
  }
};

// Side 0's monster that shuffles itself into side 1's deck (its owner kept).
CardRef hand_over(Audited& b) {
  CardRef g = b.monster(0, b.mon("Drifter", 3, 1200, 800, R"({"ops": [["givedeck"]]})"));
  b.run(g);
  return g;
}

TEST(HandedOverCard, GoesToTheDeckOfTheOtherSideOnly) {
  Audited b;
  CardRef g = hand_over(b);
  EXPECT_TRUE(Audited::in(b.d.sides[1].deck, g));
  EXPECT_EQ(b.listed(g), 1);
  // owner is the side that holds the card now, while orig_owner remembers the side it belongs to.
  // When the two are the same side, orig_owner is -1.
  EXPECT_EQ(b.d.card(g).owner, 1);
  EXPECT_EQ(b.d.card(g).orig_owner, 0);
  EXPECT_EQ(b.problem(), "");
}

TEST(HandedOverCard, HandedBackByTheSideHoldingItReturnsToItsOwnerOnly) {
  Audited b;
  CardRef g = hand_over(b);
  // Cleared by hand so that the flag cannot influence the summon or the second run below.
  b.d.card(g).parasite = false;
  now(b.d.special_summon(g, 1, false, "revive"));  // side 1 holds it on its field, owner kept
  ASSERT_EQ(b.d.card(g).orig_owner, 0);
  // The same script now runs for side 1, so the other deck is side 0's. That is the card's own
  // side, which is why orig_owner falls back to -1.
  b.run(g);
  EXPECT_TRUE(Audited::in(b.d.sides[0].deck, g));
  EXPECT_EQ(b.d.card(g).owner, 0);
  EXPECT_EQ(b.d.card(g).orig_owner, -1);
  EXPECT_EQ(b.listed(g), 1);
  EXPECT_EQ(b.problem(), "");
}

TEST(HandedOverCard, SearchedBackItLandsInOneHandAndLeavesTheDeck) {
  struct Case {
    // Both rows start from the same handed-over card in side 1's deck. The built-in search leaves
    // it in hand 1 with orig_owner 0; the scripted one sends it to hand 0, where orig_owner
    // becomes -1.
    const char* name;
    bool scripted;  // the scripted "tohand" of side 1, else side 1's built-in deck search
    int hand_of;    // whose hand receives it
    int owner_after;
  } cases[] = {
      {"built-in search: the searcher's hand, owner kept", false, 1, 0},
      {"scripted tohand: the owner's hand", true, 0, -1},
  };
  for (const Case& c : cases) {
    Audited b;
    CardRef g = hand_over(b);
    if (c.scripted) {
      // The name filter can match just one card, because the rest of side 1's deck is filler with
      // another name.
      CardRef s = b.monster(1, b.mon("Scout", 4, 1000, 1000,
                                     R"({"ops": [["tohand", "me.deck:name=Drifter", "1"]]})"));
      b.run(s);
    } else {
      CardRef seeker = b.monster(1, b.mon("Seeker", 4, 1000, 1000));
      // Queued ahead of the search, because the chooser takes its answer at the moment it is
      // asked.
      b.answer(1, {g});
      now(b.d._search_deck(seeker, 1));
    }
    // The receiving hand and the expected owner are the same side in both rows, so one index
    // serves for both checks.
    const int p = c.hand_of;
    EXPECT_TRUE(Audited::in(b.d.sides[static_cast<size_t>(p)].hand, g)) << c.name;
    EXPECT_FALSE(Audited::in(b.d.sides[1].deck, g)) << c.name;
    EXPECT_EQ(b.listed(g), 1) << c.name;
    EXPECT_EQ(b.d.card(g).owner, p) << c.name;
    EXPECT_EQ(b.d.card(g).orig_owner, c.owner_after) << c.name;
    EXPECT_EQ(b.problem(), "") << c.name;
  }
}

TEST(HandedOverCard, TheEndPhaseHandLimitThenEnds) {
  Audited b;
  CardRef g = hand_over(b);
  CardRef seeker = b.monster(1, b.mon("Seeker", 4, 1000, 1000));
  b.answer(1, {g});
  now(b.d._search_deck(seeker, 1));
  const CardData* extra = b.mon("Spare", 4, 100, 100);
  // With the searched card this makes eight in hand, so two must go to reach six. The queued
  // answer names g for the first discard, and the second uses the default pick.
  for (int i = 0; i < 7; ++i) b.hand(1, extra);
  b.at(6, 1, Phase::END);
  b.answer(1, {g});
  now(b.d._hand_limit());
  EXPECT_EQ(b.d.sides[1].hand.size(), 6u);
  EXPECT_TRUE(Audited::in(b.d.sides[0].grave, g)) << "its owner's graveyard";
  EXPECT_EQ(b.listed(g), 1);
  // Filtered by purpose, so that a request made by the earlier deck search is not counted as a
  // discard.
  auto limits = std::count_if(b.asked.begin(), b.asked.end(),
                              [](const ChooserRequest& r) { return r.purpose == "hand_limit"; });
  EXPECT_EQ(limits, 2);
  EXPECT_EQ(b.problem(), "");
}

TEST(DiscardLoops, ADiscardThatRemovesNothingEndsTheLoop) {
  // A stale hand entry (the card already lies in the graveyard) would be picked for ever.
  Audited b;
  const CardData* spare = b.mon("Spare", 4, 100, 100);
  for (int i = 0; i < 7; ++i) b.hand(0, spare);
  CardRef stale = b.grave(0, spare);
  // The hand now has eight entries but only seven cards that are really there. This entry itself
  // breaks the one-place rule, so problem() is not checked in this case.
  b.d.sides[0].hand.push_back(stale);
  b.at(5, 0, Phase::END);
  // More answers than the loop should use: if it went on after the useless discard it would ask
  // again, and the count below would exceed 1. The unused ones stay queued for the scripted
  // discard further down.
  for (int i = 0; i < 3; ++i) b.answer(0, {stale});
  now(b.d._hand_limit());
  EXPECT_EQ(b.asked.size(), 1u);
  b.asked.clear();
  // Asks for three discards, so a single request shows that the script's own loop also stops when
  // nothing leaves the hand.
  CardRef s = b.monster(0, b.mon("Purger", 4, 1000, 1000, R"({"ops": [["discard", "me", 3]]})"));
  b.run(s);
  EXPECT_EQ(b.asked.size(), 1u);
}

TEST(BorrowedMonster, BanishedUntilTheStandbyPhaseComesBackOnce) {
  Audited b;
  CardRef m = b.monster(1, b.mon("Loaned Beast", 4, 1600, 1000));
  // The change of control sets owner to 0 and orig_owner to 1, and it is orig_owner that decides
  // which banished pile and graveyard the card goes to later.
  now(b.d._take_control(m, 0));
  ASSERT_EQ(b.d.card(m).owner, 0);
  CardRef hole = b.monster(0, b.mon("Hole Maker", 4, 1000, 1000,
                                    R"({"ops": [["dimhole", "me.monster:name=Loaned Beast"]]})"));
  b.run(hole);
  ASSERT_TRUE(Audited::in(b.d.sides[1].banished, m)) << "its owner's banished pile";
  ASSERT_EQ(b.d.dimholes.size(), 1u);
  b.at(5, 1, Phase::END);
  now(b.d.begin_turn());  // side 0's turn 6: the Standby Phase brings it back
  ASSERT_EQ(b.d.turn_player, 0);
  EXPECT_EQ(b.d.card(m).zone, Zone::MONSTER);
  EXPECT_EQ(b.d.card(m).owner, 0) << "the player the rule names";
  EXPECT_EQ(b.d.card(m).orig_owner, 1);
  EXPECT_TRUE(b.d.sides[1].banished.empty());
  EXPECT_EQ(b.listed(m), 1);
  // The pending entry is used up by the return, so a later Standby Phase has nothing left to bring
  // back.
  EXPECT_TRUE(b.d.dimholes.empty());
  // Checks that the tie to side 1 survived both the banishing and the return: the card leaves side
  // 0's field but lands in side 1's graveyard.
  now(b.d.destroy(m, "effect"));
  EXPECT_TRUE(Audited::in(b.d.sides[1].grave, m)) << "leaves to its owner's graveyard";
  EXPECT_EQ(b.listed(m), 1);
  EXPECT_EQ(b.problem(), "");
}

// Two peers of one online duel: `seat` is the seat of the local side 0.
struct Peer : Audited {
  int seat;
  // slot_of maps a local side to its seat: seat 0 gives {0, 1} and seat 1 gives {1, 0}.
  explicit Peer(int s) : seat(s) { d.slot_of = {s, 1 - s}; }
  // The reverse mapping, from seat to local side. For the peer in seat 1, side(1) is 0 and side(0)
  // is 1.
  int side(int of_seat) const { return of_seat == seat ? 0 : 1; }
};

TEST(SeatOrder, TheDiceDuelGivesEachSeatTheSameRoll) {
  // Counts the seeds that leave the seats with different life points, to show that the equality
  // below compares more than untouched totals.
  int decided = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    std::array<int, 2> lp_by_seat[2];
    for (int seat : {0, 1}) {
      Peer b(seat);
      // Both peers draw from the same random sequence, so a difference in the result can only come
      // from the seat mapping.
      b.d.rng.seed(seed);
      CardRef c = b.monster(b.side(0),
                            b.mon("Dice Caller", 4, 1000, 1000, R"({"ops": [["dicefeud", 100]]})"));
      b.run(c);
      // Stored by seat, not by local side, as otherwise the two peers' arrays would be mirrored
      // and could not be compared.
      for (int s : {0, 1}) lp_by_seat[seat][static_cast<size_t>(s)] = b.lp(b.side(s));
      EXPECT_EQ(b.problem(), "");
    }
    EXPECT_EQ(lp_by_seat[0], lp_by_seat[1]) << "seed " << seed;
    decided += lp_by_seat[0][0] != lp_by_seat[0][1];
  }
  // At least four of the twelve seeds must separate the seats.
  EXPECT_GT(decided, 3);
}

TEST(SeatOrder, TheClosingSendWalksTheSeatsInOrder) {
  std::vector<std::string> sent[2];
  int winner_seat[2] = {-1, -1};
  for (int seat : {0, 1}) {
    Peer b(seat);
    // Cards are placed by seat and in the same order on both peers, so the boards are identical
    // except for which local side each half is on.
    const int a = b.side(0), o = b.side(1);
    CardRef judge =
        b.monster(a, b.mon("Last Judge", 4, 500, 500, R"({"ops": [["closingverdict"]]})"));
    b.monster(a, b.mon("Seat0 Keeper", 4, 2500, 1000));
    b.monster(a, b.mon("Seat0 Guard", 4, 900, 1000));
    b.hand(a, b.mon("Seat0 Hand", 4, 900, 1000));
    b.monster(o, b.mon("Seat1 Wall", 4, 800, 2000));
    b.monster(o, b.mon("Seat1 Blade", 4, 1700, 100));
    b.hand(o, b.mon("Seat1 Hand", 4, 900, 1000));
    // Monsters fill the slots from left to right, so index 0 is the judge and index 1 the keeper.
    b.answer(a, {b.d.monsters_of(a)[1]});  // keeps "Seat0 Keeper"
    b.run(judge);
    // Names are compared because they carry the seat, whereas local side numbers differ between
    // the peers.
    for (const FxEvent& e : events_of(b.events, "to_grave"))
      sent[seat].push_back(b.d.card(e.card).name_raw());
    // The winner is a local side and is translated to a seat before comparing. Any other value
    // leaves -1.
    if (b.d.winner == 0 || b.d.winner == 1)
      winner_seat[seat] = b.d.slot_of[static_cast<size_t>(b.d.winner)];
    EXPECT_EQ(b.problem(), "");
  }
  // Asserted before front() is called, which needs a non-empty list.
  ASSERT_GE(sent[0].size(), 5u);
  EXPECT_EQ(sent[0].front(), "Seat0 Guard") << "the lower seat's cards go first";
  EXPECT_EQ(sent[0], sent[1]);
  EXPECT_EQ(winner_seat[0], winner_seat[1]);
}

TEST(OnePlaceCheckKit, FindsEachKindOfMisplacedCard) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*spoil)(ScriptBoard&, CardRef mon, CardRef hand);
    const char* says;
  } cases[] = {
      {"listed twice", [](ScriptBoard& b, CardRef, CardRef h) { b.d.sides[1].grave.push_back(h); },
       "listed 2 times"},
      {"in the other side's pile",
       [](ScriptBoard& b, CardRef, CardRef h) { b.d.card(h).owner = 1; },
       "but says the hand of side 1"},
      {"zone of another pile",
       [](ScriptBoard& b, CardRef, CardRef h) { b.d.card(h).zone = Zone::GRAVE; },
       "but says the grave"},
      {"listed nowhere",
       [](ScriptBoard& b, CardRef, CardRef h) {
         // The card still says it is in the hand, but no list holds it any more.
         b.d.sides[0].hand.clear();
         (void)h;
       },
       "is listed nowhere"},
      {"wrong slot", [](ScriptBoard& b, CardRef m, CardRef) { b.d.card(m).slot = 4; },
       "slot 0 but says"},
      {"off the board yet listed",
       [](ScriptBoard& b, CardRef m, CardRef) { b.d.card(m).zone = Zone::NONE; },
       "off the board but listed"},
      {"owner equal to controller",
       [](ScriptBoard& b, CardRef m, CardRef) { b.d.card(m).orig_owner = 0; }, "has owner 0"},
  };
  for (const Case& c : cases) {
    // A fresh board for each row keeps the damage of one case out of the next.
    ScriptBoard b;
    CardRef m = b.monster(0, b.mon("Post", 4, 100, 100));
    CardRef h = b.hand(0, b.mon("Note", 4, 100, 100));
    // The untouched board must pass first, so that the finding below can only come from the
    // spoiled field.
    ASSERT_EQ(OnePlaceCheck::problem(b.d), "") << c.name;
    c.spoil(b, m, h);
    EXPECT_NE(OnePlaceCheck::problem(b.d).find(c.says), std::string::npos)
        << c.name << ": " << OnePlaceCheck::problem(b.d);
  }
}

TEST(DepthCap, TheWarningSeparatesItsPrefix) {
  ScriptBoard b;
  CardRef c = b.monster(0, b.mon("Deep Echo", 4, 1000, 1000, R"({"ops": [["dmg", "foe", 100]]})"));
  std::vector<std::string> lines;
  Log::set_sink([&lines](const std::string& l) { lines.push_back(l); }, true);
  // Starts at the cap, so resolving is refused at once without having to build a nested chain of
  // effects.
  b.d._script_depth = SCRIPT_MAX_DEPTH;
  now(DuelScript::resolve(b.d, c, ActivationContext{}, nullptr));
  // The sink holds a reference to the local vector and must be removed before that vector goes out
  // of scope.
  Log::set_sink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "DuelScript: resolution depth cap reached; effect of Deep Echo skipped");
  // The life points are untouched: had the effect run, its 100 damage would have shown here.
  EXPECT_EQ(b.lp(1), 8000);
}

}  // namespace
