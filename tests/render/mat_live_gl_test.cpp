// The live mat on the GL viewport (xvfb-run, Mesa): which mats show the layer, one material per
// shown id, the size pushed after a resize, the neon grid's 48 px spacing on the opponent's
// 292 px and the player's 428 px areas, and every mode at a fixed time (out-of-range modes as
// the grid). The pictures go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "kit/kit_context.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "catalog/cosmetics.h"
#include "render/live_shaders.h"
#include "render/mat_art.h"
#include "render/mat_live.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/render/render_test_kit.h"

namespace {

constexpr char PROGRAM[] = "orvande_render_gl_test";
constexpr float TIME = 2.3f, PHASE = 0.4f;

class MatLiveGl : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start(PROGRAM);
    // A skip leaves stage and root null and the test body unrun, but TearDown still runs and has
    // to cope with that.
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    KitContext::install(&settings);
    settings.values["fx_shine"] = true;
    stage = std::make_unique<Stage>(true);
    ASSERT_TRUE(stage->is_gl());
    stage->resize(1280, 720);
    stage->show();
    root = new Control();
    root->set_anchors_preset(Control::Preset::FullRect);
    stage->set_screen(root, "gl");
    // Black adds nothing to the channel sums that lum() returns, so any brightness measured later
    // comes from a mat.
    auto* bg = new ColorRect(Color::black(), root);
    bg->set_rect(QRectF(0, 0, 1280, 720));
  }
  void TearDown() override {
    // The stage and its controls go first, while the settings they may read are still installed.
    stage.reset();
    KitContext::install(nullptr);
  }
  // Automatic time is switched off so that the steps in shot() don't move the clock; equal time
  // and phase make separate layers comparable pixel by pixel.
  static void fix_clock(ShaderRect* r) {
    r->set_auto_time(false);
    r->set_uniform("u_time", TIME);
    r->set_uniform("u_phase", PHASE);
  }
  MatLive* layer(const std::string& id, const QRectF& r) {
    auto* m = new MatLive(root);
    m->set_rect(r);
    // Taking a new mat brings a material with its own phase, so the clock is fixed only after this
    // call.
    m->set_mat(id);
    fix_clock(m);
    return m;
  }
  // The grab follows a second step, so it holds a frame drawn after wait_gl has returned. The
  // picture stays in img, which lum() reads, so a test has to call this before it measures
  // anything.
  QImage shot() {
    stage->loop().step(1.0 / 60);
    GlTestApp::wait_gl(*stage);
    stage->loop().step(1.0 / 60);
    img = stage->grab_viewport();
    return img;
  }
  // Maps a stage point to a viewport pixel through the fit scale and offset, then returns the
  // plain sum of the three channels, 0 to 765.
  int lum(QPointF stage_pt) const {
    const double k = stage->fit_scale();
    const QPointF off = stage->fit_offset();
    const QColor c = img.pixelColor(static_cast<int>(off.x() + stage_pt.x() * k),
                                    static_cast<int>(off.y() + stage_pt.y() * k));
    return c.red() + c.green() + c.blue();
  }
  // x positions (stage units from x0) of the brightest columns along the row y: the grid's
  // vertical lines.
  std::vector<int> lines_along(double x0, double y, int width) const {
    std::vector<int> v;
    // The half unit samples the middle of each column rather than its edge.
    for (int x = 0; x < width; ++x) v.push_back(lum(QPointF(x0 + x + 0.5, y)));
    // Runs of lit columns, each counted once at its centre.
    std::vector<int> peaks;
    for (int x = 0; x < width;) {
      // A sum of 25 or less counts as dark. A lit run over columns 10 to 13 is stored as 11, the
      // halved sum rounded down, and the scan goes on at 14; a run that touches the right end is
      // closed there.
      if (v[x] <= 25) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < width && v[end + 1] > 25) ++end;
      peaks.push_back((x + end) / 2);
      x = end + 1;
    }
    return peaks;
  }

  TestSettings settings;
  std::unique_ptr<Stage> stage;
  Control* root = nullptr;
  QImage img;
};

TEST_F(MatLiveGl, SetMatShowsOnlyLiveMatsAndKeepsOneMaterialPerId) {
  auto* m = new MatLive(root);
  m->set_rect(QRectF(0, 0, 744, 428));
  EXPECT_FALSE(m->is_visible()) << "starts hidden";
  struct Case {
    const char* id;
    bool shine, visible;
  } cases[] = {{"live_nebula", true, true}, {"desert", true, false},   {"nonexistent", true, false},
               {"live_grid", false, false}, {"live_grid", true, true}, {"classic", true, false}};
  // One layer goes through all the cases in order, so each starts from the state the last one
  // left: desert must hide the running nebula, and live_grid must appear on its second turn, when
  // only the shine setting has changed.
  for (const Case& c : cases) {
    settings.values["fx_shine"] = c.shine;
    m->set_mat(c.id);
    EXPECT_EQ(m->is_visible(), c.visible) << c.id;
    EXPECT_EQ(m->shown_id(), c.visible ? c.id : "") << c.id;
    EXPECT_EQ(m->live_running(), c.visible) << c.id;
  }
  settings.values["fx_shine"] = true;
  m->set_mat("live_sea");
  const float phase = m->material().phase;
  EXPECT_EQ(m->material().mode, 2);
  m->set_mat("live_sea");
  EXPECT_EQ(m->material().phase, phase) << "the same mat keeps its material";
  // Another mat in between makes the layer drop the first material; it holds one at a time and
  // keeps no cache by id.
  m->set_mat("live_rain");
  EXPECT_EQ(m->material().mode, 4);
  m->set_mat("live_sea");
  EXPECT_NE(m->material().phase, phase) << "back to the first: a new material";
  // live_running() was already true in the loop without a frame, whereas is_live() is asked only
  // after the program has had a chance to draw.
  shot();
  EXPECT_TRUE(m->is_live()) << m->error();
}

TEST_F(MatLiveGl, TheSizeIsPushedOnResize) {
  MatLive* m = layer("live_grid", QRectF(0, 0, 400, 200));
  EXPECT_EQ(m->sz(), QSizeF(400, 200));
  m->set_rect(QRectF(0, 0, 744, 428));
  EXPECT_EQ(m->sz(), QSizeF(744, 428));
  // Changing the size alone must push it too, not just a whole new rectangle.
  m->set_size(QSizeF(744, 292));
  EXPECT_EQ(m->sz(), QSizeF(744, 292));
}

TEST_F(MatLiveGl, TheGridKeepsItsSpacingInPixelsOnBothAreas) {
  // The two areas share their left edge and width and differ only in height, so a spacing that
  // scaled with the height would show up as different columns.
  layer("live_grid", QRectF(268, 0, 744, 292));
  layer("live_grid", QRectF(268, 292, 744, 428));
  shot();
  img.save(QString::fromStdString(gallery_path("render_mats_live_grid.png")));
  // Half a cell below a horizontal line, the vertical lines alone are bright.
  const auto top = lines_along(268, 24, 744), bottom = lines_along(268, 292 + 24, 744);
  // 744 px hold 15 whole cells of 48, so a minimum of 12 leaves room for a few lines too faint to
  // count.
  ASSERT_GE(top.size(), 12u);
  ASSERT_EQ(top.size(), bottom.size());
  for (size_t i = 0; i < top.size(); ++i) {
    EXPECT_NEAR(top[i], bottom[i], 1) << i;
    if (i) {
      // Each centre is rounded to a whole column, so gaps of 47 to 49 pass.
      EXPECT_NEAR(top[i] - top[i - 1], 48, 1.5) << i;
    }
  }
}

TEST_F(MatLiveGl, EveryModeAtAFixedTime) {
  const int modes[] = {0, 1, 2, 3, 4, 5, 9, -1};
  std::vector<ShaderRect*> rects;
  for (int i = 0; i < 8; ++i) {
    auto* r = LiveShaders::make_overlay(LiveShaders::live_mat_material(modes[i]), root);
    r->set_rect(QRectF((i % 4) * 320, (i / 4) * 360, 312, 352));
    // A plain overlay isn't a MatLive, which passes its own size on, so the test sets the size
    // uniforms by hand to match the rectangle.
    r->set_uniform("u_sz_w", 312.0f);
    r->set_uniform("u_sz_h", 352.0f);
    fix_clock(r);
    rects.push_back(r);
  }
  shot();
  img.save(QString::fromStdString(gallery_path("render_mats_live.png")));
  auto cell_sum = [&](int i) {
    long sum = 0;
    for (int y = 4; y < 348; ++y)
      for (int x = 4; x < 308; ++x) sum += lum(QPointF((i % 4) * 320 + x, (i / 4) * 360 + y));
    return sum;
  };
  // Returns the largest brightness gap between matching points of two cells, sampled at every
  // third pixel and clear of the cell edges.
  auto cell_diff = [&](int a, int b) {
    int worst = 0;
    for (int y = 4; y < 348; y += 3)
      for (int x = 4; x < 308; x += 3)
        worst = std::max(worst, std::abs(lum(QPointF((a % 4) * 320 + x, (a / 4) * 360 + y)) -
                                         lum(QPointF((b % 4) * 320 + x, (b / 4) * 360 + y))));
    return worst;
  };
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(rects[i]->is_live()) << modes[i] << rects[i]->error();
    EXPECT_GT(cell_sum(i), 2000) << "mode " << modes[i] << " paints something";
  }
  EXPECT_LE(cell_diff(6, 5), 3) << "mode 9 is the grid";
  EXPECT_LE(cell_diff(7, 5), 3) << "mode -1 is the grid";
  // Guards the two checks above, which would also pass if every mode drew the same picture.
  EXPECT_GT(cell_diff(0, 5), 30);
}

}  // namespace
