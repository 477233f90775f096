// The human's controls, the versus intro at its slam and the result panels on the GL
// viewport (xvfb-run), written to gallery/duel_screen/gl_*.png beside the raster pictures.
#include "tests/duel/screen/human_gallery_kit.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

class HumanGalleryGl : public GlWorld<HumanGalleryKit> {
 protected:
  /// Waits for the GL paint and writes the viewport; the picture is not blank.
  void save(const std::string& name) {
    frames(3);
    GlTestApp::wait_gl(*stage);
    const QImage img = stage->grab_viewport();
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), img.pixel(4, 4)) << name;
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
    Files::make_dirs(dir);
    EXPECT_TRUE(img.save(QString::fromStdString(dir + "/gl_" + name + ".png"))) << name;
    taken.push_back(name);
  }
  std::vector<std::string> taken;
};

TEST_F(HumanGalleryGl, ControlsIntroAndResults) {
  const Shot shot = [this](const std::string& n) { save(n); };
  controls(shot);
  EXPECT_EQ(taken.size(), 11u);
  TearDown();
  SetUp();
  intro(shot);
  TearDown();
  SetUp();
  results(shot);
  EXPECT_EQ(taken.size(), 15u);
}

}  // namespace
