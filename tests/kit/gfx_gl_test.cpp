#include <gtest/gtest.h>

#include <QApplication>

#include "kit/gfx.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

// The options' vsync switch flips the key and calls Gfx::apply: on a shown GL window the
// new swap interval is in force at once, without a restart.
TEST(GfxGl, ApplyingTheVsyncKeyTakesEffectOnTheShownWindow) {
  GlTestApp::start("ui_kit_gl_test");
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(true);
  stage.show();
  stage.loop().step(1.0 / 60);
  GlTestApp::wait_gl(stage);
  ASSERT_EQ(stage.swap_interval(), 1);
  Record settings = {{"vsync", false}, {"fps_limit", 30}};
  Gfx::apply(settings);
  EXPECT_EQ(stage.swap_interval(), 0);
  EXPECT_EQ(stage.loop().fps_limit(), 30);
  settings["vsync"] = true;
  Gfx::apply(settings);
  EXPECT_EQ(stage.swap_interval(), 1);
}

}  // namespace
