// Two mode screens on the GL viewport (xvfb-run): the missions and the story's dialogue,
// grabbed for a person to look at beside the raster gallery.
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

class ModeScreensGlTest : public ModeScreensTest {
 protected:
  void SetUp() override {
    GlTestApp::start("mode_screens_gl_test");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    gl = true;
    Achievements::set_shipped_list(false);
    ModeScreensTest::SetUp();
    ASSERT_TRUE(stage->is_gl());
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    stage->show();
  }
  void TearDown() override {
    ModeScreensTest::TearDown();
    Achievements::set_shipped_list(true);
  }
  void shot(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(3);
    GlTestApp::wait_gl(*stage);
    const QImage img = stage->grab_viewport();
    ASSERT_FALSE(img.isNull());
    const std::string dir = Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/modes");
    Files::make_dirs(dir);
    EXPECT_TRUE(img.save(QString::fromStdString(Files::join(dir, name))));
  }
};

TEST_F(ModeScreensGlTest, MissionsAndStoryDialogue) {
  ASSERT_NE(open<MissionsScreen>(MissionsScreen::SCENE), nullptr);
  shot("gl_missions.png");
  auto* s = open<StoryScreen>(StoryScreen::SCENE);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->dialogue(), nullptr) << "the prologue plays";
  frames(120);
  shot("gl_story_dialogue.png");
}

}  // namespace
