/*
 * Turns one particle's state into strokes and fills on the canvas. draw works out the age fraction
 * and the swell once, then picks by kind one helper from the unnamed namespace, which derives its
 * radii, widths and opacity from those two numbers and the particle's fields. Strokes go straight
 * to the QPainter behind the canvas, while filled shapes go through Canvas calls. Nothing is kept
 * between calls except the pen and brush left on the painter, so a stroke helper must set what it
 * depends on itself.
 */
#include "fx/fx_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/canvas.h"
#include "fx/fx_particle.h"

namespace {

constexpr double PI = std::numbers::pi;
const Color WHITE = Color::white();

float f(double v) {
  return static_cast<float>(v);
}
// Replaces the alpha instead of scaling it, and clamps so that a fade formula rounding just past
// an end still gives a legal value.
Color with(Color c, double a) {
  return c.with_alpha(f(std::clamp(a, 0.0, 1.0)));
}
double length(QPointF v) {
  return std::hypot(v.x(), v.y());
}
// A vector shorter than 1e-9 gives zero instead of a division by almost nothing, so a motionless
// spark or drop simply gets a tail of no length.
QPointF unit(QPointF v) {
  const double l = length(v);
  return l > 1e-9 ? v / l : QPointF(0, 0);
}
QPointF dir(double a) {
  return QPointF(std::cos(a), std::sin(a));
}
// Rotates v about the origin. Since y grows downward, a positive angle turns clockwise on screen:
// (1, 0) turned by π/2 becomes (0, 1), which points down.
QPointF turned(QPointF v, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

// Particles are drawn straight on the painter with flat caps and no state saves: a round
// cap costs about three times a flat one, and hundreds of strokes run every frame.
void line(Canvas& c, QPointF a, QPointF b, Color col, double width) {
  QPainter& p = c.painter();
  p.setPen(QPen(c.tint(col), width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

void polyline(Canvas& c, const QPointF* pts, int n, Color col, double width) {
  // A bolt with no points or a single one has no segment to draw.
  if (n < 2) return;
  QPainter& p = c.painter();
  p.setBrush(Qt::NoBrush);
  // Bevel joins cut corners flat, so the sharp turns of a bolt do not grow the long points a miter
  // join would give.
  p.setPen(QPen(c.tint(col), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  p.drawPolyline(pts, n);
}

void ellipse_outline(Canvas& c, QPointF at, double rx, double ry, Color col, double width) {
  QPainter& p = c.painter();
  // drawEllipse fills with the current brush, so one left by earlier drawing would turn the
  // outline into a disc.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.tint(col), width));
  p.drawEllipse(at, rx, ry);
}

// A thin diamond along direction a: half-length hl, half-thickness ht.
void diamond(Canvas& c, QPointF at, double a, double hl, double ht, Color col) {
  // n is d turned by a quarter, so it is a unit vector too. The corners must alternate tip, side,
  // tip, side, or the outline would cross itself.
  const QPointF d = dir(a), n(-d.y(), d.x());
  c.polygon({at + d * hl, at + n * ht, at - d * hl, at - n * ht}, col);
}

void spark(Canvas& c, const FxParticle& p, double k) {
  // The tail covers 0.04 s of travel, capped at 18: a speed of 300 gives 12, and from 450 upward
  // it stays 18.
  const double len = std::min(0.04 * length(p.vel), 18.0);
  line(c, p.pos - unit(p.vel) * len, p.pos, with(p.color, 1 - k),
       f(std::max(1.0, p.size * (1 - 0.6 * k))));
  c.circle(p.pos, f(0.6 * p.size * (1 - 0.5 * k)), with(WHITE, 0.7 * (1 - k)));
}

void plus(Canvas& c, const FxParticle& p, double k) {
  // A quarter cosine fades slowly at first: opacity is about 0.71 at half-life and 0 at the end.
  const Color col = with(p.color, std::cos(PI * k / 2));
  const float w = f(0.55 * p.size);
  line(c, p.pos - QPointF(p.size, 0), p.pos + QPointF(p.size, 0), col, w);
  line(c, p.pos - QPointF(0, p.size), p.pos + QPointF(0, p.size), col, w);
}

void confetti(Canvas& c, const FxParticle& p, double k) {
  // The turn is faked by narrowing an upright rectangle: full width at rot 0, none at π/2. abs
  // keeps the width from going negative beyond a quarter turn.
  const double w = std::abs(std::cos(p.rot)) * p.size;
  c.rect(QRectF(p.pos.x() - w / 2, p.pos.y() - p.size / 2, w, p.size),
         with(p.color, 1 - k * k * k));
}

void ember(Canvas& c, const FxParticle& p, double k) {
  // The colour follows age alone, from pale yellow to orange-red, whatever p.color holds.
  const Color col = Color::hex(0xffe27a).lerp(Color::hex(0xe8431a), f(k));
  const double r = p.size * (1 - 0.7 * k);
  // The wide faint glow goes first so that the core lies on top of it.
  c.circle(p.pos, f(1.6 * r), with(col, 0.35 * (1 - k)));
  c.circle(p.pos, f(r), with(col, 1 - 0.8 * k));
}

void bubble(Canvas& c, const FxParticle& p, double sw) {
  ellipse_outline(c, p.pos, f(p.size), f(p.size), with(p.color, 0.9 * sw), 2);
  // The highlight sits up and to the left. For size 10 it is offset by 3 on both axes with radius
  // 2.2, well inside the outline.
  c.circle(p.pos + QPointF(-0.3, -0.3) * p.size, f(std::max(1.0, 0.22 * p.size)),
           with(WHITE, 0.8 * sw));
}

void flame(Canvas& c, const FxParticle& p, double k) {
  const double s = p.size * (1 - 0.55 * k);
  // Uses the same sine as the sideways sway in FxParticle::step, so the tip leans towards the side
  // the flame is drifting to.
  const double l = 0.35 * s * std::sin(p.t * p.wob + p.ph);
  const QPointF o = p.pos;
  // Two blends in a row: yellow reaches orange at k = 0.625, and from k = 0.6 dark red is mixed
  // in, up to 0.8 of the way at the end of life.
  Color col = Color::hex(0xfff0a0).lerp(Color::hex(0xff6a1a), f(std::min(1.6 * k, 1.0)));
  col = col.lerp(Color::hex(0xa81a0a), f(std::min(2 * std::max(k - 0.6, 0.0), 1.0)));
  // The points run round the outline from the left base over the tip to the bottom. With s = 10
  // the tip is 23 above the position and the bottom 4.5 below.
  c.polygon({o + QPointF(-0.55 * s, 0), o + QPointF(-0.35 * s, -1.1 * s), o + QPointF(l, -2.3 * s),
             o + QPointF(0.35 * s, -1.1 * s), o + QPointF(0.55 * s, 0), o + QPointF(0, 0.45 * s)},
            with(col, 0.85 * (1 - k)));
  c.polygon({o + QPointF(-0.25 * s, 0), o + QPointF(0.6 * l, -1.3 * s), o + QPointF(0.25 * s, 0),
             o + QPointF(0, 0.25 * s)},
            with(Color(1, 0.97f, 0.75f), 0.9 * (1 - k)));
}

void shard(Canvas& c, const FxParticle& p, double k) {
  std::vector<QPointF> poly;
  // The stored points are offsets, so they are turned about the origin first and then moved to the
  // position; only the first npts entries count.
  for (int i = 0; i < p.npts; ++i) poly.push_back(p.pos + turned(p.pts[i], p.rot));
  const double a = 1 - k * k;
  c.polygon(poly, with(p.color, a));
  // Outlines the first three corners as a bright facet, repeating the first to close it. The size
  // check keeps these reads inside the vector.
  if (poly.size() >= 3) {
    const QPointF tri[4] = {poly[0], poly[1], poly[2], poly[0]};
    polyline(c, tri, 4, with(WHITE, 0.6 * a), 1);
  }
}

void drop(Canvas& c, const FxParticle& p, double k) {
  const double a = 1 - k * k * k;
  // Covers 0.05 s of travel, and the cap of 22 takes hold at a speed of 440.
  const double len = std::min(0.05 * length(p.vel), 22.0);
  line(c, p.pos - unit(p.vel) * len, p.pos, with(p.color, 0.6 * a), f(0.9 * p.size));
  c.circle(p.pos, f(p.size), with(p.color, a));
  c.circle(p.pos + QPointF(-0.3, -0.3) * p.size, f(0.35 * p.size), with(WHITE, 0.9 * a));
}

void leaf(Canvas& c, const FxParticle& p, double sw) {
  // The two ends of the long axis are kept because the white midrib joins them again below. A size
  // of 10 gives a leaf 20 long and 9 across.
  const QPointF a = p.pos + turned(QPointF(p.size, 0), p.rot),
                b = p.pos + turned(QPointF(-p.size, 0), p.rot);
  c.polygon({a, p.pos + turned(QPointF(0, 0.45 * p.size), p.rot), b,
             p.pos + turned(QPointF(0, -0.45 * p.size), p.rot)},
            with(p.color, sw));
  line(c, a, b, with(WHITE, 0.5 * sw), 1);
}

void streak(Canvas& c, const FxParticle& p, double sw) {
  // step moves a streak along this same angle, so the line drawn backwards from pos lies on the
  // path already covered.
  const QPointF d = dir(p.ang);
  line(c, p.pos - d * p.len, p.pos, with(p.color, 0.85 * sw), f(p.size));
  line(c, p.pos - d * (0.55 * p.len), p.pos, with(WHITE, 0.7 * sw), f(std::max(1.0, 0.4 * p.size)));
}

void orbit(Canvas& c, const FxParticle& p, double sw) {
  // The radius breathes with the swell from 0.6 to 1.2 times the size and back, while the white
  // core keeps its radius and only fades.
  c.circle(p.pos, f(p.size * (0.6 + 0.6 * sw)), with(p.color, sw));
  c.circle(p.pos, f(0.4 * p.size), with(WHITE, 0.8 * sw));
}

void ring(Canvas& c, const FxParticle& p, double k) {
  // Cubic ease-out: at half-life the ring has covered 0.875 of the way, so r0 = 10 and r1 = 50
  // give a radius of 45.
  const double e = 1 - (1 - k) * (1 - k) * (1 - k);
  const double r = std::max(0.0, p.r0 + (p.r1 - p.r0) * e);
  ellipse_outline(c, p.pos, f(r), f(r), with(p.color, 0.9 * (1 - k)),
                  f(std::max(1.0, p.width * (1 - k))));
}

void disc(Canvas& c, const FxParticle& p, double k) {
  // A quadratic ease-out, gentler than the ring's: 0.75 of the way at half-life.
  const double r = p.r0 + (p.r1 - p.r0) * (1 - (1 - k) * (1 - k));
  c.circle(p.pos, f(std::max(0.0, r)), with(p.color, 0.35 * (1 - k)));
}

void ellring(Canvas& c, const FxParticle& p, double k) {
  const double e = 1 - (1 - k) * (1 - k) * (1 - k);
  const double r = std::max(0.0, p.r0 + (p.r1 - p.r0) * e);
  ellipse_outline(c, p.pos, r, r * p.ratio, with(p.color, 0.9 * (1 - k)),
                  std::max(1.0, p.width * (1 - k)));
  // Both radii are scaled by 0.78, so the inner ring keeps the same flattening as the outer one.
  ellipse_outline(c, p.pos, 0.78 * r, 0.78 * r * p.ratio, with(WHITE, 0.5 * (1 - k)),
                  std::max(1.0, 0.4 * p.width * (1 - k)));
}

void beam(Canvas& c, const FxParticle& p, double k) {
  const double w = p.width * (1 - 0.7 * k);
  // The glow is drawn before the core that must show on top. A width of 4 starts as a glow of 10.4
  // with a core of 2.
  line(c, p.pos, p.to, with(p.color, 0.35 * (1 - k)), f(2.6 * w));
  line(c, p.pos, p.to, with(WHITE, 1 - k), f(std::max(1.0, 0.5 * w)));
}

void column(Canvas& c, const FxParticle& p, double sw) {
  // w is half the pillar's width: a width of 30 swells from 18 to 30 on either side of the centre,
  // and the foot reaches 20 below pos.
  const double w = p.width * (0.6 + 0.4 * sw);
  const double top = p.pos.y() - p.height, bottom = p.pos.y() + 20;
  // Whole-pixel edges: a tall pillar filled without edge coverage costs half as much.
  c.rect(QRectF(p.pos.x() - w, top, 2 * w, bottom - top).toAlignedRect(), with(p.color, 0.28 * sw));
  c.rect(QRectF(p.pos.x() - 0.35 * w, top, 0.7 * w, bottom - top).toAlignedRect(),
         with(WHITE, 0.5 * sw));
}

void cross(Canvas& c, const FxParticle& p, double k) {
  // The arms grow from 0.6 of the size to full size in the first quarter of life and then hold.
  const double h = p.size * (0.6 + 0.4 * std::min(4 * k, 1.0));
  const Color col = with(p.color, 1 - k * k);
  line(c, p.pos + QPointF(-h, -h), p.pos + QPointF(h, h), col, 8);
  line(c, p.pos + QPointF(h, -h), p.pos + QPointF(-h, h), col, 8);
}

void swirl(Canvas& c, const FxParticle& p, double k) {
  // Here spin is the whole angle swept over the lifetime, whereas an orbit uses it as a rate per
  // second.
  const double end = p.ang + p.spin * k;
  const double r = p.r0 + (p.r1 - p.r0) * k;
  c.arc(p.center, f(r), f(end - 0.7), f(end), with(p.color, 0.85 * (1 - k)),
        f(std::max(1.0, p.size * (1 - 0.6 * k))));
}

void ray(Canvas& c, const FxParticle& p, double k, double sw) {
  const QPointF d = dir(p.ang);
  // Both ends leave r0 together, but the head is faster and stops at r1 once k passes 5/7. With r0
  // = 50, r1 = 120 and k = 0.5 the ray spans 71 to 99.
  const QPointF a = p.pos + d * (p.r0 + 0.6 * k * (p.r1 - p.r0));
  const QPointF b = p.pos + d * (p.r0 + std::min(1.4 * k, 1.0) * (p.r1 - p.r0));
  line(c, a, b, with(p.color, sw), f(p.size));
  line(c, a, b, with(WHITE, 0.8 * sw), f(std::max(1.0, 0.4 * p.size)));
}

void void_sphere(Canvas& c, const FxParticle& p, double k, double sw) {
  const double r = p.r1 * (0.3 + 0.7 * k);
  // The dark body comes first so that the coloured rim stays visible over it.
  c.circle(p.pos, f(r), Color(0.04f, 0, 0.1f, f(0.65 * sw)));
  ellipse_outline(c, p.pos, f(r), f(r), with(p.color, 0.9 * sw), 4);
}

void spike(Canvas& c, const FxParticle& p, double k) {
  // The spike shoots up to full height in the first fifth of its life.
  const double h = p.height * std::min(5 * k, 1.0);
  // Fading waits until k = 0.55 and then runs to the end: k = 0.775 gives q = 0.5 and an opacity
  // of 0.75.
  const double q = std::max(k - 0.55, 0.0) / 0.45;
  const double a = 1 - q * q;
  const QPointF base = p.pos, apex = base - QPointF(0, h);
  const QPointF left = base - QPointF(p.width, 0), right = base + QPointF(p.width, 0);
  c.polygon({left, base, apex}, with(p.color, a));
  // The right half is darker than the left, which makes the flat triangle look like a lit ridge.
  c.polygon({base, right, apex}, with(p.color.darkened(0.35f), a));
  const QPointF slopes[3] = {left, apex, right};
  polyline(c, slopes, 3, Color(1, 0.95f, 0.8f, f(0.6 * a)), 1.5);
}

void bolt(Canvas& c, const FxParticle& p, double k) {
  // The flicker runs on seconds, not on k, so it beats about 11 times a second however long the
  // bolt lives, dipping to 0.6 of the fade.
  const double a = (1 - k * k) * (0.8 + 0.2 * std::sin(70 * p.t));
  // Three passes from widest to narrowest: a width of 3 gives 9.6, 3 and 1.2. The points are used
  // as they stand, without adding pos, unlike a shard's offsets.
  polyline(c, p.pts.data(), p.npts, with(p.color, 0.35 * a), 3.2 * p.width);
  polyline(c, p.pts.data(), p.npts, with(p.color, a), p.width);
  polyline(c, p.pts.data(), p.npts, with(WHITE, a), std::max(1.0, 0.4 * p.width));
}

void flare(Canvas& c, const FxParticle& p, double k, double sw) {
  const double s = p.size * (0.4 + 0.6 * std::min(3 * k, 1.0));
  const Color main = with(p.color, 0.85 * sw), diag = with(p.color, 0.6 * sw);
  // Thickness follows length, with a floor that keeps small flares visible: s = 70 gives 4.2,
  // while s = 30 would give 1.8 and is raised to 2.
  diamond(c, p.pos, 0, s, std::max(2.0, 0.06 * s), main);
  diamond(c, p.pos, PI / 2, s, std::max(2.0, 0.06 * s), main);
  diamond(c, p.pos, PI / 4, 0.55 * s, std::max(1.5, 0.035 * s), diag);
  diamond(c, p.pos, -PI / 4, 0.55 * s, std::max(1.5, 0.035 * s), diag);
  c.circle(p.pos, f(0.14 * s), with(WHITE, sw));
}

void tendril(Canvas& c, const FxParticle& p, double k, double sw) {
  // The curve grows from 2 points at birth to all 15: k = 0.25 shows 7. The outer min matters at
  // full growth, where 14 + 2 would overrun the array.
  const int shown = std::min(15, static_cast<int>(14 * std::min(1.6 * k, 1.0)) + 2);
  QPointF pts[15];
  for (int i = 0; i < shown; ++i) {
    // The divisor stays 14 however many points are shown, so the visible part does not shift while
    // the curve extends.
    const double s = i / 14.0;
    // A quadratic Bézier curve: it starts at from, ends at to and is pulled towards ctrl.
    pts[i] = p.from * (1 - s) * (1 - s) + p.ctrl * 2 * s * (1 - s) + p.to * s * s;
  }
  polyline(c, pts, shown, with(p.color, 0.4 * sw), 2.4 * p.width);
  polyline(c, pts, shown, with(p.color.lightened(0.25f), sw), p.width);
}

}  // namespace

void FxPainter::draw(Canvas& c, const FxParticle& p) {
  const double k = p.k(), sw = p.swell();
  switch (p.kind) {
    case FxKind::Spark:
      spark(c, p, k);
      break;
    case FxKind::Plus:
      plus(c, p, k);
      break;
    case FxKind::Confetti:
      confetti(c, p, k);
      break;
    case FxKind::Ember:
      ember(c, p, k);
      break;
    case FxKind::Bubble:
      bubble(c, p, sw);
      break;
    case FxKind::Flame:
      flame(c, p, k);
      break;
    case FxKind::Shard:
      shard(c, p, k);
      break;
    case FxKind::Drop:
      drop(c, p, k);
      break;
    case FxKind::Leaf:
      leaf(c, p, sw);
      break;
    case FxKind::Streak:
      streak(c, p, sw);
      break;
    case FxKind::Orbit:
      orbit(c, p, sw);
      break;
    case FxKind::Ring:
      ring(c, p, k);
      break;
    case FxKind::Disc:
      disc(c, p, k);
      break;
    case FxKind::EllRing:
      ellring(c, p, k);
      break;
    case FxKind::Beam:
      beam(c, p, k);
      break;
    case FxKind::Column:
      column(c, p, sw);
      break;
    case FxKind::Cross:
      cross(c, p, k);
      break;
    case FxKind::Swirl:
      swirl(c, p, k);
      break;
    case FxKind::Ray:
      ray(c, p, k, sw);
      break;
    case FxKind::Void:
      void_sphere(c, p, k, sw);
      break;
    case FxKind::Spike:
      spike(c, p, k);
      break;
    case FxKind::Bolt:
      bolt(c, p, k);
      break;
    case FxKind::Flare:
      flare(c, p, k, sw);
      break;
    case FxKind::Tendril:
      tendril(c, p, k, sw);
      break;
    // Count is not a drawable kind. Naming it, with no default case, lets a compiler that checks
    // enum switches report a new kind that has no case.
    case FxKind::Count:
      break;
  }
}
