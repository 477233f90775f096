/*
 * Plays seeded duels between computer players with random decks and reports those that break a
 * rule or do not end. For each index, run() has _one() draw two decks, seat a pair of levels,
 * install the one-place check and play the duel to its end or its budget. The first problem found
 * becomes the text of that duel, and the run goes on with the next. Decks and duel follow from
 * seed plus index, the pairing from the index alone.
 */
#include "tools/duelsim/duel_soak.h"

#include <map>
#include <memory>
#include <optional>

#include "cards/card_db.h"
#include "duel/ai/ai_player_spec.h"
#include "duel/ai/duel_ai.h"
#include "duel/rules/duel_state.h"
#include "engine/base/rng.h"
#include "duel/rules/one_place_check.h"

namespace {

constexpr int MAIN_CARDS = 40;
constexpr int MONSTERS = 22;
constexpr int MAX_EXTRA = 5;

// Draws up to n cards from the pool, each at most its copy limit (and 3) times.
void draw_into(Rng& rng, const std::vector<const CardData*>& pool, int n,
               std::vector<std::string>& out) {
  // Cards already in the deck count too, so a later draw into the same list cannot exceed a copy
  // limit reached by an earlier one.
  std::map<std::string, int> copies;
  for (const std::string& id : out) ++copies[id];
  // The 50 × 40 = 2000 tries keep a pool whose cards have all reached their limits from looping
  // forever; the deck then comes out short.
  for (int tries = 0; n > 0 && !pool.empty() && tries < 50 * MAIN_CARDS; ++tries) {
    const CardData* c = pool[rng.below(static_cast<uint32_t>(pool.size()))];
    int& have = copies[c->id];
    if (have >= std::min(3, c->limit)) continue;
    ++have;
    out.push_back(c->id);
    --n;
  }
}

}  // namespace

const std::vector<std::string>& DuelSoak::levels() {
  static const std::vector<std::string> all = {"0", "1", "2", "3", "rule"};
  return all;
}

std::array<size_t, 2> DuelSoak::pair_of(int i) {
  // Every run of 5 duels seats each level once on each side; 25 duels give every pairing.
  const size_t n = levels().size();
  const size_t k = static_cast<size_t>(i) % (n * n);
  // The second seat shifts by one more for each block of 5. Duel 7 gives 7 % 5 = 2 and (7 + 1 + 1)
  // % 5 = 4, so "2" meets "rule"; duels 20 to 24 seat each level against itself.
  return {k % n, (k + 1 + k / n) % n};
}

DeckData DuelSoak::random_deck(Rng& rng) {
  std::vector<const CardData*> monsters, others, fusions;
  for (const CardData* c : CardDB::get().all()) {
    if (c->limit <= 0) continue;
    if (c->is_extra_deck())
      fusions.push_back(c);
    else if (c->is_monster())
      monsters.push_back(c);
    else
      others.push_back(c);
  }
  DeckData d;
  d.deck_name = "soak";
  draw_into(rng, monsters, MONSTERS, d.main);
  // Normally 40 - 22 = 18 cards. If this pool runs short, the next draw fills the gap with more
  // monsters: 10 others leave room for 8.
  draw_into(rng, others, MAIN_CARDS - static_cast<int>(d.main.size()), d.main);
  draw_into(rng, monsters, MAIN_CARDS - static_cast<int>(d.main.size()), d.main);
  draw_into(rng, fusions, static_cast<int>(rng.below(MAX_EXTRA + 1)), d.extra);
  return d;
}

std::string DuelSoak::_one(int i, DuelSoakReport& report) const {
  const int64_t s = seed + i;
  Rng rng(static_cast<uint64_t>(s) * 2654435761u + 17);
  const DeckData d0 = random_deck(rng), d1 = random_deck(rng);
  const auto pair = pair_of(i);
  // Declared before the duel state, so the players are destroyed after the duel they are installed
  // in.
  std::array<std::unique_ptr<DuelAI>, 2> ai;
  DuelState d;
  std::string problem = d.setup(d0, d1, s);
  if (!problem.empty()) return "set-up: " + problem;
  for (size_t p = 0; p < 2; ++p) {
    AiPlayerSpec player;
    problem = AiPlayerSpec::parse(levels()[pair[p]], player);
    if (!problem.empty()) return problem;
    ai[p] = player.make(static_cast<int>(p));
    ai[p]->install(d);
  }
  OnePlaceCheck check;
  check.install(d);
  // The event budget: a duel that keeps raising events without ending is stopped as a draw.
  bool over_budget = false;
  // Wraps the hook left in place by the installs above, so this has to come after them; every
  // event is still passed on to it.
  DuelState::FxHook audited = std::move(d.fx);
  d.fx = [&, audited = std::move(audited)](const DuelState& st, FxEvent e) {
    // A duel that already has a result keeps it; only an undecided one is turned into a draw,
    // which is result 2.
    if (check.events() >= max_events && d.winner < 0) {
      over_budget = true;
      d.winner = 2;
      d.win_reason = "soak budget";
    }
    return audited(st, std::move(e));
  };
  Task<int> t = d.run(max_turns);
  // Counted before the verdicts below, so a duel with a problem is still in the totals, while one
  // that failed at set-up is not.
  ++report.duels;
  report.events += check.events();
  report.turns += d.turn;
  if (d.winner >= 0 && d.winner <= 2) ++report.results[static_cast<size_t>(d.winner)];
  if (!t.done()) return "the duel suspended";
  if (!check.first().empty()) return check.first();
  // Has to be asked separately, because the forced draw has set a winner and would pass the next
  // test.
  if (over_budget)
    return "no end within " + std::to_string(max_events) + " events (turn " +
           std::to_string(d.turn) + ")";
  if (d.winner < 0) return "no winner within " + std::to_string(max_turns) + " turns";
  problem = OnePlaceCheck::problem(d);
  if (problem.empty()) problem = OnePlaceCheck::lost(d);
  return problem.empty() ? "" : "at the end: " + problem;
}

DuelSoakReport DuelSoak::run(const std::function<void(const std::string&)>& progress) const {
  DuelSoakReport report;
  for (int i = 0; i < duels; ++i) {
    const auto pair = pair_of(i);
    const std::string who = levels()[pair[0]] + " vs " + levels()[pair[1]];
    const std::string problem = _one(i, report);
    const std::string line =
        "seed " + std::to_string(seed + i) + ", " + who + ": " + (problem.empty() ? "ok" : problem);
    if (!problem.empty()) report.problems.push_back(line);
    if (progress) progress(line);
  }
  return report;
}
