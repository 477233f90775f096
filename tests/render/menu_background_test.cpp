// The menu backdrop on virtual time: floaters per quality, steps over one second of 144 Hz
// frames, the still modes, picture slots with fallbacks, ghost re-entry and the theme looked
// up at each redraw.
#include "render/menu_background.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "cards/media/custom_img.h"
#include "tests/render/card_game_kit.h"
#include "tests/render/render_test_kit.h"
#include "tests/engine/ui/image_compare.h"

namespace {

class MenuBackgroundTest : public CardGameTest {
 protected:
  MenuBackground* backdrop(const std::string& slot = "bg_menu") {
    auto* bg = new MenuBackground(screen());
    bg->set_slot(slot);
    frames(1, 0);
    return bg;
  }
  void put_picture(const std::string& slot, QColor c) {
    QImage img(CustomImg::out_size(slot), QImage::Format_RGBA8888);
    img.fill(c);
    ASSERT_EQ(CustomImg::save(slot, img), "");
    CustomImg::invalidate();
  }
};

TEST_F(MenuBackgroundTest, CountsPerQualityAndItFillsItsParent) {
  const int want[3][3] = {{8, 28, 24}, {13, 42, 36}, {22, 70, 60}};
  for (int q = 0; q < 3; ++q) {
    set_quality(q);
    MenuBackground* bg = backdrop();
    EXPECT_EQ(static_cast<int>(bg->ghost_cards().size()), want[q][0]) << q;
    EXPECT_EQ(static_cast<int>(bg->dust().size()), want[q][1]) << q;
    EXPECT_EQ(static_cast<int>(bg->stars().size()), want[q][2]) << q;
    EXPECT_EQ(bg->size(), QSizeF(1280, 720));
    EXPECT_EQ(bg->mouse_filter(), Control::MouseFilter::Ignore);
  }
}

TEST_F(MenuBackgroundTest, StepsAtMostThirtyOrFortyTimesASecondAt144Hz) {
  for (auto [q, lo, hi] : {std::tuple{1, 28, 30}, std::tuple{2, 36, 40}}) {
    set_quality(q);
    MenuBackground* bg = backdrop();
    const int before = bg->redraws();
    for (int i = 0; i < 144; ++i) bg->advance(1.0 / 144);
    const int steps = bg->redraws() - before;
    EXPECT_GE(steps, lo) << "quality " << q;
    EXPECT_LE(steps, hi) << "quality " << q;
    EXPECT_NEAR(bg->clock(), 1.0, 1e-9);
  }
}

TEST_F(MenuBackgroundTest, StillModesDrawOnceAtAThousandthAndNeverAgain) {
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode == 0 ? "quality 0" : "reduced motion");
    set_quality(mode == 0 ? 0 : 2);
    Access::set_state(1.0, mode == 1);
    MenuBackground* bg = backdrop();
    frames(60);
    EXPECT_EQ(bg->redraws(), 1);
    EXPECT_DOUBLE_EQ(bg->clock(), 0.001);
    const auto cards = bg->ghost_cards();
    frames(60);
    EXPECT_EQ(bg->redraws(), 1);
    EXPECT_EQ(bg->ghost_cards()[0].pos, cards[0].pos);
  }
  // A moving backdrop that switches to reduced motion stops after one drawing without the
  // shooting star.
  Access::set_state(1.0, false);
  set_quality(2);
  MenuBackground* bg = backdrop();
  frames(30);
  const int moving = bg->redraws();
  const double t = bg->clock();
  EXPECT_GT(moving, 5);
  EXPECT_FALSE(bg->still());
  Access::set_state(1.0, true);
  frames(30);
  EXPECT_EQ(bg->redraws(), moving + 1);
  EXPECT_EQ(bg->clock(), t);
  EXPECT_TRUE(bg->still());
  frames(30);
  EXPECT_EQ(bg->redraws(), moving + 1);
}

// The shooting star's streak, at the start of its flight near the top-left, shows only while
// the backdrop moves: a stopped backdrop leaves no frozen trail there.
TEST_F(MenuBackgroundTest, AStoppedBackdropDrawsNoStreak) {
  // The streak's first stretch: from (250, 34) to its head at (320, 58) on 1280 × 720.
  const QRect streak(262, 36, 50, 16);
  auto brightest = [&](const QImage& img) {
    int top = 0;
    for (int y = streak.top(); y <= streak.bottom(); ++y)
      for (int x = streak.left(); x <= streak.right(); ++x) {
        const QColor c = img.pixelColor(x, y);
        top = std::max(top, std::min({c.red(), c.green(), c.blue()}));
      }
    return top;
  };
  set_quality(2);
  Access::set_state(1.0, false);
  MenuBackground* moving = backdrop();
  moving->advance(0.001);
  const int lit = brightest(stage->grab_image());
  moving->queue_free();
  frames(1, 0);
  MenuBackground* still_bg = nullptr;
  Access::set_state(1.0, true);
  // A drifting card or mote placed at random may cover the stretch; a frozen streak would
  // show on every stopped backdrop, so the darkest of a few fresh ones is the one to judge.
  int dark = 255;
  for (int attempt = 0; attempt < 6 && dark >= 80; ++attempt) {
    if (attempt > 0) {
      still_bg->queue_free();
      frames(1, 0);
    }
    still_bg = backdrop();
    frames(2);
    ASSERT_TRUE(still_bg->still());
    dark = std::min(dark, brightest(stage->grab_image()));
  }
  EXPECT_GT(lit, dark + 40) << "the streak in flight is a pale line; " << lit << " vs " << dark;
  EXPECT_LT(dark, 80) << "no frozen streak";
  EXPECT_EQ(stage->grab(gallery_path("render_backdrop_reduced_motion.png")), "");
}

TEST_F(MenuBackgroundTest, GhostCardsAndDustReEnterBelowAtANewX) {
  set_quality(2);
  MenuBackground* bg = backdrop();
  std::vector<QPointF> cards, dust;
  for (const auto& f : bg->ghost_cards()) cards.push_back(f.pos);
  for (const auto& f : bg->dust()) dust.push_back(f.pos);
  int card_entries = 0, dust_entries = 0;
  for (int i = 0; i < 4000; ++i) {  // 100 s of 40 Hz steps: every card rises past the top
    bg->advance(1.0 / 40);
    for (size_t k = 0; k < cards.size(); ++k) {
      const QPointF now = bg->ghost_cards()[k].pos;
      if (now.y() > cards[k].y()) {
        ++card_entries;
        EXPECT_LT(cards[k].y() - bg->ghost_cards()[k].speed / 40, -140 + 1e-9)
            << "only past y = -140";
        EXPECT_DOUBLE_EQ(now.y(), 720 + 140);
        EXPECT_GE(now.x(), 0);
        EXPECT_LT(now.x(), 1280);
      }
      cards[k] = now;
    }
    for (size_t k = 0; k < dust.size(); ++k) {
      const QPointF now = bg->dust()[k].pos;
      if (now.y() > dust[k].y()) {
        ++dust_entries;
        EXPECT_DOUBLE_EQ(now.y(), 720 + 4);
      }
      dust[k] = now;
    }
  }
  EXPECT_GE(card_entries, static_cast<int>(cards.size()));
  EXPECT_GE(dust_entries, static_cast<int>(dust.size()));
}

TEST_F(MenuBackgroundTest, PictureSlotsFallBackToTheMenuPictureThenTheLandscape) {
  MenuBackground* title = backdrop("bg_title");
  EXPECT_TRUE(title->picture().isNull()) << "no pictures: the landscape";
  put_picture("bg_menu", QColor(200, 40, 40));
  EXPECT_EQ(title->picture().pixelColor(5, 5), QColor(200, 40, 40))
      << "title falls back to the menu picture";
  put_picture("bg_title", QColor(40, 200, 40));
  EXPECT_EQ(title->picture().pixelColor(5, 5), QColor(40, 200, 40));
  // Drawn: the picture under the veil (no landscape, no ghost cards).
  title->queue_redraw();
  const QImage img = stage->grab_image();
  const QColor mid = img.pixelColor(640, 300);
  EXPECT_NEAR(mid.red(), 40 * 0.55 + 0.02 * 255 * 0.45, 8);
  EXPECT_NEAR(mid.green(), 200 * 0.55 + 0.01 * 255 * 0.45, 8);
  MenuBackground* menu = backdrop("bg_menu");
  EXPECT_EQ(menu->picture().pixelColor(5, 5), QColor(200, 40, 40));
  EXPECT_EQ(stage->grab(gallery_path("render_backdrop_picture.png")), "");
}

TEST_F(MenuBackgroundTest, AThemeChangeShowsAtTheNextRedraw) {
  set_quality(0);
  backdrop();
  const QImage classic = stage->grab_image();
  game->theme_id = "emerald";
  const QImage still = stage->grab_image();
  EXPECT_EQ(classic, still) << "nothing redrawn yet at quality 0";
  stage->current_screen()->find("BG")->queue_redraw();
  const QImage emerald = stage->grab_image();
  EXPECT_NE(classic.pixelColor(640, 10), emerald.pixelColor(640, 10));
  EXPECT_EQ(stage->grab(gallery_path("render_backdrop_quality0_emerald.png")), "");
}


// The backdrop drawn at a window scale, through its kept picture or straight (every pool
// layer declining, which also shows that a declined painter still gets the backdrop while a
// picture is kept).
QImage draw_backdrop(MenuBackground& bg, double scale, bool straight) {
  QImage img(static_cast<int>(1280 * scale), static_cast<int>(720 * scale), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.scale(scale, scale);
  PoolLayer::set_declined(straight);
  Canvas c(p);
  bg.draw(c);
  PoolLayer::set_declined(false);
  p.end();
  return img;
}

// On the raster engine a step is composed once into a kept picture and copied until the next
// step or redraw request: it looks as the backdrop drawn straight, follows every step, and is
// composed again for another window scale, never for a frame without a change.
TEST_F(MenuBackgroundTest, TheKeptStepPictureLooksAsDrawnStraightAndFollowsEveryStep) {
  set_quality(2);
  for (const char* slot : {"bg_menu", "bg_title"}) {
    SCOPED_TRACE(slot);
    if (std::string(slot) == "bg_title") put_picture("bg_title", QColor(40, 90, 160));
    MenuBackground* bg = backdrop(slot);
    for (int i = 0; i < 8; ++i) bg->advance(1.0 / 40);
    for (double scale : {1.0, 1.5}) {
      SCOPED_TRACE(scale);
      const int before = bg->composes();
      const QImage kept = draw_backdrop(*bg, scale, false);
      EXPECT_EQ(bg->composes(), before + 1);
      EXPECT_LE(max_channel_difference(kept, draw_backdrop(*bg, scale, true)), 2);
      // A frame with no step copies the same picture without composing it.
      const int composed = bg->composes();
      EXPECT_EQ(draw_backdrop(*bg, scale, false), kept);
      EXPECT_EQ(bg->composes(), composed);
      // A step moves the floaters: the next frame shows them where they are.
      bg->advance(1.0 / 30);
      const QImage stepped = draw_backdrop(*bg, scale, false);
      EXPECT_EQ(bg->composes(), composed + 1);
      EXPECT_GT(max_channel_difference(stepped, kept), 8);
      EXPECT_LE(max_channel_difference(stepped, draw_backdrop(*bg, scale, true)), 2);
    }
  }
}

TEST_F(MenuBackgroundTest, GalleryPerTheme) {
  set_quality(2);
  for (const char* theme : {"classic", "aurora", "sunset", "crimson", "midnight", "emerald"}) {
    game->theme_id = theme;
    MenuBackground* bg = backdrop();
    for (int i = 0; i < 30; ++i) bg->advance(1.0 / 40);
    EXPECT_EQ(stage->grab(gallery_path(std::string("render_backdrop_") + theme + ".png")), "");
  }
}

}  // namespace
