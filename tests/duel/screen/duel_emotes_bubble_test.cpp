// Emote speech bubbles: the timeline (entry, reveal, hold, exit; still with reduced motion),
// the parts and their placement beside the LP labels, replacement, the tail's and the
// tag's colours on the grabbed picture.
#include <QImage>

#include "kit/ui_style.h"
#include "duel/screen/bubble_ornament.h"
#include "duel/screen/bubble_tail.h"
#include "engine/base/utf8.h"
#include "engine/ui/panel_container.h"
#include "tests/duel/screen/duel_emotes_test_kit.h"

namespace {

using Look = DuelEmoteBubble::Look;

// Compares red, green and blue as 8-bit values and ignores alpha. The default tolerance lets a
// wanted 200 pass as 197 to 203, room for rounding when colours are drawn and read back.
bool near_color(QColor got, Color want, int tol = 3) {
  const QColor w = QColor::fromRgbF(want.r, want.g, want.b);
  return std::abs(got.red() - w.red()) <= tol && std::abs(got.green() - w.green()) <= tol &&
         std::abs(got.blue() - w.blue()) <= tol;
}

std::string hex(QColor c) {
  return c.name().toStdString();
}

}  // namespace

// Each row asks look_at for a single age, with no layer or stage involved. For 12 characters at
// 0.30 s the reveal has run 0.18 of its 0.36 s, hence 6 shown; for 5 at 0.22 s it is halfway, and
// 2.5 is cut to 2. The exit takes 0.35 s: a text bubble at 2.975 s is midway from 2.8 to 3.15,
// with alpha 0.5 and scale 0.96, between 1 and 0.92.
TEST(EmoteBubbleLook, TimelineByAgeAsATable) {
  struct Case {
    double age;
    bool still, text;
    int chars;
    // Read the values in the order alpha, scale, dx, chars, gone.
    Look want;
  };
  // 12 characters reveal over 0.36 s from 0.12 s; 5 take the least 0.2 s; 40 the most 0.8 s.
  const Case cases[] = {
      {0.0, false, true, 12, {0, 0.55, -14, 0, false}},
      {0.07, false, true, 12, {0.5, -1, -1, 0, false}},
      {0.14, false, true, 12, {1, -1, -1, 0, false}},
      {0.30, false, true, 12, {1, -1, -1, 6, false}},
      {0.48, false, true, 12, {1, 1, 0, -1, false}},
      {0.22, false, true, 5, {1, -1, -1, 2, false}},
      {0.32, false, true, 5, {1, 1, 0, -1, false}},
      {0.52, false, true, 40, {1, 1, 0, 20, false}},
      {0.92, false, true, 40, {1, 1, 0, -1, false}},
      {2.79, false, true, 12, {1, 1, 0, -1, false}},
      {2.975, false, true, 12, {0.5, 0.96, 0, -1, false}},
      {3.15, false, true, 12, {0, 0.92, 0, -1, true}},
      {0.0, false, false, 0, {0, 0.55, -14, -1, false}},
      {2.575, false, false, 0, {0.5, 0.96, 0, -1, false}},
      {2.75, false, false, 0, {0, 0.92, 0, -1, true}},
      {0.0, true, true, 12, {1, 1, 0, -1, false}},
      {2.39, true, true, 12, {1, 1, 0, -1, false}},
      {2.575, true, true, 12, {0.5, 0.96, 0, -1, false}},
      {2.75, true, true, 12, {0, 0.92, 0, -1, true}},
      {2.75, true, false, 0, {0, 0.92, 0, -1, true}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    const Look l = DuelEmoteBubble::look_at(c.age, c.still, c.text, c.chars);
    EXPECT_NEAR(l.alpha, c.want.alpha, 1e-9);
    // A negative scale means the row leaves it unchecked, as the mid-entry rows do; the next test
    // covers that curve.
    if (c.want.scale >= 0) {
      EXPECT_NEAR(l.scale, c.want.scale, 1e-9);
    }
    if (c.want.dx > -1) {
      EXPECT_NEAR(l.dx, c.want.dx, 1e-9);
    }
    // Here -1 is a real expected value: no limit on the characters, once the reveal is over or
    // when there is nothing to reveal.
    EXPECT_EQ(l.chars, c.want.chars);
    EXPECT_EQ(l.gone, c.want.gone);
  }
}

// Samples the entry every 5 ms. last_dx starts at -15, below the first offset, so the first sample
// passes and each later one is held against its predecessor. The scale must climb above 1.02 at
// some point, yet be back at 1 by 0.33 s.
TEST(EmoteBubbleLook, EntryOvershootsThenSettlesAndSlidesRight) {
  double peak = 0, last_dx = -15;
  for (double t = 0; t <= 0.4; t += 0.005) {
    const Look l = DuelEmoteBubble::look_at(t, false, false, 0);
    peak = std::max(peak, l.scale);
    EXPECT_GE(l.dx, last_dx - 1e-12);  // always towards its place
    EXPECT_LE(l.dx, 0);
    last_dx = l.dx;
  }
  EXPECT_GT(peak, 1.02);
  EXPECT_NEAR(DuelEmoteBubble::look_at(0.33, false, false, 0).scale, 1, 1e-9);
}

TEST(EmoteBubbleLook, TopBesideTheLpLabel) {
  struct Case {
    bool label;
    double lp_top;
    bool sticker;
    double want;
  };
  // Text sits 22 above the label's top and a sticker 40 higher still, but neither goes above 14:
  // 646 gives 624 or 584, while 40 with a sticker would give -22 and becomes 14. Without a label
  // the start is 16, and a sticker's 16 - 40 is also raised to 14.
  const Case cases[] = {{true, 646, false, 624}, {true, 646, true, 584}, {true, 40, false, 18},
                        {true, 40, true, 14},    {true, 20, false, 14},  {false, 0, false, 16},
                        {false, 0, true, 14}};
  for (const Case& c : cases)
    EXPECT_EQ(DuelEmoteBubble::top_for(c.label ? &c.lp_top : nullptr, c.sticker), c.want);
}

TEST_F(EmoteTest, BubblePartsSitWhereTheyShould) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    fresh(1, "agresivo", false);
    layer->bubble(side, "¡Piénsalo bien!");
    frames(1);
    DuelEmoteBubble* b = layer->bubble_of(side);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rest(), QPointF(284, LP_TOP[side] - 22));
    const QSizeF s = b->size();
    EXPECT_EQ(b->panel()->size(), s);
    EXPECT_EQ(b->ornament()->size(), s);
    // The 26 px tail is centred on the panel's height but starts no higher than 8: a 60 px panel
    // gives 30 - 13 = 17, a 40 px one would give 7 and gets 8. From x -13, its 16 px reach 3 px
    // into the panel.
    EXPECT_EQ(b->tail()->position(), QPointF(-13, std::max(s.height() / 2 - 13, 8.0)));
    EXPECT_EQ(b->tail()->size(), QSizeF(16, 26));
    EXPECT_EQ(b->tag()->position(), QPointF(16, -11));
    EXPECT_EQ(b->tail()->edge_color(), DuelEmoteBubble::edge_color(side));
    EXPECT_EQ(b->tail()->fill_color(), DuelEmoteBubble::body_color(side));
    EXPECT_EQ(b->ornament()->edge_color(), DuelEmoteBubble::edge_color(side));
    EXPECT_EQ(b->label()->color("font_color"), DuelEmoteBubble::text_color(side));
    // The text inside the panel's margins: 24 left and right, 18 top, 14 bottom.
    EXPECT_EQ(b->label()->position(), QPointF(24, 18));
    EXPECT_NEAR(s.width(), b->label()->minimum_size().width() + 48, 0.5);
    // It stays on the screen.
    EXPECT_LE(b->rest().y() + s.height(), 720);
  }
  fresh(1, "agresivo", false);
  layer->bubble_sticker(0, "crown");
  frames(1);
  DuelEmoteBubble* b = layer->bubble_of(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->is_sticker());
  // The extra 40 is the sticker's lift. The least size below is 76 px plus the margins, 24 + 24
  // across and 18 + 14 down.
  EXPECT_EQ(b->rest(), QPointF(284, LP_TOP[0] - 22 - 40));
  EXPECT_GE(b->size().width(), 76 + 48);
  EXPECT_GE(b->size().height(), 76 + 32);
  EXPECT_LE(b->rest().y() + b->size().height(), 720);
}

// A line kept clear across the top of the board (the online heads-up line) pushes the
// rival's bubbles below it; the player's own bubbles stay where they were.
TEST_F(EmoteTest, RivalBubblesKeepBelowALineAcrossTheTop) {
  fresh(1, "agresivo", false);
  layer->keep_below(38);
  layer->bubble(1, "¡Piénsalo bien!");
  layer->bubble(0, "¡Piénsalo bien!");
  frames(1);
  ASSERT_NE(layer->bubble_of(1), nullptr);
  EXPECT_EQ(layer->bubble_of(1)->rest(), QPointF(284, 38));
  EXPECT_EQ(layer->bubble_of(0)->rest(), QPointF(284, LP_TOP[0] - 22));
  // A sticker would otherwise be lifted above the text position, so this shows that the limit
  // still holds after that lift.
  layer->bubble_sticker(1, "crown");
  frames(1);
  EXPECT_EQ(layer->bubble_of(1)->rest(), QPointF(284, 38));
}

TEST_F(EmoteTest, BubbleLivesItsTimeAndANewOneReplacesIt) {
  struct Case {
    bool reduce;
    bool sticker;
    double gone_after;
  };
  const Case cases[] = {
      {false, false, 3.15}, {false, true, 2.75}, {true, false, 2.75}, {true, true, 2.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.reduce) + std::to_string(c.sticker));
    Access::set_state(1.0, c.reduce);
    fresh(1, "agresivo", false);
    if (c.sticker) {
      layer->bubble_sticker(1, "fire");
    } else {
      layer->bubble(1, "¡Buen golpe!");
    }
    // QPointer clears itself when the bubble is deleted, so the checks further down tell a
    // destroyed bubble from one merely hidden.
    QPointer<DuelEmoteBubble> b = layer->bubble_of(1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->is_still(), c.reduce);
    // No time has been stepped yet, so this is the look at age 0: fully there when still,
    // transparent and with no text revealed when animated.
    EXPECT_EQ(b->alpha(), c.reduce ? 1.0f : 0.0f);
    if (!c.sticker) {
      EXPECT_EQ(b->label()->visible_characters(), c.reduce ? -1 : 0);
    }
    // Stops 0.05 s before the end, inside the 0.35 s exit: alpha is about 0.05 / 0.35 = 0.14,
    // under the 0.2 limit. The next 0.1 s carries it past the end.
    step(c.gone_after - 0.05);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->is_visible());
    EXPECT_LT(b->alpha(), 0.2f);
    step(0.1);
    EXPECT_FALSE(b);
    EXPECT_EQ(layer->bubble_of(1), nullptr);
  }
  // Reduced motion is shared state, so it is switched off again before the animated checks here
  // and in later tests.
  Access::set_state(1.0, false);
  // Each side keeps one bubble: a newer one takes the older one's place at once.
  fresh(1, "agresivo", false);
  layer->bubble(0, "¡Vamos!");
  QPointer<DuelEmoteBubble> first = layer->bubble_of(0);
  layer->bubble(1, "¡Auch!");
  layer->bubble_sticker(0, "star");
  // The replaced bubble may still exist at this point but must not be seen; two frames later it
  // must be deleted. Side 1's text, sent in between, stays.
  EXPECT_FALSE(first && first->is_visible());
  EXPECT_EQ(sticker_of(0), "star");
  EXPECT_EQ(text_of(1), ::tr("¡Auch!"));
  frames(2);
  EXPECT_FALSE(first);
}

TEST_F(EmoteTest, BubbleWithoutContextIsStillAndSitsAtTheTop) {
  fresh(1, "agresivo", false);
  // With a null context there is no LP label to measure from, so the top is the 16 of the table's
  // label-less row.
  layer->setup(nullptr, "agresivo", false);
  layer->bubble(0, "¡Gracias!");
  DuelEmoteBubble* b = layer->bubble_of(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->is_still());
  EXPECT_EQ(b->rest(), QPointF(284, 16));
}

TEST_F(EmoteTest, TailAndTagColoursOnThePicture) {
  Access::set_state(1.0, true);  // still: the whole bubble at once, fully opaque
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    fresh(1, "agresivo", false);
    layer->bubble(side, "¡Wow!");
    frames(2);
    DuelEmoteBubble* b = layer->bubble_of(side);
    ASSERT_NE(b, nullptr);
    const QImage img = stage->grab_image();
    ASSERT_FALSE(img.isNull());
    const double sx = img.width() / 1280.0, sy = img.height() / 720.0;
    auto px = [&](QPointF p) { return img.pixelColor(int(p.x() * sx), int(p.y() * sy)); };
    const QRectF tail = b->tail()->stage_rect();
    const double mid = tail.center().y();
    // Near the point: the edge colour; deeper in: the body colour over the panel's border.
    const QColor tip = px(QPointF(tail.left() + 4, mid));
    EXPECT_TRUE(near_color(tip, DuelEmoteBubble::edge_color(side))) << hex(tip);
    // The tail starts at -13, so 13.5 px along it is 0.5 px inside the panel. Body colour here
    // means the tail is drawn over the panel's border; the join point checks the same half a pixel
    // further in.
    const QColor inner = px(QPointF(tail.left() + 13.5, mid));
    EXPECT_TRUE(near_color(inner, DuelEmoteBubble::body_color(side))) << hex(inner);
    const QColor join = px(QPointF(b->stage_rect().left() + 1, mid));
    EXPECT_TRUE(near_color(join, DuelEmoteBubble::body_color(side))) << hex(join);
    // The tag is filled with the edge colour; its text is dark.
    const QRectF tag = b->tag()->stage_rect();
    const QColor fill = px(QPointF(tag.left() + 2.5, tag.center().y()));
    EXPECT_TRUE(near_color(fill, DuelEmoteBubble::edge_color(side))) << hex(fill);
    bool dark = false;
    // Walks the tag's inside in 1 px steps and stops at the first pixel close to the text colour.
    // The tolerance of 24 allows for glyph edges blended with the fill.
    for (double x = tag.left() + 4; x < tag.right() - 3 && !dark; x += 1)
      for (double y = tag.top() + 4; y < tag.bottom() - 4 && !dark; y += 1)
        dark = near_color(px(QPointF(x, y)), DuelEmoteBubble::TAG_TEXT, 24);
    EXPECT_TRUE(dark);
  }
  Access::set_state(1.0, false);
}
