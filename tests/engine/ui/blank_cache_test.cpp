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

}  // namespace
