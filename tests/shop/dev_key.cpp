// The developer key, in a copy of the shop built with ORVANDE_DEV_KEYS: F10 adds 1000 DP, saves
// the profile and says so, in every state of the screen; a repeat does nothing.
#include <fstream>
#include <sstream>

#include "engine/ui/label.h"
#include "tests/shop/shop_test_kit.h"

TEST_F(ShopTest, F10AddsAThousandDpAndSavesInEveryState) {
  ASSERT_TRUE(ShopScreen::dev_keys());
  game->duel_points = 50;
  game->save_profile();
  ShopScreen* s = open();
  key(Qt::Key_F10);
  EXPECT_EQ(game->duel_points, 1050);
  EXPECT_EQ(s->toast()->text(), "(prueba) +1000 DP");
  std::ifstream in(game->profile_path());
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("\"duel_points\": 1050"), std::string::npos);
  stage->feed(InputEvent::key_event(Qt::Key_F10, true, "", Qt::NoModifier, true));  // a repeat
  frames();
  EXPECT_EQ(game->duel_points, 1050);
  ASSERT_EQ(s->purchase(0, 1), 1);
  ASSERT_TRUE(s->reveal()->ceremony_running());
  key(Qt::Key_F10);
  EXPECT_EQ(game->duel_points, 1950);
  EXPECT_EQ(s->reveal()->ceremony()->state(), 0);
}
