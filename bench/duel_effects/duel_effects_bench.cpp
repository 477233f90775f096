// Whole duels per second on one core between two decks built from the packaged card set's
// cards with built-in effects. Both sides activate every spell, trap and ignition effect the
// rules allow at the start of each turn, then play as the simple player does (summon, set,
// attack with everything); every chain request is answered with its first option, so set
// traps and hand responders answer attacks, summons and activations. Reports duels/s,
// events/s and the share of duels that ended before the turn limit.
//
// effects_a.json and effects_b.json in this folder are the same two decks as deck files,
// for duelsim's own figures with the simple players:
//   duelsim bench/duel_effects/effects_a.json bench/duel_effects/effects_b.json -n 2000 --quiet
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/kit/packaged_cards.h"
#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/eager_player.h"

namespace {

CardDB& cards() { return PackagedCards::get(); }

bool builtin(const CardData* c) { return !c->effect_id.empty() && c->effect_id != "script"; }

// Up to `copies` of each card that `want` accepts, in file order, until `limit` cards.
void take(DeckData& deck, size_t limit, int copies, bool (*want)(const CardData*), size_t skip) {
  size_t seen = 0;
  for (const CardData* c : cards().all()) {
    if (deck.main.size() >= limit) return;
    if (!want(c) || seen++ < skip) continue;
    for (int i = 0; i < copies && deck.main.size() < limit; ++i) deck.main.push_back(c->id);
  }
}

// A 40-card deck: effect monsters, built-in spells and traps, vanilla monsters to fill, and
// the Fusion monsters of the set in the extra deck. `skip` varies the picks between decks.
DeckData effect_deck(size_t skip) {
  DeckData deck;
  take(deck, 16, 2, [](const CardData* c) { return c->is_monster() && builtin(c) && c->level <= 4 && c->frame == Frame::EFFECT; }, skip);
  take(deck, 28, 1, [](const CardData* c) { return c->is_spell() && builtin(c); }, skip);
  take(deck, 34, 1, [](const CardData* c) { return c->is_trap() && builtin(c); }, skip);
  take(deck, 40, 3, [](const CardData* c) { return c->is_monster() && c->frame == Frame::NORMAL && c->level <= 4; }, skip);
  for (const CardData* c : cards().all())
    if (c->is_extra_deck() && deck.extra.size() < 5) deck.extra.push_back(c->id);
  return deck;
}

void BM_BuiltinEffectDuel(benchmark::State& state) {
  const DeckData d0 = effect_deck(0), d1 = effect_deck(3);
  if (d0.main.size() < 40 || d1.main.size() < 40) {
    state.SkipWithError("no card data (set ORVANDE_RESOURCES)");
    return;
  }
  int64_t seed = 1, events = 0, ended = 0, links = 0;
  for (auto _ : state) {
    DuelState d;
    if (!d.setup(d0, d1, seed++).empty()) {
      state.SkipWithError("deck set-up failed");
      return;
    }
    EagerPlayer::install(d);
    d.fx = [&links](const DuelState&, FxEvent e) {
      links += e.kind == "chain_add";
      return Task<void>{};
    };
    Task<int> t = d.run(200);
    benchmark::DoNotOptimize(t.done());
    events += d.event_count;
    ended += d.winner >= 0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["duels/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
  state.counters["ended"] = static_cast<double>(ended) / n;
  state.counters["links/duel"] = static_cast<double>(links) / n;
}
BENCHMARK(BM_BuiltinEffectDuel)->Unit(benchmark::kMicrosecond);

}  // namespace
