// The shop screen on virtual time over a real Game: selection, the purchase dialog, buying
// (partial multi-buys and refusals, the packs counter on disk), the grid rebuilt only on a
// change, the wheel, the card popup, the order of key routing and the developer key.
#include <QFile>

#include "kit/ui_style.h"
#include "engine/base/record.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "shop/shop_format.h"
#include "tests/shop/shop_test_kit.h"

// Drives a real ShopScreen with direct calls, keys, clicks and wheel events, then compares its
// labels, child windows, sounds and the Game behind it. A test starts from open(), which runs
// frames until the screen has settled and drops the sounds made so far, so later expectations see
// only what the test caused. The fixture gives 1000 DP, and tests that need another balance set it
// before or after opening. Time passes only through frames() and seconds(), so a check placed
// before them sees the immediate effect and one placed after them the settled state.
TEST_F(ShopTest, FirstSelectionIsSilentAndListsTheVisiblePacks) {
  ShopScreen* s = open();
  ASSERT_NE(s, nullptr);
  for (const PackData& p : s->packs()) EXPECT_FALSE(p.hidden) << p.id;
  // pack_index() searches the open screen's own list, so −1 here means that the shop does not
  // offer this pack.
  EXPECT_EQ(pack_index("reliquias"), -1);
  EXPECT_EQ(s->selected(), 0);
  EXPECT_EQ(s->title_label()->text(), "SOBRE BÁSICO");
  EXPECT_NE(s->info_label()->text().find("Última carta: Rara o mejor (garantizado)"),
            std::string::npos);
  // Pack 0 is already selected, so choosing it again must stay silent; only the real change to
  // pack 1 plays "move".
  s->select(0);
  EXPECT_TRUE(sounds().empty());
  s->select(1);
  EXPECT_EQ(sounds(), std::vector<std::string>{"move"});
  EXPECT_EQ(s->price_labels()[0]->text(), "100 DP");
}

TEST_F(ShopTest, PricesTurnRedWhenUnaffordableAndTheDialogIsRefused) {
  // Set before open() so the price labels are first built with it: 120 DP covers the first pack at
  // 100 but not the elite one. Its price is 400, hence the missing 280 in the toast.
  game->duel_points = 120;
  ShopScreen* s = open();
  const int elite = pack_index("elite");
  ASSERT_GE(elite, 0);
  EXPECT_EQ(s->price_labels()[0]->color("font_color"), UI::GOLD_LIGHT);
  EXPECT_EQ(s->price_labels()[elite]->color("font_color"), ShopFormat::COL_BAD);
  s->ask_to_buy(elite);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(s->toast()->text(), "Te faltan 280 DP para este sobre.");
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  // The toast is still fully opaque after 2.0 s and gone by 2.7 s, so its fade has to fall between
  // these two moments.
  seconds(2.0);
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  seconds(0.7);
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 0.0f);
}

TEST_F(ShopTest, DialogOffersWhatTheDpPaysForWithItsEnds) {
  // At 100 DP each, 450 would pay for four packs, yet the choices end at 3, so here the dialog's
  // own limit applies and not the money.
  game->duel_points = 450;
  ShopScreen* s = open();
  s->ask_to_buy(0);
  ASSERT_NE(s->modal(), nullptr);
  EXPECT_EQ(s->qty_options(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s->modal_title()->text(), "COMPRAR SOBRES");
  EXPECT_TRUE(s->qty_less()->is_disabled());
  EXPECT_FALSE(s->qty_more()->is_disabled());
  frames(2);
  EXPECT_EQ(stage->focused(), s->buy_button());
  // The quantity starts at 1, so three steps go 2, 3 and then stay at 3: the last one checks that
  // stepping past the end neither wraps nor overruns.
  s->step_quantity(1);
  s->step_quantity(1);
  s->step_quantity(1);
  EXPECT_EQ(s->qty_label()->text(), "×3");
  EXPECT_TRUE(s->qty_more()->is_disabled());
  EXPECT_EQ(s->question_label()->text(),
            "¿Comprar 3 sobres «Sobre Básico» por 300 DP?\nTus DP: 450  →  150");
  // Cancel closes the dialog and stays.
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), ShopScreen::SCENE);
  // With money for exactly one pack there is nothing to choose, so the title turns singular and
  // the whole row around the quantity label is hidden.
  game->duel_points = 100;
  s->ask_to_buy(0);
  EXPECT_EQ(s->qty_options(), std::vector<int>{1});
  EXPECT_EQ(s->modal_title()->text(), "COMPRAR SOBRE");
  EXPECT_FALSE(s->qty_label()->parent_node()->isVisible());
}

TEST_F(ShopTest, MultiBuyStopsAtTheFirstRefusalAndKeepsWhatWasBought) {
  game->duel_points = 200;  // two of three packs at 100
  // Every pack achievement already unlocked, so nothing else saves after the purchase.
  game->stat_add("packs", 5000);
  game->check_achievements();
  game->save_profile();
  ShopScreen* s = open();
  const int64_t packs_before = game->stat("packs");
  // purchase() returns how many packs were really bought: 200 DP falls to 100, then to 0, and the
  // third pack is refused without undoing the first two.
  EXPECT_EQ(s->purchase(0, 3), 2);
  EXPECT_EQ(game->duel_points, 0);
  EXPECT_EQ(game->stat("packs"), packs_before + 2);
  ASSERT_NE(s->reveal(), nullptr);
  // Both packs share one reveal, five cards from each, and the "buy" sound plays once for the
  // whole purchase.
  EXPECT_EQ(s->reveal()->cards().size(), 10u);
  EXPECT_EQ(s->reveal()->title()->text(), "SOBRE BÁSICO   ×2");
  const auto played = sounds();
  EXPECT_EQ(count(played, "buy"), 1);
  // The counter is on disk although nothing was unlocked by it.
  const Record disk = profile_on_disk();
  EXPECT_EQ(get_int(get_obj(disk, "stats"), "packs", 0, 0, 1 << 30), packs_before + 2)
      << disk.dump();
  EXPECT_EQ(get_int(disk, "duel_points", -1, -1, 1 << 30), 0);
  // The balance on screen gets 0.7 s to reach the real one, and is compared with a tolerance
  // because it is not a whole number.
  seconds(0.7);
  EXPECT_NEAR(s->shown_dp(), 0, 0.5);
}

TEST_F(ShopTest, NothingBoughtIsRefusedWithItsToast) {
  ShopScreen* s = open();
  // Lowered after opening, and purchase() is called without ask_to_buy(), so the refusal comes
  // from the purchase itself and shows a different toast from the dialog's.
  game->duel_points = 50;
  EXPECT_EQ(s->purchase(0, 1), 0);
  EXPECT_EQ(s->reveal(), nullptr);
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(s->toast()->text(), "No se pudo comprar el sobre.");
  EXPECT_EQ(game->duel_points, 50);
}

TEST_F(ShopTest, GridRebuildsOnlyWhenTheCollectionChanges) {
  ShopScreen* s = open();
  const int built = s->grid_builds();
  EXPECT_GT(s->grid_sections(), 0);
  // Same pack and same collection, so the build count must not move.
  s->show_pack(0);
  EXPECT_EQ(s->grid_builds(), built);
  s->select(1);
  EXPECT_EQ(s->grid_builds(), built + 1);
  // Going back to a pack seen before counts as a change too: the grid is built again, not kept per
  // pack.
  s->select(0);
  EXPECT_EQ(s->grid_builds(), built + 2);
  s->show_pack(0);
  EXPECT_EQ(s->grid_builds(), built + 2);
  // Holders are named after their card id. The id is copied into a string first, because the
  // rebuild below may replace the holders.
  const std::string id = s->grid_holders().front()->name();
  game->add_to_collection(id, 1);
  s->show_pack(0);
  EXPECT_EQ(s->grid_builds(), built + 3);
  // Sections go from the highest rarity down; unowned cards are tinted.
  const auto holders = s->grid_holders();
  ASSERT_FALSE(holders.empty());
  const CardData* first = db->get_card(holders.front()->name());
  const CardData* last = db->get_card(holders.back()->name());
  EXPECT_GE(first->rarity, last->rarity);
}

TEST_F(ShopTest, TheDetailListsOnlyTheCardsThePackCanGive) {
  ShopScreen* s = open();
  const PackData& basic = s->packs()[0];
  ASSERT_EQ(basic.id, "basico");
  const std::vector<const CardData*> can = basic.obtainable();
  // Without this gap between pool and obtainable cards, the checks below could not tell which of
  // the two lists the screen shows.
  ASSERT_LT(can.size(), basic.pool().size()) << "the packaged pool holds rarities its odds never give";
  int64_t owned = 0;
  // Adds 0 or 1 per card, so several copies of one card still count once, as the label expects.
  for (const CardData* c : can) owned += game->owned_copies(c->id) > 0;
  EXPECT_EQ(s->owned_label()->text(),
            trf("Cartas que pueden salir: %d\nYa tienes: %d", static_cast<int64_t>(can.size()), owned));
  const auto odds = basic.rarity_odds();
  const auto holders = s->grid_holders();
  EXPECT_EQ(holders.size(), can.size());
  for (const Control* h : holders) {
    const CardData* c = db->get_card(h->name());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(odds.count(c->rarity)) << c->id << " has a rarity the odds never give";
  }
  // The card grid keeps the detail panel inside its window, so its right border shows.
  frames(2);
  const PanelContainer* panel = nullptr;
  for (Node* n : s->detail_scroll()->children())
    if (auto* c = dynamic_cast<PanelContainer*>(n)) panel = c;
  ASSERT_NE(panel, nullptr);
  EXPECT_LE(panel->stage_rect().right(), s->detail_scroll()->stage_rect().right() + 0.5);
}

TEST_F(ShopTest, WheelScrollsOnlyTheDetailPanel) {
  ShopScreen* s = open();
  ScrollContainer* detail = s->detail_scroll();
  ASSERT_NE(detail, nullptr);
  // Two notches of 80 must fit, or the clamp at the end of the range would distort the sums below.
  ASSERT_GT(detail->max_scroll_v(), 160);
  const QPointF over_list = centre(s->pack_buttons()[0]);
  stage->feed(InputEvent::wheel(over_list, QPointF(0, -1)));
  frames();
  EXPECT_DOUBLE_EQ(detail->scroll_v(), 80);
  // Both events arrive before the next frame and must both count: 80 + 80 − 80 leaves 80.
  stage->feed(InputEvent::wheel(over_list, QPointF(0, -1)));
  stage->feed(InputEvent::wheel(over_list, QPointF(0, 1)));
  frames();
  EXPECT_DOUBLE_EQ(detail->scroll_v(), 80);
  if (s->list_scroll()) {
    EXPECT_DOUBLE_EQ(s->list_scroll()->scroll_v(), 0);
  }
  // While the dialog is open the wheel must not reach the detail panel behind it.
  s->ask_to_buy(0);
  stage->feed(InputEvent::wheel(over_list, QPointF(0, -1)));
  frames();
  EXPECT_DOUBLE_EQ(detail->scroll_v(), 80);
}

TEST_F(ShopTest, CardPopupOpensFromTheGridAndClosesByKeyOrClick) {
  ShopScreen* s = open();
  Control* holder = s->grid_holders().front();
  // The click goes to the holder's centre on the stage, so the holder must first be scrolled into
  // view and laid out.
  s->detail_scroll()->ensure_visible(holder);
  frames(2);
  click(centre(holder));
  ASSERT_NE(s->card_info(), nullptr);
  EXPECT_EQ(count(sounds(), "move"), 1);
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(s->card_info(), nullptr);
  s->show_card_info(holder->name(), "");
  s->show_card_info(holder->name(), "");  // one at a time
  click(QPointF(20, 20), Qt::RightButton);
  frames();  // the popup goes on the frame after the click
  EXPECT_EQ(s->card_info(), nullptr);
  s->show_card_info("no-such-card", "");
  EXPECT_EQ(s->card_info(), nullptr);
}

TEST_F(ShopTest, KeysGoToTheCeremonyThenThePopupThenTheRevealThenTheDialog) {
  ShopScreen* s = open();
  EXPECT_EQ(s->purchase(0, 1), 1);
  CardReveal* r = s->reveal();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->ceremony_running());
  key(Qt::Key_Left);  // ignored
  EXPECT_EQ(r->ceremony()->state(), 0);
  key(Qt::Key_Return);  // tears
  EXPECT_EQ(r->ceremony()->state(), 1);
  key(Qt::Key_Escape);  // skips
  EXPECT_FALSE(r->ceremony_running());
  seconds(1.5);
  EXPECT_TRUE(r->dealt());
  // The popup now lies over the reveal, so the next Escape must stop there; card 0 staying hidden
  // proves that the reveal did not get the key as well.
  s->show_card_info(r->cards()[0].id, "", r);
  key(Qt::Key_Escape);  // closes the popup only
  EXPECT_EQ(s->card_info(), nullptr);
  EXPECT_FALSE(r->cards()[0].revealed);
  key(Qt::Key_Return);  // turns the first card
  EXPECT_TRUE(r->cards()[0].revealed);
  EXPECT_FALSE(r->cards()[1].revealed);
  key(Qt::Key_Escape);  // turns the rest
  seconds(3);
  EXPECT_EQ(r->next_hidden(), -1);
  EXPECT_TRUE(r->actions_shown());
  key(Qt::Key_Escape);  // closes the reveal
  frames(2);
  EXPECT_EQ(s->reveal(), nullptr);
  EXPECT_EQ(scene(), ShopScreen::SCENE);
  // Nothing is left on top, so this Escape reaches the screen itself, and the second that follows
  // lets the scene change finish.
  key(Qt::Key_Escape);  // leaves
  seconds(1);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(ShopTest, NoDeveloperKeyInAnOrdinaryBuild) {
  if (ShopScreen::dev_keys()) GTEST_SKIP() << "built with the developer keys";
  ShopScreen* s = open();
  const int64_t before = game->duel_points;
  key(Qt::Key_F10);
  EXPECT_EQ(game->duel_points, before);
  EXPECT_EQ(s->toast()->alpha(), 0.0f);
}

TEST_F(ShopTest, CosmeticsLeadsToTheCustomisationShop) {
  ShopScreen* s = open();
  (void)s;
  Button* cosmetics = nullptr;
  // A std::function, because the lambda has to call itself by name to walk the whole tree below
  // the screen.
  std::function<void(Node*)> find = [&](Node* n) {
    for (Node* c : n->children()) {
      if (auto* b = dynamic_cast<Button*>(c); b && b->text() == "COSMÉTICOS") cosmetics = b;
      find(c);
    }
  };
  find(screen());
  ASSERT_NE(cosmetics, nullptr);
  click(centre(cosmetics));
  // Read straight after the click, before time runs on and the scene changes.
  EXPECT_TRUE(game->scene_request().cosmetics_shop);
  seconds(1);
  EXPECT_EQ(scene(), ShopScreen::CUSTOMIZE);
}
