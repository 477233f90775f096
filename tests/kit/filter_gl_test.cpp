/*
 * Compares the colour filter, drawn as the post-process of a shown GL stage, with its CPU
 * counterpart in modes 0 to 3. Each mode gets a fresh stage covered by three swatches, and one
 * grabbed picture is sampled at the centre of each.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "kit/color_filter.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

constexpr char PROGRAM[] = "ui_kit_gl_test";

TEST(ColorFilterGl, GlPassMatchesTheCpuFilter) {
  GlTestApp::start(PROGRAM);
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  const Color swatches[3] = {Color(0.8f, 0.3f, 0.2f), Color(0.2f, 0.7f, 0.3f), Color(0.3f, 0.3f, 0.9f)};
  for (int mode = 0; mode <= 3; ++mode) {
    Stage stage(true);
    stage.show();
    auto* screen = new Control();
    stage.set_screen(screen, "filter");
    for (int i = 0; i < 3; ++i) {
      auto* r = new ColorRect(swatches[i], screen);
      r->set_rect(QRectF(i * 400, 0, 400, 720));
    }
    ColorFilter f;
    f.set_mode(mode);
    // Mode 0 at contrast 1.0 would leave the colours alone, so it carries the contrast check;
    // modes 1 to 3 are tested without added contrast.
    f.set_contrast(mode == 0 ? 1.3 : 1.0);
    stage.set_post_process(&f);
    stage.loop().step(1.0 / 60);
    GlTestApp::wait_gl(stage);
    const QImage img = stage.grab_viewport();
    const double k = stage.fit_scale();
    const QPointF off = stage.fit_offset();
    for (int i = 0; i < 3; ++i) {
      // Turns design coordinates into picture pixels: the centre of swatch 1 is (600, 360), so
      // scale 2 and offset (0, 0) would sample (1200, 720).
      const QColor got = img.pixelColor(static_cast<int>(off.x() + (i * 400 + 200) * k), static_cast<int>(off.y() + 360 * k));
      const Color want = ColorFilter::filter(swatches[i], mode, f.contrast());
      EXPECT_NEAR(got.redF(), want.r, 0.02) << "mode " << mode << " swatch " << i;
      EXPECT_NEAR(got.greenF(), want.g, 0.02) << "mode " << mode << " swatch " << i;
      EXPECT_NEAR(got.blueF(), want.b, 0.02) << "mode " << mode << " swatch " << i;
    }
  }
}

}  // namespace
