// The title and the hub on the GL viewport (xvfb-run): both draw, the title's gold name shows
// its light top, and the badge start hook ran.
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "menus/main_menu.h"
#include "menus/title_gold.h"
#include "menus/title_screen.h"
#include "render/rarity_badge.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

TEST(FrontScreensGl, TitleAndHubDrawOnGl) {
  GlTestApp::start("app_gl_test");
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  StartUp run(true);
  ASSERT_TRUE(run.stage->is_gl());
  run.stage->show();
  run.frames(150);
  GlTestApp::wait_gl(*run.stage);
  run.frames(2);
  auto* title = dynamic_cast<TitleScreen*>(run.screen());
  ASSERT_NE(title, nullptr);
  const QImage img = run.stage->grab_viewport();
  ASSERT_FALSE(img.isNull());
  // The glyph body's top is lighter gold than its bottom.
  TitleGold* gold = title->title_label();
  ASSERT_NE(gold, nullptr);
  const QRectF r = gold->mapRectToScene(gold->rect());
  const double sx = img.width() / double(Stage::WIDTH), sy = img.height() / double(Stage::HEIGHT);
  auto light = [&](double share) {
    double best = 0;
    const int y = static_cast<int>((r.top() + share * r.height()) * sy);
    for (int x = static_cast<int>(r.left() * sx); x < static_cast<int>(r.right() * sx); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 150) best = std::max(best, (c.red() + c.green() + c.blue()) / 3.0);
    }
    return best;
  };
  EXPECT_GT(light(0.3), light(0.75));
  img.save(QString::fromStdString(Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "front_title_gl.png")));
  run.to_hub();
  run.frames(60);
  ASSERT_NE(dynamic_cast<MainMenu*>(run.screen()), nullptr);
  const QImage hub = run.stage->grab_viewport();
  EXPECT_FALSE(hub.isNull());
  hub.save(QString::fromStdString(Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "front_hub_gl.png")));
  EXPECT_TRUE(RarityBadge::is_ready()) << "the start hook built the badges";
}

}  // namespace
