// The frame-rate counter over the mode screens: visible with the setting on and clear of
// every control of the missions, story, survival and daily screens (grabbed as fps_*.png).
#include "core/achievements.h"
#include "tests/core/game_kit/fps_clearance.h"
#include "tests/mode_screens/mode_screens_kit.h"

TEST_F(ModeScreensTest, TheFrameCounterCoversNothingOfTheModeScreens) {
  Achievements::set_shipped_list(false);
  for (const char* scene :
       {MissionsScreen::SCENE, StoryScreen::SCENE, SurvivalScreen::SCENE, DailyScreen::SCENE}) {
    SCOPED_TRACE(scene);
    Control* s = open<Control>(scene);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stage->current_screen_name(), scene);
    const Label* fps = FpsClearance::counter(*stage);
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->is_visible_in_tree());
    for (const std::string& hit : FpsClearance::overlaps(*stage, s)) ADD_FAILURE() << hit;
    grab(std::string("fps_") + scene + ".png");
  }
  Achievements::set_shipped_list(true);
}
