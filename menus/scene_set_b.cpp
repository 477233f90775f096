// The scenes of the tournament, draft and deck, shop, collection, customise, options and quit
// entries.
#include <algorithm>
#include <cmath>

#include "menus/scene_painter.h"
#include "menus/scene_set.h"
#include "kit/ui_style.h"

namespace {

using Pts = ScenePainter::Pts;
constexpr Color CARD = Color::hex(0x17102c);
double frac(double x) {
  return x - std::floor(x);
}

Color hue(double h, double s, double v = 1, double a = 1) {
  return Color::from_hsv(float(frac(h)), float(s), float(v), float(a));
}

// A slanted band crossing a rectangle once every period, cut to it.
void sheen(ScenePainter& p, const QRectF& r, double width, double period, float alpha) {
  const double x = r.left() - 20 + frac(p.t / period) * (r.width() + 40);
  const double l = std::max(r.left(), x), rr = std::min(r.right(), x + width);
  if (rr > l)
    p.rect_r(QPointF((l + rr) / 2, r.center().y()), rr - l, r.height(), 0, Color(1, 1, 1, alpha));
}

void cup(ScenePainter& p, double width, double b) {
  const double hw = width / 2;
  p.poly({0, b}, {{-hw, -52}, {hw, -52}, {hw * 0.7, -10}, {0, 5}, {-hw * 0.7, -10}}, 0, UI::GOLD);
  p.poly({0, b}, {{-hw, -52}, {-hw * 0.25, -52}, {-hw * 0.2, 4}, {-hw * 0.7, -10}}, 0,
         UI::GOLD.lightened(0.35f));
  p.rect_r({0, 13 + b}, 10, 16, 0, UI::GOLD.darkened(0.2f));
  p.rect_r({0, 27 + b}, 44, 12, 0, UI::GOLD.darkened(0.4f));
  p.poly({0, -28 + b}, ScenePainter::star_pts(11, 4.5, 5), 0, Color::white());
}

}  // namespace

namespace scene_set {

void bracket(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 78, p.light);
  const Color c = p.light.with_alpha(0.9f);
  for (int s : {-1, 1}) {
    for (double y : {-32.0, 28.0}) p.line({s * 88.0, y}, {s * 64.0, y}, c, 2.5f);
    p.line({s * 64.0, -32}, {s * 64.0, 28}, c, 2.5f);
    p.line({s * 64.0, -2}, {s * 44.0, -2}, c, 2.5f);
  }
  cup(p, 56, 0.3 * p.bob());
  for (int i = 0; i < 14; ++i) {
    const double ph = frac(0.5 * t + 0.071 * i);
    const QPointF at(-70 + std::fmod(37.0 * i, 140) + 6 * std::sin(8 * ph + i), -72 + 150 * ph);
    p.rect_r(at, 5, 3, 9 * ph + i, hue(0.13 * i, 0.8));
  }
}

void card_fan(ScenePainter& p, bool draft) {
  const double t = p.t;
  p.glow({0, 0}, 78, p.light);
  const int count = draft ? 3 : 5;
  const Color pictures[] = {Color::hex(0xc9702a), Color::hex(0x1e9c6a), Color::hex(0x9b3fb8),
                            Color::hex(0xc9702a), Color::hex(0x2e86de)};
  for (int i = 0; i < count; ++i) {
    const double f = i - (count - 1) / 2.0;
    const double a = (draft ? 0.3 : 0.22) * f + 0.025 * std::sin(1.4 * t + i);
    QPointF c((draft ? 28 : 20) * f, 10 + 6 * std::abs(f));
    if (draft && i == count - 1) c.ry() -= 8;
    p.rect_r(c, 56, 84, a, CARD, UI::GOLD);
    p.rect_r(ScenePainter::pt(c, {0, -12}, a), 44, 46, a, pictures[i].darkened(0.1f));
    p.poly(ScenePainter::pt(c, {0, -12}, a), ScenePainter::star_pts(11, 4.5, 4), a,
           Color(1, 1, 1, 0.55f));
    for (int l = 0; l < 2; ++l)
      p.outline(c, {{-20, 20.0 + 8 * l}, {l ? 8.0 : 20.0, 20.0 + 8 * l}}, a, Color(1, 1, 1, 0.3f),
                2, false);
  }
  if (draft) {
    for (int i = 0; i < 3; ++i) {
      const double ang = 1.2 * t + 2.1 * i;
      p.text({66 * std::cos(ang), 50 * std::sin(ang)}, "?", 22, Color(1, 1, 0.8f, 0.8f));
    }
  } else {
    p.rect_r({52, -48}, 40, 22, 0, p.dark.with_alpha(0.92f), UI::GOLD);
    p.text({52, -48}, "40", 16, Color::white());
  }
}

void pack(ScenePainter& p) {
  const double t = p.t, b = 0.4 * p.bob();
  p.glow({0, 0}, 80, p.light);
  for (int i = 0; i < 3; ++i) {
    const double f = i - 1;
    const QPointF c(24 * f, -34 - (22 + 6 * std::sin(2 * t + i)) / 2);
    p.rect_r(c, 38, 54, 0.25 * f, CARD, UI::GOLD);
    p.poly(c, ScenePainter::star_pts(9, 4, 4), 0.25 * f, Color(1, 1, 1, 0.6f));
  }
  const QPointF o(0, 14 + b);
  p.rect_r(o, 80, 90, 0, p.accent.darkened(0.1f));
  for (int i = 0; i < 8; ++i)
    p.poly(o + QPointF(-40 + 10 * i, -45), {{0, 0}, {5, -6}, {10, 0}}, 0, p.accent.lightened(0.2f));
  p.outline(o, {{-40, -45}, {40, -45}, {40, 45}, {-40, 45}}, 0, UI::GOLD, 2);
  p.poly(o, ScenePainter::star_pts(24, 10, 5), 0, UI::GOLD);
  sheen(p, QRectF(o.x() - 40, o.y() - 45, 80, 90), 14, 2.8, 0.3f);
  for (int i = 0; i < 6; ++i) {
    const QPointF c(-66 + 26 * i, -70 + 140 * frac(0.6 * t + 0.17 * i));
    p.disc(c, 4, Color::hex(0xf1c40f));
    p.ring(c, 4, Color::hex(0xa67c00), 1.5f);
  }
}

void binder(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 80, p.light);
  p.rect_r({0, 0}, 150, 112, 0, Color::hex(0x2a1650), UI::GOLD);
  p.line({0, -56}, {0, 56}, UI::GOLD, 2);
  const int lit = int(std::floor(1.2 * t)) % 6;
  for (int i = 0; i < 6; ++i) {
    const QPointF c(-46 + 46 * (i % 3), -26 + 52 * (i / 3));
    p.rect_r(c, 38, 46, 0, CARD, UI::GOLD.with_alpha(i == lit ? 1.0f : 0.5f));
    p.rect_r(c + QPointF(0, -4), 30, 26, 0, hue(0.16 * i + 0.05 * t, 0.5, 0.7));
    if (i == lit) p.poly(c, ScenePainter::star_pts(8, 3.5, 4), t, Color(1, 1, 1, 0.9f));
  }
  sheen(p, QRectF(-75, -56, 150, 112), 15, 3, 0.16f);
}

void painting(ScenePainter& p) {
  const double t = p.t, b = 0.4 * p.bob();
  p.glow({0, 0}, 76, p.light);
  for (int i = 0; i < 2; ++i) {
    const double hh = 0.12 * t + 0.5 * i, a = i ? 0.28 : -0.28;
    const QPointF c(i ? 46 : -46, 6);
    p.rect_r(c, 54, 80, a, CARD, hue(hh, 0.6));
    p.rect_r(ScenePainter::pt(c, {0, -10}, a), 40, 40, a, hue(hh, 0.5, 0.55));
  }
  const double h = frac(0.2 * t);
  const QPointF o(0, b);
  p.rect_r(o, 70, 104, 0, hue(h, 0.7));
  p.rect_r(o, 62, 96, 0, Color::hex(0x120d26));
  p.rect_r(o + QPointF(0, -14), 50, 52, 0, hue(h + 0.5, 0.7));
  p.poly(o + QPointF(0, -14), ScenePainter::star_pts(18, 7, 5), 0.6 * t, Color::white());
  for (int l = 0; l < 3; ++l)
    p.line(o + QPointF(-24, 22 + 8 * l), o + QPointF(l == 2 ? 6 : 24, 22 + 8 * l),
           Color(1, 1, 1, 0.3f), 2);
  const double ba = -0.9 + 0.12 * std::sin(2.2 * t);
  p.rect_r(ScenePainter::pt({40, 36}, {0, 10}, ba), 6, 26, ba, Color::hex(0x8a5a2b));
  p.rect_r(ScenePainter::pt({40, 36}, {0, -6}, ba), 7, 8, ba, Color::hex(0xc9d1d6));
  p.poly({40, 36}, {{-3.5, -10}, {3.5, -10}, {0, -20}}, ba, hue(h + 0.3, 0.8));
  for (int i = 0; i < 5; ++i) {
    const double ph = frac(0.4 * t + 0.2 * i);
    p.disc({-62 + 6.0 * i, 62 - 24 * ph}, 3 * (1 - 0.5 * ph), hue(h + 0.2 * i, 0.8, 1, 1 - ph));
  }
  for (int i = 0; i < 5; ++i) {
    const double a = 0.9 * t + 1.26 * i;
    p.poly({70 * std::cos(a), 56 * std::sin(a)}, ScenePainter::star_pts(5, 2, 4), 0,
           Color(1, 1, 0.85f, 0.8f));
  }
}

void gears(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 80, p.light);
  p.poly({-20, -8}, ScenePainter::gear_pts(52, 42, 10), 0.5 * t, Color::hex(0xc9d1d6));
  p.disc({-20, -8}, 17, p.dark);
  p.ring({-20, -8}, 30, p.dark.with_alpha(0.5f), 3);
  p.poly({40, -42}, ScenePainter::gear_pts(28, 22, 7), 0.2 - 1.43 * 0.5 * t, UI::GOLD);
  p.disc({40, -42}, 8, p.dark);
  for (int i = 0; i < 4; ++i) {
    const double hgt = 14 + 12 * std::sin(3 * t + 1.5 * i);
    p.rect_r({-64 + 34.0 * i, 70 - hgt / 2}, 18, hgt, 0, p.light.with_alpha(0.75f));
  }
  for (int i = 0; i < 3; ++i) {
    const double y = 10 + 18 * i;
    p.line({48 - 15, y}, {48 + 15, y}, p.dark.with_alpha(0.7f), 3);
    p.disc({48 - 15 + 8 + 14 * (0.5 + 0.5 * std::sin(1.5 * t + 2 * i)), y}, 5, UI::GOLD);
  }
}

void door(ScenePainter& p) {
  const double t = p.t;
  for (int i = 0; i < 12; ++i)
    p.disc(p.from_corner(std::fmod(61.0 * i, p.w), std::fmod(29.0 * i, p.h)), 1.2,
           Color(1, 1, 1, float(std::clamp(0.35 + 0.3 * std::sin(2 * t + i), 0.0, 1.0))));
  const double q = 0.5 + 0.5 * std::sin(1.4 * t);
  p.rect_r({0, 0}, 88, 128, 0, Color(1, 0.9f, 0.55f, float(0.25 + 0.35 * q)));
  p.poly({0, 0}, {{-44, 64}, {44, 64}, {90, 85}, {-10, 85}}, 0,
         Color(1, 0.9f, 0.55f, float(0.12 + 0.2 * q)));
  p.rect_r({0, 0}, 88, 128, 0, p.dark.with_alpha(float(0.55 - 0.2 * q)));
  p.outline({0, 0}, {{-44, -64}, {44, -64}, {44, 64}, {-44, 64}}, 0, UI::GOLD.darkened(0.2f), 3);
  const double leaf = 56 * (1 - 0.65 * q);
  p.rect_r({-44 + leaf / 2, 0}, leaf, 124, 0, p.accent.lightened(0.05f));
  p.disc({-44 + leaf - 6, 4}, 3, UI::GOLD);
  const double dx = 4 * std::sin(3 * t);
  p.line({-6 + dx, 0}, {30 + dx, 0}, Color::white(), 4);
  p.outline({0, 0}, {{22 + dx, -8}, {30 + dx, 0}, {22 + dx, 8}}, 0, Color::white(), 4, false);
}

}  // namespace scene_set
