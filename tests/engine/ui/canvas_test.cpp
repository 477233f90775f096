/*
 * Tests colour arithmetic, the convex hull helper and drawing into an image, with no stage or
 * window. Colours are mostly compared after conversion to 8-bit Qt values, which hides tiny float
 * differences. The drawing test paints into a QImage and reads single pixels back.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/color.h"

namespace {

TEST(ColorHelpers, HsvBlendAndShades) {
  // Hue is a fraction of a full turn: 1/3 is green, and 1.5 wraps round to 0.5, cyan. With
  // saturation 0 the hue has no effect and the value 0.5 gives grey 128.
  struct Case {
    float h, s, v;
    QColor want;
  } hsv[] = {{0, 1, 1, QColor(255, 0, 0)}, {1.0f / 3, 1, 1, QColor(0, 255, 0)}, {2.0f / 3, 1, 1, QColor(0, 0, 255)},
             {0.5f, 0, 0.5f, QColor(128, 128, 128)}, {1.5f, 1, 1, QColor(0, 255, 255)}};
  for (const auto& c : hsv) EXPECT_EQ(Color::from_hsv(c.h, c.s, c.v).to_q().rgb(), c.want.rgb()) << c.h;
  // Half-transparent white over opaque black: 0 * 0.5 + 1 * 0.5 = 0.5, and the result stays
  // opaque.
  const Color half = Color::black().blend(Color(1, 1, 1, 0.5f));
  EXPECT_NEAR(half.r, 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(half.a, 1);
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).darkened(0.5f).to_q().rgb(), Color(0.1f, 0.2f, 0.3f).to_q().rgb());
  EXPECT_EQ(Color(0, 0, 0).lightened(0.5f).to_q().rgb(), QColor(128, 128, 128).rgb());
  EXPECT_EQ(Color(2, 2, 2).to_q().rgb(), QColor(255, 255, 255).rgb());  // clamped only at the painter
  EXPECT_EQ(Color::hex(0xd4af37).to_q().rgb(), QColor(0xd4, 0xaf, 0x37).rgb());
}

TEST(CanvasGeometry, ConvexHullDropsInnerPoints) {
  // (2,2) and (1,3) lie inside; (2,0) lies on an edge and is dropped as well, which leaves the
  // four corners.
  const auto hull = Canvas::convex_hull({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {2, 0}});
  ASSERT_EQ(hull.size(), 4u);
  for (QPointF p : {QPointF(0, 0), QPointF(4, 0), QPointF(4, 4), QPointF(0, 4)}) {
    EXPECT_NE(std::find(hull.begin(), hull.end(), p), hull.end());
  }
  EXPECT_EQ(Canvas::convex_hull({{1, 1}, {2, 2}}).size(), 2u);
}

TEST(CanvasDrawing, TintedImagesAndTexturedPolygons) {
  QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(100, 100, 100));
  // Channels are multiplied, and a factor above 1 brightens: 100 * 2, 100 * 1 and 100 * 0.5.
  const QImage bright = Canvas::tinted(img, Color(2, 1, 0.5f));
  EXPECT_EQ(bright.pixelColor(0, 0), QColor(200, 100, 50));
  // Equal cache keys mean that a white tint shares the image instead of copying it.
  EXPECT_EQ(Canvas::tinted(img, Color::white()).cacheKey(), img.cacheKey());
  QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  {
    QPainter p(&target);
    // The canvas tint halves green, which is 0 in the picture, so the expected colour does not
    // change. The block ends the painter before the target is read.
    Canvas c(p, Color(1, 0.5f, 1));
    QImage red(2, 2, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(255, 0, 255));
    c.polygon_uv({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, red);
    c.arc(QPointF(10, 10), 5, 0, 3.14159f, Color::white(), 1);
  }
  // One point on either side of the diagonal from (0,0) to (20,20), so both halves of the square
  // must be filled. Both lie outside the arc.
  EXPECT_EQ(target.pixelColor(2, 17), QColor(255, 0, 255));
  EXPECT_EQ(target.pixelColor(17, 3), QColor(255, 0, 255));
}

}  // namespace
