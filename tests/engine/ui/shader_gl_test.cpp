/*
 * Draws shader rectangles and a post-process through the GL viewport and checks single pixels of
 * the grabbed picture, then checks that a raster stage does not run shaders. The GL tests add
 * controls to the fixture's screen, paint, and only then grab, while the raster test builds its
 * own stage.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/ui/color_rect.h"
#include "engine/ui/post_process.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_stage_test.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

constexpr char PROGRAM[] = "orvande_gl_test";

using ShaderGl = GlStageTest;

TEST_F(ShaderGl, ShaderRectDrawsItsProgramOnTheGlViewport) {
  auto* under = new ColorRect(Color(0, 0, 1), screen);
  under->set_rect(QRectF(0, 0, 1280, 720));
  auto* shader = new ShaderRect(
      "uniform vec4 u_tint;\n"
      "vec4 shade(vec2 uv) { return uv.x < 0.5 ? vec4(1.0, 0.0, 0.0, 1.0) : u_tint; }\n",
      screen);
  // The tint is half transparent, so over the blue below it green and blue both end near 0.5 * 255
  // = 128.
  shader->set_uniform("u_tint", Color(0, 1, 0, 0.5f));
  shader->set_rect(QRectF(100, 100, 200, 100));
  // The undeclared name keeps this program from compiling. It shares the screen with the working
  // one to show that a failure stays with its own control.
  auto* broken = new ShaderRect("vec4 shade(vec2 uv) { return nonsense; }", screen);
  broken->set_rect(QRectF(500, 500, 10, 10));
  paint();
  const QImage img = stage->grab_viewport();
  ASSERT_FALSE(img.isNull());
  auto at = [&](double x, double y) { return shown_at(img, x, y); };
  EXPECT_TRUE(shader->is_live()) << shader->error();
  const QColor left = at(150, 150), right = at(250, 150), outside = at(50, 50);
  EXPECT_GT(left.red(), 240);
  EXPECT_LT(left.blue(), 15);
  // Half-transparent green over blue.
  EXPECT_NEAR(right.green(), 128, 6);
  EXPECT_NEAR(right.blue(), 128, 6);
  EXPECT_GT(outside.blue(), 240);
  EXPECT_FALSE(broken->is_live());
  EXPECT_FALSE(broken->error().empty());
}

class Invert : public PostProcess {
 public:
  bool active() const override { return true; }
  void apply(QImage& img) const override { img.invertPixels(); }
  // The 1 of the inversion comes in through uniforms(). If it did not arrive, u_k would be 0 and
  // the picture black, so the test covers the uniforms too.
  std::string glsl() const override { return "uniform float u_k;\nvec3 post(vec3 c) { return u_k - c; }"; }
  std::map<std::string, float> uniforms() const override { return {{"u_k", 1.0f}}; }
};

TEST_F(ShaderGl, PostProcessRunsOverTheFinishedGlPicture) {
  auto* red = new ColorRect(Color(1, 0, 0), screen);
  // Covers the left half only, so x = 1000 shows the bare background.
  red->set_rect(QRectF(0, 0, 640, 720));
  Invert inv;
  stage->set_post_process(&inv);
  paint();
  const QImage img = stage->grab_viewport();
  const QColor left = shown_at(img, 100, 100);
  const QColor right = shown_at(img, 1000, 100);
  EXPECT_LT(left.red(), 15);
  EXPECT_GT(left.green(), 240);
  EXPECT_GT(right.red(), 240);  // the black clear colour turned white
}

TEST(ShaderRaster, RasterStageLeavesTheStillDrawing) {
  GlTestApp::start(PROGRAM);
  Stage stage(false);
  auto* screen = new Control();
  stage.set_screen(screen, "raster");
  auto* shader = new ShaderRect("vec4 shade(vec2 uv) { return vec4(1.0); }", screen);
  shader->set_rect(QRectF(0, 0, 50, 50));
  const QImage img = stage.grab_image();
  EXPECT_FALSE(shader->is_live());
  EXPECT_FALSE(shader->can_run());
  // The program would have painted white here, so black shows it did not run.
  EXPECT_EQ(img.pixelColor(10, 10), QColor(0, 0, 0));
}

}  // namespace
