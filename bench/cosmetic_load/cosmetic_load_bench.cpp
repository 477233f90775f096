// Frame time of the cosmetic drawings at 1280×720 on the raster viewport. The effect layer
// alone: one DuelFX topped up every frame to its cap of 600 live particles of every kind
// (the emitters in turn, with the fire style on so signatures join in), stepped on the
// frame loop and painted. Prints the median and the 95th percentile, the kinds alive at the
// end, and the same figures for the empty stage. The full cosmetic load (cosmetic_scene.cpp)
// adds two live mats, two full aura layers and ten animated stickers to that layer, on the
// raster viewport (mats still) and on the GL one, and the customisation screen's sleeve tab.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/cosmetic_load/cosmetic_load_kit.h"
#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "engine/ui/stage.h"
#include "fx/duel_fx.h"

QApplication& cosmetic_app() {
  return BenchApp::get("cosmetic_load");
}

// One emitter call of the mix, chosen by a turning counter (the full load uses it too).
void emit_one(DuelFX& fx, int i) {
  const QPointF p(140 + (i * 97) % 1000, 140 + (i * 53) % 440);
  const Color c = Color::from_hsv(static_cast<float>((i % 12) / 12.0), 0.7f, 1.0f);
  switch (i % 16) {
    case 0:
      fx.burst(p, c, 18, 260, 3, 1.2);
      break;
    case 1:
      fx.ring(p, c, 10, 90, 1.0, 5);
      break;
    case 2:
      fx.disc(p, c, 80, 0.8);
      break;
    case 3:
      fx.slash(p, p + QPointF(160, -60), c, 8, 0.8);
      break;
    case 4:
      fx.vortex(p, c, 12, 1.4, 100);
      break;
    case 5:
      fx.column(p + QPointF(0, 120), c, 240, 30, 1.2);
      break;
    case 6:
      fx.heal(p, Color::hex(0x7fe0a0), 6, 60);
      break;
    case 7:
      fx.confetti(p, 10);
      break;
    case 8:
      fx.flame(p, 16, QPointF(0, -80), 1.2);
      break;
    case 9:
      fx.drop(p, QPointF(60, -200), c, 4, 1.2);
      break;
    case 10:
      fx.ell_ring(p, c, 8, 100, 0.35, 1.0, 5);
      break;
    case 11:
      fx.streak(p, 0.3, 90, 300, c, 1.0, 4);
      break;
    case 12:
      fx.leaf(p, QPointF(40, -120));
      break;
    case 13:
      fx.spike(p, 70, 14, c, 1.2);
      break;
    case 14:
      fx.bolt(p, p + QPointF(120, 90), c, 4, 0.8, 18);
      break;
    default:
      fx.attr_effect(i % 32 < 16 ? "WATER" : "DARK", p, 1.0);
      break;
  }
}

namespace {

// particles = 0 measures the frame of an empty stage (the painting's own floor).
void run(benchmark::State& state, bool particles) {
  cosmetic_app();
  Stage stage(false);
  stage.resize(Stage::WIDTH, Stage::HEIGHT);
  stage.show();
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  auto* root = new Control();
  root->set_anchors_preset(Control::Preset::FullRect);
  auto* fx = new DuelFX(root);
  fx->seed(11);
  fx->style = "fire";
  fx->tint = Color::hex(0xff7a2a);
  stage.set_screen(root, "cosmetic_load");
  int turn = 0;
  auto top_up = [&] {
    while (particles && fx->count() < DuelFX::MAX_PARTICLES) emit_one(*fx, turn++);
  };
  for (int i = 0; i < 30; ++i) {
    top_up();
    stage.loop().step(1.0 / 60);
    stage.viewport()->repaint();
  }
  std::vector<double> ms;
  size_t held = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    top_up();
    held += fx->count();
    t.start();
    stage.loop().step(1.0 / 60);
    stage.viewport()->repaint();
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  const FrameStats stats(ms);
  std::map<std::string, int> census;
  for (const FxParticle& p : fx->particles()) ++census[std::string(FxParticle::name(p.kind))];
  for (const auto& [kind, n] : census) fprintf(stderr, "%s %d  ", kind.c_str(), n);
  if (!census.empty()) fprintf(stderr, "\n");
  const double median = stats.median(), p95 = stats.p95();
  fprintf(stderr,
          "%s raster, %zu particles on average: median %.3f ms, p95 %.3f ms over %zu frames\n",
          particles ? "DuelFX" : "empty stage", held / ms.size(), median, p95, ms.size());
  state.counters["median_ms"] = median;
  state.counters["p95_ms"] = p95;
  state.counters["particles"] = static_cast<double>(held / ms.size());
}

void BM_DuelFxRaster(benchmark::State& state) {
  run(state, true);
}
void BM_EmptyStageRaster(benchmark::State& state) {
  run(state, false);
}

BENCHMARK(BM_DuelFxRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyStageRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
