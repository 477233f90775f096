// Frame time of the title screen and the hub with a real Game on a temporary user root:
// each screen stepped on the frame loop and painted at 1280×720, median and 95th percentile
// per viewport, and the time from entering the hub (the screen built) to its first frame
// painted. Run under xvfb-run for the GL figures (without a display the GL cases are skipped).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <vector>

#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "engine/base/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "menus/main_menu.h"
#include "menus/title_emblem.h"
#include "menus/title_gold.h"
#include "menus/title_screen.h"

namespace {

QApplication& app() {
  return BenchApp::get("menus_bench");
}

void paint(Stage& stage) {
  if (auto* w = qobject_cast<QOpenGLWidget*>(stage.viewport())) {
    w->update();
    QApplication::processEvents();
    w->makeCurrent();
    w->context()->functions()->glFinish();
    return;
  }
  stage.viewport()->repaint();
}

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

void run(benchmark::State& state, bool gl, const char* scene) {
  app();
  QTemporaryDir user;
  qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
  Paths::set_user_root(user.path().toStdString());
  auto db = std::make_shared<CardDB>();
  db->set_custom_enabled(false);
  db->start();
  CardDB::install(db);
  {
    Stage stage(gl);
    if (gl && !stage.is_gl()) {
      state.SkipWithError("no OpenGL display");
      CardDB::install(nullptr);
      return;
    }
    stage.resize(Stage::WIDTH, Stage::HEIGHT);
    auto* game = new Game(&stage, db);
    stage.root()->add_child(game);
    Game::install(game);
    game->start_up();
    stage.register_screen(Game::TITLE, [] { return new TitleScreen(); });
    stage.register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
    stage.show();
    auto* glw = qobject_cast<QOpenGLWidget*>(stage.viewport());
    for (int i = 0; i < 200 && (i < 5 || (glw && !glw->isValid())); ++i) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
    QElapsedTimer t;
    t.start();
    stage.change_screen(scene);
    stage.loop().step(1.0 / 60);
    paint(stage);
    const double first = t.nsecsElapsed() / 1e6;
    for (int i = 0; i < 30; ++i) {
      stage.loop().step(1.0 / 60);
      paint(stage);
    }
    std::vector<double> ms;
    for (auto _ : state) {
      t.start();
      stage.loop().step(1.0 / 60);
      paint(stage);
      const double e = t.nsecsElapsed() / 1e6;
      ms.push_back(e);
      state.SetIterationTime(e / 1e3);
    }
    fprintf(stderr,
            "%s %s: median %.3f ms, p95 %.3f ms over %zu frames; entering to first frame %.1f ms\n",
            scene, gl ? "gl" : "raster", pct(ms, 0.5), pct(ms, 0.95), ms.size(), first);
    state.counters["median_ms"] = pct(ms, 0.5);
    state.counters["p95_ms"] = pct(ms, 0.95);
    state.counters["first_frame_ms"] = first;
    stage.set_screen(nullptr);
    Game::install(nullptr);
  }
  GameAccess::install(nullptr);
  CardDB::install(nullptr);
  Paths::set_user_root("");
}

void BM_TitleRaster(benchmark::State& s) {
  run(s, false, Game::TITLE);
}
void BM_HubRaster(benchmark::State& s) {
  run(s, false, Game::MAIN_MENU);
}
void BM_TitleGl(benchmark::State& s) {
  run(s, true, Game::TITLE);
}
void BM_HubGl(benchmark::State& s) {
  run(s, true, Game::MAIN_MENU);
}

BENCHMARK(BM_TitleRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One emblem, title name and mote layer drawn straight into a 1280×720 picture (no stage).
template <class T>
void draw_layer(benchmark::State& state, T& layer) {
  QImage img(Stage::WIDTH, Stage::HEIGHT, QImage::Format_ARGB32_Premultiplied);
  double t = 0;
  for (auto _ : state) {
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Canvas c(p);
    layer.set_time(t += 1.0 / 60);
    layer.draw(c);
  }
}

void BM_EmblemDraw(benchmark::State& state) {
  app();
  TitleEmblem e;
  e.set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  draw_layer(state, e);
}

void BM_TitleGoldDraw(benchmark::State& state) {
  app();
  TitleGold g(TitleScreen::TITLE_MAIN, 112);
  g.set_rect(QRectF(QPointF(0, 0), g.custom_minimum_size()));
  draw_layer(state, g);
}

BENCHMARK(BM_EmblemDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleGoldDraw)->Unit(benchmark::kMillisecond);

}  // namespace
