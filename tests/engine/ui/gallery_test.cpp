#include <gtest/gtest.h>

#include <set>

#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/popup_menu.h"
#include "tests/engine/ui/gallery_screen.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class GalleryTest : public StageTest {};

TEST_F(GalleryTest, RendersEveryControlToPng) {
  auto* g = new GalleryScreen();
  stage->set_screen(g, "gallery");
  stage->set_clear_color(Color(0.05f, 0.05f, 0.08f));
  frames(2);
  g->show_states();
  frames(1);
  ASSERT_TRUE(g->focused_button()->has_focus());
  ASSERT_TRUE(g->popup()->is_open());
  const QImage img = stage->grab_image();
  // A real picture, not a blank stage: many colours spread over the whole space.
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); y += 7) {
    for (int x = 0; x < img.width(); x += 7) colours.insert(img.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 200u);
  // Written to the build folder for a person to look at.
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  EXPECT_EQ(stage->grab(Files::join(dir, "gallery.png")), "");
  EXPECT_TRUE(Files::exists(Files::join(dir, "gallery.png")));
}

}  // namespace
