/*
 * Sets a scene wipe halfway over a white stage and reads pixels back from the grabbed viewport.
 * The corner must be dark and the centre still white, which holds only once the shader behind the
 * wipe is live.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "kit/scene_wipe.h"
#include "engine/ui/control.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {
constexpr char PROGRAM[] = "game_gl_tests";

TEST(SceneWipeGl, TheProgramCoversOutsideTheDiamond) {
  GlTestApp::start(PROGRAM);
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(true);
  ASSERT_TRUE(stage.is_gl());
  stage.set_clear_color(Color(1, 1, 1, 1));
  stage.show();
  auto* screen = new Control();
  screen->set_anchors_preset(Control::Preset::FullRect);
  stage.set_screen(screen, "gl");
  auto* wipe = new SceneWipe();
  stage.layer(Stage::LAYER_OVERLAY)->add_child(wipe);
  wipe->set_progress(0.5);
  stage.loop().step(1.0 / 60);
  // The viewport paints when the display gets to it: on a busy machine that may take a while.
  auto* shader = static_cast<ShaderRect*>(wipe->child(0));
  QElapsedTimer waited;
  waited.start();
  // Five rounds of events run in any case; further ones, 10 ms apart, run only while the shader is
  // not live and 5 seconds have not passed.
  for (int i = 0; i < 5 || (!shader->is_live() && waited.elapsed() < 5000); ++i) {
    QApplication::processEvents();
    if (i >= 5) QThread::msleep(10);
  }
  const QImage img = stage.grab_viewport();
  ASSERT_FALSE(img.isNull());
  const double k = stage.fit_scale();
  const QPointF off = stage.fit_offset();
  // Takes stage coordinates: the fit scale and offset turn them into image pixels.
  auto at = [&](double x, double y) {
    return img.pixelColor(static_cast<int>(off.x() + x * k), static_cast<int>(off.y() + y * k));
  };
  EXPECT_TRUE(shader->is_live()) << shader->error();
  EXPECT_LT(at(5, 5).red(), 20);
  EXPECT_GT(at(640, 360).red(), 200);
}
}  // namespace
