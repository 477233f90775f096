// The nineteen emitters of DuelFX. Random draws are taken into named locals one after
// another, so a seeded layer always gives the same particles. Loops stop as soon as the
// layer is disabled or full, so a request beyond the cap costs one comparison.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "fx/duel_fx.h"

namespace {

constexpr double PI = std::numbers::pi;

QPointF dir(double a) {
  return QPointF(std::cos(a), std::sin(a));
}

// Turns the step from a to b a quarter turn and scales it to length 1: (0, 0) to (10, 0) gives (0,
// 1), which points down on screen. Points closer than 1e-9 give a zero vector instead of a
// division by almost nothing, so bolt and tendril then get no sideways push.
QPointF normal_of(QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  return l > 1e-9 ? QPointF(-d.y() / l, d.x() / l) : QPointF(0, 0);
}

const Color CONFETTI_COLORS[] = {Color::hex(0xf4d35e), Color::hex(0xee6c4d), Color::hex(0x7fd69a),
                                 Color::hex(0x6fa8e8), Color::hex(0xc78be8)};

}  // namespace

// Sparks leave in random directions at 0.35 to 1 times speed, so they fill a disc rather than form
// one expanding ring. The 320 passed by shatter gives speeds of 112 to 320.
void DuelFX::burst(QPointF pos, Color color, int count, double speed, double size, double life) {
  for (int i = 0; i < count && !_closed(); ++i) {
    // The order in which C++ evaluates function arguments is unspecified, so draws written inside
    // one call could swap between compilers. Reordering these lines changes what a given seed
    // produces.
    const double a = angle();
    const double v = speed * rand(0.35, 1);
    const double l = life * rand(0.7, 1.2);
    const double s = size * rand(0.7, 1.4);
    FxParticle p = FxParticle::make(FxKind::Spark, pos, color, l);
    p.vel = dir(a) * v;
    p.size = s;
    p.drag = 0.93;
    p.grav = 120;
    add(p);
  }
  // Runs after the loop even when it added nothing.
  _sig("burst", pos, pos, 0);
}

void DuelFX::ring(QPointF pos, Color color, double r0, double r1, double life, double width) {
  _sig("ring", pos, pos, r1);
  FxParticle p = FxParticle::make(FxKind::Ring, pos, color, life);
  p.r0 = r0;
  p.r1 = r1;
  p.width = width;
  add(p);
}

void DuelFX::disc(QPointF pos, Color color, double r1, double life) {
  FxParticle p = FxParticle::make(FxKind::Disc, pos, color, life);
  p.r0 = 5;
  p.r1 = r1;
  add(p);
}

void DuelFX::slash(QPointF from, QPointF to, Color color, double width, double life) {
  FxParticle p = FxParticle::make(FxKind::Beam, from, color, life);
  p.to = to;
  p.width = width;
  add(p);
  _sig("slash", from, to, 0);
}

// Pieces start at random places in a rectangle of size_px about the center and fly outward,
// followed by a burst, a ring and a disc. _plain stays true for all of them, including the nested
// emitters.
void DuelFX::shatter(QPointF center, QSizeF size_px, Color color, int pieces) {
  // The old value is kept, not assumed false, so a caller that had already set _plain finds it
  // unchanged afterwards.
  const bool was_plain = _plain;
  _plain = true;
  for (int i = 0; i < pieces && !_closed(); ++i) {
    const double ox = rand(-0.5, 0.5) * size_px.width();
    const double oy = rand(-0.5, 0.5) * size_px.height();
    const double s = rand(7, 16);
    const double tip = rand(-s, s);
    const QPointF off(ox, oy);
    const double len = std::hypot(ox, oy);
    // The flight direction is the offset scaled to length 1. Within one pixel of the center that
    // direction means little and the length may be zero, so the piece goes straight up instead.
    const QPointF d = len > 1 ? off / len : QPointF(0, -1);
    const double v = rand(120, 340);
    const double turn = angle();
    const double vrot = rand(-9, 9);
    const double life = rand(0.7, 1.1);
    const double white = rand(0, 0.5);
    FxParticle p = FxParticle::make(FxKind::Shard, center + off,
                                    color.lerp(Color::white(), static_cast<float>(white)), life);
    // A triangle about the piece's own origin, not in layer coordinates. With s = 10 the corners
    // are (-10, -6), (10, -2) and (tip, 10), where tip lies between -10 and 10.
    p.pts[0] = QPointF(-s, -0.6 * s);
    p.pts[1] = QPointF(s, -0.2 * s);
    p.pts[2] = QPointF(tip, s);
    p.npts = 3;
    // y grows downward, so -140 is an upward kick. Even a piece thrown straight down at 120 starts
    // at 120 - 140 = -20, still rising.
    p.vel = d * v + QPointF(0, -140);
    p.rot = turn;
    p.vrot = vrot;
    add(p);
  }
  // The longer side sets the scale of the flash: a 100 by 140 target gives a ring with r1 = 112
  // and a disc with r1 = 70.
  const double m = std::max(size_px.width(), size_px.height());
  burst(center, Color(1, 0.85f, 0.6f), 16, 320, 3, 0.5);
  ring(center, Color(1, 0.7f, 0.4f), 8, 0.8 * m, 0.4, 6);
  disc(center, Color(1, 0.6f, 0.3f), 0.5 * m, 0.25);
  _plain = was_plain;
}

// Each particle's start position is also stored as center, r0 and ang. The two descriptions must
// agree, so r and a are drawn once and used for both.
void DuelFX::vortex(QPointF center, Color color, int count, double life, double r0) {
  for (int i = 0; i < count && !_closed(); ++i) {
    const double r = r0 * rand(0.6, 1.1);
    const double a = angle();
    // Even particles spin one way and odd ones the other, so the directions stay balanced for any
    // count.
    const double spin = rand(5, 9) * (i % 2 == 0 ? 1 : -1);
    const double l = life * rand(0.8, 1.1);
    const double s = rand(2.5, 5);
    FxParticle p = FxParticle::make(FxKind::Orbit, center + dir(a) * r, color, l);
    p.center = center;
    p.r0 = r;
    p.r1 = 4;
    p.ang = a;
    p.spin = spin;
    p.size = s;
    add(p);
  }
}

void DuelFX::column(QPointF base, Color color, double height, double width, double life) {
  FxParticle p = FxParticle::make(FxKind::Column, base, color, life);
  p.height = height;
  p.width = width;
  add(p);
  _sig("column", base, base, height);
}

void DuelFX::heal(QPointF center, Color color, int count, double spread) {
  for (int i = 0; i < count && !_closed(); ++i) {
    const double x = rand(-spread, spread);
    const double y = rand(-10, 14);
    const double vx = rand(-14, 14);
    // Both ends of the range are negative, so each plus sign starts out rising.
    const double vy = rand(-110, -60);
    const double l = rand(0.8, 1.3);
    const double s = rand(5, 9);
    FxParticle p = FxParticle::make(FxKind::Plus, center + QPointF(x, y), color, l);
    p.vel = QPointF(vx, vy);
    p.size = s;
    p.drag = 0.99;
    add(p);
  }
}

void DuelFX::cross(QPointF center, Color color, double size_px) {
  FxParticle p = FxParticle::make(FxKind::Cross, center, color, 0.7);
  p.size = size_px;
  add(p);
}

void DuelFX::confetti(QPointF origin, int count) {
  for (int i = 0; i < count && !_closed(); ++i) {
    // The range is -171 to -9 degrees. The sine is negative throughout it, so each piece leaves
    // upward, never flat or down.
    const double a = rand(-0.95 * PI, -0.05 * PI);
    const double v = rand(250, 650);
    const double turn = angle();
    const double vrot = rand(-10, 10);
    const double s = rand(7, 13);
    const double l = rand(1.6, 2.6);
    // The 5 is the length of CONFETTI_COLORS. Change both together, or new colours go unused and a
    // shorter table is read past its end.
    const int c = pick(5);
    FxParticle p = FxParticle::make(FxKind::Confetti, origin, CONFETTI_COLORS[c], l);
    p.vel = dir(a) * v;
    p.grav = 650;
    p.drag = 0.985;
    p.rot = turn;
    p.vrot = vrot;
    p.size = s;
    add(p);
  }
}

void DuelFX::flame(QPointF pos, double size_px, QPointF vel, double life) {
  const double wob = rand(6, 12);
  const double ph = angle();
  FxParticle p = FxParticle::make(FxKind::Flame, pos, Color::hex(0xff8a2a), life);
  p.size = size_px;
  p.vel = vel;
  p.drag = 0.985;
  p.wob = wob;
  p.ph = ph;
  add(p);
}

void DuelFX::drop(QPointF pos, QPointF vel, Color color, double size_px, double life) {
  FxParticle p = FxParticle::make(FxKind::Drop, pos, color, life);
  p.vel = vel;
  p.size = size_px;
  add(p);
}

void DuelFX::ell_ring(QPointF pos, Color color, double r0, double r1, double ratio, double life,
                      double width) {
  FxParticle p = FxParticle::make(FxKind::EllRing, pos, color, life);
  p.r0 = r0;
  p.r1 = r1;
  p.ratio = ratio;
  p.width = width;
  add(p);
}

// The motion is handed over as ang and speed rather than as vel, and the width argument is stored
// in size, not in the particle's width field.
void DuelFX::streak(QPointF pos, double ang, double length, double speed, Color color, double life,
                    double width) {
  FxParticle p = FxParticle::make(FxKind::Streak, pos, color, life);
  p.ang = ang;
  p.len = length;
  p.speed = speed;
  p.size = width;
  add(p);
}

void DuelFX::leaf(QPointF pos, QPointF vel, Color color) {
  const double turn = angle();
  const double vrot = rand(-9, 9);
  const double ph = angle();
  const double l = rand(0.7, 1.1);
  const double s = rand(5, 9);
  FxParticle p = FxParticle::make(FxKind::Leaf, pos, color, l);
  p.vel = vel;
  p.rot = turn;
  p.vrot = vrot;
  p.ph = ph;
  p.size = s;
  add(p);
}

void DuelFX::spike(QPointF base, double height, double width, Color color, double life) {
  FxParticle p = FxParticle::make(FxKind::Spike, base, color, life);
  p.height = height;
  p.width = width;
  add(p);
}

// Builds a jagged line of nine points: the two ends stay exact and the seven between them are
// pushed sideways by up to jag. When from and to coincide the normal is zero and the nine points
// fall together.
void DuelFX::bolt(QPointF from, QPointF to, Color color, double width, double life, double jag) {
  FxParticle p = FxParticle::make(FxKind::Bolt, from, color, life);
  const QPointF n = normal_of(from, to);
  p.pts[0] = from;
  for (int i = 1; i <= 7; ++i) {
    const double push = rand(-jag, jag);
    // The 8.0 keeps the division in floating point; i / 8 would be 0 for each i here. From (0, 0)
    // to (80, 0) with a push of 5, point 4 lands at (40, 5).
    p.pts[i] = from + (to - from) * (i / 8.0) + n * push;
  }
  p.pts[8] = to;
  p.npts = 9;
  p.to = to;
  p.width = width;
  add(p);
}

void DuelFX::flare(QPointF pos, Color color, double size_px, double life) {
  FxParticle p = FxParticle::make(FxKind::Flare, pos, color, life);
  p.size = size_px;
  add(p);
}

void DuelFX::tendril(QPointF from, QPointF to, Color color, double width, double life) {
  const double push = rand(-60, 60);
  FxParticle p = FxParticle::make(FxKind::Tendril, from, color, life);
  p.from = from;
  p.to = to;
  // The control point is the midpoint moved along the normal, and the sign of push picks the side
  // it bends to. From (0, 0) to (100, 0) with a push of 30 it is (50, 30).
  p.ctrl = (from + to) / 2 + normal_of(from, to) * push;
  p.width = width;
  add(p);
}
