#pragma once
// The mode screens' test world: the packaged cards and rival data, a real Game on a
// temporary user root, the fake clock at a chosen moment and TZ=UTC, a raster stage with the
// mode screens and a stand-in main menu, and helpers that open a screen, step frames on
// virtual time, press keys, read the sounds and grab pictures into <build>/gallery/modes;
// `OneModeTest` is the fixture of one mode screen's tests.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/achievements.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "mode_screens/daily_screen.h"
#include "mode_screens/missions_screen.h"
#include "mode_screens/story_screen.h"
#include "mode_screens/survival_screen.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

class ModeScreensTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    fix_clock(NOON_MS);
    Mobile::force(touch);
    enter_user_root();
    use_packaged_cards(true);
    start_game();
  }
  void TearDown() override {
    leave();
    Story::reset();
    Survival::reset();
  }
  void start_game() {
    stage.reset();
    Game::install(nullptr);
    start_stage_and_game(text_scale);
    stage->register_screen(MissionsScreen::SCENE, [] { return new MissionsScreen(); });
    stage->register_screen(StoryScreen::SCENE, [] { return new StoryScreen(); });
    stage->register_screen(SurvivalScreen::SCENE, [] { return new SurvivalScreen(); });
    stage->register_screen(DailyScreen::SCENE, [] { return new DailyScreen(); });
    for (const char* name : {"duel", "deck_builder"}) stand_in(name);
    stand_in(Game::MAIN_MENU);
  }
  template <typename T>
  T* open(const std::string& scene_name) {
    game->start(game->goto_scene(scene_name));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return dynamic_cast<T*>(stage->current_screen());
  }
  void grab(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(2);
    const std::string dir = Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/modes");
    Files::make_dirs(dir);
    EXPECT_EQ(TextFitAudit::grab(*stage, Files::join(dir, name)), "");
  }

  double text_scale = 1.0;
};

// One mode screen's fixture: the shipped achievement list off (so no unlock notice covers the
// screen), the screen registered (`add_screen` again after `start_game`) and opened.
template <class S>
class OneModeTest : public ModeScreensTest {
 protected:
  void SetUp() override {
    Achievements::set_shipped_list(false);
    ModeScreensTest::SetUp();
    add_screen();
  }
  void TearDown() override {
    ModeScreensTest::TearDown();
    Achievements::set_shipped_list(true);
  }
  void add_screen() {
    stage->register_screen(S::SCENE, [] { return new S(); });
  }
  S* open_screen() { return open<S>(S::SCENE); }
};
