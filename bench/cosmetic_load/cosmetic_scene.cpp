// The full cosmetic load of a duel table at 1280×720: both seats' mats (744 × 292 and 744 ×
// 428) with their live layers, two aura layers held full around 12 card rectangles each, the
// effect layer held at 600 mixed particles and ten animated stickers, over a real Game on the
// packaged cards. Measured on the raster viewport (the live mats show their still fallback
// there) and on the GL one (xvfb-run, Mesa); then the customisation screen's sleeve tab.
// Prints the median and the 95th percentile frame time, and the same table without the effect
// layer (the mats', auras' and stickers' own share).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/cosmetic_load/cosmetic_load_kit.h"
#include "bench/kit/frame_stats.h"
#include "bench/kit/screen_world.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "render/aura_layer.h"
#include "customize/customize_screen.h"
#include "fx/duel_fx.h"
#include "fx/sticker.h"
#include "render/mat_art.h"
#include "render/mat_live.h"

namespace {

const QRectF OPP_MAT(268, 0, 744, 292), OWN_MAT(268, 292, 744, 428);

// Both mats drawn still, each leaving its pattern out while its live layer runs.
class Mats : public Control {
 public:
  Mats(MatLive* opp, MatLive* own, Node* parent) : Control(parent), _opp(opp), _own(own) {
    set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    set_mouse_filter(MouseFilter::Ignore);
  }
  void draw(Canvas& c) override {
    MatArt::draw_mat(c, "live_nebula", OPP_MAT, _opp->live_running());
    MatArt::draw_mat(c, "live_lava", OWN_MAT, _own->live_running());
  }

 private:
  MatLive *_opp, *_own;
};

struct World : ScreenWorld {
  explicit World(bool gl) : ScreenWorld(gl, "cosmetic_load") {
    quality(true);
    show();
  }
};

// Twelve card places of one seat (five monsters, five spells and traps, field, one more).
std::vector<QRectF> seat_rects(double top) {
  std::vector<QRectF> r;
  for (int i = 0; i < 5; ++i) r.emplace_back(360 + i * 112, top, 84, 122);
  for (int i = 0; i < 5; ++i) r.emplace_back(360 + i * 112, top + 140, 84, 122);
  r.emplace_back(276, top, 84, 122);
  r.emplace_back(920, top + 140, 84, 122);
  return r;
}

void report(benchmark::State& state, const char* what, std::vector<double>& ms, const char* extra) {
  FrameStats(ms).report(state, what, extra);
}

void run_table(benchmark::State& state, bool gl, bool with_fx = true) {
  World w(gl);
  if (gl && !w.stage->is_gl()) {
    state.SkipWithError("no OpenGL display");
    return;
  }
  auto* root = new Control();
  root->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  root->set_mouse_filter(Control::MouseFilter::Ignore);
  w.stage->set_screen(root, "cosmetic_table");
  auto* opp = new MatLive();
  auto* own = new MatLive();
  new Mats(opp, own, root);
  root->add_child(opp);
  root->add_child(own);
  opp->set_rect(OPP_MAT);
  own->set_rect(OWN_MAT);
  opp->set_mat("live_nebula");
  own->set_mat("live_lava");
  const auto own_cards = seat_rects(300), opp_cards = seat_rects(16);
  for (const auto& [kind, rects] : {std::pair{"stars", own_cards}, std::pair{"runes", opp_cards}}) {
    auto* aura = new AuraLayer(root);
    aura->seed(kind[0]);
    aura->set_kind(kind);
    const std::vector<QRectF> cards = rects;
    aura->set_rects([cards] { return cards; });
  }
  auto* fx = new DuelFX(root);
  fx->seed(11);
  fx->style = "fire";
  fx->tint = Color::hex(0xff7a2a);
  for (int i = 0; i < 10; ++i) {
    auto* s = new Sticker(i % 2 ? "fire" : "cat", root);
    s->set_rect(QRectF(40 + (i % 2) * 110, 40 + (i / 2) * 130, 76, 76));
  }
  int turn = 0;
  auto top_up = [&] {
    while (with_fx && fx->count() < DuelFX::MAX_PARTICLES) emit_one(*fx, turn++);
  };
  // Long enough for both auras to reach their cap.
  for (int i = 0; i < 240; ++i) {
    top_up();
    w.stage->loop().step(1.0 / 60);
    if (i % 20 == 0) w.paint();
  }
  std::vector<double> ms;
  long auras = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    top_up();
    t.start();
    w.stage->loop().step(1.0 / 60);
    w.paint();
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
    for (Node* n : root->children())
      if (auto* a = dynamic_cast<AuraLayer*>(n)) auras += a->count();
  }
  char extra[160];
  snprintf(extra, sizeof extra, " (aura particles %ld per frame, live mats %s)",
           ms.empty() ? 0 : auras / static_cast<long>(ms.size()),
           own->live_running() && opp->live_running() ? "running" : "still");
  const char* what = with_fx ? (gl ? "cosmetic table gl" : "cosmetic table raster")
                             : (gl ? "table without DuelFX gl" : "table without DuelFX raster");
  report(state, what, ms, extra);
}

void BM_CosmeticTableRaster(benchmark::State& state) {
  run_table(state, false);
}
void BM_CosmeticTableGl(benchmark::State& state) {
  run_table(state, true);
}
// The mats, auras and stickers alone (the effect layer empty): their own share of the frame.
void BM_TableWithoutFxRaster(benchmark::State& state) {
  run_table(state, false, false);
}
void BM_TableWithoutFxGl(benchmark::State& state) {
  run_table(state, true, false);
}

// The customisation screen on its first tab (three sleeve backs, the backdrop, 25 rows).
void BM_CustomizeSleeveTab(benchmark::State& state) {
  World w(false);
  w.game->sleeve_id = "live_galaxy";
  w.stage->register_screen(CustomizeScreen::SCENE, [] { return new CustomizeScreen(); });
  w.stage->change_screen(CustomizeScreen::SCENE);
  for (int i = 0; i < 30; ++i) {
    w.stage->loop().step(1.0 / 60);
    w.paint();
  }
  std::vector<double> ms;
  QElapsedTimer t;
  for (auto _ : state) {
    t.start();
    w.stage->loop().step(1.0 / 60);
    w.paint();
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  report(state, "customize sleeve tab raster", ms, "");
}

BENCHMARK(BM_CosmeticTableRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CosmeticTableGl)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWithoutFxRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWithoutFxGl)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomizeSleeveTab)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
