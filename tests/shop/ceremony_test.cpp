// The pack-opening ceremony on virtual time: tearing by click, by drag (springing back below
// half a peel), by itself after 9 s unless the button is held, skipping with and without the
// tear's effects, and the rising peel sounds.
#include "shop/pack_art.h"
#include "tests/shop/shop_test_kit.h"

class CeremonyTest : public ShopTest {
 protected:
  PackCeremony* start(Rarity best = Rarity::ULTRA) {
    s = open();
    s->open_reveal(0, pulls_of({Rarity::COMMON, Rarity::COMMON, best}), 1);
    reveal = s->reveal();
    seconds(1.0);  // the entry
    sounds();
    return reveal->ceremony();
  }
  static constexpr QPointF AT{520, 160};
  ShopScreen* s = nullptr;
  CardReveal* reveal = nullptr;
};

TEST_F(CeremonyTest, AClickTearsAndTheEndDeals) {
  PackCeremony* c = start();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->state(), 0);
  click(AT);
  EXPECT_EQ(c->state(), 1);
  seconds(2.5);
  EXPECT_FALSE(reveal->ceremony_running());
  EXPECT_TRUE(reveal->dealt());
  const auto played = sounds();
  EXPECT_EQ(count(played, "packcut"), 1);
  EXPECT_EQ(count(played, "rare"), 1);  // the ULTRA row's tear sound
}

TEST_F(CeremonyTest, DragsSpringBackBelowHalfAndTearAtHalfOrAtTheEnd) {
  PackCeremony* c = start();
  drag(AT, QPointF(100, 0));
  EXPECT_EQ(c->state(), 0);
  EXPECT_DOUBLE_EQ(c->peel(), 0);
  seconds(0.4);
  EXPECT_NEAR(c->strip()->rotation_rad(), 0, 1e-3);
  drag(AT, QPointF(115, 0));
  EXPECT_EQ(c->state(), 1);
}

TEST_F(CeremonyTest, AFullDragTearsBeforeTheRelease) {
  PackCeremony* c = start();
  drag(AT, QPointF(230, 0), false);
  EXPECT_EQ(c->state(), 1);
  EXPECT_FALSE(c->dragging());
  mouse_up(AT + QPointF(230, 0));
  EXPECT_EQ(c->state(), 1);
}

TEST_F(CeremonyTest, ALeftDragNeverPeels) {
  PackCeremony* c = start();
  drag(AT + QPointF(200, 0), QPointF(-150, 0), false);
  EXPECT_DOUBLE_EQ(c->peel(), 0);
  EXPECT_NEAR(c->strip()->rotation_rad(), 0, 1e-9);
  mouse_up(AT + QPointF(50, 0));
  EXPECT_EQ(c->state(), 0);  // it moved, so it is no click
}

TEST_F(CeremonyTest, HoldingTheButtonKeepsTheAutoTearWaiting) {
  PackCeremony* c = start();
  mouse_down(AT);
  seconds(9.0);
  EXPECT_EQ(c->state(), 0);
  mouse_up(AT);
  EXPECT_EQ(c->state(), 1);  // the release of an unmoved press is a click
}

TEST_F(CeremonyTest, AutoTearStillComesAfterASpringBack) {
  PackCeremony* c = start();
  drag(AT, QPointF(60, 0));
  EXPECT_EQ(c->state(), 0);
  seconds(7.0);  // 9 s from the start, the entry included
  EXPECT_EQ(c->state(), 0);
  seconds(1.2);
  EXPECT_EQ(c->state(), 1);
}

TEST_F(CeremonyTest, SkipBeforeTheTearShowsNoEffectsAndAPressCutsTheTearShort) {
  PackCeremony* c = start();
  key(Qt::Key_Escape);
  EXPECT_FALSE(reveal->ceremony_running());
  EXPECT_TRUE(c->fx_log().empty());
  EXPECT_EQ(count(sounds(), "packcut"), 0);
  EXPECT_TRUE(reveal->dealt());
  reveal->close();
  frames(2);
  c = start();
  click(AT);
  seconds(0.35);  // the effects have gone off, the strip still flies
  EXPECT_TRUE(reveal->ceremony_running());
  EXPECT_EQ(c->fx_log(), (std::vector<std::string>{"flash", "burst", "ring", "column", "shards"}));
  click(AT);
  EXPECT_FALSE(reveal->ceremony_running());
  EXPECT_TRUE(reveal->dealt());
}

TEST_F(CeremonyTest, AnOlderCeremonysTimerDoesNothing) {
  PackCeremony* first = start();
  const int serial = first->serial();
  key(Qt::Key_Escape);
  reveal->close();
  frames(2);
  seconds(4.0);
  PackCeremony* second = start();
  EXPECT_GT(second->serial(), serial);
  seconds(4.5);  // past the first ceremony's 9 s, before the second's
  EXPECT_EQ(second->state(), 0);
  seconds(4.0);
  EXPECT_EQ(second->state(), 1);
}

TEST_F(CeremonyTest, AtMostFivePeelSoundsRisingInPitch) {
  PackCeremony* c = start();
  mouse_down(AT);
  for (int x = 1; x <= 229; ++x) {
    stage->feed(InputEvent::mouse_motion(AT + QPointF(x, 0)));
    if (x % 4 == 0) frames();
  }
  const auto& pitches = c->peel_pitches();
  EXPECT_LE(pitches.size(), 5u);
  EXPECT_GE(pitches.size(), 4u);
  for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]);
  EXPECT_EQ(count(sounds(), "flip"), static_cast<int>(pitches.size()));
}

TEST_F(CeremonyTest, ReducedMotionDealsAtOnce) {
  Access::set_state(1.0, true);
  ShopScreen* shop = open();
  shop->open_reveal(0, pulls_of({Rarity::STAR}), 1);
  EXPECT_EQ(shop->reveal()->ceremony(), nullptr);
  EXPECT_TRUE(shop->reveal()->dealt());
}
