#pragma once
// The deck screens' test world: a small card file of our own (every category, limits 0, 1
// and 3, a fusion, a ritual pair and twenty plain monsters), a real Game on a temporary user
// root, a raster stage with "deck_builder" and a stand-in main menu, and helpers that open
// the screen, step frames, press keys, click and grab pictures into the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "core/access.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "menus/deck_builder.h"
#include "render/rarity_badge.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/menus/deck_cards_kit.h"
#include "tests/render/render_test_kit.h"

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    ArtStore::invalidate();
    RarityBadge::reset();
    db = deck_kit::load(user.path().toStdString());
    ASSERT_TRUE(db);
    stage = std::make_unique<Stage>(gl);
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    Access::set_state(1.0, false);
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
    game->collection = Record::object();
    game->decks = {DeckData()};
    game->decks[0].deck_name = "Mazo 1";
    game->set_active_deck(0);
    stage->register_screen(DeckBuilder::SCENE, [] { return new DeckBuilder(); });
    stage->register_screen(Game::MAIN_MENU, [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
  }
  void TearDown() override {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    ArtStore::invalidate();
    RarityBadge::reset();
    Paths::set_user_root("");
  }

  /// Owns n copies of each id.
  void own(const std::vector<std::string>& ids, int n = 3) {
    for (const auto& id : ids) game->collection[id] = n;
  }
  /// Owns three of every fixture card.
  void own_all(int n = 3) {
    for (const auto& id : db->ids()) game->collection[id] = n;
  }
  DeckBuilder* open() {
    game->start(game->goto_scene(DeckBuilder::SCENE));
    frames(60);
    Control::flush_layout();
    frames(2);
    return screen();
  }
  DeckBuilder* screen() const { return dynamic_cast<DeckBuilder*>(stage->current_screen()); }
  const std::string& scene() const { return stage->current_screen_name(); }
  void frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) stage->loop().step(dt);
  }
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    InputEvent down = InputEvent::key_event(k, true);
    down.mods = mods;
    InputEvent up = InputEvent::key_event(k, false);
    up.mods = mods;
    stage->feed(down);
    stage->feed(up);
    frames();
  }
  void click(QPointF p, int button = Qt::LeftButton, bool double_click = false) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, button, true, double_click));
    stage->feed(InputEvent::mouse_button(p, button, false));
    frames();
  }
  static QPointF centre(const Control* c) { return c->stage_rect().center(); }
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

  bool touch = false;
  bool gl = false;  // set before SetUp for the GL viewport
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
};
