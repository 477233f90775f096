// The style signatures. The fire burst and storm slash rows follow their exact recipe;
// the others keep the motif of their style with spreads chosen here (bursts well under a
// second to about a second, particles of a few pixels, flares of a few tens of pixels).
#include "fx/fx_styles.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "fx/duel_fx.h"

namespace {

constexpr double PI = std::numbers::pi;
using Sig = void (*)(DuelFX&, QPointF, QPointF, double, Color);

// With y pointing down, π/2 is straight down and -π/2 straight up; upward speeds in the recipes
// below are therefore negative.
QPointF dir(double a) {
  return QPointF(std::cos(a), std::sin(a));
}
float f(double v) {
  return static_cast<float>(v);
}
// Picks a random share of the way from p to q: a share of 0.25 between (0, 0) and (80, 40) gives
// (20, 10).
QPointF along(DuelFX& fx, QPointF p, QPointF q) {
  return p + (q - p) * fx.rand(0, 1);
}
Color galaxy(DuelFX& fx) {
  // The palette's own size is the bound given to pick, so a colour added to GALAXY takes part
  // without a change here.
  return FxStyles::GALAXY()[fx.pick(static_cast<int>(FxStyles::GALAXY().size()))];
}

void ember(DuelFX& fx, QPointF at, QPointF vel, double life, double size, double wob, Color c) {
  FxParticle e = FxParticle::make(FxKind::Ember, at, c, life);
  e.vel = vel;
  e.size = size;
  e.drag = 0.97;
  e.wob = wob;
  // A phase of its own keeps embers born together from swaying in step.
  e.ph = fx.angle();
  fx.add(e);
}

// A rising petal or leaf thrown out in a uniform direction.
void thrown_leaf(DuelFX& fx, QPointF at, double lo, double hi, Color c) {
  // Random values go into named locals first because C++ leaves the evaluation order of operands
  // and arguments open. Drawing them in separate statements fixes which value gets which number
  // from the sequence; the recipes below do the same.
  const double a = fx.angle();
  const double v = fx.rand(lo, hi);
  // The constant lift skews the even spread upward: at v = 120 a leaf thrown straight up starts at
  // 180, one thrown straight down at 60.
  fx.leaf(at, dir(a) * v + QPointF(0, -60), c);
}

void rising_leaf(DuelFX& fx, QPointF at, double vy_lo, double vy_hi, Color c) {
  // Both vertical bounds are expected to be negative for a rise, so vy_lo is the faster one.
  const double vx = fx.rand(-60, 60);
  const double vy = fx.rand(vy_lo, vy_hi);
  fx.leaf(at, QPointF(vx, vy), c);
}

void orbit_out(DuelFX& fx, QPointF p, Color c) {
  const double r0 = fx.rand(6, 14);
  const double r1 = fx.rand(60, 110);
  const double a = fx.angle();
  // The spin is positive, so these particles all circle clockwise on screen. With the lifetimes
  // below they cover from 2.8 to 7 radians, which is under half a turn to a little over one.
  const double spin = fx.rand(4, 7);
  const double life = fx.rand(0.7, 1.0);
  const double size = fx.rand(2, 4);
  // The start position already lies at r0 and angle a, matching the path step will compute, so
  // there is no jump on the first move.
  FxParticle o = FxParticle::make(FxKind::Orbit, p + dir(a) * r0, c, life);
  // make has set center to the start position; without this line the particle would circle its own
  // birthplace instead of p.
  o.center = p;
  o.r0 = r0;
  o.r1 = r1;
  o.ang = a;
  o.spin = spin;
  o.size = size;
  fx.add(o);
}

// --- fire ---
void fire_burst(DuelFX& fx, QPointF p, QPointF, double, Color c) {
  // The flames start in a strip 52 wide, level with p or up to 10 below it, and rise from there.
  for (int i = 0; i < 5; ++i) {
    const double x = fx.rand(-26, 26);
    const double y = fx.rand(0, 10);
    const double s = fx.rand(9, 15);
    const double vx = fx.rand(-30, 30);
    const double vy = fx.rand(-170, -100);
    const double life = fx.rand(0.6, 0.95);
    fx.flame(p + QPointF(x, y), s, QPointF(vx, vy), life);
  }
  // The embers leave from the single point p but fan out much wider than the flames, up to 110
  // sideways, and can live longer.
  for (int i = 0; i < 8; ++i) {
    const double vx = fx.rand(-110, 110);
    const double vy = fx.rand(-190, -40);
    const double life = fx.rand(0.7, 1.2);
    const double s = fx.rand(2, 4);
    const double wob = fx.rand(5, 11);
    ember(fx, p, QPointF(vx, vy), life, s, wob, c);
  }
}
void fire_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  fx.ell_ring(p, Color::hex(0xff9a3a), 0.2 * e, 1.1 * e, 0.35, 0.5, 4);
  // Six flames stand 60 degrees apart on a circle of radius 0.55 e. Their velocity is straight up,
  // so the circle lifts as a whole instead of spreading.
  for (int i = 0; i < 6; ++i) {
    const double s = fx.rand(8, 12);
    const double vy = fx.rand(-140, -90);
    const double life = fx.rand(0.5, 0.8);
    fx.flame(p + dir(i * PI / 3) * (0.55 * e), s, QPointF(0, vy), life);
  }
}
void fire_slash(DuelFX& fx, QPointF p, QPointF q, double, Color c) {
  for (int i = 0; i < 7; ++i) {
    // A new point for each ember strews them over the whole stroke, while the single flame after
    // the loop marks its end.
    const QPointF at = along(fx, p, q);
    const double vx = fx.rand(-40, 40);
    const double vy = fx.rand(-160, -60);
    const double life = fx.rand(0.6, 1.0);
    const double s = fx.rand(2, 4);
    const double wob = fx.rand(5, 11);
    ember(fx, at, QPointF(vx, vy), life, s, wob, c);
  }
  fx.flame(q, 14, QPointF(0, -130), 0.7);
}
void fire_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 9; ++i) {
    const double x = fx.rand(-22, 22);
    const double s = fx.rand(8, 14);
    const double vx = fx.rand(-20, 20);
    const double vy = fx.rand(-140, -80);
    const double life = fx.rand(0.5, 0.85);
    // Subtracting e puts the flames at the top of the column, not at its foot: with e = 120 they
    // start 120 above p and climb on.
    fx.flame(p + QPointF(x, -e), s, QPointF(vx, vy), life);
  }
}

// --- ice ---
void ice_burst(DuelFX& fx, QPointF p, QPointF, double, Color c) {
  for (int i = 0; i < 9; ++i) {
    const double a = fx.angle();
    const double v = fx.rand(140, 300);
    const double s = fx.rand(5, 9);
    const double turn = fx.angle();
    const double vrot = fx.rand(-10, 10);
    const double life = fx.rand(0.6, 1.0);
    const double mix = fx.rand(0, 0.5);
    // The mix stops at 0.5, so a shard stays at least half ice blue whatever colour is passed in.
    FxParticle sh = FxParticle::make(FxKind::Shard, p, Color::hex(0xbfeaff).lerp(c, f(mix)), life);
    // Four offsets form a diamond 2s high and 1.1s wide, so s = 8 gives 16 by 8.8. npts must equal
    // the number of points filled, since the painter reads only that many.
    sh.pts[0] = QPointF(0, -s);
    sh.pts[1] = QPointF(0.55 * s, 0);
    sh.pts[2] = QPointF(0, s);
    sh.pts[3] = QPointF(-0.55 * s, 0);
    sh.npts = 4;
    // The upward push makes the shards arc: one thrown level rises for about 0.09 s before the
    // fall of 900 per second squared in step wins.
    sh.vel = dir(a) * v + QPointF(0, -80);
    sh.rot = turn;
    sh.vrot = vrot;
    fx.add(sh);
  }
  fx.flare(p, Color::hex(0xe6f8ff), 70, 0.4);
}
void ice_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  fx.ring(p, Color::hex(0xe6f8ff), 0.25 * e, 0.8 * e, 0.5, 3);
  for (int i = 0; i < 6; ++i)
    fx.flare(p + dir(i * PI / 3) * (0.7 * e), Color::hex(0xe6f8ff), 34, 0.45);
}
void ice_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  // The large flare at the end point is added before the small ones, which are therefore drawn
  // over it where they meet.
  fx.flare(q, Color::hex(0xe6f8ff), 80, 0.4);
  for (int i = 0; i < 6; ++i) {
    const QPointF at = along(fx, p, q);
    const double life = fx.rand(0.3, 0.45);
    fx.flare(at, Color::hex(0xbfeaff), 30, life);
  }
}
void ice_column(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 5; ++i) {
    const double h = fx.rand(50, 100);
    // Subtracting 2 centres the row on p, with spikes at -52, -26, 0, 26 and 52.
    fx.spike(p + QPointF((i - 2) * 26, 0), h, 10, Color::hex(0xbfeaff), 0.8);
  }
}

// --- storm ---
void storm_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 3; ++i) {
    // Each bolt draws its own angle, so the three may bunch together, unlike the even spokes of
    // the ring below.
    const double a = fx.angle();
    const double r = fx.rand(60, 100);
    fx.bolt(p, p + dir(a) * r, Color::hex(0xd8c4ff), 3, 0.26, 12);
  }
  // Added last, the flare covers the point where the bolts meet.
  fx.flare(p, Color::hex(0xe8dcff), 80, 0.35);
}
void storm_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  // One random start angle is shared by the five bolts: they stay 72 degrees apart while the whole
  // star is turned differently each time.
  const double a0 = fx.angle();
  for (int i = 0; i < 5; ++i)
    fx.bolt(p, p + dir(a0 + i * 2 * PI / 5) * e, Color::hex(0xd8c4ff), 3, 0.3, 10);
}
void storm_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  // Both bolts join the same two points. The darker violet one is added second and so lies over
  // the pale one, with the flare on top of both.
  fx.bolt(p, q, Color::hex(0xe8dcff), 4, 0.3, 22);
  fx.bolt(p, q, Color::hex(0xb08aff), 3, 0.24, 30);
  fx.flare(q, Color::hex(0xe8dcff), 90, 0.35);
}
void storm_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  // The first point is e above p, so the bolts run from the sky down to p.
  fx.bolt(p + QPointF(0, -e), p, Color::hex(0xe8dcff), 4, 0.3, 20);
  fx.bolt(p + QPointF(0, -e), p, Color::hex(0xb08aff), 3, 0.25, 28);
}

// --- nature ---
void nature_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 9; ++i) {
    // The mix runs over the full range, so leaves take any shade between the two greens.
    const double mix = fx.rand(0, 1);
    thrown_leaf(fx, p, 120, 260, Color::hex(0x7fe08a).lerp(Color::hex(0xc8f08a), f(mix)));
  }
}
void nature_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * PI / 4;
    const double v = fx.rand(120, 180);
    // The velocity is at right angles to the radius, so the ring of leaves starts by wheeling
    // round p: the leaf to the right of p moves down, which is clockwise on screen.
    fx.leaf(p + dir(a) * (0.5 * e), dir(a + PI / 2) * v, Color::hex(0x6fd68a));
  }
}
void nature_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  for (int i = 0; i < 7; ++i) {
    const QPointF at = along(fx, p, q);
    rising_leaf(fx, at, -160, -60, Color::hex(0x7fe08a));
  }
}
void nature_column(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 10; ++i) {
    const double x = fx.rand(-20, 20);
    // The leaves start at the foot, and their speeds of 260 to 420 are far above the slash's 60 to
    // 160, so they climb as a pillar.
    rising_leaf(fx, p + QPointF(x, 0), -420, -260, Color::hex(0x9af0a0));
  }
}

// --- gold ---
void gold_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 4; ++i) {
    const double x = fx.rand(-30, 30);
    const double y = fx.rand(-30, 30);
    const double s = fx.rand(40, 70);
    const double life = fx.rand(0.35, 0.55);
    fx.flare(p + QPointF(x, y), Color::hex(0xffe58a), s, life);
  }
  for (int i = 0; i < 8; ++i) {
    const double x = fx.rand(-40, 40);
    const double y = fx.rand(-10, 10);
    const double vx = fx.rand(-10, 10);
    const double vy = fx.rand(-70, -35);
    const double life = fx.rand(0.8, 1.2);
    const double s = fx.rand(4, 7);
    FxParticle pl = FxParticle::make(FxKind::Plus, p + QPointF(x, y), Color::hex(0xffe08a), life);
    pl.vel = QPointF(vx, vy);
    pl.size = s;
    // The default for this kind, 0.9, would stop the slow rise almost at once. 0.99 still leaves
    // about 55% of the speed after a second.
    pl.drag = 0.99;
    fx.add(pl);
  }
}
void gold_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 12; ++i) {
    FxParticle r = FxParticle::make(FxKind::Ray, p, Color::hex(0xffd45a), 0.5);
    // Twelve rays at steps of 30 degrees close the full circle.
    r.ang = i * PI / 6;
    // Starting at half of e leaves the middle clear: with e = 100 the rays travel from 50 out to
    // 120.
    r.r0 = 0.5 * e;
    r.r1 = 1.2 * e;
    r.size = 4;
    fx.add(r);
  }
}
void gold_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  fx.flare(p, Color::hex(0xffe58a), 60, 0.4);
  fx.flare(q, Color::hex(0xffe58a), 60, 0.4);
}
void gold_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 6; ++i) {
    const double x = fx.rand(-8, 8);
    const double s = fx.rand(40, 60);
    const double life = fx.rand(0.4, 0.6);
    // Adding 0.5 puts each flare in the middle of its sixth of the column: with e = 120 they sit
    // 10, 30, 50, 70, 90 and 110 above p.
    fx.flare(p + QPointF(x, -e * (i + 0.5) / 6), Color::hex(0xffe58a), s, life);
  }
}

// --- rose ---
void rose_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 11; ++i) {
    const double mix = fx.rand(0, 1);
    // The same throw as the nature burst, at the same speeds; only the number of petals and the
    // two end colours differ.
    thrown_leaf(fx, p, 120, 260, Color::hex(0xff7ac8).lerp(Color::hex(0xffc0e0), f(mix)));
  }
}
void rose_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 7; ++i) {
    const double vx = fx.rand(-15, 15);
    const double vy = fx.rand(-90, -50);
    const double life = fx.rand(0.8, 1.2);
    const double s = fx.rand(4, 8);
    const double wob = fx.rand(4, 9);
    // Seven bubbles divide the circle evenly, about 51 degrees apart, at half of e.
    FxParticle b = FxParticle::make(FxKind::Bubble, p + dir(i * 2 * PI / 7) * (0.5 * e),
                                    Color::hex(0xffb0dc), life);
    b.vel = QPointF(vx, vy);
    b.size = s;
    // Replaces the default of 0.97, so after a second a bubble keeps about 55% of its rise instead
    // of 16%.
    b.drag = 0.99;
    b.wob = wob;
    b.ph = fx.angle();
    fx.add(b);
  }
}
void rose_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  for (int i = 0; i < 8; ++i) {
    const QPointF at = along(fx, p, q);
    rising_leaf(fx, at, -150, -50, Color::hex(0xff7ac8));
  }
}
void rose_column(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 9; ++i) {
    const double x = fx.rand(-20, 20);
    // The same climb as the nature column, in pink and with one leaf fewer.
    rising_leaf(fx, p + QPointF(x, 0), -420, -260, Color::hex(0xff9ad2));
  }
}

// --- void ---
void void_sphere(DuelFX& fx, QPointF at, double r1, double life) {
  FxParticle v = FxParticle::make(FxKind::Void, at, Color::hex(0x7a52ff), life);
  // Only r1 is needed: the painter grows the sphere from 0.3 of it to the full radius and does not
  // read r0.
  v.r1 = r1;
  fx.add(v);
}
void void_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 4; ++i) {
    const double a = fx.angle();
    const double r = fx.rand(100, 150);
    // The outer point is passed first and p second, so the motif points inward, the reverse of the
    // thrown bursts.
    fx.tendril(p + dir(a) * r, p, Color::hex(0x7a52ff), 3, 0.75);
  }
}
void void_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  void_sphere(fx, p, 0.9 * e, 0.6);
}
void void_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  for (int i = 0; i < 3; ++i) {
    // Stopping at 0.7 leaves each tendril at least the last 30% of the stroke, so none shrinks to
    // a point at q.
    const double s = fx.rand(0, 0.7);
    fx.tendril(p + (q - p) * s, q, Color::hex(0x7a52ff), 3, 0.6);
  }
  void_sphere(fx, q, 30, 0.5);
}
void void_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 4; ++i) {
    const double x = fx.rand(-40, 40);
    const double h = fx.rand(0.6, 1.0);
    // The tendrils start at different heights but share one end: with e = 100 they start 60 to 100
    // above p and meet 40 above it.
    fx.tendril(p + QPointF(x, -e * h), p + QPointF(0, -0.4 * e), Color::hex(0x7a52ff), 3, 0.7);
  }
}

// --- galaxy ---
void galaxy_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  // The colour is an argument, so it is drawn before the random values taken inside orbit_out.
  for (int i = 0; i < 10; ++i) orbit_out(fx, p, galaxy(fx));
  fx.flare(p, Color::white(), 70, 0.4);
}
void galaxy_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  fx.ring(p, Color::hex(0x5fd8ff), 0.3 * e, 1.15 * e, 0.55, 4);
  fx.ring(p, Color::hex(0xff7ad0), 0.2 * e, 0.7 * e, 0.5, 3);
}
void galaxy_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  for (int i = 0; i < 6; ++i) {
    const QPointF at = along(fx, p, q);
    const double s = fx.rand(30, 50);
    const double life = fx.rand(0.3, 0.45);
    fx.flare(at, galaxy(fx), s, life);
  }
}
void galaxy_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 8; ++i) {
    const double x = fx.rand(-10, 10);
    // The lower bound keeps flares off the foot itself: with e = 100 they lie from 5 to 100 above
    // p.
    const double h = fx.rand(0.05, 1);
    const double s = fx.rand(30, 50);
    fx.flare(p + QPointF(x, -e * h), galaxy(fx), s, 0.45);
  }
}

// --- rainbow ---
void rainbow_burst(DuelFX& fx, QPointF p, QPointF, double, Color) {
  for (int i = 0; i < 16; ++i) {
    const double h = fx.rand(0, 1);
    const double a = fx.angle();
    const double v = fx.rand(120, 300);
    const double life = fx.rand(0.5, 0.8);
    const double s = fx.rand(2, 3.5);
    FxParticle sp = FxParticle::make(FxKind::Spark, p, FxStyles::hue(h), life);
    sp.vel = dir(a) * v;
    sp.grav = 300;
    // Between the default 0.9 and no drag: after half a second a spark keeps about 21% of its
    // launch speed instead of 4%, while grav bends its path down.
    sp.drag = 0.95;
    sp.size = s;
    fx.add(sp);
  }
}
void rainbow_ring(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  // The hue moves on by 0.17 per ring while the factor on e falls through 1, 0.88, 0.76 and 0.64,
  // so no two rings share both colour and size.
  for (int i = 0; i < 4; ++i)
    fx.ring(p, FxStyles::hue(0.17 * i), 0.2 * e, e * (1 - 0.12 * i), 0.5, 3);
}
void rainbow_slash(DuelFX& fx, QPointF p, QPointF q, double, Color) {
  const QPointF d = q - p;
  const double l = std::hypot(d.x(), d.y());
  // The unit normal of the stroke. When p and q coincide it becomes zero instead of dividing by
  // zero, and the five beams then lie on top of each other.
  const QPointF n = l > 1e-9 ? QPointF(-d.y() / l, d.x() / l) : QPointF(0, 0);
  for (int i = 0; i < 5; ++i) {
    FxParticle b =
        FxParticle::make(FxKind::Beam, p + n * ((i - 2) * 5.0), FxStyles::hue(0.17 * i), 0.28);
    // Both ends get the same offset, so the beams stay parallel at -10, -5, 0, 5 and 10 across the
    // stroke. The painter's glow for width 4 starts 10.4 wide, so neighbouring bands blend.
    b.to = q + n * ((i - 2) * 5.0);
    b.width = 4;
    fx.add(b);
  }
}
void rainbow_column(DuelFX& fx, QPointF p, QPointF, double e, Color) {
  for (int i = 0; i < 6; ++i) {
    FxParticle r =
        FxParticle::make(FxKind::Ray, p + QPointF(0, -0.3 * e), FxStyles::hue(0.16 * i), 0.6);
    // Fans the rays evenly about straight up: 2.5 is the middle of 0 to 5, so they lean from
    // -0.625 to 0.625 radians.
    r.ang = -PI / 2 + (i - 2.5) * 0.25;
    r.r0 = 10;
    // The fan starts 0.3 e above p, so a length of 0.7 e brings the most upright rays close to the
    // full height e.
    r.r1 = 0.7 * e;
    r.size = 4;
    fx.add(r);
  }
}

// Per style: burst, ring, slash, column.
const std::map<std::string, std::array<Sig, 4>, std::less<>>& table() {
  // Built once, on the first call. The transparent std::less<> lets run look up a string_view
  // without making a string first.
  static const std::map<std::string, std::array<Sig, 4>, std::less<>> t = {
      {"fire", {fire_burst, fire_ring, fire_slash, fire_column}},
      {"ice", {ice_burst, ice_ring, ice_slash, ice_column}},
      {"storm", {storm_burst, storm_ring, storm_slash, storm_column}},
      {"nature", {nature_burst, nature_ring, nature_slash, nature_column}},
      {"gold", {gold_burst, gold_ring, gold_slash, gold_column}},
      {"rose", {rose_burst, rose_ring, rose_slash, rose_column}},
      {"void", {void_burst, void_ring, void_slash, void_column}},
      {"galaxy", {galaxy_burst, galaxy_ring, galaxy_slash, galaxy_column}},
      {"rainbow", {rainbow_burst, rainbow_ring, rainbow_slash, rainbow_column}}};
  return t;
}

}  // namespace

const std::vector<std::string>& FxStyles::STYLES() {
  // Names here must match the keys of table, because run silently ignores a style it cannot find
  // there.
  static const std::vector<std::string> v = {"fire", "ice",  "storm",  "nature", "gold",
                                             "rose", "void", "galaxy", "rainbow"};
  return v;
}

const std::vector<std::string>& FxStyles::TRIGGERS() {
  // The position of a name is the index into a table row, so reordering this list alone would swap
  // the effects, and a fifth name would need a fifth function in every row.
  static const std::vector<std::string> v = {"burst", "ring", "slash", "column"};
  return v;
}

const std::vector<Color>& FxStyles::GALAXY() {
  static const std::vector<Color> v = {Color::hex(0x8a6bff), Color::hex(0x5fd8ff),
                                       Color::hex(0xff7ad0), Color::hex(0xffffff)};
  return v;
}

Color FxStyles::hue(double h) {
  // Saturation and brightness are fixed, so the rainbow parts differ in hue only.
  return Color::from_hsv(f(h), 0.8f, 1.0f);
}

void FxStyles::run(DuelFX& fx, std::string_view style, std::string_view trigger, QPointF p,
                   QPointF q, double e, Color c) {
  auto it = table().find(style);
  // An unknown style adds nothing, and so does an unknown trigger, since the loop below then ends
  // without a call.
  if (it == table().end()) return;
  const auto& triggers = TRIGGERS();
  // Turns the trigger's name into its column: "slash" is found at index 2, so the third function
  // of the style's row runs.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i] == trigger) return it->second[i](fx, p, q, e, c);
}
