// ai_bench [strength duels = 200]: the four figures of the computer players, on one core.
//  1. rule-based against rule-based with the starter deck: duels per second;
//  2. copying a mid-game duel state: microseconds per copy and the ratio to memcpy of the
//     same number of bytes;
//  3. a level-3 search decision (12 samples, 14 candidates, depth 2): median and 95th
//     percentile over mid-game positions;
//  4. the level-3 search player against the rule-based player at skill 0.7 over seeded
//     duels with the starter deck on both sides, sides swapped every other duel: win rate.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/kit/packaged_cards.h"
#include "cards/card_db.h"
#include "duel/ai/ai_duel.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/rules/duel_clone.h"
#include "duel/rules/duel_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

bool load_cards() { return PackagedCards::get().has_data(); }

void rule_duels(const DeckData& deck, double skill) {
  AiPlayerSpec player;
  player.rule = true;
  player.skill = skill;
  std::array<std::optional<AiPlayerSpec>, 2> players{player, player};
  const int n = 600;
  int64_t turns = 0;
  auto t = Clock::now();
  for (int i = 0; i < n; ++i) turns += AiDuel::run(deck, deck, 1000 + i, players, 1000).turns;
  const double s = seconds_since(t);
  std::printf("rule vs rule (skill %.1f, starter deck): %.0f duels/s (%d duels, %.1f turns each; target >= 300)\n",
              skill, n / s, n, static_cast<double>(turns) / n);
}

// Positions at the start of Main Phase 1 of side 1 in rule-based duels, turns 5 to 12.
std::vector<DuelState> positions(const DeckData& deck, int count) {
  std::vector<DuelState> out;
  for (int64_t seed = 1; static_cast<int>(out.size()) < count && seed < 400; ++seed) {
    DuelState d;
    d.setup(deck, deck, seed, 0);
    DuelAI a0(0, 1.0), a1(1, 1.0);
    a0.install(d);
    a1.install(d);
    const int want = 5 + static_cast<int>(seed % 8) * 1;
    auto inner = d.turn_ctrl[1];
    d.turn_ctrl[1] = [&, inner](DuelState& s) {
      if (s.turn >= want && static_cast<int>(out.size()) < count && s.turn < want + 2) out.push_back(DuelClone::of(s));
      return inner(s);
    };
    Task<int> t = d.run(want + 2);
  }
  return out;
}

size_t owned_bytes(const DuelState& d) {
  size_t n = sizeof(DuelState) + d.cards.size() * sizeof(DuelCard);
  for (const Half& h : d.sides)
    n += (h.deck.size() + h.hand.size() + h.grave.size() + h.extra.size() + h.banished.size()) * sizeof(CardRef);
  n += d.by_net_id.size() * (sizeof(int) + sizeof(CardRef) + 2 * sizeof(void*));
  n += d._copy_count.capacity() * sizeof(d._copy_count[0]);
  for (const std::string& l : d.log_lines) n += l.size();
  return n;
}

void copy_cost(const DeckData& deck) {
  std::vector<DuelState> pos = positions(deck, 1);
  if (pos.empty()) return;
  // A mid-game state as the real duel has it: with its log (the positions above have none).
  DuelState src = pos[0];
  for (int i = 0; i < 60; ++i) src.log_lines.push_back("Rival invoca a un monstruo en Posición de Ataque.");
  // Each figure is the best of five rounds, so a busy machine disturbs it less.
  const int n = 20000;
  int64_t sink = 0;
  DuelState scratch;
  const size_t bytes = owned_bytes(src);
  std::vector<char> from(bytes, 1), to(bytes);
  double per_copy = 1e9, per_into = 1e9, per_memcpy = 1e9;
  for (int round = 0; round < 5; ++round) {
    auto t = Clock::now();
    for (int i = 0; i < n; ++i) {
      DuelState c = DuelClone::of(src);
      sink += c.turn;
    }
    per_copy = std::min(per_copy, seconds_since(t) / n * 1e6);
    t = Clock::now();
    for (int i = 0; i < n; ++i) {
      DuelClone::into(src, scratch);
      sink += scratch.turn;
    }
    per_into = std::min(per_into, seconds_since(t) / n * 1e6);
    t = Clock::now();
    for (int i = 0; i < n; ++i) {
      from[static_cast<size_t>(i) % bytes] = static_cast<char>(i);
      std::memcpy(to.data(), from.data(), bytes);
      sink += to[static_cast<size_t>(i * 7) % bytes];
    }
    per_memcpy = std::min(per_memcpy, seconds_since(t) / n * 1e6);
  }
  std::printf("state copy (turn %d, %zu cards, %zu bytes): %.2f us per copy, %.2f us reusing a copy, memcpy %.3f us "
              "-> %.1fx (%.1fx reusing) (targets < 20 us, < 10x)  [%lld]\n",
              src.turn, src.cards.size() - 1, bytes, per_copy, per_into, per_memcpy, per_copy / per_memcpy,
              per_into / per_memcpy, static_cast<long long>(sink % 10));
}

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

void decision_time(const DeckData& deck) {
  std::vector<DuelState> pos = positions(deck, 40);
  std::vector<double> natural, padded;
  double cands = 0;
  for (const DuelState& p : pos) {
    DuelAISearch ai(1, 1.0, 0, 12);
    ai.depth = 2;
    ai.max_cands = 14;
    std::vector<DuelAISearch::Candidate> list = ai._candidates(p);
    if (list.empty()) continue;
    cands += static_cast<double>(list.size());
    auto t = Clock::now();
    Task<int> a = ai._search(p, list);
    natural.push_back(seconds_since(t) * 1000);
    std::vector<DuelAISearch::Candidate> full = ai._candidates(p);
    for (size_t i = 0; full.size() < 14; ++i) full.push_back(full[i]);
    t = Clock::now();
    Task<int> b = ai._search(p, full);
    padded.push_back(seconds_since(t) * 1000);
  }
  if (natural.empty()) return;
  std::printf("level-3 decision, 12 samples, depth 2, %zu positions: with 14 candidates median %.1f ms, p95 %.1f ms; "
              "with the position's own %.1f candidates median %.1f ms, p95 %.1f ms (target median < 100 ms)\n",
              natural.size(), percentile(padded, 0.5), percentile(padded, 0.95), cands / static_cast<double>(natural.size()),
              percentile(natural, 0.5), percentile(natural, 0.95));
}

void strength(const DeckData& deck, int duels) {
  AiPlayerSpec search;  // level 3, skill 0.7 -> the search at full skill
  AiPlayerSpec rule;
  rule.rule = true;
  rule.skill = 0.7;
  int wins = 0, losses = 0, draws = 0;
  int64_t turns = 0;
  auto t = Clock::now();
  for (int i = 0; i < duels; ++i) {
    const int search_side = i % 2;
    std::array<std::optional<AiPlayerSpec>, 2> players;
    players[static_cast<size_t>(search_side)] = search;
    players[static_cast<size_t>(1 - search_side)] = rule;
    DuelSimResult r = AiDuel::run(deck, deck, 5000 + i / 2, players, 1000);
    turns += r.turns;
    if (r.winner == search_side) ++wins;
    else if (r.winner == 1 - search_side) ++losses;
    else ++draws;
  }
  std::printf("strength: level-3 search vs rule-based at skill 0.7, %d duels (starter deck, sides swapped): "
              "%d wins, %d losses, %d other -> win rate %.1f%% (%.1f turns per duel, %.1f s)\n",
              duels, wins, losses, draws, 100.0 * wins / duels, static_cast<double>(turns) / duels, seconds_since(t));
}

}  // namespace

int main(int argc, char** argv) {
  if (!load_cards()) {
    std::fprintf(stderr, "ai_bench: no card data (set ORVANDE_RESOURCES)\n");
    return 1;
  }
  DeckData deck;
  std::string err = AiDuel::load_deck("data/starter_deck.json", deck);
  if (!err.empty()) {
    std::fprintf(stderr, "ai_bench: %s\n", err.c_str());
    return 1;
  }
  const int duels = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  rule_duels(deck, 1.0);
  rule_duels(deck, 0.7);
  copy_cost(deck);
  decision_time(deck);
  strength(deck, duels);
  return 0;
}
