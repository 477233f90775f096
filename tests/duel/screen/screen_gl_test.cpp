// The duel screen on the GL viewport (xvfb-run): the deal and a full board with the live
// mat and aura layers as the GL stage shows them, written to gallery/duel_screen.
#include <gtest/gtest.h>

#include "render/mat_live.h"
#include "tests/duel/screen/gallery_board.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {


class ScreenGlTest : public GlWorld<ScreenTest> {
 protected:
  void save(const QImage& img, const std::string& name) {
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
    Files::make_dirs(dir);
    EXPECT_TRUE(img.save(QString::fromStdString(dir + "/" + name + ".png")));
  }
};

}  // namespace

TEST_F(ScreenGlTest, DealAndFullBoard) {
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  const QImage deal = shot();
  ASSERT_FALSE(deal.isNull());
  save(deal, "gl_deal");
  fill_board(*scr->state, M1500, M1800, M2600, SPELL);
  bool done = false;
  auto t = [&]() -> Task<> {
    co_await scr->_sync_board();
    done = true;
  };
  scr->start(t());
  ASSERT_TRUE(until([&] { return done; }, 10));
  const QImage full = shot();
  save(full, "gl_full_board");
  // The board is drawn, not a flat picture: the human's hand and the mats differ.
  EXPECT_NE(full.pixel(full.width() / 2, full.height() * 9 / 10),
            full.pixel(full.width() / 2, full.height() / 3));
}
