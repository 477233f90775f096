#pragma once
// SampleRow: the placement shared by the sleeve and frame samples, three card-shaped
// controls in a centred row 20 px apart, sized 206 × 300 times 0.8, 1.0 and 0.8, the row
// shrunk as a whole when the box is smaller.
#include <QRectF>
#include <QSizeF>
#include <vector>

class SampleRow {
 public:
  static constexpr double W = 206, H = 300, GAP = 20;
  /// The rectangles of n samples (at most three) centred in a box of the given size.
  static std::vector<QRectF> rects(QSizeF box, int n);
};
