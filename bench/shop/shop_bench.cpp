// Frame times of the shop's heaviest moments at 1280×720, each frame a step of the virtual
// clock (1/60 s) and a paint of the viewport: a 50-card reveal while "turn all" runs, the
// opening ceremony's tear at STAR over the drawn pack, and the starter reveal's burst and
// flight. Raster always; GL (Mesa under xvfb-run) when a display is present. Prints the
// median and the 95th percentile, and those of a blank screen as the baseline. The shop
// screen's build (the change of screen to its first painted frame) is timed as well.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "bench/kit/frame_stats.h"
#include "bench/kit/screen_world.h"
#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "engine/base/paths.h"
#include "engine/base/rng.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/stage.h"
#include "shop/card_reveal.h"
#include "shop/pack_ceremony.h"
#include "shop/shop_screen.h"
#include "shop/starter_reveal.h"

namespace {
// Times single frames of staged shop scenes, in raster or GL. Each benchmark builds a World, goes
// to a screen and loops; every so many frames it sets its scene up again with unpainted steps,
// then measures one frame per iteration. The vector of frame times also serves as the frame
// counter that decides when to set up again. Manual timing hands the library just the measured
// frame, so the setup steps don't count. At the end report() turns all the samples into the
// printed figures.
struct World : ScreenWorld {
  explicit World(bool gl) : ScreenWorld(gl, "shop_bench") {
    quality(false);
    game->duel_points = 100000;
    rng.seed(7);
    stage->register_screen(ShopScreen::SCENE, [this] {
      auto* s = new ShopScreen();
      s->set_rng(&rng);
      return s;
    });
    stage->register_screen("blank", [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
    show();
  }
  // The shop screen holds a pointer to rng, and members are destroyed before the base class.
  // Dropping the stage here ends its screens while rng still exists.
  ~World() override { stage.reset(); }
  void go(const char* scene) {
    game->start(game->goto_scene(scene));
    // One virtual second of steps, so that the change of scene has run before the caller asks for
    // current_screen().
    for (int i = 0; i < 60; ++i) stage->loop().step(1.0 / 60);
  }
  void idle(double seconds) {
    // The count is rounded down: idle(0.1) makes 6 steps and idle(0.95) makes 57. Nothing is
    // painted or added to the samples.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) stage->loop().step(1.0 / 60);
  }
  // Returns the first card of that rarity, so equal rarities give the same card. Without a match
  // it falls back to the first card of all, which needs a database that isn't empty.
  std::string card_of(Rarity r) const {
    for (const CardData* c : db->all())
      if (c->rarity == r) return c->id;
    return db->all().front()->id;
  }
  Rng rng;
};

void report(benchmark::State& state, const std::string& what, std::vector<double>& ms) {
  FrameStats(ms).report(state, what);
}

void reveal_fifty(benchmark::State& state, bool gl) {
  World w(gl);
  w.go(ShopScreen::SCENE);
  auto* shop = dynamic_cast<ShopScreen*>(w.stage->current_screen());
  const Rarity cycle[] = {Rarity::COMMON, Rarity::COMMON, Rarity::RARE, Rarity::COMMON,
                          Rarity::SUPER,  Rarity::COMMON, Rarity::ULTRA};
  std::vector<double> ms;
  for (auto _ : state) {
    // True at frames 0 and 150, so the 300 iterations cover two reveals of 150 frames, 2.5 virtual
    // seconds each.
    if (ms.size() % 150 == 0) {
      // The reveal of the previous round is closed and given a few steps before a new one opens.
      if (shop->reveal()) shop->reveal()->close();
      w.idle(0.1);
      Record pulls = Record::array();
      // Fifty cards are seven full cycles and one more: 29 COMMON and 7 each of RARE, SUPER and
      // ULTRA. Every third card is new, 17 in all.
      for (int i = 0; i < 50; ++i)
        pulls.push_back({{"id", w.card_of(cycle[i % 7])},
                         {"new", i % 3 == 0},
                         {"variant", ""},
                         {"foil", false}});
      shop->open_reveal(0, pulls, 10);
      // The ceremony is skipped so that the frames measured show the cards turning, after 1.2 s of
      // unmeasured steps.
      shop->reveal()->skip_ceremony();
      w.idle(1.2);
      shop->reveal()->reveal_all();
    }
    const size_t before = ms.size();
    w.frames(1, ms);
    // frames() has appended its time in milliseconds at index before; the library wants seconds.
    state.SetIterationTime(ms[before] / 1000.0);
  }
  report(state, std::string("50-card reveal, turn all (") + (gl ? "GL" : "raster") + ")", ms);
}

void ceremony_tear(benchmark::State& state, bool gl) {
  World w(gl);
  w.go(ShopScreen::SCENE);
  auto* shop = dynamic_cast<ShopScreen*>(w.stage->current_screen());
  std::vector<double> ms;
  for (auto _ : state) {
    // 270 iterations make three tears, at frames 0, 90 and 180, each followed for 1.5 virtual
    // seconds.
    if (ms.size() % 90 == 0) {
      if (shop->reveal()) shop->reveal()->close();
      w.idle(0.1);
      Record pulls = Record::array();
      for (Rarity r : {Rarity::COMMON, Rarity::RARE, Rarity::STAR})
        pulls.push_back({{"id", w.card_of(r)}, {"new", true}, {"variant", ""}, {"foil", false}});
      shop->open_reveal(0, pulls, 1);
      w.idle(1.0);
      // Here the ceremony isn't skipped: it runs for one virtual second, and the tear starts right
      // before the first measured frame.
      if (shop->reveal()->ceremony()) shop->reveal()->ceremony()->tear();
    }
    const size_t before = ms.size();
    w.frames(1, ms);
    state.SetIterationTime(ms[before] / 1000.0);
  }
  report(state, std::string("ceremony tear at STAR (") + (gl ? "GL" : "raster") + ")", ms);
}

void starter_burst(benchmark::State& state, bool gl) {
  World w(gl);
  w.go("blank");
  std::vector<double> ms;
  StarterReveal* r = nullptr;
  for (auto _ : state) {
    // 240 iterations make two bursts of 120 frames, 2 virtual seconds each.
    if (ms.size() % 120 == 0) {
      // The old reveal is released before r is replaced, and the steps that follow come before the
      // new one is added.
      if (r) r->queue_free();
      w.idle(0.05);
      r = new StarterReveal();
      w.stage->current_screen()->add_child(r);
      w.idle(3.0);
      r->press();
      w.idle(0.95);  // the swell and the tremble, up to the burst
    }
    const size_t before = ms.size();
    w.frames(1, ms);
    state.SetIterationTime(ms[before] / 1000.0);
  }
  report(state, std::string("starter burst and flight (") + (gl ? "GL" : "raster") + ")", ms);
}

// The shop screen's build: the change of screen (from the blank one) to its first frame painted.
void shop_build(benchmark::State& state) {
  World w(false);
  w.go("blank");
  std::vector<double> ms;
  QElapsedTimer t;
  for (auto _ : state) {
    // Going back to the blank screen and stepping once happens before the clock starts, so leaving
    // the previous shop isn't part of the time.
    w.stage->change_screen("blank");
    w.step(1);
    t.start();
    w.stage->change_screen(ShopScreen::SCENE);
    w.step(1);
    w.paint();
    // Covers the change of screen, one step and one paint, in milliseconds.
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  report(state, "shop screen build to first frame (raster)", ms);
}

void blank_stage(benchmark::State& state) {
  World w(false);
  w.go("blank");
  std::vector<double> ms;
  for (auto _ : state) {
    const size_t before = ms.size();
    w.frames(1, ms);
    state.SetIterationTime(ms[before] / 1000.0);
  }
  report(state, "blank stage, the baseline (raster)", ms);
}

// An empty DISPLAY counts as none. The GL benchmarks ask this before they build a World, and are
// reported as skipped with an error.
bool has_display() {
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

void BM_BlankStageRaster(benchmark::State& s) {
  blank_stage(s);
}
void BM_ShopBuildRaster(benchmark::State& s) {
  shop_build(s);
}
void BM_Reveal50Raster(benchmark::State& s) {
  reveal_fifty(s, false);
}
void BM_Reveal50Gl(benchmark::State& s) {
  if (!has_display()) return s.SkipWithError("no display");
  reveal_fifty(s, true);
}
void BM_CeremonyTearRaster(benchmark::State& s) {
  ceremony_tear(s, false);
}
void BM_CeremonyTearGl(benchmark::State& s) {
  if (!has_display()) return s.SkipWithError("no display");
  ceremony_tear(s, true);
}
void BM_StarterBurstRaster(benchmark::State& s) {
  starter_burst(s, false);
}
void BM_StarterBurstGl(benchmark::State& s) {
  if (!has_display()) return s.SkipWithError("no display");
  starter_burst(s, true);
}
}  // namespace

// Iterations are fixed, so the library doesn't choose the count itself. For the staged scenes they
// are whole multiples of the setup interval (300 = 2 x 150, 270 = 3 x 90, 240 = 2 x 120), so each
// part of a scene weighs the same in the figures.
BENCHMARK(BM_BlankStageRaster)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopBuildRaster)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reveal50Raster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reveal50Gl)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CeremonyTearRaster)->Iterations(270)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CeremonyTearGl)->Iterations(270)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarterBurstRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarterBurstGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
