#pragma once
// Picture comparisons for drawing tests: the largest difference of one channel between two
// pictures of one size (any format; compared as ARGB32).
#include <QImage>
#include <algorithm>
#include <cstdlib>

inline int max_channel_difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  int worst = 0;
  for (int r = 0; r < x.height(); ++r) {
    const QRgb* ra = reinterpret_cast<const QRgb*>(x.constScanLine(r));
    const QRgb* rb = reinterpret_cast<const QRgb*>(y.constScanLine(r));
    for (int c = 0; c < x.width(); ++c)
      for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(static_cast<int>((ra[c] >> shift) & 0xff) -
                                         static_cast<int>((rb[c] >> shift) & 0xff)));
  }
  return worst;
}
