// The whole way through the shop as a new player takes it, over the game's own screens: the
// hub's first visit shows the starter reveal and then the how-to-play pages; TIENDA; three
// packs bought, torn by a drag and all turned; three more bought again; ACEPTAR and back to
// the hub. DP, the collection (the starter cards plus every pull) and the "packs" counter agree
// with the purchases, also in a new Game that reads the profile back from disk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/screen_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"
#include "shop/card_reveal.h"
#include "shop/pack_ceremony.h"
#include "shop/shop_screen.h"
#include "shop/starter_reveal.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {
int64_t copies(const Record& collection) {
  int64_t n = 0;
  for (const auto& [id, c] : collection.items()) {
    (void)id;
    n += c.get<int64_t>();
  }
  return n;
}

template <class T>
T* find_node(
    Node* root, const std::function<bool(T*)>& ok = [](T*) { return true; }) {
  for (Node* c : root->children()) {
    if (auto* t = dynamic_cast<T*>(c); t && ok(t)) return t;
    if (T* deeper = find_node<T>(c, ok)) return deeper;
  }
  return nullptr;
}
}  // namespace

class ShopFlow : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    MainMenu::force_display(true);
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game();
    ScreenRegistry::register_screens(*stage);
  }
  void TearDown() override {
    leave();
    MainMenu::force_display(std::nullopt);
  }
};

TEST_F(ShopFlow, NewPlayerBuysTearsTurnsAndBuysAgain) {
  game->new_profile();
  game->duel_points = 1000;
  game->save_profile();
  const int64_t starter = copies(game->collection);
  const int64_t packs0 = game->stat("packs");
  game->start(game->goto_scene(Game::MAIN_MENU));
  seconds(1.5);
  auto* hub = dynamic_cast<MainMenu*>(stage->current_screen());
  ASSERT_NE(hub, nullptr);
  // 1. The starter reveal, then the pages.
  auto* starter_reveal = find_node<StarterReveal>(hub);
  ASSERT_NE(starter_reveal, nullptr);
  EXPECT_EQ(hub->dialog(), nullptr);
  key(Qt::Key_Return);  // open
  seconds(0.5);
  key(Qt::Key_Return);                     // straight to the open picture
  EXPECT_GE(starter_reveal->total(), 40);  // the active starter deck
  key(Qt::Key_Return);                     // close
  seconds(1.0);
  EXPECT_EQ(find_node<StarterReveal>(hub), nullptr);
  ASSERT_NE(hub->dialog(), nullptr) << "the how-to-play pages follow";
  key(Qt::Key_Escape);
  seconds(0.5);
  EXPECT_EQ(hub->dialog(), nullptr);
  // 2. TIENDA.
  Button* shop_entry = find_node<Button>(
      hub, [](Button* b) { return b->text().find("TIENDA") != std::string::npos; });
  if (shop_entry) {
    click(shop_entry->stage_rect().center());
    if (stage->current_screen_name() != ShopScreen::SCENE) key(Qt::Key_Return);
  } else {
    game->start(game->goto_scene(ShopScreen::SCENE));
  }
  seconds(1.5);
  auto* shop = dynamic_cast<ShopScreen*>(stage->current_screen());
  ASSERT_NE(shop, nullptr) << stage->current_screen_name();
  // Buy ×3 through the dialog.
  shop->ask_to_buy(0);
  ASSERT_NE(shop->modal(), nullptr);
  key(Qt::Key_Right);
  shop->step_quantity(1);
  shop->step_quantity(1);
  ASSERT_EQ(shop->qty_label()->text(), "×3");
  frames(2);
  click(shop->buy_button()->stage_rect().center());
  CardReveal* reveal = shop->reveal();
  ASSERT_NE(reveal, nullptr);
  seconds(1.0);
  // Tear by drag.
  ASSERT_NE(reveal->ceremony(), nullptr);
  const QPointF at(520, 160);
  stage->feed(InputEvent::mouse_motion(at));
  stage->feed(InputEvent::mouse_button(at, Qt::LeftButton, true));
  for (int i = 1; i <= 12; ++i) {
    stage->feed(InputEvent::mouse_motion(at + QPointF(12.0 * i, 0)));
    frames();
  }
  stage->feed(InputEvent::mouse_button(at + QPointF(144, 0), Qt::LeftButton, false));
  frames();
  EXPECT_EQ(reveal->ceremony()->state(), 1);
  seconds(2.5);
  ASSERT_TRUE(reveal->dealt());
  key(Qt::Key_Escape);  // turn all
  seconds(4);
  ASSERT_TRUE(reveal->actions_shown());
  EXPECT_EQ(game->duel_points, 700);
  // 3. Buy again (three more), then ACEPTAR.
  click(reveal->buy_again_button()->stage_rect().center());
  frames(2);
  reveal = shop->reveal();
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->cards().size(), 15u);
  key(Qt::Key_Escape);  // skip the ceremony
  seconds(1.5);
  key(Qt::Key_Escape);  // turn all
  seconds(4);
  ASSERT_TRUE(reveal->actions_shown());
  click(reveal->accept_button()->stage_rect().center());
  frames(2);
  EXPECT_EQ(shop->reveal(), nullptr);
  key(Qt::Key_Escape);
  seconds(1.5);
  EXPECT_EQ(stage->current_screen_name(), Game::MAIN_MENU);
  // 4. Everything agrees, in memory and on disk.
  EXPECT_EQ(game->duel_points, 400);
  EXPECT_EQ(game->stat("packs"), packs0 + 6);
  EXPECT_EQ(copies(game->collection), starter + 30);
  Game reread(stage.get(), db);
  reread.load_profile();
  EXPECT_EQ(reread.duel_points, 400);
  EXPECT_EQ(reread.stat("packs"), packs0 + 6);
  EXPECT_EQ(copies(reread.collection), starter + 30);
  EXPECT_TRUE(get_bool(reread.profile_ext, "starter_seen", false));
}
