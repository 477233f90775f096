#pragma once
// The shop's test world: the packaged cards, a real Game on a temporary user root, a raster
// stage with the shop registered as "shop" beside stand-ins for the main menu and the
// customisation screen, a seeded generator for the pack rolls, and helpers that open the
// screen, grab it and read the sounds (the stage driver presses, clicks and drags).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "kit/access.h"
#include "kit/toast.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/rng.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "shop/card_reveal.h"
#include "shop/pack_ceremony.h"
#include "shop/shop_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

class ShopTest : public GameTestRoot {
 protected:
  void SetUp() override {
    if (!gl) ui_test_app();  // a GL test has made its application on xcb first
    Mobile::force(false);
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game(1.0, gl);
    game->duel_points = 1000;
    rng.seed(20261231);
    stage->register_screen(ShopScreen::SCENE, [this] {
      auto* s = new ShopScreen();
      s->set_rng(&rng);
      return s;
    });
    for (const char* name : {Game::MAIN_MENU, ShopScreen::CUSTOMIZE}) stand_in(name);
  }

  ShopScreen* open() {
    game->start(game->goto_scene(ShopScreen::SCENE));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return screen();
  }
  ShopScreen* screen() const { return dynamic_cast<ShopScreen*>(stage->current_screen()); }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  static std::string gallery(const std::string& name) {
    return EnglishPass::picture_path(Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name));
  }
  void grab(const std::string& name) {
    frames(2);
    EXPECT_EQ(TextFitAudit::grab(*stage, gallery(name)), "");
  }
  /// Index of a pack id in the shop's list (−1 when absent).
  int pack_index(const std::string& id) const {
    const auto& packs = screen()->packs();
    for (size_t i = 0; i < packs.size(); ++i)
      if (packs[i].id == id) return static_cast<int>(i);
    return -1;
  }
  /// The first packaged card of a rarity (its id; "" when none).
  std::string card_of(Rarity r) const {
    for (const CardData* c : db->all())
      if (c->rarity == r) return c->id;
    return "";
  }
  /// PackPull records for cards of the given rarities.
  Record pulls_of(const std::vector<Rarity>& rarities, bool fresh = false,
                  const std::string& variant = "") const {
    Record out = Record::array();
    for (Rarity r : rarities)
      out.push_back({{"id", card_of(r)}, {"new", fresh}, {"variant", variant}, {"foil", false}});
    return out;
  }
  /// The reveal with its ceremony skipped and the deal finished.
  CardReveal* dealt_reveal(const Record& pulls, int bought = 1, int pack = 0) {
    screen()->open_reveal(pack, pulls, bought);
    CardReveal* r = screen()->reveal();
    if (r && r->ceremony()) r->skip_ceremony();
    seconds(1.5);
    sounds();
    return r;
  }

  Rng rng;
};
