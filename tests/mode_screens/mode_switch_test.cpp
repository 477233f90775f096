// The disabled-mode switch over the game's own screen registry: as shipped the mode screens
// lead to the main menu while the missions open; with the list emptied through the test
// setter the play list offers every mode in its order and each of the eight mode screens opens.
#include "app/screen_registry.h"
#include "core/achievements.h"
#include "menus/menu_items.h"
#include "mode_screens/boss_screen.h"
#include "mode_screens/draft_screen.h"
#include "mode_screens/expedition_screen.h"
#include "mode_screens/league_screen.h"
#include "mode_screens/tournament_screen.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

// Every mode screen the hub's play list leads to (the missions are never disabled).
const std::vector<std::string> BUILT = {
    StoryScreen::SCENE,  SurvivalScreen::SCENE,   TournamentScreen::SCENE,
    LeagueScreen::SCENE, BossScreen::SCENE,       ExpeditionScreen::SCENE,
    DraftScreen::SCENE,  DailyScreen::SCENE};

class ModeSwitchTest : public ModeScreensTest {
 protected:
  void SetUp() override {
    ModeScreensTest::SetUp();
    ScreenRegistry::register_screens(*stage);
  }
  void TearDown() override {
    Achievements::set_shipped_list(true);
    ModeScreensTest::TearDown();
  }
  std::string go(const std::string& scene_name) {
    game->start(game->goto_scene(scene_name));
    frames(60);
    return scene();
  }
};

TEST_F(ModeSwitchTest, ShippedListKeepsTheModesOffAndMissionsOn) {
  ASSERT_FALSE(Achievements::DISABLED_MODES().empty());
  for (const std::string& s : BUILT) {
    EXPECT_TRUE(Achievements::scene_locked(s)) << s;
    EXPECT_EQ(go(s), Game::MAIN_MENU) << s;
  }
  EXPECT_EQ(go(MissionsScreen::SCENE), MissionsScreen::SCENE);
  EXPECT_NE(dynamic_cast<MissionsScreen*>(stage->current_screen()), nullptr);
}

TEST_F(ModeSwitchTest, EmptiedListOffersEveryModeAndEachScreenOpens) {
  Achievements::set_shipped_list(false);
  std::vector<std::string> ids;
  for (const MenuItem& m : MenuItems::shown(true, Achievements::DISABLED_MODES(), false))
    ids.push_back(m.id);
  std::vector<std::string> want = MenuItems::PLAY_IDS();
  want.push_back("back");
  EXPECT_EQ(ids, want);
  for (const std::string& s : BUILT) {
    EXPECT_EQ(go(s), s);
    EXPECT_NE(dynamic_cast<ModeScreen*>(stage->current_screen()), nullptr) << s;
    EXPECT_EQ(go(Game::MAIN_MENU), Game::MAIN_MENU);
  }
  Achievements::set_shipped_list(true);
  EXPECT_EQ(go(StoryScreen::SCENE), Game::MAIN_MENU) << "the shipped list is back";
}

}  // namespace
