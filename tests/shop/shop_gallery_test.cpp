// Gallery pictures of the shop for a person to look at (raster): the shop with each pack, the
// dialog at ×1 and ×3, the card popup, no packs; ceremony frames (entry, peel 0.3, the tear's
// flash, the rising stack); reveals of 1, 5, 10, 15 and 50 cards, all turned.
#include "engine/ui/label.h"
#include "shop/pack_art.h"
#include "tests/shop/shop_test_kit.h"
#include "engine/base/translation.h"

TEST_F(ShopTest, GalleryShopPacksDialogsAndPopup) {
  ShopScreen* s = open();
  for (size_t i = 0; i < s->packs().size(); ++i) {
    s->select(static_cast<int>(i));
    // The pack's own animation is stopped so that the picture does not depend on the moment it is
    // taken.
    s->pack_art()->set_frozen(true);
    frames(3);
    grab("shop_pack_" + s->packs()[i].id + ".png");
  }
  s->select(0);
  game->duel_points = 100;
  s->ask_to_buy(0);
  frames(3);
  grab("shop_dialog_x1.png");
  s->close_modal();
  // At 100 DP only one pack can be paid for, so the DP is raised before the dialog opens again and
  // the two steps can reach ×3.
  game->duel_points = 1000;
  s->ask_to_buy(0);
  s->step_quantity(1);
  s->step_quantity(1);
  frames(3);
  grab("shop_dialog_x3.png");
  s->close_modal();
  s->show_card_info(s->grid_holders().front()->name(), "");
  frames(3);
  grab("shop_popup.png");
}

TEST_F(ShopTest, GalleryNoPacks) {
  // The packs are replaced before the screen opens, so that it is built with an empty list.
  db->load_packs(user.filePath("none.json").toStdString());
  ShopScreen* s = open();
  ASSERT_TRUE(s->packs().empty());
  EXPECT_EQ(s->title_label()->text(), tr("SIN SOBRES"));
  grab("shop_no_packs.png");
}

TEST_F(ShopTest, GalleryCeremonyFrames) {
  ShopScreen* s = open();
  // Chosen pulls are handed over directly instead of bought, so the ceremony has an ULTRA card
  // each time.
  s->open_reveal(
      0, pulls_of({Rarity::COMMON, Rarity::RARE, Rarity::COMMON, Rarity::COMMON, Rarity::ULTRA}),
      1);
  CardReveal* r = s->reveal();
  ASSERT_NE(r->ceremony(), nullptr);
  seconds(1.0);
  grab("shop_ceremony_entry.png");
  r->ceremony()->set_peel(0.3);
  frames(2);
  grab("shop_ceremony_peel.png");
  r->ceremony()->tear();
  seconds(0.3);
  grab("shop_ceremony_tear_flash.png");
  // The times add up from the tear: the flash is taken at 0.3 seconds and the stack at 0.85.
  seconds(0.55);
  grab("shop_ceremony_stack.png");
}

TEST_F(ShopTest, GalleryRevealsAllTurned) {
  ASSERT_NE(open(), nullptr);
  const std::vector<Rarity> cycle = {Rarity::COMMON, Rarity::RARE,   Rarity::SUPER,  Rarity::COMMON, Rarity::ULTRA,
                                     Rarity::COMMON, Rarity::SECRET, Rarity::GOLD,   Rarity::STAR};
  // The sizes cover each layout: 1, 5 and 10 stand in a row, 15 takes eight columns and 50 takes
  // ten.
  for (int n : {1, 5, 10, 15, 50}) {
    std::vector<Rarity> rs;
    for (int i = 0; i < n; ++i) rs.push_back(cycle[i % cycle.size()]);
    Record pulls = pulls_of(rs, true);
    // A reveal of one card has no slot 1 to mark.
    if (n >= 5) pulls[1]["variant"] = "crimson";
    // Five cards make a pack, but 1 / 5 is 0 in whole numbers, so the count is held at one.
    CardReveal* r = dealt_reveal(pulls, std::max(1, n / 5));
    ASSERT_NE(r, nullptr);
    r->reveal_all();
    // The wait grows with the cards, as they turn one after another: 50 cards get 50 × 0.15 + 1.5
    // = 9 seconds.
    seconds(n * 0.15 + 1.5);
    grab("shop_reveal_" + std::to_string(n) + ".png");
    r->close();
    frames(3);
  }
}
