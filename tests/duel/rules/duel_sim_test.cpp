// Headless duels: deck files in both forms and whole duels between the simple players.
#include <gtest/gtest.h>

#include "duel/rules/duel_sim.h"
#include "duel/rules/simple_player.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/rules/duel_test_env.h"

namespace {

// A deck may list ids one by one or give a count for each id, so 3 + 2 copies make 5 cards.
// Problems come back as text while the deck is filled through the second argument.
TEST(DuelSimDecks, BothFormsAndTheirProblems) {
  struct Case {
    const char* name;
    const char* record;
    std::string err;
    size_t main, extra;
  } cases[] = {
      {"lists", R"({"name":"A","main":["10000001","10000003"],"extra":["10000009"]})", "", 2, 1},
      {"copy counts", R"({"name":"B","main":{"10000001":3,"10000007":2},"extra":{"10000009":1}})", "", 5, 1},
      {"unknown card", R"({"main":["10000001","77777777"]})", "La carta '77777777' no existe.", 2, 0},
      {"no cards", R"({"main":[]})", "El mazo no tiene cartas", 0, 0},
      {"not an object", R"([1,2])", "El mazo no es un objeto JSON", 0, 0},
  };
  for (const Case& c : cases) {
    DeckData d;
    EXPECT_EQ(DuelSim::deck_from_record(*parse_record(c.record), d), c.err) << c.name;
    // Rows without any cards have no counts to compare. The unknown card row goes on, and its bad
    // id still counts among the 2.
    if (!c.err.empty() && c.main == 0) continue;
    EXPECT_EQ(d.main.size(), c.main) << c.name;
    EXPECT_EQ(d.extra.size(), c.extra) << c.name;
  }
}

TEST(DuelSimRuns, SimplePlayersFinishAndRepeat) {
  std::string err;
  DuelSimResult a = DuelSim::run(vanilla_deck(), vanilla_deck(), 9, false, 1000, &err);
  EXPECT_EQ(err, "");
  EXPECT_TRUE(a.finished);
  EXPECT_GE(a.winner, 0);
  EXPECT_GT(a.events, 0);
  DuelSimResult b = DuelSim::run(vanilla_deck(), vanilla_deck(), 9, false, 1000);
  EXPECT_EQ(DuelSim::to_record(a), DuelSim::to_record(b));
  Record r = DuelSim::to_record(a);
  for (const char* key : {"seed", "winner", "reason", "turns", "lp", "events"}) EXPECT_TRUE(r.contains(key)) << key;
  OnePlaceCheck check;
  // Installing the same players by hand must give the same result as run, with the check attached
  // as well. This shows that the check watches each event without changing the duel.
  DuelSimResult c = DuelSim::run_with(vanilla_deck(), vanilla_deck(), 9, 1000, &err, [&check](DuelState& d) {
    SimplePlayer::install(d);
    check.install(d);
  });
  EXPECT_EQ(DuelSim::to_record(c), DuelSim::to_record(a));
  EXPECT_EQ(check.first(), "");
  EXPECT_EQ(check.events(), a.events);
  // With true neither side acts, so no LP are lost. The second player draws its 35th card on turn
  // 70 and fails on turn 72, whichever side began.
  DuelSimResult pass = DuelSim::run(vanilla_deck(), vanilla_deck(), 9, true, 1000);
  EXPECT_EQ(pass.lp0, 8000);
  EXPECT_EQ(pass.lp1, 8000);
  EXPECT_EQ(pass.turns, 72);
}

}  // namespace
