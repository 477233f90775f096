#pragma once
// The mode screens' test world: the packaged cards and rival data, a real Game on a
// temporary user root, the fake clock at a chosen moment and TZ=UTC, a raster stage with the
// mode screens and a stand-in main menu, and helpers that open a screen, step frames on
// virtual time, press keys, read the sounds and grab pictures into <build>/gallery/modes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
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
  /// Thursday 1 January 2026, 12:00 UTC.
  static constexpr int64_t NOON_MS = 1767268800000;

  void SetUp() override {
    ui_test_app();
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::set_fake_fixed(NOON_MS);
    Mobile::force(touch);
    enter_user_root();
    use_packaged_cards(true);
    start_game();
  }
  void TearDown() override {
    leave();
    Clock::set_fake(nullptr);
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
  /// The profile file on disk, parsed.
  Record profile_on_disk() const {
    std::string text;
    if (!Files::read(Files::join(user.path().toStdString(), "profile.json"), text).empty())
      return Record::object();
    return parse_record(text).value_or(Record::object());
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
