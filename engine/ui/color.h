#pragma once
// Color: an RGBA colour in floats whose channels may exceed 1 (a modulate of 2,2,2 is a
// white flash). QColor clamps to 0..1, so tints, modulates and palette entries use this
// type and convert to QColor only when they reach the painter.
#include <QColor>
#include <cstdint>

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// From a 0xRRGGBB value.
  static constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return Color(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha);
  }
  /// From hue, saturation and value (all 0..1).
  static Color from_hsv(float h, float s, float v, float alpha = 1);
  /// From a QColor.
  static Color from_q(const QColor& c);
  /// The QColor with every channel clamped to 0..1.
  QColor to_q() const;
  /// The same colour with another alpha.
  constexpr Color with_alpha(float alpha) const { return Color(r, g, b, alpha); }
  /// Channel-wise product (how modulates combine).
  constexpr Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
  constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  /// Linear blend towards o by t (0 = this, 1 = o), alpha included.
  Color lerp(const Color& o, float t) const;
  /// Towards black by amount (0..1), alpha kept.
  Color darkened(float amount) const;
  /// Towards white by amount (0..1), alpha kept.
  Color lightened(float amount) const;
  /// o drawn over this with o's alpha (source-over), result opaque when this is.
  Color blend(const Color& o) const;
  /// True when r, g and b are all 1 (no tint).
  constexpr bool is_white_rgb() const { return r == 1 && g == 1 && b == 1; }

  static constexpr Color white() { return Color(1, 1, 1, 1); }
  static constexpr Color black() { return Color(0, 0, 0, 1); }
  static constexpr Color transparent() { return Color(0, 0, 0, 0); }
};
