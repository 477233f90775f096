// Whole duels per second on one core: two 40-card vanilla decks built from the packaged
// normal monsters, the starter deck, and the pass mode (no hooks at all). Each benchmark
// reports duels/s and events/s.
#include <benchmark/benchmark.h>

#include "bench/kit/packaged_cards.h"
#include "cards/card_data.h"
#include "cards/card_db.h"
#include "duel/rules/duel_sim.h"

namespace {

CardDB& cards() { return PackagedCards::get(); }

// Copies are taken in database order, three per monster: thirteen monsters give 39 cards and the
// fourteenth adds a single copy to reach 40. With fewer matching monsters the deck stays short,
// which run_duels checks for.
DeckData vanilla_deck() {
  DeckData deck;
  for (const CardData* c : cards().all()) {
    if (!c->is_monster() || c->frame != Frame::NORMAL || !c->effect_id.empty() || c->level > 4) continue;
    for (int i = 0; i < 3 && deck.main.size() < 40; ++i) deck.main.push_back(c->id);
    if (deck.main.size() >= 40) break;
  }
  return deck;
}

DeckData starter_deck() {
  DeckData deck;
  DuelSim::load_deck("data/starter_deck.json", deck);
  return deck;
}

void run_duels(benchmark::State& state, const DeckData& deck, bool pass) {
  // This also catches a starter deck that failed to load, because starter_deck does not look at
  // the result of load_deck.
  if (deck.main.size() < 40) {
    state.SkipWithError("no card data (set ORVANDE_RESOURCES)");
    return;
  }
  // Seeds restart at 1 on each call, so runs of equal length play the same series of duels, while
  // the duels within a run differ by seed.
  int64_t seed = 1;
  int64_t events = 0;
  for (auto _ : state) {
    DuelSimResult r = DuelSim::run(deck, deck, seed++, pass, 1000);
    events += r.events;
    benchmark::DoNotOptimize(r.winner);
  }
  // kIsRate divides the total by the measured time: 500 duels in 2 s are reported as 250.
  state.counters["duels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}

void BM_VanillaSimpleDuel(benchmark::State& state) { run_duels(state, vanilla_deck(), false); }
BENCHMARK(BM_VanillaSimpleDuel)->Unit(benchmark::kMicrosecond);

void BM_StarterSimpleDuel(benchmark::State& state) { run_duels(state, starter_deck(), false); }
BENCHMARK(BM_StarterSimpleDuel)->Unit(benchmark::kMicrosecond);

void BM_VanillaPassDuel(benchmark::State& state) { run_duels(state, vanilla_deck(), true); }
BENCHMARK(BM_VanillaPassDuel)->Unit(benchmark::kMicrosecond);

}  // namespace
