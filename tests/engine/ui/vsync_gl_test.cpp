#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>

#include "engine/ui/color_rect.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

// The colour the viewport shows at a stage point.
QColor shown_at(Stage& stage, const QImage& img, double x, double y) {
  const double k = stage.fit_scale();
  const QPointF off = stage.fit_offset();
  return img.pixelColor(static_cast<int>(off.x() + x * k), static_cast<int>(off.y() + y * k));
}

// Share of the viewport's pixels that are the screen's blue.
double blue_share(Stage& stage) {
  const QImage img = stage.grab_viewport();
  if (img.isNull()) return 0;
  int blue = 0, total = 0;
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4, ++total) {
      const QColor c = img.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 40) ++blue;
    }
  return total ? static_cast<double>(blue) / total : 0;
}

TEST(VsyncGl, SwitchingVsyncOnAShownWindowAppliesAtOnceAndKeepsDrawing) {
  GlTestApp::start("orvande_gl_test");
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(true);
  ASSERT_TRUE(stage.is_gl());
  stage.show();
  auto* screen = new Control();
  screen->set_anchors_preset(Control::Preset::FullRect);
  stage.set_screen(screen, "vsync");
  (new ColorRect(Color(0, 0, 1), screen))->set_rect(QRectF(0, 0, 1280, 720));
  // A fragment program, whose GL objects must follow the window being made again.
  auto* shader = new ShaderRect("vec4 shade(vec2 uv) { return vec4(1.0, 0.0, 0.0, 1.0); }", screen);
  shader->set_rect(QRectF(100, 100, 100, 100));
  stage.loop().step(1.0 / 60);
  GlTestApp::wait_gl(stage);
  ASSERT_EQ(stage.swap_interval(), 1);
  EXPECT_GT(blue_share(stage), 0.5);

  for (const bool on : {false, true, false}) {
    stage.set_vsync(on);
    stage.loop().step(1.0 / 60);
    GlTestApp::wait_gl(stage);
    EXPECT_EQ(stage.vsync(), on);
    EXPECT_EQ(stage.swap_interval(), on ? 1 : 0) << "vsync " << on;
    EXPECT_TRUE(stage.isVisible());
    EXPECT_GT(blue_share(stage), 0.5) << "vsync " << on;
    const QColor red = shown_at(stage, stage.grab_viewport(), 150, 150);
    EXPECT_GT(red.red(), 240) << "vsync " << on;
    EXPECT_TRUE(shader->is_live()) << shader->error();
  }
  // Asking for what is in force remakes nothing.
  const WId before = stage.winId();
  stage.set_vsync(false);
  EXPECT_EQ(stage.winId(), before);
}

}  // namespace
