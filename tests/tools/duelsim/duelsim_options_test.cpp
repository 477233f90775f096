/*
 * Feeds argument lists to DuelsimOptions::parse and compares the returned error text, then the
 * stored decks, duel count, seed and pass flag.
 */
#include "tools/duelsim/duelsim_options.h"

#include <gtest/gtest.h>

namespace {

// The row without arguments fixes the defaults: one duel, seed 1, pass off and no second deck. The
// lower limits differ: -n starts at 1, --seed at 0.
TEST(DuelsimOptions, ParsesAndRefuses) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
    std::string deck0, deck1;
    int duels;
    int64_t seed;
    bool pass;
  } cases[] = {
      {{}, "", "data/starter_deck.json", "", 1, 1, false},
      {{"a.json", "b.json", "-n", "20", "--seed", "77", "--pass"}, "", "a.json", "b.json", 20, 77, true},
      {{"only.json"}, "", "only.json", "", 1, 1, false},
      {{"-n", "0"}, "-n needs a number from 1", "data/starter_deck.json", "", 1, 1, false},
      {{"-n"}, "-n needs a number from 1", "data/starter_deck.json", "", 1, 1, false},
      {{"--seed", "-3"}, "--seed needs a number from 0", "data/starter_deck.json", "", 1, 1, false},
      {{"--seed", "12x"}, "--seed needs a number from 0", "data/starter_deck.json", "", 1, 1, false},
      {{"--frobnicate"}, "unknown option --frobnicate", "data/starter_deck.json", "", 1, 1, false},
      {{"a", "b", "c"}, "at most two deck files", "data/starter_deck.json", "", 1, 1, false},
      {{"--help"}, "help", "data/starter_deck.json", "", 1, 1, false},
  };
  for (const Case& c : cases) {
    DuelsimOptions o;
    EXPECT_EQ(o.parse(c.args), c.err);
    // "--help" also returns a text, "help", so it is skipped here like a refusal and its remaining
    // columns are not compared.
    if (!c.err.empty()) continue;
    EXPECT_EQ(o.deck0, c.deck0);
    EXPECT_EQ(o.deck1, c.deck1);
    EXPECT_EQ(o.duels, c.duels);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.pass, c.pass);
  }
}

}  // namespace
