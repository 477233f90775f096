/*
 * Paints emoji stickers into off-screen pictures and checks them by geometry and by reading single
 * pixels back. The Emojis tests go through picture(), which draws one id at a chosen time, and
 * unit_point(), which turns a position in units into the pixel to probe; both need the same size
 * and time, or the probe misses the bobbing drawing. The Sticker tests put widgets on a stage
 * instead, run frames, and compare redraw counts, clock values and grabbed images.
 */
#include "fx/emojis.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/color_rect.h"
#include "fx/sticker.h"
#include "tests/kit/kit_test_kit.h"

namespace {

constexpr double PI = std::numbers::pi;

// Drawing text needs the application's fonts.
class EmojisFrame : public ::testing::Test {
 protected:
  void SetUp() override { ui_test_app(); }
};
using EmojisPrimitives = EmojisFrame;
using EmojisIds = EmojisFrame;
using EmojisMotion = EmojisFrame;
using EmojisText = EmojisFrame;

// One sticker drawn alone into a transparent picture.
QImage picture(const std::string& id, double t, int size = 200) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it is cleared first; alpha 0 then means that the
  // drawing left the pixel alone.
  img.fill(Qt::transparent);
  QPainter p(&img);
  Canvas c(p);
  Emojis::draw(c, id, QRectF(0, 0, size, size), t);
  return img;
}

QColor at(const QImage& img, QPointF p) {
  return img.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

// A point of a picture made by picture(): (x, y) units from the bobbing centre at t.
QPointF unit_point(double t, double x, double y, int size = 200) {
  // At size 200 the unit is 0.46 * 200 = 92, so unit_point(0, 0.7, 0) is (164.4, 100), which at()
  // truncates to pixel (164, 100).
  const QRectF r(0, 0, size, size);
  const double u = Emojis::unit(r);
  return Emojis::centre(r, t) + QPointF(x * u, y * u);
}

// The unit is 0.46 of the shorter side: the 300 by 60 row gives 27.6, not 138. The centre bobs by
// 0.03u * sin(3t), so PI / 6 is a full swing, about 1.05 pixels in the 76 box, and 2.0944 is close
// to one whole period.
TEST_F(EmojisFrame, UnitBobAndBlinkOverSizesAndTimes) {
  struct Row {
    QRectF r;
    double u;
    QPointF centre;
  } rows[] = {{QRectF(0, 0, 76, 76), 0.46 * 76, QPointF(38, 38)},
              {QRectF(3, 3, 41, 32), 0.46 * 32, QPointF(23.5, 19)},
              {QRectF(10, 0, 300, 60), 0.46 * 60, QPointF(160, 30)},
              {QRectF(0, 0, 32, 32), 0.46 * 32, QPointF(16, 16)}};
  for (const Row& row : rows) {
    EXPECT_NEAR(Emojis::unit(row.r), row.u, 1e-9);
    for (double t : {0.0, PI / 6, 1.0, 2.0944}) {
      const QPointF c = Emojis::centre(row.r, t);
      EXPECT_NEAR(c.x(), row.centre.x(), 1e-9);
      EXPECT_NEAR(c.y(), row.centre.y() + std::sin(3 * t) * 0.03 * row.u, 1e-9) << t;
    }
  }
  // The eyes are shut for the first 0.12 s of a 3.2 s cycle: 3.31 is 0.11 into the second cycle,
  // 3.33 is 0.13 into it. The row at -0.1 must be open although -0.1 is below 0.12, so comparing a
  // signed remainder alone would fail it.
  struct Blink {
    double t;
    bool shut;
  } blinks[] = {{0, true},   {0.11, true}, {0.12, false}, {1.0, false}, {3.19, false},
                {3.2, true}, {3.31, true}, {3.33, false}, {6.45, true}, {-0.1, false}};
  for (const Blink& b : blinks) EXPECT_EQ(Emojis::blinking(b.t), b.shut) << b.t;
  const Emojis::Frame f = Emojis::frame(QRectF(0, 0, 76, 76), 0);
  EXPECT_TRUE(f.blink);
  EXPECT_NEAR(f.u, 0.46 * 76, 1e-9);
}

TEST_F(EmojisPrimitives, PointCountsAndShapes) {
  const QPointF c(100, 100);
  EXPECT_EQ(Emojis::oval_points(c, 10, 5).size(), 20u);
  EXPECT_EQ(Emojis::grin_points(c, 50).size(), 15u);
  EXPECT_EQ(Emojis::teeth_points(c, 50).size(), 15u);
  EXPECT_EQ(Emojis::rrect(c, QSizeF(60, 40), 8).size(), 28u);
  EXPECT_EQ(Emojis::heart(c, 30).size(), 41u);
  EXPECT_EQ(Emojis::star(c, 40, 18, 0).size(), 10u);
  const auto star = Emojis::star(c, 40, 18, 0);
  EXPECT_NEAR(star[0].x(), 100, 1e-9) << "the first point is straight up";
  EXPECT_NEAR(star[0].y(), 60, 1e-9);
  EXPECT_NEAR(std::hypot(star[1].x() - 100, star[1].y() - 100), 18, 1e-9);
  // The last argument is the time: at 0 the star stands straight, at PI / 2 its first point has
  // turned by 0.08 rad.
  const auto rocked = Emojis::star(c, 40, 18, PI / 2);
  EXPECT_NEAR(std::atan2(rocked[0].y() - 100, rocked[0].x() - 100), -PI / 2 + 0.08, 1e-9);
  const auto heart = Emojis::heart(c, 17);
  // The outline ends on its first vertex, which closes it; index 20 is the middle of the 41
  // vertices, at 100 + 17 + 1.5 = 118.5.
  EXPECT_NEAR(heart.front().x(), heart.back().x(), 1e-9);
  EXPECT_NEAR(heart.front().y(), heart.back().y(), 1e-9);
  EXPECT_NEAR(heart[20].y(), 100 + 17 + 1.5, 1e-9) << "the point is at the bottom";
  for (const QPointF& p : Emojis::rrect(c, QSizeF(60, 40), 8)) {
    EXPECT_LE(std::abs(p.x() - 100), 30 + 1e-9);
    EXPECT_LE(std::abs(p.y() - 100), 20 + 1e-9);
  }
  for (const QPointF& p : Emojis::teeth_points(c, 50)) EXPECT_LE(p.y() - 100, 0.4 * 50 + 1e-9);
  const auto grin = Emojis::grin_points(c, 50);
  EXPECT_NEAR(grin.front().y(), 100 + 0.18 * 50, 1e-9);
  EXPECT_NEAR(grin[7].y(), 100 + 0.64 * 50, 1e-9);
}

TEST_F(EmojisIds, FortyTwoUniqueDrawingsAndTwoSpecialIds) {
  const auto& ids = Emojis::IDS();
  EXPECT_EQ(ids.size(), 42u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 42u);
  for (const std::string& id : ids) {
    EXPECT_TRUE(Emojis::has_drawing(id)) << id;
    const QImage img = picture(id, 0.5);
    int painted = 0;
    // The probes form a 20 by 20 grid over the middle of the picture, so more than 100 hits means
    // over a quarter of them are painted.
    for (int y = 60; y < 140; y += 4)
      for (int x = 60; x < 140; x += 4) painted += img.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(painted, 100) << id << " draws its picture about the centre";
  }
  EXPECT_FALSE(Emojis::has_drawing("empty"));
  EXPECT_FALSE(Emojis::has_drawing("nonsense"));
  // The empty slot: a ring of radius 0.7u and a plus in the middle, both white.
  const QImage empty = picture("empty", 0);
  EXPECT_GT(at(empty, unit_point(0, 0.7, 0)).alpha(), 150);
  EXPECT_GT(at(empty, unit_point(0, 0, 0)).alpha(), 150);
  // This probe lies about 0.5u from the centre on the diagonal, in the gap between the plus and
  // the ring.
  EXPECT_EQ(at(empty, unit_point(0, 0.35, 0.35)).alpha(), 0);
  EXPECT_EQ(at(empty, unit_point(0, 0.7, 0)).red(), at(empty, unit_point(0, 0.7, 0)).blue());
  // Any other id: a grey disc of radius 0.8u.
  const QImage grey = picture("nonsense", 0);
  EXPECT_EQ(at(grey, unit_point(0, 0, 0)).rgb() & 0xffffff, 0x888888u);
  EXPECT_EQ(at(grey, unit_point(0, 0.75, 0)).rgb() & 0xffffff, 0x888888u);
  EXPECT_EQ(at(grey, unit_point(0, 0.85, 0)).alpha(), 0);
  EXPECT_EQ(picture("", 0).pixelColor(100, 100).rgb() & 0xffffff, 0x888888u);
}

TEST_F(EmojisIds, TheSameArgumentsGiveTheSamePicture) {
  for (const char* id : {"cry", "party", "flag"})
    EXPECT_EQ(picture(id, 1.37), picture(id, 1.37)) << id;
  EXPECT_NE(picture("flag", 0.1), picture("flag", 0.5)) << "the flag waves";
  // The bob repeats after 2 * PI / 3, so pictures that far apart match if nothing else moves.
  // Times 1.0 and 3.09 also both fall in the open part of the blink cycle; starting at 1.2 would
  // put the second picture at 3.29, inside a blink.
  for (const char* id : {"cool", "angry", "devil", "alien", "bolt", "crown", "trophy", "gg",
                         "shield", "wink", "smirk"})
    EXPECT_EQ(picture(id, 1.0), picture(id, 1.0 + 2 * PI / 3)) << id << " moves only with the bob";
}

bool reddish(QColor c) {
  return c.red() > 180 && c.green() < 110 && c.blue() < 110;
}

// Periodic motions read back by pixel probes at chosen times.
TEST_F(EmojisMotion, PeriodicMotionsShowAtTheirTimes) {
  // skull: red pupils in the sockets while t mod 4 < 0.5.
  for (double t : {0.2, 4.3, 8.45})
    EXPECT_TRUE(reddish(at(picture("skull", t), unit_point(t, 0.28, -0.14)))) << t;
  for (double t : {0.6, 2.0, 4.7})
    EXPECT_FALSE(reddish(at(picture("skull", t), unit_point(t, 0.28, -0.14)))) << t;
  // robot: the antenna bulb is bright in the first half of each second.
  for (double t : {0.2, 1.1, 7.45})
    EXPECT_GT(at(picture("robot", t), unit_point(t, 0, -0.96)).red(), 230) << t;
  for (double t : {0.6, 1.9, 7.55})
    EXPECT_LT(at(picture("robot", t), unit_point(t, 0, -0.96)).red(), 180) << t;
  // swords: a pale flash at the crossing for the first 0.3 s of every 2 s.
  auto flash = [](double t) { return at(picture("swords", t), unit_point(t, 0, -0.13)); };
  // 2.05 is 0.05 into the second cycle. At 1.0 the probed pixel is empty, so no other part of the
  // drawing can pass for the flash.
  EXPECT_GT(flash(0.05).green(), 200);
  EXPECT_GT(flash(2.05).green(), 200);
  EXPECT_EQ(flash(1.0).alpha(), 0);
  // cry: the tear streams are longest at sin(5t ± 1) = 1.
  const double t_long = (PI / 2 + 1) / 5;  // left stream (s = -1) at its longest
  // t_long is about 0.514, where 5t - 1 = PI / 2; the probe 0.58u below the centre relies on the
  // stream being that long.
  const QColor tear = at(picture("cry", t_long), unit_point(t_long, -0.4, 0.05 + 0.53));
  EXPECT_GT(tear.blue(), 200);
  EXPECT_LT(tear.red(), 160);
  // the blink: grin's eyes are lines at t = 0 and open ovals at t = 0.12.
  EXPECT_GT(at(picture("grin", 0.12), unit_point(0.12, 0.34, -0.27)).red(), 0);
  // An unpainted pixel reads red 0, so this and the check before it together ask for dark ink and
  // not for a hole.
  EXPECT_LT(at(picture("grin", 0.12), unit_point(0.12, 0.34, -0.27)).red(), 100)
      << "open: ink above the line";
  EXPECT_GT(at(picture("grin", 0), unit_point(0, 0.34, -0.27)).red(), 200)
      << "shut: the face shows there";
  // firework: a new burst every 1.25 s; the core is largest at the start of one.
  EXPECT_GT(at(picture("firework", 0), unit_point(0, 0, 0)).alpha(), 200);
  EXPECT_LT(at(picture("firework", 1.249), unit_point(1.249, 0, 0)).alpha(), 40);
}

TEST_F(EmojisText, TextSizesFollowTheUnit) {
  EXPECT_EQ(Emojis::gg_text_size(0.46 * 76), 27);
  EXPECT_EQ(Emojis::gg_text_size(0.46 * 32), 11);
  EXPECT_EQ(Emojis::z_text_size(0.46 * 76, 0), 9);
  EXPECT_EQ(Emojis::z_text_size(0.46 * 76, 1), 13);
  EXPECT_EQ(Emojis::z_text_size(0.46 * 76, 2), 16);
  // The "GG" text is drawn: gold pixels on the dark plate about the baseline.
  const QImage gg = picture("gg", 0);
  int gold = 0;
  // Row 109, 0.1u below the centre, is read from x = 40 to 159; gold means high red and green with
  // low blue.
  for (int x = 40; x < 160; ++x) {
    const QColor c = at(gg, QPointF(x, unit_point(0, 0, 0.1).y()));
    gold += c.red() > 200 && c.green() > 160 && c.blue() < 140;
  }
  EXPECT_GT(gold, 8);
}

class StickerTest : public KitTest {};

TEST_F(StickerTest, StartsAtARandomTimeAndTakesNoMouse) {
  Control* s = screen();
  std::set<int> starts;
  for (int i = 0; i < 20; ++i) {
    auto* st = new Sticker("grin", s);
    EXPECT_GE(st->time(), 0);
    EXPECT_LT(st->time(), 3);
    // Times are cut to whole milliseconds, 3000 possible values, so 20 evenly spread starts seldom
    // collide and more than 10 distinct ones is a lenient bar.
    starts.insert(static_cast<int>(st->time() * 1000));
    EXPECT_EQ(st->mouse_filter(), Control::MouseFilter::Ignore);
  }
  EXPECT_GT(starts.size(), 10u);
  EXPECT_EQ(Sticker().id(), "grin");
}

TEST_F(StickerTest, AStillStickerRedrawsOnlyWhenShownOnANewIdOrSize) {
  Control* s = screen();
  auto* still = new Sticker("heart", s);
  still->set_animated(false);
  still->set_rect(QRectF(10, 10, 76, 76));
  auto* live = new Sticker("heart", s);
  live->set_rect(QRectF(100, 10, 76, 76));
  layout();
  frames();
  // The count is taken after the first frames, so the initial drawing is not part of it.
  const int base = still->redraw_requests();
  const double t0 = still->time();
  const QImage first = stage->grab_image().copy(10, 10, 76, 76);
  frames(30);
  EXPECT_EQ(still->redraw_requests(), base);
  EXPECT_DOUBLE_EQ(still->time(), t0);
  EXPECT_EQ(stage->grab_image().copy(10, 10, 76, 76), first) << "one still frame";
  // Setting the id it already has asks for no redraw; the new id and the new size below ask for
  // one each.
  still->set_id("heart");
  EXPECT_EQ(still->redraw_requests(), base);
  still->set_id("star");
  EXPECT_EQ(still->redraw_requests(), base + 1);
  still->set_size(QSizeF(60, 60));
  EXPECT_EQ(still->redraw_requests(), base + 2);
  frames(10);
  EXPECT_EQ(still->redraw_requests(), base + 2);

  const int live_base = live->redraw_requests();
  const double lt = live->time();
  frames(12);
  // A live sticker asks once per frame, and its clock gains 1/60 s per frame: 12 frames add 0.2 s.
  EXPECT_EQ(live->redraw_requests(), live_base + 12);
  EXPECT_NEAR(live->time(), lt + 12.0 / 60, 1e-9);
}

TEST_F(StickerTest, PartsBeyondTheRectangleAreDrawn) {
  Control* s = screen();
  auto* bg = new ColorRect(Color::black(), s);
  bg->set_anchors_preset(Control::Preset::FullRect);
  auto* bunny = new Sticker("bunny", s);
  bunny->set_animated(false);
  // A fixed time replaces the random start, so that sway and bob can be calculated for the probes
  // below.
  bunny->set_time(1.0);
  bunny->set_rect(QRectF(200, 200, 100, 100));
  auto* think = new Sticker("think", s);
  think->set_animated(false);
  think->set_time(1.0);
  think->set_rect(QRectF(500, 200, 100, 100));
  layout();
  frames();
  const QImage img = stage->grab_image();
  const double u = 46;
  // The bunny's ears reach 1.42u above the centre (250), well above the top edge (200).
  const double sway = 0.04 * std::sin(2 * 1.0 - 1);
  // Here sway is 0.04 * sin(1), about 0.034, and the bob about 0.2 pixels, which puts the probe
  // near (237.8, 190.4).
  const QPointF ear(250 + (-0.3 + sway) * u, 250 + std::sin(3.0) * 0.03 * u - 1.3 * u);
  EXPECT_LT(ear.y(), 192);
  EXPECT_GT(at(img, ear).red(), 200) << "the ear tip is drawn above the widget";
  // The thought bubble's right edge reaches 1.23u right of the centre (550), past 600.
  EXPECT_GT(at(img, QPointF(550 + 1.15 * u, 250 + std::sin(3.0) * 0.03 * u - 0.97 * u)).red(), 100);
  // In local coordinates the widget's top is 0. The ears rise 1.42 * 46 - 50 = 15.3 above it,
  // within the 23 to 27.6 that the bounding rectangle must add there.
  EXPECT_GE(bunny->boundingRect().top(), -0.6 * u - 1e-3);
  EXPECT_LE(bunny->boundingRect().top(), -0.5 * u);
}

}  // namespace
