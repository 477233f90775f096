// The packaged card pictures' costs: decoding one picture file, a card's art texture through
// the art store with an empty cache and with a filled one, and two screens full of cards —
// the collection screen's build and a page of 35 card faces (the album's and the reveal's
// tiles) — built with the packaged pictures and without them (a resource root that holds
// everything but art_pub), the art cache emptied before every build. Raster stage.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "menus/collection_screen.h"
#include "render/card_view.h"

namespace {

QApplication& app() {
  return BenchApp::get("art_bench");
}

// Prints the median and the 95th percentile and stores the same figures as counters of the
// benchmark. FrameStats gets its own copy of the times, so the caller's list keeps its order and
// size.
void report(benchmark::State& state, const char* what, const std::vector<double>& ms) {
  FrameStats s{std::vector<double>(ms)};
  fprintf(stderr, "%s: median %.3f ms, p95 %.3f ms (%zu runs)\n", what, s.pct(0.5), s.pct(0.95),
          ms.size());
  state.counters["median_ms"] = s.pct(0.5);
  state.counters["p95_ms"] = s.pct(0.95);
}

// A resource root of links to everything of the source tree but its pictures.
std::string root_without_pictures(const QTemporaryDir& dir) {
  // The root lies inside the caller's temporary folder, so the links go away with it and the
  // source tree is left alone.
  const std::string root = Files::join(dir.path().toStdString(), "res");
  Files::make_dirs(root);
  for (const auto& e : std::filesystem::directory_iterator(ORVANDE_SOURCE_DIR)) {
    const std::string name = e.path().filename().string();
    // Leaving out art_pub is the point of this root; build output and hidden entries are left out
    // as well.
    if (name == "art_pub" || name == "build" || name[0] == '.') continue;
    std::error_code ec;
    // With the error code form, a link that cannot be made is passed over instead of throwing. On
    // POSIX systems the same call also links plain files.
    std::filesystem::create_directory_symlink(e.path(), Files::join(root, name), ec);
  }
  return root;
}

// A stage and Game over the packaged cards under a resource root, every card owned.
template <typename Body>
void with_world(benchmark::State& state, bool pictures, Body body) {
  // The application object has to exist before the stage, which is a widget. The temporary folder
  // is declared before the database and the stage, so it outlives both.
  app();
  QTemporaryDir user;
  qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
  Paths::set_user_root(user.path().toStdString());
  const std::string root = pictures ? std::string(ORVANDE_SOURCE_DIR) : root_without_pictures(user);
  auto db = std::make_shared<CardDB>(root, user.path().toStdString());
  db->set_custom_enabled(false);
  db->start();
  CardDB::install(db);
  // The store is shared by the whole process, so pictures left by an earlier benchmark, perhaps
  // with another root, must not count as cached here.
  ArtStore::reset();
  {
    // The inner block ends the stage, and the game in its tree, before the store is reset and the
    // database is uninstalled below.
    Stage stage(false);
    stage.resize(Stage::WIDTH, Stage::HEIGHT);
    auto* game = new Game(&stage, db);
    stage.root()->add_child(game);
    Game::install(game);
    game->start_up();
    for (const std::string& id : db->ids()) game->collection[id] = 2;
    stage.register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
    body(stage, *db);
    // The screen goes first, while the game is still installed, since screens may reach for it as
    // they close.
    stage.set_screen(nullptr);
    Game::install(nullptr);
  }
  ArtStore::reset();
  GameAccess::install(nullptr);
  CardDB::install(nullptr);
  Paths::set_user_root("");
  (void)state;
}

void BM_DecodeOnePicture(benchmark::State& state) {
  app();
  const std::string dir = Files::join(ORVANDE_SOURCE_DIR, "art_pub");
  std::vector<std::string> files;
  for (const std::string& name : Files::list(dir)) files.push_back(Files::join(dir, name));
  // Besides giving a clear message, this keeps the modulo below from dividing by zero.
  if (files.empty()) {
    state.SkipWithError("no packaged pictures");
    return;
  }
  std::vector<double> ms;
  QElapsedTimer t;
  size_t k = 0;
  for (auto _ : state) {
    t.start();
    // The files are taken in turn, starting again after the last, so the figure covers many
    // pictures and not one decoded over and over.
    QImage img = ArtStore::decode_file(files[k++ % files.size()]);
    benchmark::DoNotOptimize(img);
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    // The library expects seconds: 2.5 ms is passed on as 0.0025.
    state.SetIterationTime(e / 1000);
  }
  report(state, "decode one packaged picture", ms);
}

void texture(benchmark::State& state, bool cold) {
  with_world(state, true, [&](Stage&, const CardDB& db) {
    const std::vector<const CardData*> cards = db.all();
    std::vector<double> ms;
    QElapsedTimer t;
    size_t k = 0;
    // Loads every card once before any timing. Cached runs then measure lookups alone, and cold
    // runs start from the same state.
    for (const CardData* c : cards) ArtStore::texture_for(c);
    for (auto _ : state) {
      const CardData* c = cards[k++ % cards.size()];
      // Drops just this card's entry, before the clock starts, so the time covers making the
      // texture again but not clearing it.
      if (cold) ArtStore::invalidate(c->id);
      t.start();
      QImage img = ArtStore::texture_for(c);
      benchmark::DoNotOptimize(img);
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      state.SetIterationTime(e / 1000);
    }
    report(state, cold ? "card texture, cache empty" : "card texture, cached", ms);
  });
}
void BM_TextureCold(benchmark::State& state) {
  texture(state, true);
}
void BM_TextureCached(benchmark::State& state) {
  texture(state, false);
}

void collection_build(benchmark::State& state, bool pictures) {
  with_world(state, pictures, [&](Stage& stage, const CardDB&) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (auto _ : state) {
      // The previous screen is torn down and the art cache emptied before the clock starts, so
      // that neither is charged to the new build.
      stage.set_screen(nullptr);
      ArtStore::invalidate();
      t.start();
      stage.change_screen(CollectionScreen::SCENE);
      // The step and the grab belong to the timed part: they run a frame of the loop and draw the
      // result, so work put off until the first paint is counted too.
      stage.loop().step(1.0 / 60);
      QImage frame = stage.grab_image();
      benchmark::DoNotOptimize(frame);
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      state.SetIterationTime(e / 1000);
    }
    report(state,
           pictures ? "collection screen build, with pictures"
                    : "collection screen build, without pictures",
           ms);
  });
}
void BM_CollectionWithPictures(benchmark::State& state) {
  collection_build(state, true);
}
void BM_CollectionWithoutPictures(benchmark::State& state) {
  collection_build(state, false);
}

void card_page(benchmark::State& state, bool pictures) {
  with_world(state, pictures, [&](Stage& stage, const CardDB& db) {
    const std::vector<const CardData*> cards = db.all();
    std::vector<double> ms;
    QElapsedTimer t;
    size_t first = 0;
    for (auto _ : state) {
      // Empties the whole cache, so each page has to fetch its pictures anew, even when a card
      // comes round again.
      ArtStore::invalidate();
      t.start();
      auto* page = new Control();
      page->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      stage.set_screen(page, "page");
      for (int i = 0; i < 35; ++i) {
        auto* v = new CardView(page);
        v->set_custom_minimum_size(QSizeF(10, 10));
        // Seven columns and five rows; i / 7 is a whole-number division. Face 8 is in column 1,
        // row 1, at x = 20 + 116 = 136 and y = 20 + 136 = 156.
        v->set_rect(QRectF(20 + (i % 7) * 116.0, 20 + (i / 7) * 136.0, 110, 160));
        // Each page goes on where the last one stopped, wrapping round at the end of the card
        // list.
        v->set_card(cards[(first + static_cast<size_t>(i)) % cards.size()]);
      }
      stage.loop().step(1.0 / 60);
      QImage frame = stage.grab_image();
      benchmark::DoNotOptimize(frame);
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      state.SetIterationTime(e / 1000);
      // Over 15 iterations the pages start at 0, 35, 70 and so on up to 490, before wrapping.
      first += 35;
    }
    report(state,
           pictures ? "page of 35 faces, with pictures" : "page of 35 faces, without pictures", ms);
  });
}
void BM_PageWithPictures(benchmark::State& state) {
  card_page(state, true);
}
void BM_PageWithoutPictures(benchmark::State& state) {
  card_page(state, false);
}

}  // namespace

// A fixed iteration count makes the library skip its trial runs, so the function runs once and
// report() prints one line. Manual time makes it use the values given to SetIterationTime, which
// leaves out the preparation inside the loop.
BENCHMARK(BM_DecodeOnePicture)->Iterations(555)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureCold)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureCached)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
// Far fewer rounds than for single textures, as each one builds and draws a whole screen.
BENCHMARK(BM_CollectionWithPictures)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionWithoutPictures)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithPictures)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWithoutPictures)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
