#pragma once
// Lanczos: picture resizing with the Lanczos-3 filter (sinc windowed by sinc over three
// lobes), separable, horizontal pass then vertical pass. It works on premultiplied RGBA so
// that transparent edges do not bleed dark fringes, and widens the kernel when shrinking so
// every source pixel counts. Used to shrink pictures rendered at a multiple of their size
// (the rarity badges are drawn at 4× and shrunk to 17 px high).
#include <QImage>
#include <QSize>

class Lanczos {
 public:
  static constexpr int LOBES = 3;

  /// The kernel's weight at distance x (in source pixels at scale 1).
  static double kernel(double x);
  /// img resized to size (RGBA8888, not premultiplied); a null image for an empty size or source.
  static QImage resize(const QImage& img, QSize size);
};
