/*
 * Resizes pictures by weighted sums of nearby pixels, one axis at a time. taps_for() works out,
 * for each output column or row, which source pixels count and how much; resize() applies the
 * column weights into a float buffer, then the row weights to that buffer. Values stay unrounded
 * between the passes, so overshoot is cut once, at the end.
 */
#include "engine/ui/lanczos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

double sinc(double x) {
  // At 0 the quotient would be 0 / 0; its limit is 1.
  if (std::abs(x) < 1e-9) return 1.0;
  const double px = PI * x;
  return std::sin(px) / px;
}

// One output sample's source span and normalised weights.
struct Tap {
  int first = 0;
  std::vector<float> w;
};

std::vector<Tap> taps_for(int src, int dst) {
  std::vector<Tap> out(static_cast<size_t>(dst));
  const double scale = static_cast<double>(src) / dst;
  const double widen = std::max(1.0, scale);  // shrinking widens the kernel
  const double support = Lanczos::LOBES * widen;
  for (int i = 0; i < dst; ++i) {
    // Shrinking 8 pixels to 4 gives scale 2 and support 6: sample 0 is centred at 1 and reads
    // pixels 0 to 7, the range being cut off at the picture's edges.
    const double centre = (i + 0.5) * scale;
    const int lo = std::max(0, static_cast<int>(std::floor(centre - support)));
    const int hi = std::min(src - 1, static_cast<int>(std::ceil(centre + support)));
    Tap& t = out[static_cast<size_t>(i)];
    t.first = lo;
    double sum = 0;
    for (int j = lo; j <= hi; ++j) {
      const double w = Lanczos::kernel((j + 0.5 - centre) / widen);
      t.w.push_back(static_cast<float>(w));
      sum += w;
    }
    // Samples near an edge lose part of the kernel, so the weights are brought back to a sum of 1;
    // otherwise a flat colour would shift in brightness there.
    if (sum != 0)
      for (float& w : t.w) w = static_cast<float>(w / sum);
  }
  return out;
}

}  // namespace

double Lanczos::kernel(double x) {
  if (std::abs(x) >= LOBES) return 0.0;
  return sinc(x) * sinc(x / LOBES);
}

QImage Lanczos::resize(const QImage& img, QSize size) {
  if (img.isNull() || size.isEmpty()) return {};
  const QImage src = img.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const int sw = src.width(), sh = src.height(), dw = size.width(), dh = size.height();
  // Horizontal pass into floats (sh rows × dw columns × 4 channels).
  const std::vector<Tap> tx = taps_for(sw, dw);
  std::vector<float> mid(static_cast<size_t>(sh) * dw * 4, 0.f);
  for (int y = 0; y < sh; ++y) {
    const uchar* row = src.constScanLine(y);
    for (int x = 0; x < dw; ++x) {
      const Tap& t = tx[static_cast<size_t>(x)];
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.w.size(); ++k) {
        const uchar* px = row + (t.first + static_cast<int>(k)) * 4;
        for (int ch = 0; ch < 4; ++ch) acc[ch] += t.w[k] * px[ch];
      }
      float* m = &mid[(static_cast<size_t>(y) * dw + x) * 4];
      std::copy(acc, acc + 4, m);
    }
  }
  // Vertical pass, clamped back to 8 bits (the lobes can overshoot).
  const std::vector<Tap> ty = taps_for(sh, dh);
  QImage out(size, QImage::Format_RGBA8888_Premultiplied);
  for (int y = 0; y < dh; ++y) {
    const Tap& t = ty[static_cast<size_t>(y)];
    uchar* row = out.scanLine(y);
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.w.size(); ++k) {
        const float* m = &mid[((static_cast<size_t>(t.first) + k) * dw + x) * 4];
        for (int ch = 0; ch < 4; ++ch) acc[ch] += t.w[k] * m[ch];
      }
      // A premultiplied colour may not exceed its alpha: with alpha 100, a red of 104.3 is stored
      // as 100. Alpha is therefore clamped first and serves as the upper bound.
      const float a = std::clamp(acc[3], 0.f, 255.f);
      for (int ch = 0; ch < 3; ++ch)
        row[x * 4 + ch] = static_cast<uchar>(std::lround(std::clamp(acc[ch], 0.f, a)));
      row[x * 4 + 3] = static_cast<uchar>(std::lround(a));
    }
  }
  return out.convertToFormat(QImage::Format_RGBA8888);
}
