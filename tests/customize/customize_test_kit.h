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
#include "kit/access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "kit/toast.h"
#include "engine/base/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "customize/customize_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/render/render_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

class CustomizeTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game();
    game->settings.values["fx_shine"] = true;
    game->duel_points = 1000;
    stage->register_screen(CustomizeScreen::SCENE, [] { return new CustomizeScreen(); });
    for (const char* name : {Game::MAIN_MENU, CustomizeScreen::SHOP}) stand_in(name);
  }

  /// Opens the screen through the scene change (as the cosmetics shop with `shop`) and lets
  /// it settle.
  CustomizeScreen* open(bool shop = false) {
    game->start(game->goto_scene(shop ? SceneRequest::cosmetics(CustomizeScreen::SCENE)
                                      : SceneRequest(CustomizeScreen::SCENE)));
    frames(60);
    Control::flush_layout();
    frames(2);
    return screen();
  }
  CustomizeScreen* screen() const {
    return dynamic_cast<CustomizeScreen*>(stage->current_screen());
  }
  void grab(const std::string& name) {
    frames(2);
    EXPECT_EQ(TextFitAudit::grab(*stage, gallery_path(name)), "");
  }
};
