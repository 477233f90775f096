// The raster vignette blends only the bands of its picture that have colour: the same
// look as blending the whole picture, with the clear middle skipped.
#include "duel/presentation/low_vignette.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_test_kit.h"

TEST(LowVignetteBands, SkipOnlyClearPixelsAndLookTheSame) {
  ui_test_app();
  for (const QSize size : {QSize(1280, 720), QSize(333, 201)}) {
    SCOPED_TRACE(size.width());
    const QImage& pic = LowVignette::picture(size);
    const auto bands = LowVignette::coloured_bands(pic);
    QImage covered(size, QImage::Format_Grayscale8);
    covered.fill(0);
    long long area = 0;
    for (const QRect& b : bands) {
      area += static_cast<long long>(b.width()) * b.height();
      for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) covered.scanLine(y)[x] = 1;
    }
    int missed = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        missed += qAlpha(pic.pixel(x, y)) != 0 && !covered.scanLine(y)[x];
    EXPECT_EQ(missed, 0);
    EXPECT_LT(area, static_cast<long long>(size.width()) * size.height() * 9 / 10);

    // Drawn by the node over a grey picture, against the whole picture blended at once.
    LowVignette v;
    v.set_rect(QRectF(QPointF(0, 0), QSizeF(size)));
    v.set_strength(0.7);
    QImage shown(size, QImage::Format_RGB32), whole(size, QImage::Format_RGB32);
    shown.fill(QColor(90, 90, 90));
    whole.fill(QColor(90, 90, 90));
    {
      QPainter p(&shown);
      Canvas c(p);
      v.draw(c);
    }
    {
      QPainter p(&whole);
      p.setOpacity(0.7);
      p.drawImage(QPointF(0, 0), pic);
    }
    EXPECT_EQ(shown, whole);
  }
}
