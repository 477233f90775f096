// The free-duel screen and the rival's deck view on the GL viewport (xvfb-run), written to
// gallery/duel_select/gl_*.png beside the raster pictures.
#include <gtest/gtest.h>

#include "duel/select/duel_select.h"
#include "duel/select/opponent_deck_view.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

class DuelSelectGl : public GameTestRoot {
 protected:
  void SetUp() override {
    GlTestApp::start("duel_select_gl_tests");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    gl = true;
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game(1.0, true);
    ASSERT_TRUE(stage->is_gl());
    stand_in(Game::MAIN_MENU);
    Translation::set_locale("es");  // the rival texts in the player's language
  }
  void TearDown() override {
    GameTestRoot::TearDown();
    Translation::set_locale("es");
  }
  /// Waits for the GL paint and writes the viewport; the picture is not one flat colour.
  void shot(const std::string& name) {
    frames(40);
    Control::flush_layout();
    frames(3);
    GlTestApp::wait_gl(*stage);
    const QImage img = stage->grab_viewport();
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), img.pixel(4, 4)) << name;
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/duel_select");
    Files::make_dirs(dir);
    EXPECT_TRUE(img.save(QString::fromStdString(Files::join(dir, "gl_" + name + ".png"))));
  }
};

TEST_F(DuelSelectGl, ScreenAndDeckView) {
  auto* s = new DuelSelect();
  stage->set_screen(s, DuelSelect::SCENE);
  shot("screen");
  s->show_opp_deck();
  ASSERT_NE(s->deck_view(), nullptr);
  shot("deck_view");
}

}  // namespace
