#pragma once
// The customisation screen's test world: the packaged cards, a real Game on a temporary user
// root with the touch service, a raster stage, the screen registered as "customize" next to
// stand-ins for the main menu and the shop, and helpers that open it, press keys and click.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/access.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "render/customize/customize_screen.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/render/render_test_kit.h"

class CustomizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    stage = std::make_unique<Stage>(false);
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    Access::set_state(1.0, false);
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
    game->settings.values["fx_shine"] = true;
    game->duel_points = 1000;
    stage->register_screen(CustomizeScreen::SCENE, [] { return new CustomizeScreen(); });
    for (const char* name : {Game::MAIN_MENU, CustomizeScreen::SHOP}) {
      stage->register_screen(name, [] {
        auto* c = new Control();
        c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
        return c;
      });
    }
  }
  void TearDown() override {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    Paths::set_user_root("");
  }

  /// Opens the screen through the scene change and lets it settle.
  CustomizeScreen* open() {
    game->start(game->goto_scene(CustomizeScreen::SCENE));
    frames(60);
    Control::flush_layout();
    frames(2);
    return screen();
  }
  CustomizeScreen* screen() const {
    return dynamic_cast<CustomizeScreen*>(stage->current_screen());
  }
  const std::string& scene() const { return stage->current_screen_name(); }
  void frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) stage->loop().step(dt);
  }
  void key(int k) {
    stage->feed(InputEvent::key_event(k, true));
    stage->feed(InputEvent::key_event(k, false));
    frames();
  }
  void click(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, button, true));
    stage->feed(InputEvent::mouse_button(p, button, false));
    frames();
  }
  static QPointF centre(const Control* c) { return c->stage_rect().center(); }
  /// The sounds asked for since the last call.
  std::vector<std::string> sounds() {
    const auto& d = game->audio().sfx_played();
    std::vector<std::string> out(d.begin(), d.end());
    game->audio().clear_sfx_played();
    return out;
  }
  void grab(const std::string& name) {
    frames(2);
    EXPECT_EQ(stage->grab(gallery_path(name)), "");
  }

  bool touch = false;  // a touch-layout test sets it before SetUp
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
};
