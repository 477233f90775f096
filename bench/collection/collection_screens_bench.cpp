// The collection browser's list refresh (one search keystroke: search, rows, counter, first
// card shown) and the profile editor's card-picker fill (every tile of a full collection,
// twelve a frame, until the last), with a real Game on a temporary user root, over the
// packaged cards and over a generated set of 10,000, every card owned. Raster stage; run
// under xvfb-run for the GL stage (without a display the GL cases are skipped).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "menus/collection_screen.h"
#include "menus/profile_screen.h"

namespace {

QApplication& app() {
  return BenchApp::get("collection_screens_bench");
}

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

// A generated card file of n monsters and spells with plain names.
std::string generated_cards(const std::string& dir, int n) {
  Record list = Record::array();
  for (int i = 0; i < n; ++i) {
    char id[16], name[40];
    std::snprintf(id, sizeof id, "8%07d", i);
    std::snprintf(name, sizeof name, "Carta %c%c %d", 'A' + i % 26, 'a' + (i / 26) % 26, i);
    Record r = {{"id", id}, {"name", name}, {"text", "Texto"}, {"rarity", "common"}, {"limit", 3}};
    if (i % 3 == 2) {
      r["kind"] = "spell";
      r["type"] = "normal";
    } else {
      r["kind"] = "monster";
      r["frame"] = i % 2 ? "effect" : "normal";
      r["attribute"] = "fire";
      r["race"] = "warrior";
      r["level"] = 1 + i % 8;
      r["atk"] = 100 * (i % 30);
      r["def"] = 100 * (i % 20);
    }
    list.push_back(r);
  }
  const std::string path = Files::join(dir, "generated_cards.json");
  AtomicFile::write(path, dump_record(Record{{"cards", list}}));
  return path;
}

// One world: a database (packaged, or n generated cards), every card owned, a Game.
template <typename Body>
void with_world(benchmark::State& state, int generated, bool gl, Body body) {
  app();
  QTemporaryDir user;
  qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
  Paths::set_user_root(user.path().toStdString());
  auto db = std::make_shared<CardDB>();
  db->set_custom_enabled(false);
  if (generated > 0)
    db->load_all(generated_cards(user.path().toStdString(), generated));
  else
    db->start();
  CardDB::install(db);
  {
    Stage stage(gl);
    if (gl && !stage.is_gl()) {
      state.SkipWithError("no OpenGL display");
    } else {
      stage.resize(Stage::WIDTH, Stage::HEIGHT);
      auto* game = new Game(&stage, db);
      stage.root()->add_child(game);
      Game::install(game);
      game->start_up();
      for (const std::string& id : db->ids()) game->collection[id] = 2;
      stage.register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
      stage.register_screen(ProfileScreen::SCENE, [] { return new ProfileScreen(); });
      body(stage, *db);
      stage.set_screen(nullptr);
      Game::install(nullptr);
    }
  }
  GameAccess::install(nullptr);
  CardDB::install(nullptr);
  Paths::set_user_root("");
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
    QElapsedTimer t;
    int k = 0;
    for (auto _ : state) {
      t.start();
      s->set_search(queries[k++ % 7]);
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      state.SetIterationTime(e / 1e3);
    }
    report(state, gl ? "collection list refresh (gl)" : "collection list refresh", ms, db.count());
  });
}

void picker_fill(benchmark::State& state, int generated, bool gl) {
  with_world(state, generated, gl, [&](Stage& stage, const CardDB& db) {
    stage.change_screen(ProfileScreen::SCENE);
    for (int i = 0; i < 5; ++i) stage.loop().step(1.0 / 60);
    auto* s = dynamic_cast<ProfileScreen*>(stage.current_screen());
    std::vector<double> ms, frames;
    QElapsedTimer t;
    for (auto _ : state) {
      t.start();
      s->open_card_picker();
      int steps = 0;
      while (s->dialog_tiles().size() < s->picker_ids().size()) {
        stage.loop().step(1.0 / 60);
        ++steps;
      }
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      frames.push_back(steps);
      state.SetIterationTime(e / 1e3);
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
