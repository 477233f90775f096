#include "app/start_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/files.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class StartScreenTest : public StageTest {};

TEST_F(StartScreenTest, ShowsTheNameAndItsLines) {
  stage->register_screen("title", [] { return new StartScreen(); });
  ASSERT_TRUE(stage->change_screen("title"));
  frames(2);
  const QImage img = stage->grab_image();
  // Text was drawn in several colours (gold title, light and dim lines, outlines).
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  EXPECT_EQ(stage->grab(Files::join(dir, "start_screen.png")), "");
}

}  // namespace
