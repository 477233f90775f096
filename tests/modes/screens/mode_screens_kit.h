/*
 * Runs a complete game inside a test and drives it by hand. `SetUp` fixes the process-wide state
 * first (time zone, clock, touch mode, user root, cards), and `start_game` then builds the stage,
 * the game and the screen factories on top of it. Time moves only when `frames` steps the stage's
 * loop, which `open`, `key` and `grab` do for the test. Calling `start_game` again restarts the
 * game over the same user directory and card database.
 */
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
#include "core/access.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "modes/screens/daily_screen.h"
#include "modes/screens/missions_screen.h"
#include "modes/screens/story_screen.h"
#include "modes/screens/survival_screen.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "tests/engine/ui/ui_test_kit.h"

class ModeScreensTest : public ::testing::Test {
 protected:
  /// Thursday 1 January 2026, 12:00 UTC.
  static constexpr int64_t NOON_MS = 1767268800000;

  void SetUp() override {
    ui_test_app();
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::set_fake_fixed(NOON_MS);
    Mobile::force(touch);
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->load_all();
    CardDB::install(db);
    start_game();
  }
  void TearDown() override {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    Paths::set_user_root("");
    Clock::set_fake(nullptr);
    Story::reset();
    Survival::reset();
  }
  void start_game() {
    // The explicit reset matters: assigning the result of make_unique alone would construct the
    // new stage while the old one was still alive.
    stage.reset();
    Game::install(nullptr);
    stage = std::make_unique<Stage>(gl);
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    Access::set_state(text_scale, false);
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
    stage->register_screen(MissionsScreen::SCENE, [] { return new MissionsScreen(); });
    stage->register_screen(StoryScreen::SCENE, [] { return new StoryScreen(); });
    stage->register_screen(SurvivalScreen::SCENE, [] { return new SurvivalScreen(); });
    stage->register_screen(DailyScreen::SCENE, [] { return new DailyScreen(); });
    // Blank full-size controls stand in for the screens that the modes lead to, so a scene change
    // has a registered target and the test can check its name with `scene`.
    for (const char* name : {"duel", "deck_builder"})
      stage->register_screen(name, [] {
        auto* c = new Control();
        c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
        return c;
      });
    stage->register_screen(Game::MAIN_MENU, [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
  }
  template <typename T>
  T* open(const std::string& scene_name) {
    // Sixty frames are one second of virtual time for the scene change. The sounds played while
    // opening are dropped, so a later `sounds` call returns just what the test itself caused. The
    // result is null when the current screen is not a T.
    game->start(game->goto_scene(scene_name));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return dynamic_cast<T*>(stage->current_screen());
  }
  const std::string& scene() const { return stage->current_screen_name(); }
  void frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) stage->loop().step(dt);
  }
  void key(int k) {
    // Press and release are both fed before the single frame is stepped, so a key is never held
    // across frames.
    stage->feed(InputEvent::key_event(k, true));
    stage->feed(InputEvent::key_event(k, false));
    frames();
  }
  std::vector<std::string> sounds() {
    const auto& d = game->audio().sfx_played();
    // The list is copied before it is cleared, so each call returns the sounds played since the
    // previous one.
    std::vector<std::string> out(d.begin(), d.end());
    game->audio().clear_sfx_played();
    return out;
  }
  /// The profile file on disk, parsed.
  Record profile_on_disk() const {
    std::string text;
    // Files::read reports success with an empty string. A failed read and a text that does not
    // parse both come back as an empty object.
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
    EXPECT_EQ(stage->grab(Files::join(dir, name)), "");
  }

  bool gl = false;  // set before SetUp for the GL viewport
  // Read in `SetUp`, so it has to be set before that runs; `start_game` alone does not apply a
  // change.
  bool touch = false;
  // Read at each `start_game`, so a new value takes effect at the next restart.
  double text_scale = 1.0;
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
};
