/*
 * Sends each pixel through a colour correction and a contrast stretch, on the CPU in apply() or on
 * the GPU through glsl() and uniforms(). The shader text repeats the matrices and the 0.7 share as
 * literals, so a change to either has to be made in both places.
 */
#include "kit/color_filter.h"

#include <algorithm>

namespace {

// Stored row by row. Each row sums to 1, so a grey pixel simulates to itself and gets no
// correction.
const std::array<float, 9> MATRICES[4] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1},
    {0.567f, 0.433f, 0, 0.558f, 0.442f, 0, 0, 0.242f, 0.758f},
    {0.625f, 0.375f, 0, 0.7f, 0.3f, 0, 0, 0.3f, 0.7f},
    {0.95f, 0.05f, 0, 0, 0.433f, 0.567f, 0, 0.475f, 0.525f},
};

}  // namespace

void ColorFilter::set_mode(int mode) { _mode = std::clamp(mode, 0, 3); }

std::array<float, 9> ColorFilter::matrix(int mode) { return MATRICES[std::clamp(mode, 0, 3)]; }

Color ColorFilter::filter(Color c, int mode, double contrast) {
  float r = c.r, g = c.g, b = c.b;
  mode = std::clamp(mode, 0, 3);
  if (mode > 0) {
    const auto& m = MATRICES[mode];
    const float sr = m[0] * r + m[1] * g + m[2] * b;
    const float sg = m[3] * r + m[4] * g + m[5] * b;
    const float sb = m[6] * r + m[7] * g + m[8] * b;
    // Pure red in mode 1 simulates to (0.567, 0.558, 0), leaving the error (0.433, -0.558, 0).
    // Green becomes 0.303 - 0.558, later clamped to 0, and blue 0.303; red itself is not
    // corrected.
    const float er = r - sr, eg = g - sg, eb = b - sb;
    // The correction goes onto the original colour, not onto the simulated one.
    g += 0.7f * er + eg;
    b += 0.7f * er + eb;
  }
  const float k = static_cast<float>(contrast);
  // At contrast 1.3, 0.5 stays, 0.8 becomes 0.89 and 0.95 becomes 1.085, which the clamp cuts to
  // 1.
  r = (r - 0.5f) * k + 0.5f;
  g = (g - 0.5f) * k + 0.5f;
  b = (b - 0.5f) * k + 0.5f;
  return Color(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), 1);
}

void ColorFilter::apply(QImage& img) const {
  if (!active()) return;
  // The loop below reads rows as 32-bit QRgb values, so any other pixel layout is converted first.
  if (img.format() != QImage::Format_ARGB32_Premultiplied && img.format() != QImage::Format_RGB32 &&
      img.format() != QImage::Format_ARGB32) {
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // The stage picture is opaque, so premultiplied and straight colours agree; a lookup
  // table per channel is not possible (channels mix), but the maths is a few multiplies.
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb px = row[x];
      const Color out = filter(Color(qRed(px) / 255.0f, qGreen(px) / 255.0f, qBlue(px) / 255.0f), _mode, _contrast);
      // Adding 0.5 rounds to the nearest level instead of truncating; qRgb writes full alpha.
      row[x] = qRgb(static_cast<int>(out.r * 255 + 0.5f), static_cast<int>(out.g * 255 + 0.5f),
                    static_cast<int>(out.b * 255 + 0.5f));
    }
  }
}

// GLSL's mat3 takes columns, so the numbers stand transposed against MATRICES. The mode arrives as
// a float and is told apart by half-way thresholds.
std::string ColorFilter::glsl() const {
  return R"(
uniform float u_mode;
uniform float u_contrast;
vec3 post(vec3 c) {
  if (u_mode > 0.5) {
    mat3 m;
    if (u_mode < 1.5) m = mat3(0.567, 0.558, 0.0, 0.433, 0.442, 0.242, 0.0, 0.0, 0.758);
    else if (u_mode < 2.5) m = mat3(0.625, 0.7, 0.0, 0.375, 0.3, 0.3, 0.0, 0.0, 0.7);
    else m = mat3(0.95, 0.0, 0.0, 0.05, 0.433, 0.475, 0.0, 0.567, 0.525);
    vec3 e = c - m * c;
    c = c + vec3(0.0, 0.7 * e.r + e.g, 0.7 * e.r + e.b);
  }
  c = (c - 0.5) * u_contrast + 0.5;
  return clamp(c, 0.0, 1.0);
}
)";
}

std::map<std::string, float> ColorFilter::uniforms() const {
  return {{"u_mode", static_cast<float>(_mode)}, {"u_contrast", _contrast}};
}
