// The shop on the GL viewport under xvfb-run: the same gallery moments as on raster (the shop,
// a ceremony peel with its torn halves, a turned reveal, the open starter reveal), to be looked
// at beside the raster pictures; the torn halves are painter clip paths on both.
#include "shop/pack_art.h"
#include "shop/starter_reveal.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/shop/shop_test_kit.h"

namespace {
class ShopGlTest : public ShopTest {
 protected:
  void SetUp() override {
    GlTestApp::start("shop_gl_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    gl = true;
    ShopTest::SetUp();
    ASSERT_TRUE(stage->is_gl());
  }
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
