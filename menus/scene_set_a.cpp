// The scenes of the duel, daily, story, survival, league, boss and expedition entries.
#include <algorithm>
#include <cmath>

#include "menus/scene_painter.h"
#include "menus/scene_set.h"
#include "kit/ui_style.h"

namespace {

using Pts = ScenePainter::Pts;
// Wraps to 0 ≤ result < 1, also for negative input (−0.25 gives 0.75). The scenes use it to turn
// time into a repeating phase.
double frac(double x) {
  return x - std::floor(x);
}

// Paints one sword turned about the origin, from blade to pommel. The parts meet in its own
// measure: the blade ends at y = 38, the guard covers 38 to 44 and the grip 44 to 68.
void sword(ScenePainter& p, double angle) {
  // Drawn in the sword's own measure about the crossing point, then scaled by 0.9.
  const double k = 0.9;
  const QPointF o(0, 0);
  auto at = [&](double x, double y) { return QPointF(x * k, y * k); };
  p.poly(o, {at(0, -60), at(7, -50), at(6, 38), at(-6, 38), at(-7, -50)}, angle,
         Color::hex(0xc9d3de));
  // Covers the right half of the blade with a lighter tone, leaving the left half as the shaded
  // side.
  p.poly(o, {at(0, -60), at(7, -50), at(6, 38), at(0, 38)}, angle, Color::hex(0xf4f8fc));
  p.outline(o, {at(0, -48), at(0, 34)}, angle, Color::hex(0x8d9bab), 1.5f, false);
  // rect_r turns a rectangle only about its own centre, so that centre is first turned about the
  // origin with pt(); otherwise the guard would come away from the blade.
  p.rect_r(ScenePainter::pt(o, at(0, 41), angle), 52 * k, 6 * k, angle, UI::GOLD);
  p.rect_r(ScenePainter::pt(o, at(0, 56), angle), 8 * k, 24 * k, angle, Color::hex(0x5a2d1a));
  for (int i = 0; i < 3; ++i)
    p.rect_r(ScenePainter::pt(o, at(0, 48 + 7 * i), angle), 8 * k, 2 * k, angle,
             Color::hex(0x2e170d));
  p.disc(ScenePainter::pt(o, at(0, 73), angle), 6 * k, UI::GOLD);
  p.disc(ScenePainter::pt(o, at(0, 73), angle), 2.5 * k, Color::hex(0xc0392b));
}

QPointF lerp(QPointF a, QPointF b, double u) {
  return a + (b - a) * u;
}

}  // namespace

namespace scene_set {

// Like the other scenes it keeps no state: each position follows from p.t, so the same time gives
// the same picture. The order of calls is the order of the layers, so the swords cover the rings
// and the flare covers the swords.
void swords(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 78, Color(1, 0.45f, 0.2f));
  const float ring_alpha[] = {0.55f, 0.45f, 0.35f};
  const double ring_r[] = {72, 58, 44};
  for (int i = 0; i < 3; ++i) p.ring({0, 0}, ring_r[i], p.light.with_alpha(ring_alpha[i]), 2);
  // Ticks every 15° start on the outermost ring (72) and reach 80 or 76 in turn.
  for (int i = 0; i < 24; ++i) {
    const double a = 0.5 * t + i * 2 * M_PI / 24;
    const double outer = i % 2 ? 76 : 80;
    p.line(QPointF(72 * std::cos(a), 72 * std::sin(a)),
           QPointF(outer * std::cos(a), outer * std::sin(a)), p.light.with_alpha(0.7f), 2);
  }
  // Three corners 120° apart on a radius of 58: the top one, then about (50, 29) and (−50, 29).
  const Pts tri = {{0, -58},
                   {58 * std::sin(2 * M_PI / 3), -58 * std::cos(2 * M_PI / 3)},
                   {-58 * std::sin(2 * M_PI / 3), -58 * std::cos(2 * M_PI / 3)}};
  p.outline({0, 0}, tri, -0.35 * t, p.light.with_alpha(0.5f), 2);
  // The same triangle turned by a further 60° completes a six-pointed star. The negative factor of
  // t makes it turn against the ticks.
  p.outline({0, 0}, tri, -0.35 * t + M_PI / 3, p.light.with_alpha(0.5f), 2);
  for (int i = 0; i < 10; ++i) {
    // The outer end moves between 16 and 44, so it stays beyond the inner end at 12 and the ray
    // never flips.
    const double a = 0.8 * t + i * 2 * M_PI / 10, r = 30 + 14 * std::sin(6 * t + 1.3 * i);
    p.line(QPointF(12 * std::cos(a), 12 * std::sin(a)), QPointF(r * std::cos(a), r * std::sin(a)),
           Color(1, 0.95f, 0.7f, 0.55f), 2.5f);
  }
  // The two angles are exact opposites, so the swords stay mirrored while they sway.
  sword(p, 0.62 + 0.025 * std::sin(2 * t));
  sword(p, -0.62 - 0.025 * std::sin(2 * t));
  const double fr = 18 + 5 * std::sin(6 * t);
  p.poly({0, -4}, ScenePainter::star_pts(fr, fr * 0.3, 4), 0, Color(1, 1, 0.85f, 0.95f));
  // Turned by 45°, so its four points fall between those of the larger star.
  p.poly({0, -4}, ScenePainter::star_pts(fr * 0.6, fr * 0.2, 4), M_PI / 4, Color::white());
  for (int i = 0; i < 6; ++i) {
    // Sparks start a sixth of a cycle apart and fly from 10 to 62 px. They shrink and fade to
    // alpha 0 by the end, which hides the jump back to the start.
    const double ph = frac(0.9 * t + i / 6.0), a = i * M_PI / 3 + 0.4, d = 10 + 52 * ph;
    p.disc(QPointF(d * std::cos(a), -4 + d * std::sin(a)), 3 * (1 - ph) + 0.6,
           Color(1, 0.9f, 0.5f, float(1 - ph)));
  }
}

// Layers run from glow and rays through the page, its header and the two binding rings to the day
// cells and the star. The header must follow the page, because it covers the page's top edge.
void calendar(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 76, p.light);
  for (int i = 0; i < 16; ++i) {
    const double a = 0.35 * t + i * 2 * M_PI / 16, r = 70 + 8 * std::sin(3 * t + i);
    p.line(QPointF(54 * std::cos(a), 54 * std::sin(a)), QPointF(r * std::cos(a), r * std::sin(a)),
           Color(1, 0.95f, 0.6f, 0.5f), 3);
  }
  p.rect_r({0, 8}, 100, 92, 0, Color::hex(0xf6f1e4), p.dark);
  p.rect_r({0, -26}, 100, 26, 0, p.accent.darkened(0.1f), p.dark);
  p.rect_r({-28, -39}, 8, 18, 0, Color::hex(0xd8dbe6), p.dark);
  p.rect_r({28, -39}, 8, 18, 0, Color::hex(0xd8dbe6), p.dark);
  for (int i = 0; i < 15; ++i) {
    // Five columns 16 px apart and three rows 18 px apart: i = 7 is column 2, row 1, at (0, 12).
    const QPointF c(-32 + 16 * (i % 5), -6 + 18 * (i / 5));
    p.rect_r(c, 10, 10, 0, p.dark.with_alpha(0.18f));
    // The first eight cells get a tick. Its points already include the cell's position, so the
    // outline is drawn about the origin.
    if (i < 8)
      p.outline({0, 0}, {c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -4)}, 0,
                Color::hex(0x27ae60), 2.5f, false);
  }
  p.poly({24 + 1.5 * std::sin(3 * t), 22}, ScenePainter::star_pts(11, 5, 5), 0.7 * t, UI::GOLD);
}

void book(ScenePainter& p) {
  // A reduced bob of at most 0.9 px. Each part of the book and the castle adds it, so they move as
  // one; a part without it would slide over the page.
  const double t = p.t, b = 0.3 * p.bob();
  p.glow({0, 0}, 78, p.light);
  p.poly({0, b}, {{-3, -24}, {-66, -14}, {-66, 46}, {-3, 56}}, 0, Color::hex(0xf1e7cc));
  p.poly({0, b}, {{3, -24}, {66, -14}, {66, 46}, {3, 56}}, 0, Color::hex(0xe6dab8));
  p.line({0, -24 + b}, {0, 56 + b}, p.dark, 3);
  for (int i = 0; i < 4; ++i)
    p.line({-58, -4 + 12 * i + b}, {-12, 2 + 12 * i + b}, p.dark.with_alpha(0.5f), 2);
  // Origin of the castle on the right-hand page. The towers are 56 high and centred on it, so
  // their roofs sit at −28; the wall's top edge is at −8, where the middle roof starts.
  const QPointF k(26, 8 + b);
  p.rect_r(k + QPointF(0, 10), 40, 36, 0, p.dark.with_alpha(0.9f));
  p.rect_r(k + QPointF(-20, 0), 12, 56, 0, p.dark.with_alpha(0.95f));
  p.rect_r(k + QPointF(20, 0), 12, 56, 0, p.dark.with_alpha(0.95f));
  const Color roof = p.accent.darkened(0.2f);
  p.poly(k + QPointF(-20, -28), {{-8, 0}, {0, -14}, {8, 0}}, 0, roof);
  p.poly(k + QPointF(20, -28), {{-8, 0}, {0, -14}, {8, 0}}, 0, roof);
  p.poly(k + QPointF(0, -8), {{-22, 0}, {0, -16}, {22, 0}}, 0, roof);
  p.rect_r(k + QPointF(0, 12), 10, 14, 0, Color(1, 0.85f, 0.4f, 0.9f));
  for (int i = 0; i < 8; ++i) {
    // Eight sparks an eighth of a cycle apart rise from y = 40 to −70 and fade out on the way, so
    // the restart is not seen.
    const double ph = frac(0.45 * t + 0.125 * i);
    p.poly({-50.0 + 14 * i, 40 - 110 * ph}, ScenePainter::star_pts(4.5, 1.8, 4), 0,
           Color(1, 0.95f, 0.7f, float(1 - ph)));
  }
}

void skull_flames(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 18}, 76, Color(1, 0.4f, 0.1f));
  const Color layers[] = {Color::hex(0xe8430f), Color::hex(0xf79a1e), Color::hex(0xffe36b)};
  const double scales[] = {1, 0.72, 0.44};
  for (int l = 0; l < 3; ++l) {
    // The 1.7 per layer shifts the flicker, so the three tips do not rise and fall together.
    const double s = scales[l], tip = -66 - 4 * std::sin(7 * t + 1.7 * l);
    const Pts flame = {{0, tip * s}, {20 * s, -30 * s}, {42 * s, 10 * s},  {30 * s, 50 * s},
                       {0, 66 * s},  {-30 * s, 50 * s}, {-42 * s, 10 * s}, {-20 * s, -30 * s}};
    // Smaller flames are moved down by 20 · (1 − s) to sit low in the larger ones: the largest
    // ends at y = 72, the smallest at about 46, still inside it. They must be drawn from large to
    // small or the bigger would hide the rest.
    p.poly({0, 6 + 20 * (1 - s)}, flame, 0, layers[l]);
  }
  p.disc({0, 14}, 15, Color(0.15f, 0.05f, 0.05f, 0.85f));
  p.rect_r({0, 31}, 10, 6, 0, Color(0.15f, 0.05f, 0.05f, 0.85f));
  p.disc({-6, 12}, 3.5, Color(1, 0.85f, 0.5f));
  p.disc({6, 12}, 3.5, Color(1, 0.85f, 0.5f));
  for (int i = 0; i < 10; ++i) {
    const double ph = frac(0.7 * t + 0.1 * i);
    // Embers climb from y = 60 to −60. The 2.3 per ember spreads them across the width, and t
    // makes them drift sideways as they rise.
    p.disc({34 * std::sin(2.3 * i + t), 60 - 120 * ph}, 2.6 * (1 - ph) + 0.5,
           Color(1, 0.7f, 0.2f, float(1 - ph)));
  }
}

void cup_wreath(ScenePainter& p) {
  const double t = p.t, b = 0.3 * p.bob();
  p.glow({0, 0}, 78, p.light);
  for (int side : {-1, 1})
    for (int i = 0; i < 7; ++i) {
      // Seven leaves a side, mirrored by the sign of side, which also flips their tilt. They climb
      // from (44, 40) to about (49, −26), bulging outwards halfway.
      const QPointF c(side * (44 + 12 * std::sin(0.45 * i)), 40 - 11 * i);
      p.poly(c, {{0, -7}, {5, 0}, {0, 7}, {-5, 0}}, side * (0.6 + 0.12 * i),
             Color::hex(0x5ab45a).darkened(float(0.1 * (i % 3))));
    }
  p.poly({0, b}, {{-34, -52}, {34, -52}, {24, -8}, {0, 12}, {-24, -8}}, 0, UI::GOLD);
  p.poly({0, b}, {{-34, -52}, {-8, -52}, {-6, 8}, {-24, -8}}, 0, UI::GOLD.lightened(0.35f));
  p.ring({-42, -32 + b}, 13, UI::GOLD, 5);
  p.ring({42, -32 + b}, 13, UI::GOLD, 5);
  p.rect_r({0, 22 + b}, 12, 20, 0, UI::GOLD.darkened(0.2f));
  p.rect_r({0, 40 + b}, 64, 16, 0, UI::GOLD.darkened(0.4f));
  p.rect_r({0, 14 + b}, 48, 6, 0, UI::GOLD.darkened(0.2f));
  p.poly({0, -28 + b}, ScenePainter::star_pts(14, 6, 5), 0, Color::white());
  for (int i = 0; i < 4; ++i) {
    // The sparkles share one ellipse, 66 px wide and 50 px high from its middle, at nearly even
    // spacing: 1.6 is close to a quarter turn.
    const double a = 0.8 * t + 1.6 * i;
    p.poly({66 * std::cos(a), -6 + 50 * std::sin(a)}, ScenePainter::star_pts(5, 2, 4), 0,
           Color(1, 1, 0.8f, float(std::clamp(0.5 + 0.5 * std::sin(4 * t + i), 0.0, 1.0))));
  }
}

void boss(ScenePainter& p) {
  const double t = p.t;
  p.glow({0, 0}, 80, Color(1, 0.15f, 0.1f));
  const double xs[] = {-60, -20, 20, 60};
  for (int i = 0; i < 4; ++i) {
    // Each bolt shows for 18 % of its cycle, and the bolts are a quarter cycle apart, so two never
    // show at once. At t = 0 only the leftmost is lit.
    if (frac(1.6 * t + 0.25 * i) >= 0.18) continue;
    const double x = xs[i];
    p.outline({0, 0}, {{x, -80}, {x + 8, -62}, {x - 4, -48}, {x + 6, -30}, {x - 2, -10}}, 0,
              Color(1, 0.9f, 0.6f, 0.9f), 2.5f, false);
  }
  const Color horn = Color::hex(0xe8e0d0);
  // Drawn before the skull, whose disc hides the roots of the horns. The second horn is the first
  // with x negated.
  p.poly({0, 0}, {{-30, -30}, {-52, -44}, {-70, -72}, {-44, -54}, {-22, -42}}, 0, horn);
  p.poly({0, 0}, {{30, -30}, {52, -44}, {70, -72}, {44, -54}, {22, -42}}, 0, horn);
  const Color bone = Color::hex(0xece5d6);
  p.disc({0, -6}, 44, bone);
  p.rect_r({0, 40}, 52, 34, 0, bone);
  // The same disc set 12 px lower in a faint dark tone shades the face without hiding it.
  p.disc({0, 6}, 44, Color(0.1f, 0, 0, 0.18f));
  // The alpha pulses between 0.4 and 1, so the eyes never go out completely.
  const Color eye(1, 0.15f, 0.1f, float(0.7 + 0.3 * std::sin(4 * t)));
  p.poly({-19, -8}, {{-10, -5}, {10, 2}, {8, 7}, {-9, 4}}, 0, eye);
  p.poly({19, -8}, {{10, -5}, {-10, 2}, {-8, 7}, {9, 4}}, 0, eye);
  p.poly({0, 14}, {{0, -6}, {6, 6}, {-6, 6}}, 0, p.dark);
  for (int i = 0; i < 5; ++i) p.line({-20.0 + 10 * i, 30}, {-20.0 + 10 * i, 50}, p.dark, 2);
  p.poly({0, -50}, {{-26, 10}, {-26, -8}, {-13, 2}, {0, -14}, {13, 2}, {26, -8}, {26, 10}}, 0,
         UI::GOLD);
}

void mountains(ScenePainter& p) {
  const double t = p.t;
  // Multiples of 53 and 31 wrapped to the window scatter the stars over its upper half. The places
  // depend only on i and the window size, so the stars twinkle but stay put.
  for (int i = 0; i < 14; ++i)
    p.disc(p.from_corner(std::fmod(53.0 * i, p.w), std::fmod(31.0 * i, p.h / 2)),
           1.4 * (0.6 + 0.4 * std::sin(3 * t + i)), Color(1, 1, 1, 0.7f));
  p.disc({-46, -44}, 15 + std::sin(2 * t), Color(1, 0.92f, 0.6f));
  p.poly({0, 0}, {{-90, 85}, {-40, -26}, {20, 85}}, 0, p.dark.lightened(0.12f));
  p.poly({0, 0}, {{-30, 85}, {36, -50}, {100, 85}}, 0, p.dark.lightened(0.28f));
  p.poly({0, 0}, {{36, -50}, {46, -30}, {36, -34}, {26, -30}}, 0, Color::white());
  p.line({36, -50}, {36, -80}, Color::hex(0x3b2a1a), 2);
  p.poly({0, 0}, {{36, -80}, {54 + 2.5 * std::sin(5 * t), -75}, {36, -70}}, 0, UI::GOLD);
  Pts path;
  const QPointF from(-50, 62), to(30, -38);
  for (int i = 0; i < 9; ++i) {
    const double u = i / 8.0;
    // Nine points from the foot to a spot below the summit, pushed sideways by up to 6 px so the
    // straight route winds.
    path.push_back(lerp(from, to, u) + QPointF(6 * std::sin(9 * u), 0));
  }
  p.outline({0, 0}, path, 0, Color(1, 0.9f, 0.5f, 0.6f), 2, false);
  // The dot makes the climb once every 2.5 units of t, then starts again at the foot. It repeats
  // the path's formula, so a change to one must be made to the other or the dot leaves the trail.
  const double u = frac(t / 2.5);
  p.disc(lerp(from, to, u) + QPointF(6 * std::sin(9 * u), 0), 4, Color::white());
  p.disc({-58, 40}, 15, Color::hex(0x1b1230));
  p.ring({-58, 40}, 15, UI::GOLD, 2);
  // Both halves of the needle share this angle and their base corners, so they swing as one piece,
  // up to 0.5 rad either way.
  const double a = 0.5 * std::sin(1.5 * t);
  p.poly({-58, 40}, {{0, -11}, {3, 0}, {-3, 0}}, a, Color::hex(0xe74c3c));
  p.poly({-58, 40}, {{0, 11}, {3, 0}, {-3, 0}}, a, Color::hex(0xecf0f1));
}

}  // namespace scene_set
