// Frame time of the title screen and the hub with a real Game on a temporary user root:
// each screen stepped on the frame loop and painted at 1280×720, median and 95th percentile
// per viewport, and the time from entering the hub (the screen built) to its first frame
// painted. Run under xvfb-run for the GL figures (without a display the GL cases are skipped).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <vector>

#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "core/game.h"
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

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

void run(benchmark::State& state, bool gl, const char* scene) {
  ScreenWorld w(gl, "menus_bench");
  if (w.gl_missing(state)) return;
  w.stage->register_screen(Game::TITLE, [] { return new TitleScreen(); });
  w.stage->register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
  w.show();
  QElapsedTimer t;
  t.start();
  w.stage->change_screen(scene);
  w.frame();
  const double first = t.nsecsElapsed() / 1e6;
  for (int i = 0; i < 30; ++i) w.frame();
  std::vector<double> ms;
  for (auto _ : state) ManualTime::iteration(state, ms, [&] { w.frame(); });
  fprintf(stderr,
          "%s %s: median %.3f ms, p95 %.3f ms over %zu frames; entering to first frame %.1f ms\n",
          scene, gl ? "gl" : "raster", pct(ms, 0.5), pct(ms, 0.95), ms.size(), first);
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
  state.counters["first_frame_ms"] = first;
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
