// PoolLayer::paint lends the caller's painter to a pool thread: the shapes come out exactly
// as drawn straight, whatever the painter's opacity, composition, clip and transform, the
// drawing runs on a thread of the pool (where the raster engine fills inline), and a layer
// asked from a pool thread draws there without a second hand-off.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <functional>

#include "engine/ui/pool_layer.h"
#include "tests/engine/ui/image_compare.h"

namespace {

// Many antialiased shapes large enough that the raster engine would share out their fills.
void shapes(QPainter& p) {
  for (int i = 0; i < 40; ++i) {
    p.setPen(QPen(QColor::fromHsv((i * 37) % 360, 200, 255, 160), 1.5 + i % 4));
    p.setBrush(QColor::fromHsv((i * 53) % 360, 180, 230, 90 + i % 5 * 30));
    p.drawEllipse(QPointF(30 + i * 13.3, 40 + (i * 29) % 170), 8 + i % 7 * 4.5, 6 + i % 5 * 5.25);
  }
}

struct PainterState {
  const char* name;
  qreal opacity;
  QPainter::CompositionMode mode;
  bool clip;
  bool turn;
};

QImage drawn(const PainterState& s, const std::function<void(QPainter&)>& how) {
  QImage img(480, 260, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(20, 16, 40, 230));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.setOpacity(s.opacity);
  p.setCompositionMode(s.mode);
  if (s.clip) p.setClipRect(QRectF(40.5, 20.25, 300, 170));
  if (s.turn) {
    p.translate(240, 130);
    p.rotate(17);
    p.scale(1.2, 0.85);
    p.translate(-240, -130);
  }
  how(p);
  p.end();
  return img;
}

TEST(PoolLayer, PaintGivesTheStraightPixelsOnAPoolThread) {
  const PainterState setups[] = {
      {"plain", 1.0, QPainter::CompositionMode_SourceOver, false, false},
      {"half opacity", 0.5, QPainter::CompositionMode_SourceOver, false, false},
      {"additive", 1.0, QPainter::CompositionMode_Plus, false, false},
      {"clipped and turned", 0.8, QPainter::CompositionMode_SourceOver, true, true},
  };
  for (const PainterState& s : setups) {
    SCOPED_TRACE(s.name);
    PoolLayer layer;
    bool on_pool = false;
    const QImage pooled = drawn(s, [&](QPainter& p) {
      EXPECT_TRUE(layer.paint(p, [&](QPainter& q) {
        on_pool = QThreadPool::globalInstance()->contains(QThread::currentThread());
        shapes(q);
      }));
    });
    const QImage straight = drawn(s, shapes);
    EXPECT_TRUE(on_pool);
    EXPECT_EQ(max_channel_difference(pooled, straight), 0);
    EXPECT_EQ(layer.renders(), 1);
  }
}

TEST(PoolLayer, ALayerInsideAPoolDrawingDrawsOnTheSameThread) {
  PoolLayer outer, inner;
  const QThread* outer_thread = nullptr;
  const QThread* inner_thread = nullptr;
  const PainterState plain{"plain", 1.0, QPainter::CompositionMode_SourceOver, false, false};
  const QImage pooled = drawn(plain, [&](QPainter& p) {
    outer.paint(p, [&](QPainter& q) {
      outer_thread = QThread::currentThread();
      inner.paint(q, [&](QPainter& r) {
        inner_thread = QThread::currentThread();
        shapes(r);
      });
    });
  });
  ASSERT_NE(outer_thread, nullptr);
  EXPECT_EQ(inner_thread, outer_thread);
  EXPECT_EQ(max_channel_difference(pooled, drawn(plain, shapes)), 0);
}

TEST(PoolLayer, DeclinedLayersLeaveTheDrawingToTheCaller) {
  PoolLayer layer;
  PoolLayer::set_declined(true);
  QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  bool ran = false;
  EXPECT_FALSE(layer.paint(p, [&](QPainter&) { ran = true; }));
  PoolLayer::set_declined(false);
  EXPECT_FALSE(ran);
  EXPECT_EQ(layer.renders(), 0);
}

}  // namespace
