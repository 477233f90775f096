// The program's start-up on a profile with a theme, a live frame and sleeve and a name badge:
// the title shows the equipped theme's backdrop, the hub names the player, a larger text size
// relayouts the hub's labels but never its drawn illustration, and the colour filter covers
// the illustration too.
#include <gtest/gtest.h>

#include "kit/access.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/card_art.h"
#include "menus/main_menu.h"
#include "menus/title_screen.h"
#include "render/menu_background.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

std::string gallery(const std::string& name) { return Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name); }

TEST(FrontScreens, TheTitleWearsTheThemeAndTheHubNamesThePlayer) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  auto* title = dynamic_cast<TitleScreen*>(run.screen());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->backdrop()->slot(), "bg_title");
  // The emerald sky at the top, not the classic one: the mean of the top band, which a drifting
  // card or a ray may cross anywhere but never fills.
  const QImage img = run.stage->grab_image();
  long red = 0, green = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      red += c.red();
      green += c.green();
    }
  EXPECT_GT(green, red);
  EXPECT_EQ(run.stage->grab(gallery("front_title_profile.png")), "");
  run.to_hub();
  auto* hub = dynamic_cast<MainMenu*>(run.screen());
  ASSERT_NE(hub, nullptr);
  EXPECT_NE(hub->player_line()->text().find("Nadia"), std::string::npos);
  EXPECT_EQ(hub->dp_label()->text(), std::to_string(run.game->duel_points));
  EXPECT_EQ(run.stage->grab(gallery("front_hub_profile.png")), "");
}

TEST(FrontScreens, TextSizeScalesTheLabelsButNotTheIllustration) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  run.to_hub();
  auto* hub = dynamic_cast<MainMenu*>(run.screen());
  ASSERT_NE(hub, nullptr);
  run.frames(30);
  const QSizeF art = hub->art()->size();
  const int desc_px = hub->info_desc()->font_size();
  auto* access = dynamic_cast<Access*>(run.game->access);
  ASSERT_NE(access, nullptr);
  run.game->settings.values["text_scale"] = 1.2;
  access->apply();
  run.frames(2);
  EXPECT_EQ(hub->art()->size(), art);
  EXPECT_GT(hub->info_desc()->font_size(), desc_px);
  EXPECT_EQ(run.stage->grab(gallery("front_hub_text_1_2.png")), "");
}

TEST(FrontScreens, TheColourFilterCoversTheIllustration) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  run.to_hub();
  auto* hub = dynamic_cast<MainMenu*>(run.screen());
  ASSERT_NE(hub, nullptr);
  run.frames(30);
  const QPoint in_art = (hub->art()->mapRectToScene(hub->art()->window_rect()).topLeft() + QPointF(14, 14)).toPoint();
  const QImage plain = run.stage->grab_image();
  auto* access = dynamic_cast<Access*>(run.game->access);
  ASSERT_NE(access, nullptr);
  run.game->settings.values["colorblind"] = 2;
  access->apply();
  run.frames(2);
  const QImage filtered = run.stage->grab_image();
  EXPECT_NE(plain.pixelColor(in_art), filtered.pixelColor(in_art));
  EXPECT_EQ(run.stage->grab(gallery("front_hub_colour_filter.png")), "");
}

}  // namespace
