// Whole duels between decks of built-in effect cards: both sides try every activation and
// ignition each turn and answer every chain request with its first option. Every duel must
// run to its end without suspending, leave no card off the board or in two places, and give
// the same log from the same seed. The one-place check audits every event.
#include <algorithm>

#include "cards/deck_data.h"
#include "duel/rules/eager_player.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/rules/chain/chain_test_env.h"

namespace {

// Side 0 holds the first half of the effect cards, side 1 the second half; both fill up
// with vanilla monsters.
DeckData effect_deck(int half) {
  DeckData deck;
  const auto& all = cc::effects();
  const size_t from = half == 0 ? 0 : all.size() / 2, to = half == 0 ? all.size() / 2 : all.size();
  for (size_t i = from; i < to; ++i) deck.main.push_back(cc::of(all[i]));
  for (const std::string& id : {cc::WARRIOR, cc::WEAK, cc::SMALL, cc::WALL, cc::LORD})
    while (deck.main.size() < 45 && std::count(deck.main.begin(), deck.main.end(), id) < 2) deck.main.push_back(id);
  deck.extra.push_back(cc::FUSED);
  return deck;
}

struct Played {
  bool finished = false;
  std::vector<std::string> log;
  std::string problem;
  int links = 0;
};

Played play(int64_t seed) {
  Played out;
  DuelState d;
  EXPECT_EQ(d.setup(effect_deck(0), effect_deck(1), seed), "");
  EagerPlayer::install(d);
  d.fx = [&out](const DuelState& s, FxEvent e) {
    out.links += e.kind == "chain_add";
    // Between chains no card waits off the board.
    if (e.kind == "chain_end" && out.problem.empty()) out.problem = OnePlaceCheck::lost(s);
    return Task<void>{};
  };
  OnePlaceCheck check;
  check.install(d);
  Task<int> t = d.run(300);
  out.finished = t.done();
  if (out.problem.empty()) out.problem = check.first();
  if (out.problem.empty()) out.problem = OnePlaceCheck::problem(d);
  out.log = d.log_lines;
  return out;
}

TEST(EffectDuels, RunToTheEndWithTheBoardWhole) {
  int links = 0;
  for (int64_t seed = 1; seed <= 40; ++seed) {
    Played p = play(seed);
    EXPECT_TRUE(p.finished) << "seed " << seed;
    EXPECT_EQ(p.problem, "") << "seed " << seed;
    links += p.links;
  }
  EXPECT_GT(links, 40);  // the chains were really used
}

TEST(EffectDuels, TheSameSeedGivesTheSameLog) {
  for (int64_t seed : {7, 19}) EXPECT_EQ(play(seed).log, play(seed).log) << "seed " << seed;
}

}  // namespace
