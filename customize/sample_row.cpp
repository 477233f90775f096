/*
 * Lays up to three card rectangles side by side, scaled down together when the box is too small
 * and centred in it.
 */
#include "customize/sample_row.h"

#include <algorithm>

std::vector<QRectF> SampleRow::rects(QSizeF box, int n) {
  static constexpr double SCALES[3] = {0.8, 1.0, 0.8};
  n = std::clamp(n, 0, 3);
  std::vector<QRectF> out;
  if (n == 0) return out;
  double total = GAP * (n - 1);
  for (int i = 0; i < n; ++i) total += W * SCALES[i];
  // The cap of 1 keeps cards from growing in a large box; a side of zero sets no limit.
  const double fit = std::min({1.0, box.width() > 0 ? box.width() / total : 1.0,
                               box.height() > 0 ? box.height() / H : 1.0});
  double x = (box.width() - total * fit) / 2;
  for (int i = 0; i < n; ++i) {
    const double w = W * SCALES[i] * fit, h = H * SCALES[i] * fit;
    out.emplace_back(x, (box.height() - h) / 2, w, h);
    x += w + GAP * fit;
  }
  return out;
}
