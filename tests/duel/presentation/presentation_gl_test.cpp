// The presentation on the GL viewport (xvfb-run): the low-LP vignette's fragment program
// draws the same ramp as the raster picture, checked pixel by pixel, and galleries of the
// vignette, a chain and a tier-2 entrance as the GL stage shows them.
#include <gtest/gtest.h>

#include "duel/presentation/duel_chain.h"
#include "duel/presentation/low_vignette.h"
#include "engine/ui/shader_rect.h"
#include "tests/duel/presentation/pres_test_kit.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {


// Runs presentation steps on a GL stage and takes each frame as an image with shot(). The vignette
// is measured against the ramp function that the raster picture also follows, on a grid of sample
// points. The other tests mostly save pictures for viewing, and start an effect without awaiting
// it where the picture must catch it halfway.
class PresentationGlTest : public GlWorld<PresTest> {
 protected:
  // Unlike grab(), it writes an image already taken and runs no text audit. Both use the same
  // folder, so the names start with "gl_" to keep the raster pictures from being overwritten.
  std::string save(const QImage& img, const std::string& name) {
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_presentation";
    Files::make_dirs(dir);
    const std::string path = dir + "/" + name + ".png";
    img.save(QString::fromStdString(path));
    return path;
  }
};

TEST_F(PresentationGlTest, VignetteProgramDrawsTheRasterRamp) {
  auto* v = new LowVignette(scr);
  v->set_rect(QRectF(0, 0, 1280, 720));
  v->set_z(70);
  // At full strength the drawn alpha is the squared ramp itself, with no further factor in the
  // sums below.
  v->set_strength(1.0);
  const QImage img = shot().convertToFormat(QImage::Format_RGB32);
  // Stops here with the shader's own message, since pixel differences would say little if the
  // program had not built.
  ASSERT_TRUE(v->shader()->is_live()) << v->shader()->error();
  save(img, "gl_vignette_full");
  const QColor bg = QColor::fromRgb(0x15122a);
  const Color red = Color(0.85f, 0.05f, 0.05f);
  const QSize size = img.size();
  int worst = 0;
  // A sparse grid: at 1280 × 720 it has 20 rows of 32 points, less those skipped below.
  for (int y = 4; y < size.height(); y += 37) {
    for (int x = 4; x < size.width(); x += 41) {
      if (x > 990 && (y < 110 || y > 590)) continue;  // the LP labels and bars
      if (x > 890 && y < 32) continue;                  // the frame-rate counter
      // The half pixel gives the pixel's centre, the point at which a fragment is shaded.
      const double r = LowVignette::ramp((x + 0.5) / size.width(), (y + 0.5) / size.height());
      const double a = r * r;
      const QColor got = img.pixelColor(x, y);
      // Ordinary blending over the background. With a = 0.31, as at the middle of the left edge,
      // red is 21 × 0.69 + 216.75 × 0.31, about 82.
      const int er = qRound(bg.red() * (1 - a) + red.r * 255 * a);
      const int eg = qRound(bg.green() * (1 - a) + red.g * 255 * a);
      const int eb = qRound(bg.blue() * (1 - a) + red.b * 255 * a);
      worst = std::max(
          {worst, std::abs(got.red() - er), std::abs(got.green() - eg), std::abs(got.blue() - eb)});
    }
  }
  // Three levels out of 255 leave room for rounding in the 8-bit result.
  EXPECT_LE(worst, 3);
  EXPECT_EQ(img.pixelColor(640, 360), bg);  // the middle stays clear
}

TEST_F(PresentationGlTest, GalleryOnTheGlStage) {
  ds.lp_shown[0] = 1500;
  DuelVisuals::update_lp_display(ds, 1500, 0);
  FxEvent lp = ev("lp");
  lp.player = 0;
  lp.delta = -1100;
  lp.lp = 400;
  event(lp);
  frames(6);
  save(shot(), "gl_low_lp_band_500");
  // Otherwise the red edges would lie over the chain pictures that follow.
  DuelVisuals::low_vignette(ds, 3000, true);  // gone above 2000
  const CardRef a = bb.spell(0, SPELL, true), b = bb.spell(1, TRAP, true);
  node(a, {420, 470});
  node(b, {560, 40});
  for (auto [card, player, i] : {std::tuple{a, 0, 1}, std::tuple{b, 1, 2}}) {
    FxEvent e = ev("chain_add");
    e.link.card = card;
    e.link.player = player;
    e.index = i;
    event(e);
  }
  save(shot(), "gl_chain");
  // Closes the chain, so its list and arrows are not in the entrance picture.
  event(ev("chain_end"));
  FxEvent s = ev("summon");
  s.card = bb.monster(0, M2600);
  node(s.card, {700, 294});
  bool done = false;
  scr->start(watch(DuelVisuals::fx(ds, d, s), &done));
  // 27 frames are 0.45 s, the same moment as in the raster gallery.
  frames(27);
  save(shot(), "gl_tier2_slam");
}

TEST_F(PresentationGlTest, CardNodesAndCoinsOnTheGlStage) {
  anim(true, true);
  const char* ids[] = {M1500, M1800, LV5, LV7, M2600};
  for (int h = 0; h <= 4; ++h) {
    const CardRef c = bb.monster(0, ids[h], true, h == 3);
    DuelCardNode* n = node(c, {60 + 150.0 * h, 240});
    n->set_highlight(h);
    if (h == 3) n->set_rot(M_PI / 2);
    n->set_stat(h == 3 ? "DEF 1000" : "ATK 1500", Color::white());
  }
  // The pixel checked is (397, 238). Card 2 starts at x = 60 + 300 = 360, half its 74 px width is
  // 37, and 2 px above its top edge at 240 lies on the outline outside the card.
  const QImage img = shot();
  save(img, "gl_card_nodes_highlights");
  // The outline of the picked card (highlight 2) in its exact colour on the GL viewport too.
  EXPECT_EQ(img.pixel(360 + 37, 240 - 2) & 0xffffff, 0x7fd69aU);
  FxEvent e = ev("coin");
  e.title = "Moneda del destino";
  e.results = {true, false};
  // The first toss runs to its end with reduced motion; the same event is then started again with
  // motion on.
  event(e);
  anim(true, false);
  bool done = false;
  scr->start(watch(DuelVisuals::fx(ds, d, e), &done));
  // 100 frames are 1.67 s of the 2.39 s that two coins take, so they are still on show.
  frames(100);
  save(shot(), "gl_coins");
}

}  // namespace
