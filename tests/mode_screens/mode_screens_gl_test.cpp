// Two mode screens on the GL viewport (xvfb-run): the missions and the story's dialogue,
// grabbed for a person to look at beside the raster gallery.
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

class ModeScreensGlTest : public GlWorld<ModeScreensTest> {
 protected:
  void SetUp() override {
    Achievements::set_shipped_list(false);
    GlWorld::SetUp();
  }
  void TearDown() override {
    ModeScreensTest::TearDown();
    Achievements::set_shipped_list(true);
  }
  void shot(const std::string& name) {
    const std::string dir = Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/modes");
    Files::make_dirs(dir);
    save_settled(Files::join(dir, name));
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
