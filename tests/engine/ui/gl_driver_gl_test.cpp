/*
 * Asks GlDriver for the driver's name on a real display, then draws a blue rectangle on a GL stage
 * made afterwards and reads it back, so a probe that upsets later GL drawing shows up as a wrong
 * colour. Without a display the test is skipped.
 */
#include <gtest/gtest.h>

#include <QOpenGLContext>

#include "engine/ui/color_rect.h"
#include "engine/ui/gl_driver.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

TEST(GlDriverGl, TheProbeNamesTheDriverAndLeavesAGlStageDrawing) {
  GlTestApp::start("orvande_gl_test");
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  const std::string name = GlDriver::renderer();
  EXPECT_FALSE(name.empty());
  EXPECT_LE(name.size(), GlDriver::MAX_NAME);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "the probe's context stays current";
  EXPECT_EQ(GlDriver::renderer(), name);

  Stage stage(true);
  ASSERT_TRUE(stage.is_gl());
  stage.show();
  auto* screen = new Control();
  screen->set_anchors_preset(Control::Preset::FullRect);
  stage.set_screen(screen, "probe");
  (new ColorRect(Color(0, 0, 1), screen))->set_rect(QRectF(0, 0, 1280, 720));
  stage.loop().step(1.0 / 60);
  GlTestApp::wait_gl(stage);
  const QImage img = stage.grab_viewport();
  ASSERT_FALSE(img.isNull());
  // The rectangle covers the whole 1280 by 720 screen, so the centre pixel falls inside it.
  const QColor mid = img.pixelColor(img.width() / 2, img.height() / 2);
  EXPECT_GT(mid.blue(), 240);
  EXPECT_LT(mid.red(), 16);
}

}  // namespace
