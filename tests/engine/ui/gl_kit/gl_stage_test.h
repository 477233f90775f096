#pragma once
// The fixture of the GL tests below the game: the display's application (the GL tests run
// under xvfb-run), the test skipped without a display, a GL stage shown with an empty
// full-screen control as its screen, a frame stepped and painted, and the colour the
// viewport shows at a stage point. Screen tests over the game use GlWorld instead.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

class GlStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTestApp::start("orvande_gl_test");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    stage = std::make_unique<Stage>(true);
    ASSERT_TRUE(stage->is_gl());
    stage->show();
    screen = new Control();
    screen->set_anchors_preset(Control::Preset::FullRect);
    stage->set_screen(screen, "gl");
  }
  /// Steps one frame and waits for its GL paint.
  void paint() {
    stage->loop().step(1.0 / 60);
    GlTestApp::wait_gl(*stage);
  }
  /// The colour `img` (a grab of the viewport) shows at a stage point.
  QColor shown_at(const QImage& img, double x, double y) const {
    const double k = stage->fit_scale();
    const QPointF off = stage->fit_offset();
    return img.pixelColor(static_cast<int>(off.x() + x * k), static_cast<int>(off.y() + y * k));
  }

  std::unique_ptr<Stage> stage;
  Control* screen = nullptr;
};
