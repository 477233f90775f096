// The collection browser's list refresh (one search keystroke: search, rows, counter, first
// card shown) and the profile editor's card-picker fill (every tile of a full collection,
// twelve a frame, until the last), with a real Game on a temporary user root, over the
// packaged cards and over a generated set of 10,000, every card owned. Raster stage; run
// under xvfb-run for the GL stage (without a display the GL cases are skipped).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "core/game.h"
#include "engine/ui/stage.h"
#include "menus/collection_screen.h"
#include "menus/profile_screen.h"

namespace {

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

// One world: a database (packaged, or n generated cards), every card owned, a Game.
template <typename Body>
void with_world(benchmark::State& state, int generated, bool gl, Body body) {
  ScreenWorld w(gl, "collection_screens_bench", generated, GeneratedCards::Kinds::SPELLS);
  if (w.gl_missing(state)) return;
  for (const std::string& id : w.db->ids()) w.game->collection[id] = 2;
  w.stage->register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
  w.stage->register_screen(ProfileScreen::SCENE, [] { return new ProfileScreen(); });
  body(*w.stage, *w.db);
}

void report(benchmark::State& state, const char* what, const std::vector<double>& ms, int cards) {
  fprintf(stderr, "%s over %d cards: median %.3f ms, p95 %.3f ms (%zu runs)\n", what, cards,
          pct(ms, 0.5), pct(ms, 0.95), ms.size());
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
}

void list_refresh(benchmark::State& state, int generated, bool gl) {
  with_world(state, generated, gl, [&](Stage& stage, const CardDB& db) {
    stage.change_screen(CollectionScreen::SCENE);
    for (int i = 0; i < 5; ++i) stage.loop().step(1.0 / 60);
    auto* s = dynamic_cast<CollectionScreen*>(stage.current_screen());
    const char* queries[] = {"c", "ca", "car", "cart", "", "a", ""};
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) ManualTime::iteration(state, ms, [&] { s->set_search(queries[k++ % 7]); });
    report(state, gl ? "collection list refresh (gl)" : "collection list refresh", ms, db.count());
  });
}

void picker_fill(benchmark::State& state, int generated, bool gl) {
  with_world(state, generated, gl, [&](Stage& stage, const CardDB& db) {
    stage.change_screen(ProfileScreen::SCENE);
    for (int i = 0; i < 5; ++i) stage.loop().step(1.0 / 60);
    auto* s = dynamic_cast<ProfileScreen*>(stage.current_screen());
    std::vector<double> ms, frames;
    for (auto _ : state) {
      int steps = 0;
      ManualTime::iteration(state, ms, [&] {
        s->open_card_picker();
        while (s->dialog_tiles().size() < s->picker_ids().size()) {
          stage.loop().step(1.0 / 60);
          ++steps;
        }
      });
      frames.push_back(steps);
      s->close_dialog();
      stage.loop().step(1.0 / 60);
    }
    report(state, gl ? "picker fill (gl)" : "picker fill", ms, db.count());
    state.counters["frames"] = pct(frames, 0.5);
  });
}

void BM_CollectionRefreshPackaged(benchmark::State& s) {
  list_refresh(s, 0, false);
}
void BM_CollectionRefresh10k(benchmark::State& s) {
  list_refresh(s, 10000, false);
}
void BM_CollectionRefreshPackagedGl(benchmark::State& s) {
  list_refresh(s, 0, true);
}
void BM_PickerFillPackaged(benchmark::State& s) {
  picker_fill(s, 0, false);
}
void BM_PickerFillPackagedGl(benchmark::State& s) {
  picker_fill(s, 0, true);
}

BENCHMARK(BM_CollectionRefreshPackaged)
    ->Iterations(70)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionRefresh10k)->Iterations(14)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionRefreshPackagedGl)
    ->Iterations(70)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerFillPackaged)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerFillPackagedGl)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
