// Card drawing costs. A board-like scene over the menu backdrop at 1280×720: 30 faces at hand,
// field, preview and zoom sizes in a live frame, some of them foil, and 10 backs in a live
// sleeve, stepped on the frame loop and painted; median and 95th percentile frame time on the
// raster viewport and (under xvfb-run, Mesa) the GL one. Then one uncached face at 150×218
// drawn over every packaged card in turn, and one backdrop step at quality 2 with its drawing.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <vector>

#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "core/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "render/menu_background.h"

namespace {

// The packaged cards, a temporary user root and a game service on a stage, top quality with
// shine and a live frame.
struct World : ScreenWorld {
  explicit World(bool gl) : ScreenWorld(gl, "card_render_bench") {
    game->settings.values["gfx_quality"] = 2;
    game->settings.values["fx_shine"] = true;
    game->frame_id = "live_plasma";
  }
};

Control* board(const CardDB& db) {
  auto* root = new Control();
  root->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  root->set_mouse_filter(Control::MouseFilter::Ignore);
  new MenuBackground(root);
  const std::vector<const CardData*> cards = db.all();
  size_t next = 0;
  auto face = [&](QRectF r, bool foil) {
    auto* v = new CardView(root);
    v->set_custom_minimum_size(QSizeF(10, 10));
    v->set_rect(r);
    const CardData* c = cards[next++ % cards.size()];
    if (foil) {
      // A foil needs an ULTRA-or-rarer card to shine.
      for (size_t i = next; i < cards.size(); ++i)
        if (cards[i]->rarity >= Rarity::ULTRA) {
          c = cards[i];
          next = i + 1;
          break;
        }
    }
    v->set_foil(foil);
    v->set_card(c);
  };
  for (int i = 0; i < 10; ++i) face(QRectF(250 + i * 78, 560, 110, 160), i % 3 == 0);  // hand
  for (int i = 0; i < 14; ++i)
    face(QRectF(250 + (i % 7) * 92, 190 + (i / 7) * 180, 84, 122), i % 5 == 0);  // field
  for (int i = 0; i < 5; ++i) face(QRectF(20, 20 + i * 100, 150, 218), i == 0);  // preview column
  face(QRectF(960, 120, 300, 436), true);                                        // zoom
  for (int i = 0; i < 10; ++i) {
    auto* b = new CardBack(root);
    b->set_rect(QRectF(250 + i * 70, 10, 84, 122));
    b->set_sleeve_id("live_galaxy");
  }
  return root;
}

void report(benchmark::State& state, const char* what, std::vector<double>& ms) {
  const FrameStats f(ms);
  if (!f.count()) return;
  fprintf(stderr, "%s: median %.3f ms, p95 %.3f ms over %zu runs\n", what, f.median(), f.p95(),
          f.count());
  state.counters["median_ms"] = f.median();
  state.counters["p95_ms"] = f.p95();
}

void run_board(benchmark::State& state, bool gl) {
  World w(gl);
  if (w.gl_missing(state)) return;
  w.show();
  w.stage->set_screen(board(*w.db), "board");
  for (int i = 0; i < 20; ++i) w.frame();
  std::vector<double> ms;
  for (auto _ : state) ManualTime::iteration(state, ms, [&] { w.frame(); });
  report(state, gl ? "board gl" : "board raster", ms);
}

void BM_BoardRaster(benchmark::State& state) {
  run_board(state, false);
}
void BM_BoardGl(benchmark::State& state) {
  run_board(state, true);
}

// One face drawn from scratch (no cached picture) at 150×218, a different card each time.
void BM_UncachedFace(benchmark::State& state) {
  World w(false);
  const std::vector<const CardData*> cards = w.db->all();
  CardView v;
  v.set_custom_minimum_size(QSizeF(10, 10));
  v.set_size(QSizeF(150, 218));
  QImage img(150, 218, QImage::Format_ARGB32_Premultiplied);
  size_t i = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] {
      v.set_card(cards[i++ % cards.size()]);
      img.fill(Qt::transparent);
      QPainter p(&img);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      Canvas c(p);
      v.draw(c);
      p.end();
    });
  }
  report(state, "uncached face 150x218", ms);
}

// One backdrop step at quality 2 (floaters moved) and its drawing at 1280×720.
void BM_BackdropStep(benchmark::State& state) {
  World w(false);
  auto* root = new Control();
  root->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  w.stage->set_screen(root, "bg");
  auto* bg = new MenuBackground(root);
  w.stage->loop().step(0);
  QImage img(Stage::WIDTH, Stage::HEIGHT, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] {
      bg->advance(1.0 / 40);
      QPainter p(&img);
      p.setRenderHints(QPainter::Antialiasing);
      Canvas c(p);
      bg->draw(c);
      p.end();
    });
  }
  report(state, "backdrop step q2", ms);
}

BENCHMARK(BM_BoardRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncachedFace)->Iterations(1110)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropStep)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
