// The emote wheel and both bubbles on the GL viewport (xvfb-run), written to
// gallery/duel_screen, with the tail's and the tag's colours read back from the picture.
#include <gtest/gtest.h>

#include "kit/access.h"
#include "duel/screen/bubble_tail.h"
#include "duel/screen/duel_emote_bubble.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_modal.h"
#include "engine/ui/panel_container.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {


class EmoteGlTest : public GlWorld<ScreenTest> {
 protected:
  void save(const QImage& img, const std::string& name) {
    // Pictures go under the build directory named in the environment, or under /tmp without it.
    // The folder is made first because QImage::save does not create missing ones.
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
    Files::make_dirs(dir);
    EXPECT_TRUE(img.save(QString::fromStdString(dir + "/" + name + ".png")));
  }
};

bool near_color(QColor got, Color want, int tol = 4) {
  const QColor w = QColor::fromRgbF(want.r, want.g, want.b);
  return std::abs(got.red() - w.red()) <= tol && std::abs(got.green() - w.green()) <= tol &&
         std::abs(got.blue() - w.blue()) <= tol;
}

}  // namespace

TEST_F(EmoteGlTest, WheelAndBubbles) {
  enter(rival());
  ASSERT_TRUE(until(
      [&] {
        // The condition also acts: a modal met on the way is answered with -1 and no card, so that
        // it does not hold up the duel. The wait ends once side 0 may act on its own turn.
        if (scr->_modal) DuelModal::answer(*scr, -1, NO_CARD);
        return scr->may_act() && scr->state->turn_player == 0;
      },
      200));
  Access::set_state(1.0, true);  // still bubbles: the whole picture at once
  DuelEmotes& e = *scr->emotes;
  e.setup(scr, "defensivo", false);
  // These 240 frames leave time for bubbles from the duel so far to run out before the wanted ones
  // are made.
  frames(60 * 4);
  // send puts up side 0's bubble; with the sticker for side 1, both sides have one to read below.
  e.send(0);
  e.bubble_sticker(1, "star");
  e.toggle_wheel();
  const QImage img = shot();
  ASSERT_FALSE(img.isNull());
  save(img, "gl_emotes");
  // Stage points are in 1280 by 720 units, so they are scaled to the picture's own pixels before
  // reading.
  const double sx = img.width() / 1280.0, sy = img.height() / 720.0;
  auto px = [&](QPointF p) { return img.pixelColor(int(p.x() * sx), int(p.y() * sy)); };
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    DuelEmoteBubble* b = e.bubble_of(side);
    ASSERT_NE(b, nullptr);
    const QRectF tail = b->tail()->stage_rect(), tag = b->tag()->stage_rect();
    EXPECT_TRUE(near_color(px(QPointF(tail.left() + 4, tail.center().y())),
                           DuelEmoteBubble::edge_color(side)));
    EXPECT_TRUE(near_color(px(QPointF(tag.left() + 2.5, tag.center().y())),
                           DuelEmoteBubble::edge_color(side)));
  }
  Access::set_state(1.0, false);
}
