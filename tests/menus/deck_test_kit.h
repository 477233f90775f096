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
#include "kit/access.h"
#include "kit/toast.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "menus/deck_builder.h"
#include "render/rarity_badge.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/menus/deck_cards_kit.h"
#include "tests/render/render_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

class DeckTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    enter_user_root();
    ArtStore::invalidate();
    RarityBadge::reset();
    db = deck_kit::load(user.path().toStdString());
    ASSERT_TRUE(db);
    start_stage_and_game();
    game->collection = Record::object();
    game->decks = {DeckData()};
    game->decks[0].deck_name = "Mazo 1";
    game->set_active_deck(0);
    stage->register_screen(DeckBuilder::SCENE, [] { return new DeckBuilder(); });
    stand_in(Game::MAIN_MENU);
  }
  void TearDown() override {
    leave();
    ArtStore::invalidate();
    RarityBadge::reset();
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
  void grab(const std::string& name) {
    frames(2);
    EXPECT_EQ(TextFitAudit::grab(*stage, gallery_path(name)), "");
  }
};
