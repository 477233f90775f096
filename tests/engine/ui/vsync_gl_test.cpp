/*
 * Toggles vsync on a visible stage and checks that the swap interval changes at once while both
 * plain and shader drawing survive. Each check paints first and then reads pixels back from the
 * viewport.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>

#include "engine/ui/color_rect.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_stage_test.h"

namespace {

// Share of the viewport's pixels that are the screen's blue.
double blue_share(Stage& stage) {
  // A failed grab counts as no blue, which fails the share checks.
  const QImage img = stage.grab_viewport();
  if (img.isNull()) return 0;
  int blue = 0, total = 0;
  // Every fourth pixel each way, one in sixteen, is enough for a share.
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4, ++total) {
      const QColor c = img.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 40) ++blue;
    }
  return total ? static_cast<double>(blue) / total : 0;
}

using VsyncGl = GlStageTest;

TEST_F(VsyncGl, SwitchingVsyncOnAShownWindowAppliesAtOnceAndKeepsDrawing) {
  (new ColorRect(Color(0, 0, 1), screen))->set_rect(QRectF(0, 0, 1280, 720));
  // A fragment program, whose GL objects must follow the window being made again.
  auto* shader = new ShaderRect("vec4 shade(vec2 uv) { return vec4(1.0, 0.0, 0.0, 1.0); }", screen);
  // Covers 100 to 200 both ways, so the pixel read at 150, 150 is its centre.
  shader->set_rect(QRectF(100, 100, 100, 100));
  paint();
  ASSERT_EQ(stage->swap_interval(), 1);
  EXPECT_GT(blue_share(*stage), 0.5);

  // Starts from on, so every pass is a real change; it ends on off, which the request after the
  // loop repeats.
  for (const bool on : {false, true, false}) {
    stage->set_vsync(on);
    paint();
    EXPECT_EQ(stage->vsync(), on);
    EXPECT_EQ(stage->swap_interval(), on ? 1 : 0) << "vsync " << on;
    EXPECT_TRUE(stage->isVisible());
    EXPECT_GT(blue_share(*stage), 0.5) << "vsync " << on;
    const QColor red = shown_at(stage->grab_viewport(), 150, 150);
    EXPECT_GT(red.red(), 240) << "vsync " << on;
    EXPECT_TRUE(shader->is_live()) << shader->error();
  }
  // Asking for what is in force remakes nothing.
  const WId before = stage->winId();
  stage->set_vsync(false);
  EXPECT_EQ(stage->winId(), before);
}

}  // namespace
