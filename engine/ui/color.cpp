/*
 * Implements the colour arithmetic on unclamped floats; only to_q() limits channels to 0..1, so
 * values above 1 survive until then.
 */
#include "engine/ui/color.h"

#include <algorithm>
#include <cmath>

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Color Color::from_hsv(float h, float s, float v, float alpha) {
  // Wraps the hue, so 1.25 and -0.75 both mean 0.25.
  h = h - std::floor(h);
  // i is the sixth of the colour wheel and f the position within it. Hue 0.5 at full s and v gives
  // i = 3, f = 0 and so (0, 1, 1).
  const float i = std::floor(h * 6);
  const float f = h * 6 - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0: return Color(v, t, p, alpha);
    case 1: return Color(q, v, p, alpha);
    case 2: return Color(p, v, t, alpha);
    case 3: return Color(p, q, v, alpha);
    case 4: return Color(t, p, v, alpha);
    default: return Color(v, p, q, alpha);
  }
}

Color Color::from_q(const QColor& c) {
  return Color(static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
               static_cast<float>(c.alphaF()));
}

QColor Color::to_q() const { return QColor::fromRgbF(clamp01(r), clamp01(g), clamp01(b), clamp01(a)); }

Color Color::lerp(const Color& o, float t) const {
  return Color(r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t);
}

Color Color::darkened(float amount) const { return Color(r * (1 - amount), g * (1 - amount), b * (1 - amount), a); }

Color Color::lightened(float amount) const {
  return Color(r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a);
}

Color Color::blend(const Color& o) const {
  const float out_a = o.a + a * (1 - o.a);
  // Two fully clear colours would otherwise divide by zero.
  if (out_a <= 0) return Color(0, 0, 0, 0);
  // Weights each colour by its visible share: white at alpha 0.5 over opaque black gives 0.5.
  auto ch = [&](float top, float bottom) { return (top * o.a + bottom * a * (1 - o.a)) / out_a; };
  return Color(ch(o.r, r), ch(o.g, g), ch(o.b, b), out_a);
}
