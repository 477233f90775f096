// The deck builder's figures with a real Game on a temporary user root where every card is
// owned and has a picture of its own: the time from entering the screen to its first frame,
// the frame times while the thumbnails build (eight a frame) and a pool refresh per search
// keystroke; over the packaged cards and over a generated set of 10,000. Raster stage; run
// under xvfb-run for the GL stage (without a display the GL cases are skipped).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <vector>

#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "cards/media/art_store.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/ui/stage.h"
#include "menus/card_pool_filter.h"
#include "menus/card_thumbs.h"
#include "menus/deck_builder.h"

namespace {

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

// Every card gets a picture of its own (a 240x320 gradient, one file per card).
void pictures(const CardDB& db) {
  Files::make_dirs(ArtStore::dir());
  QImage img(240, 320, QImage::Format_RGBA8888);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, QColor(x, y / 2, 120));
  for (const std::string& id : db.ids())
    img.save(QString::fromStdString(Files::join(ArtStore::dir(), id + ".png")));
  ArtStore::invalidate();
}

// One world: a database (packaged, or n generated cards), every card owned and with its
// picture, the first 40 cards the active deck, a Game.
template <typename Body>
void with_world(benchmark::State& state, int generated, bool gl, Body body) {
  ScreenWorld w(gl, "deck_builder_bench", generated, GeneratedCards::Kinds::SPELLS_AND_TRAPS);
  pictures(*w.db);
  if (!w.gl_missing(state)) {
    for (const std::string& id : w.db->ids()) w.game->collection[id] = 2;
    DeckData deck;
    for (int i = 0; i < 40 && i < w.db->count(); ++i) deck.main.push_back(w.db->ids()[i]);
    w.game->decks = {deck};
    w.game->set_active_deck(0);
    w.stage->register_screen(DeckBuilder::SCENE, [] { return new DeckBuilder(); });
    body(*w.stage, *w.db);
  }
  ArtStore::invalidate();
}

void report(benchmark::State& state, const char* what, const std::vector<double>& ms, int cards) {
  fprintf(stderr, "%s over %d cards: median %.3f ms, p95 %.3f ms (%zu samples)\n", what, cards,
          pct(ms, 0.5), pct(ms, 0.95), ms.size());
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
}

// Entry to the first frame, then every frame until the last thumbnail is built.
void entry_and_thumbs(benchmark::State& state, int generated, bool gl) {
  with_world(state, generated, gl, [&](Stage& stage, const CardDB& db) {
    std::vector<double> entry, frames, idle;
    QElapsedTimer t;
    for (auto _ : state) {
      ArtStore::invalidate();
      ManualTime::iteration(state, entry, [&] {
        stage.change_screen(DeckBuilder::SCENE);
        stage.loop().step(1.0 / 60);
      });
      auto* s = dynamic_cast<DeckBuilder*>(stage.current_screen());
      for (int i = 0; i < 100000 && s && (s->thumbs()->busy() || s->thumbs()->queued()); ++i) {
        t.start();
        stage.loop().step(1.0 / 60);
        frames.push_back(t.nsecsElapsed() / 1e6);
      }
      for (int i = 0; i < 30; ++i) {
        t.start();
        stage.loop().step(1.0 / 60);
        idle.push_back(t.nsecsElapsed() / 1e6);
      }
      stage.set_screen(nullptr);
      stage.loop().step(1.0 / 60);
    }
    report(state, gl ? "idle frame after the thumbnails (gl)" : "idle frame after the thumbnails",
           idle, db.count());
    report(state,
           gl ? "deck builder entry to first frame (gl)" : "deck builder entry to first frame",
           entry, db.count());
    report(state, gl ? "frame while thumbnails build (gl)" : "frame while thumbnails build", frames,
           db.count());
  });
}

void search_refresh(benchmark::State& state, int generated, bool gl) {
  with_world(state, generated, gl, [&](Stage& stage, const CardDB& db) {
    stage.change_screen(DeckBuilder::SCENE);
    for (int i = 0; i < 5; ++i) stage.loop().step(1.0 / 60);
    auto* s = dynamic_cast<DeckBuilder*>(stage.current_screen());
    const char* queries[] = {"c", "ca", "car", "cart", "", "a", ""};
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state)
      ManualTime::iteration(state, ms, [&] { s->filter()->set_search(queries[k++ % 7]); });
    report(state,
           gl ? "deck builder pool refresh per keystroke (gl)"
              : "deck builder pool refresh per keystroke",
           ms, db.count());
  });
}

void BM_DeckEntryPackaged(benchmark::State& s) {
  entry_and_thumbs(s, 0, false);
}
void BM_DeckEntry10k(benchmark::State& s) {
  entry_and_thumbs(s, 10000, false);
}
void BM_DeckEntryPackagedGl(benchmark::State& s) {
  entry_and_thumbs(s, 0, true);
}
void BM_DeckSearchPackaged(benchmark::State& s) {
  search_refresh(s, 0, false);
}
void BM_DeckSearch10k(benchmark::State& s) {
  search_refresh(s, 10000, false);
}
void BM_DeckSearchPackagedGl(benchmark::State& s) {
  search_refresh(s, 0, true);
}

BENCHMARK(BM_DeckEntryPackaged)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckEntry10k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckEntryPackagedGl)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckSearchPackaged)->Iterations(70)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckSearch10k)->Iterations(14)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckSearchPackagedGl)->Iterations(70)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
