// The coached duel on the GL viewport (xvfb-run): the board step with its outline at full
// strength, as the GL stage shows it, written to gallery/duel_screen.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/ui_style.h"
#include "duel/screen/tutorial_coach.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

class TutorialGlTest : public GlWorld<ScreenTest> {
 protected:
  void SetUp() override {
    use_packaged = true;
    GlWorld::SetUp();
  }
  TutorialCoach* coach() const {
    for (Node* n : scr->children())
      if (auto* c = dynamic_cast<TutorialCoach*>(n)) return c;
    return nullptr;
  }
};

}  // namespace

TEST_F(TutorialGlTest, BoardStepWithItsOutline) {
  enter(TutorialCoach::opponent());
  ASSERT_TRUE(until([&] { return coach() != nullptr; }, 30));
  TutorialCoach* c = coach();
  c->advance();
  ASSERT_EQ(c->highlight(), TutorialSteps::BOARD_AREA);
  c->set_pulse(M_PI / 10);
  frames(3, 0);
  GlTestApp::wait_gl(*stage);
  const QImage img = stage->grab_viewport();
  ASSERT_FALSE(img.isNull());
  const char* b = std::getenv("ORVANDE_BUILD_DIR");
  const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
  Files::make_dirs(dir);
  EXPECT_TRUE(img.save(QString::fromStdString(dir + "/tutorial_gl_step_02.png")));
  // The inner outline at full strength, on the viewport's scale.
  const double sx = img.width() / 1280.0, sy = img.height() / 720.0;
  const QColor px = img.pixelColor(static_cast<int>(297 * sx), static_cast<int>(340 * sy));
  const QColor want = UI::GOLD_LIGHT.to_q();
  EXPECT_NEAR(px.red(), want.red(), 12);
  EXPECT_NEAR(px.green(), want.green(), 12);
  EXPECT_NEAR(px.blue(), want.blue(), 12);
}
