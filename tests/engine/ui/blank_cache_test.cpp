// Controls whose picture is blank are drawn without a cached picture, and get it back as soon
// as they draw again: the picture on screen is never stale in either direction.
#include <gtest/gtest.h>

#include <QGraphicsItem>
#include <functional>

#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class Drawer : public Control {
 public:
  using Control::Control;
  std::function<void(Canvas&, QRectF)> fn;
  void draw(Canvas& c) override {
    if (fn) fn(c, rect());
  }
};

const Color RED(1, 0, 0);

class BlankCache : public StageTest {
 protected:
  Drawer* drawer() {
    auto* d = new Drawer(screen());
    d->set_rect(QRectF(100, 100, 200, 100));
    return d;
  }
  QColor at_centre() { return stage->grab_image().pixelColor(200, 150); }
};

TEST_F(BlankCache, BlankPictureDropsTheCacheAndDrawingAgainShowsAtOnce) {
  Drawer* d = drawer();
  EXPECT_EQ(at_centre(), QColor(Qt::black));
  at_centre();  // the verdict of the first picture is applied before the next
  EXPECT_TRUE(d->blank_uncached());
  EXPECT_EQ(d->cacheMode(), QGraphicsItem::NoCache);
  // Drawing again shows in the very next picture, then the cache returns.
  d->fn = [](Canvas& c, QRectF r) { c.rect(r, RED); };
  d->queue_redraw();
  EXPECT_EQ(at_centre(), QColor(Qt::red));
  EXPECT_EQ(at_centre(), QColor(Qt::red));
  EXPECT_FALSE(d->blank_uncached());
  EXPECT_EQ(d->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
  // And blank again: the cached red picture is not shown.
  d->fn = nullptr;
  d->queue_redraw();
  EXPECT_EQ(at_centre(), QColor(Qt::black));
  EXPECT_EQ(at_centre(), QColor(Qt::black));
  EXPECT_TRUE(d->blank_uncached());
}

TEST_F(BlankCache, WhatCountsAsDrawing) {
  struct Case {
    const char* what;
    std::function<void(Canvas&, QRectF)> fn;
    bool blank;
  };
  const Case cases[] = {
      {"nothing", nullptr, true},
      {"clear fill", [](Canvas& c, QRectF r) { c.rect(r, Color(1, 0, 0, 0)); }, true},
      {"fill", [](Canvas& c, QRectF r) { c.rect(r, RED); }, false},
      {"outline", [](Canvas& c, QRectF r) { c.rect_outline(r, RED, 2); }, false},
      {"text", [](Canvas& c, QRectF r) { c.text_at(r.center(), "x", QFont(), RED); }, false},
      {"painter", [](Canvas& c, QRectF r) { c.painter().fillRect(r, Qt::red); }, false},
      {"clear fill that erases",
       [](Canvas& c, QRectF r) {
         c.painter().setCompositionMode(QPainter::CompositionMode_Clear);
         c.rect(r, Color(0, 0, 0, 0));
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Drawer* d = drawer();
    d->fn = k.fn;
    stage->grab_image();
    stage->grab_image();
    EXPECT_EQ(d->blank_uncached(), k.blank);
    d->queue_free();
    frames();
  }
}

TEST_F(BlankCache, AControlThatChoseNoCacheKeepsIt) {
  Drawer* d = drawer();
  d->setCacheMode(QGraphicsItem::NoCache);
  stage->grab_image();
  stage->grab_image();
  EXPECT_FALSE(d->blank_uncached());
  d->fn = [](Canvas& c, QRectF r) { c.rect(r, RED); };
  d->queue_redraw();
  EXPECT_EQ(at_centre(), QColor(Qt::red));
  at_centre();
  EXPECT_EQ(d->cacheMode(), QGraphicsItem::NoCache);
}

// A control redrawn (or scaled) on every frame is drawn without its picture, and gets it back
// once a frame goes by without a change; every grab on the way shows the current drawing.
TEST_F(BlankCache, AControlChangedEveryFrameDropsItsPictureUntilItRests) {
  struct Case {
    const char* what;
    std::function<void(Drawer*, int)> change;  // the change of frame i
    bool recolour;                             // a new colour (and a redraw) every frame
  };
  const Case cases[] = {
      {"redrawn", [](Drawer* d, int) { d->queue_redraw(); }, true},
      {"scaled", [](Drawer* d, int i) { d->set_scale(QPointF(1 + 0.01 * (i % 3 + 1), 1)); }, false},
      {"turned", [](Drawer* d, int i) { d->set_rotation(0.001 * (i % 3 + 1)); }, false},
  };
  const QColor shades[] = {QColor(250, 0, 0), QColor(0, 250, 0), QColor(0, 0, 250)};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Drawer* d = drawer();
    int shade = 0;
    d->fn = [&](Canvas& c, QRectF r) { c.rect(r, Color::from_q(shades[shade])); };
    d->set_pivot(QPointF(100, 50));
    at_centre();
    EXPECT_EQ(d->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    for (int i = 0; i < Node::BUSY_FRAMES + 3; ++i) {
      if (k.recolour) shade = i % 3;
      k.change(d, i);
      frames();
      EXPECT_EQ(at_centre(), shades[shade]) << i;
      // Only a redraw every frame counts, not one now and then.
      if (i + 1 < Node::BUSY_FRAMES) {
        EXPECT_FALSE(d->busy_uncached()) << i;
      }
    }
    EXPECT_TRUE(d->busy_uncached());
    EXPECT_EQ(d->cacheMode(), QGraphicsItem::NoCache);
    // At rest the picture comes back, showing the last drawing; a single change after that
    // shows in the very next grab.
    frames(2);
    EXPECT_EQ(at_centre(), shades[shade]);
    EXPECT_FALSE(d->busy_uncached());
    EXPECT_EQ(d->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    EXPECT_EQ(at_centre(), shades[shade]);
    shade = (shade + 1) % 3;
    d->queue_redraw();
    EXPECT_EQ(at_centre(), shades[shade]);
    // Faded, the control keeps its picture (blended as a whole) however often it changes.
    d->set_alpha(0.5f);
    for (int i = 0; i < Node::BUSY_FRAMES + 2; ++i) {
      k.change(d, i);
      frames();
      at_centre();
    }
    EXPECT_FALSE(d->busy_uncached());
    EXPECT_EQ(d->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    d->queue_free();
    frames();
  }
}

}  // namespace
