// The frame-rate counter on the hub: visible with the setting on and clear of every control
// of the main list and of the play list (grabbed as hub_fps.png).
#include <gtest/gtest.h>

#include "tests/core/game_kit/fps_clearance.h"
#include "tests/menus/hub_test_kit.h"

TEST_F(HubTest, TheFrameCounterCoversNothingOfTheHub) {
  go(Game::MAIN_MENU);
  auto* m = screen<MainMenu>();
  ASSERT_NE(m, nullptr);
  seconds(1);
  const Label* fps = FpsClearance::counter(*stage);
  ASSERT_NE(fps, nullptr);
  ASSERT_TRUE(fps->is_visible_in_tree());
  for (const std::string& hit : FpsClearance::overlaps(*stage, m)) ADD_FAILURE() << "root: " << hit;
  key(Qt::Key_Return);
  seconds(1);
  for (const std::string& hit : FpsClearance::overlaps(*stage, m)) ADD_FAILURE() << "play: " << hit;
  grab("hub_fps");
}
