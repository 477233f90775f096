// The shop on the GL viewport under xvfb-run: the same gallery moments as on raster (the shop,
// a ceremony peel with its torn halves, a turned reveal, the open starter reveal), to be looked
// at beside the raster pictures; the torn halves are painter clip paths on both.
#include "core/achievement_notice.h"
#include "shop/pack_art.h"
#include "shop/starter_reveal.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/shop/shop_test_kit.h"

namespace {
class ShopGlTest : public GlWorld<ShopTest> {
 protected:
  void shot(const std::string& name) {
    frames(3);
    GlTestApp::wait_gl(*stage);
    EXPECT_TRUE(stage->grab_viewport().save(QString::fromStdString(gallery(name))));
  }
};
}  // namespace

TEST_F(ShopGlTest, GalleryShopCeremonyRevealAndStarter) {
  ShopScreen* s = open();
  ASSERT_NE(s, nullptr);
  s->pack_art()->set_frozen(true);
  shot("shop_gl_shop.png");
  s->open_reveal(
      0, pulls_of({Rarity::COMMON, Rarity::RARE, Rarity::SUPER, Rarity::COMMON, Rarity::ULTRA}), 1);
  seconds(1.0);
  s->reveal()->ceremony()->set_peel(0.3);
  shot("shop_gl_ceremony_peel.png");
  s->reveal()->skip_ceremony();
  seconds(1.5);
  s->reveal()->reveal_all();
  seconds(3);
  shot("shop_gl_reveal_5.png");
  s->reveal()->close();
  frames(2);
  auto* starter = new StarterReveal();
  stage->current_screen()->add_child(starter);
  frames(2);
  starter->press();
  starter->press();
  seconds(1.5);
  shot("shop_gl_starter_open.png");
}

// An achievement unlocked while the pack waits to be torn, and another over the turned
// reveal: each notice rests where it meets neither the pack nor the reveal's title and cards.
TEST_F(ShopGlTest, NoticesLeaveThePackAndTheRevealClear) {
  ShopScreen* s = open();
  ASSERT_NE(s, nullptr);
  s->open_reveal(
      0, pulls_of({Rarity::COMMON, Rarity::RARE, Rarity::SUPER, Rarity::COMMON, Rarity::ULTRA}), 1);
  seconds(1.0);
  Node* overlay = stage->layer(Stage::LAYER_OVERLAY);
  auto notice_clear = [&](const char* what) {
    Control* shown = nullptr;
    for (Node* n : overlay->children())
      if (auto* c = dynamic_cast<Control*>(n); c && c->has_meta("notice")) shown = c;
    ASSERT_NE(shown, nullptr) << what;
    const std::vector<QRectF> clear = AchievementNotice::keep_clear(stage->root());
    EXPECT_FALSE(clear.empty()) << what;
    for (const QRectF& r : clear) EXPECT_FALSE(shown->stage_rect().intersects(r)) << what;
  };
  game->stat_add("duels");
  ASSERT_EQ(game->check_achievements().size(), 1u);
  seconds(0.5);
  notice_clear("the ceremony");
  shot("shop_gl_notice_ceremony.png");
  seconds(4.0);
  s->reveal()->skip_ceremony();
  seconds(1.5);
  s->reveal()->reveal_all();
  seconds(3);
  game->wins = 1;
  ASSERT_EQ(game->check_achievements().size(), 1u);
  seconds(0.5);
  notice_clear("the reveal");
  shot("shop_gl_notice_reveal.png");
}
