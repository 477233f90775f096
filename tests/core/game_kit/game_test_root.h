#pragma once
// The common world of the screen tests: a temporary user root, a card database (the packaged
// cards or one the fixture gives), a stage (raster or GL), a real Game added under the stage
// root, installed and started, with Mobile beside it; stand-in screens; the stage driver
// (frames, keys, clicks on virtual time), the sounds asked for, and the teardown that uninstalls everything and resets the user root. Folder kits derive from it
// and keep only their own fixtures and screen helpers. Header-only.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/stage_driver.h"

class GameTestRoot : public ::testing::Test, public StageDriver {
 protected:
  void TearDown() override { leave(); }

  /// Points ORVANDE_USER_DIR and the user root at the temporary folder.
  void enter_user_root() {
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
  }
  /// Installs the packaged cards (custom cards off), started or loaded whole.
  void use_packaged_cards(bool load_all = false) {
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    if (load_all)
      db->load_all();
    else
      db->start();
    CardDB::install(db);
  }
  /// Makes the stage (GL when gl), shown at full size when show, then adds, installs and
  /// starts the Game over db, sets the text scale and adds Mobile.
  void start_stage_and_game(double text_scale = 1.0, bool show = false) {
    stage = std::make_unique<Stage>(gl);
    if (show) {
      stage->resize(Stage::WIDTH, Stage::HEIGHT);
      stage->show();
    }
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    EnglishPass::apply(*game);
    Access::set_state(text_scale, false);
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
  }
  /// Registers an empty full-screen control under a scene name.
  void stand_in(const std::string& name) {
    stage->register_screen(name, [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
  }
  /// Drops the stage and uninstalls the Game, the access, the database and the user root.
  void leave() {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    Paths::set_user_root("");
  }

  const std::string& scene() const { return stage->current_screen_name(); }
  /// The sounds asked for since the last call.
  std::vector<std::string> sounds() {
    const auto& d = game->audio().sfx_played();
    std::vector<std::string> out(d.begin(), d.end());
    game->audio().clear_sfx_played();
    return out;
  }

  bool touch = false;  // a touch-layout test sets it before SetUp
  bool gl = false;     // a GL test sets it before SetUp
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  Game* game = nullptr;
};
