/*
 * Turns an attribute name or a spell kind into a burst of particles at a point. The two public
 * entry points look the key up in a constant table and call the matching function, which adds its
 * particles to the DuelFX passed in; nothing is drawn here and no state is kept between calls.
 * Attribute effects take a power P and a colour, and size most of their loops through
 * FxEffects::count, while spell effects have fixed sizes. The order of the random draws is part of
 * each effect, since they all come from the DuelFX object.
 */
#include "fx/fx_effects.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "fx/duel_fx.h"

namespace {

constexpr double PI = std::numbers::pi;
QPointF dir(double a) {
  return QPointF(std::cos(a), std::sin(a));
}
float f(double v) {
  return static_cast<float>(v);
}
Color hex(uint32_t v) {
  return Color::hex(v);
}

void fire(DuelFX& fx, QPointF p, double P, Color col) {
  // A base number that the loops below scale again, so fractions are cut twice: P = 1 gives 14 and
  // then 16 embers from 16.8, while P = 0.5 gives 7 and then 8.
  const int n = FxEffects::count(14 * P);
  fx.disc(p, hex(0xff9a3a), 80 * P, 0.32);
  fx.flare(p, hex(0xffd36a), 110 * P, 0.35);
  for (int i = 0, m = FxEffects::count(7 * P); i < m; ++i) {
    // Each random value is drawn into its own variable because C++ does not fix the order in which
    // function arguments are evaluated. Drawing inside the calls could change which value goes
    // where from one compiler to another.
    const double x = fx.rand(-30, 30);
    const double y = fx.rand(10, 34);
    const double s = fx.rand(15, 26) * P;
    const double vx = fx.rand(-30, 30);
    const double vy = fx.rand(-190, -90);
    const double life = fx.rand(0.55, 0.9);
    fx.flame(p + QPointF(x, y), s, QPointF(vx, vy) * P, life);
  }
  for (int i = 0, m = FxEffects::count(1.2 * n); i < m; ++i) {
    const double x = fx.rand(-26, 26);
    const double y = fx.rand(-10, 30);
    const double vx = fx.rand(-60, 60);
    const double vy = fx.rand(-260, -100);
    const double life = fx.rand(0.6, 1.1);
    const double s = fx.rand(3, 7);
    const double wob = fx.rand(6, 12);
    const double ph = fx.angle();
    FxParticle e = FxParticle::make(FxKind::Ember, p + QPointF(x, y), col, life);
    // Power scales the speed but not the spawn offset, so a stronger fire throws its embers
    // further from the same small area.
    e.vel = QPointF(vx, vy) * P;
    e.size = s;
    e.drag = 0.985;
    e.wob = wob;
    e.ph = ph;
    fx.add(e);
  }
  fx.ring(p, hex(0xffcf6a), 8, 90 * P, 0.4, 5);
  fx.ell_ring(p + QPointF(0, 30), hex(0xff8a2a), 10, 120 * P, 0.3, 0.5, 6);
  fx.burst(p, hex(0xffb050), FxEffects::count(10 * P), 300, 2.5, 0.45);
}

void water(DuelFX& fx, QPointF p, double P, Color col) {
  const int n = FxEffects::count(14 * P);
  fx.disc(p, hex(0x6fb8ff), 70 * P, 0.3);
  fx.ell_ring(p + QPointF(0, 26), col, 8, 130 * P, 0.32, 0.65, 6);
  fx.ell_ring(p + QPointF(0, 26), hex(0xcfe9ff), 4, 80 * P, 0.32, 0.5, 4);
  fx.ring(p, col, 8, 95 * P, 0.5, 5);
  for (int i = 0, m = FxEffects::count(1.1 * n); i < m; ++i) {
    // With y pointing down, angles between -PI and 0 point upwards, so the drops splash up and
    // out; the margins leave out nearly flat directions.
    const double a = fx.rand(-0.95 * PI, -0.05 * PI);
    const double v = fx.rand(140, 360) * P;
    const double s = fx.rand(2.5, 5.5);
    const double life = fx.rand(0.7, 1.1);
    fx.drop(p + QPointF(0, 8), dir(a) * v, hex(0x8fd0ff), s, life);
  }
  for (int i = 0, m = FxEffects::count(0.6 * n); i < m; ++i) {
    const double x = fx.rand(-34, 34);
    const double y = fx.rand(-6, 36);
    const double vx = fx.rand(-20, 20);
    const double vy = fx.rand(-120, -40);
    const double life = fx.rand(0.7, 1.3);
    const double s = fx.rand(4, 11);
    const double wob = fx.rand(4, 9);
    const double ph = fx.angle();
    FxParticle b = FxParticle::make(FxKind::Bubble, p + QPointF(x, y), col, life);
    b.vel = QPointF(vx, vy);
    b.size = s;
    b.drag = 0.99;
    b.wob = wob;
    b.ph = ph;
    fx.add(b);
  }
}

void wind(DuelFX& fx, QPointF p, double P, Color col) {
  const int n = FxEffects::count(14 * P);
  fx.ring(p, hex(0xd8ffe8), 8, 80 * P, 0.4, 3);
  for (int i = 0, m = FxEffects::count(6 * P); i < m; ++i) {
    const double dx = fx.rand(90, 150);
    const double dy = fx.rand(-60, 60);
    const double da = fx.rand(-0.35, 0.35);
    const double len = fx.rand(70, 130);
    const double speed = fx.rand(600, 900);
    const double w = fx.rand(3, 5);
    const bool even = i % 2 == 0;
    const QPointF at = p + QPointF(even ? dx : -dx, dy);
    // Even streaks start on the right and head left, odd ones start on the left and head right, so
    // all of them sweep across p. The angle must change together with the sign of dx, or the
    // streaks would fly away from it.
    fx.streak(at, (even ? PI : 0) + da, len, speed, col, 0.42, w);
  }
  for (int i = 0, m = FxEffects::count(0.7 * n); i < m; ++i) {
    const double a = fx.angle();
    const double spin = fx.rand(2.5, 4.5) * (i % 2 == 0 ? 1 : -1);
    const double r0 = fx.rand(6, 20);
    const double r1 = fx.rand(60, 120) * P;
    const double life = fx.rand(0.5, 0.85);
    const double s = fx.rand(3, 6);
    FxParticle sw = FxParticle::make(FxKind::Swirl, p, col, life);
    // A swirl is described by a centre, a start angle, a spin and two radii instead of a velocity.
    // The sign of spin alternates, so neighbours circle in opposite directions.
    sw.center = p;
    sw.ang = a;
    sw.spin = spin;
    sw.r0 = r0;
    sw.r1 = r1;
    sw.size = s;
    fx.add(sw);
  }
  for (int i = 0, m = FxEffects::count(6 * P); i < m; ++i) {
    const double x = fx.rand(-20, 20);
    const double y = fx.rand(-10, 20);
    const double vx = fx.rand(-260, 260);
    const double vy = fx.rand(-240, -60);
    fx.leaf(p + QPointF(x, y), QPointF(vx, vy) * P);
  }
  fx.burst(p, hex(0xd8ffe8), FxEffects::count(8 * P), 300, 2.5, 0.45);
}

void earth(DuelFX& fx, QPointF p, double P, Color col) {
  const int n = FxEffects::count(14 * P);
  const Color deep = hex(0x5a4026);
  fx.ell_ring(p + QPointF(0, 34), hex(0xc9a770), 10, 130 * P, 0.3, 0.55, 6);
  fx.disc(p + QPointF(0, 30), hex(0x8a6a40), 85 * P, 0.4);
  for (int i = 0, m = FxEffects::count(5 * P); i < m; ++i) {
    const double x = fx.rand(-6, 6);
    const double h = fx.rand(50, 95) * P;
    const double w = fx.rand(9, 15);
    const double mix = fx.rand(0, 0.45);
    const double life = fx.rand(0.7, 0.95);
    // Subtracting 2 * P centres the row: with P = 1 the five spikes stand at -44, -22, 0, 22 and
    // 44 before the random shift. The colour moves up to 45 percent towards the dark brown.
    fx.spike(p + QPointF((i - 2 * P) * 22 + x, 38), h, w, col.lerp(deep, f(mix)), life);
  }
  for (int i = 0, m = FxEffects::count(0.8 * n); i < m; ++i) {
    const double x = fx.rand(-30, 30);
    const double y = fx.rand(10, 40);
    const double s = fx.rand(4, 10);
    const double vx = fx.rand(-170, 170);
    const double vy = fx.rand(-400, -170);
    const double turn = fx.angle();
    const double vrot = fx.rand(-8, 8);
    const double life = fx.rand(0.6, 1);
    const double mix = fx.rand(0, 0.6);
    FxParticle r = FxParticle::make(FxKind::Shard, p + QPointF(x, y), col.lerp(deep, f(mix)), life);
    // Four corners in order around the shard's own origin, uneven so that it looks like a chip of
    // rock. npts has to match the number of points set here.
    r.pts[0] = QPointF(-s, -0.7 * s);
    r.pts[1] = QPointF(0.9 * s, -0.4 * s);
    r.pts[2] = QPointF(0.5 * s, 0.8 * s);
    r.pts[3] = QPointF(-0.8 * s, 0.6 * s);
    r.npts = 4;
    r.vel = QPointF(vx, vy) * P;
    r.rot = turn;
    r.vrot = vrot;
    fx.add(r);
  }
  fx.burst(p + QPointF(0, 30), hex(0xd8c09a), FxEffects::count(8 * P), 200, 3, 0.5);
}

void light(DuelFX& fx, QPointF p, double P, Color col) {
  fx.flare(p, hex(0xfff3c0), 150 * P, 0.5);
  fx.disc(p, hex(0xfff3c0), 70 * P, 0.3);
  for (int i = 0, m = FxEffects::count(3 * P); i < m; ++i) {
    const double x = fx.rand(-60, 60);
    // The bolt starts 230 above and lands at a fifth of its sideways offset, so bolts converge on
    // the target: one starting 50 to the side strikes 10 from p.
    fx.bolt(p + QPointF(x, -230), p + QPointF(0.2 * x, 0), hex(0xffe58a), 4, 0.3, 14);
  }
  // The number of rays is fixed, since twelve steps of PI / 6 make exactly one full circle. Power
  // only lengthens them, and the jitter of 0.1 is too small for neighbours to change places.
  for (int i = 0; i < 12; ++i) {
    const double a = i * PI / 6 + fx.rand(-0.1, 0.1);
    const double life = fx.rand(0.45, 0.7);
    const double s = fx.rand(5, 8);
    FxParticle r = FxParticle::make(FxKind::Ray, p, col, life);
    r.ang = a;
    r.r0 = 14;
    r.r1 = 115 * P;
    r.size = s;
    fx.add(r);
  }
  fx.ring(p, hex(0xfff0a0), 10, 100 * P, 0.5, 4);
  fx.burst(p, hex(0xfff3c0), FxEffects::count(12 * P), 170, 2.5, 0.7);
  fx.heal(p, hex(0xfff0a0), 6, 46);
}

void dark(DuelFX& fx, QPointF p, double P, Color col) {
  FxParticle v = FxParticle::make(FxKind::Void, p, col, 0.75);
  v.r1 = 95 * P;
  fx.add(v);
  for (int i = 0, m = FxEffects::count(9 * P); i < m; ++i) {
    const double r = fx.rand(110, 150) * P;
    // Spreads the tendrils round the circle, 40 degrees apart for P = 1. Dividing by P is harmless
    // at zero power, because the count is then 0 and the loop body never runs.
    const double a = i * 2 * PI / (9 * P) + fx.rand(-0.2, 0.2);
    const double w = fx.rand(2.5, 4);
    const double life = fx.rand(0.6, 0.85);
    fx.tendril(p + dir(a) * r, p, col, w, life);
  }
  fx.vortex(p, col, FxEffects::count(26 * P), 0.65, 100);
  fx.vortex(p, hex(0x2a0a4a), FxEffects::count(14 * P), 0.55, 70);
  for (int i = 0, m = FxEffects::count(2 * P); i < m; ++i) {
    const double a = fx.angle();
    fx.bolt(p + dir(a) * 100, p, hex(0xb57bff), 3, 0.25, 12);
  }
  fx.ring(p, hex(0x6a2fb0), 8, 110 * P, 0.55, 5);
}

void quick(DuelFX& fx, QPointF p) {
  for (int i = 0; i < 6; ++i) {
    // The jitter of up to 0.3 is less than the step of PI / 3, so the six cuts keep their order
    // around the card. Each starts 12 from the centre, leaving the middle open.
    const QPointF d = dir(i * PI / 3 + fx.rand(0, 0.3));
    fx.slash(p + d * 12, p + d * 110, hex(0x9ff0ff), 6, 0.22);
  }
  fx.burst(p, hex(0xd8fbff), 16, 380, 2.5, 0.4);
}

void trap(DuelFX& fx, QPointF p) {
  for (int i = 0; i < 4; ++i)
    fx.slash(p + dir(i * PI / 2 + PI / 4) * 80, p, hex(0xe08aff), 7, 0.25);
  fx.ring(p, hex(0xc46ae8), 10, 100, 0.5, 5);
  fx.burst(p, hex(0xf0c8ff), 18, 300, 3, 0.5);
}

using Spell = std::function<void(DuelFX&, QPointF)>;

const std::map<std::string, Spell>& spells() {
  // Built on the first call and shared from then on. The keys must stay the same as the names in
  // SPELL_KINDS, since a kind listed there without an entry here would show nothing.
  static const std::map<std::string, Spell> m = {
      {"normal", [](DuelFX& fx, QPointF p) { fx.ring(p, hex(0x5fd6b0), 8, 90, 0.5, 4); }},
      {"continuous",
       [](DuelFX& fx, QPointF p) {
         fx.ring(p, hex(0xffd36b), 10, 70, 0.9, 3);
         fx.ring(p, hex(0xffd36b), 10, 110, 1.2, 2);
         fx.vortex(p, hex(0xffe9a8), 14, 0.9, 80);
       }},
      {"equip",
       [](DuelFX& fx, QPointF p) {
         fx.vortex(p, hex(0x6fd6c0), 20, 0.7, 90);
         fx.burst(p, hex(0xbff5ea), 12, 200, 2.5, 0.5);
       }},
      {"quick", quick},
      {"field",
       [](DuelFX& fx, QPointF p) {
         fx.ring(p, hex(0x7fe0a0), 20, 360, 0.9, 8);
         fx.ring(p, hex(0xd8ffe8), 10, 240, 0.7, 4);
         fx.screen_flash(Color(0.5f, 1, 0.7f, 0.22f), 0.5);
       }},
      {"ritual",
       [](DuelFX& fx, QPointF p) {
         fx.column(p + QPointF(0, 60), hex(0x6fa8e8), 300, 30, 0.8);
         fx.vortex(p, hex(0xcfe3ff), 18, 0.7, 90);
       }},
      {"counter",
       [](DuelFX& fx, QPointF p) {
         // The radii go from 80 down to 8, so this ring closes in on the card while the other
         // spell rings expand.
         fx.ring(p, hex(0xff5a7a), 80, 8, 0.4, 6);
         fx.vortex(p, hex(0xff7a9a), 22, 0.5, 100);
         fx.burst(p, hex(0xffc0cc), 16, 300, 3, 0.5);
       }},
      {"trap", trap}};
  return m;
}

using Attr = void (*)(DuelFX&, QPointF, double, Color);

const std::map<std::string, Attr>& attrs() {
  // Plain function pointers are enough here, as all six effects share one signature. Keys are
  // matched exactly, so they must be in capitals.
  static const std::map<std::string, Attr> m = {{"FIRE", fire},   {"WATER", water}, {"WIND", wind},
                                                {"EARTH", earth}, {"LIGHT", light}, {"DARK", dark}};
  return m;
}

}  // namespace

const std::vector<std::string>& FxEffects::SPELL_KINDS() {
  // Keeps the kinds in the order written, whereas walking the map in spells() would give them
  // alphabetically.
  static const std::vector<std::string> v = {"normal", "continuous", "equip",   "quick",
                                             "field",  "ritual",     "counter", "trap"};
  return v;
}

int FxEffects::count(double x) {
  // The small addition rescues products that land just under a whole number: 0.29 * 100 comes out
  // slightly below 29 and would be cut to 28. Zero, negative values and NaN all fail the test and
  // give 0. x must fit in an int.
  return x > 0 ? static_cast<int>(x + 1e-9) : 0;
}

void FxEffects::attr_effect(DuelFX& fx, const std::string& attr, QPointF pos, double power) {
  auto it = attrs().find(attr);
  if (it == attrs().end()) return;
  auto c = DuelFX::ATTR_COLORS().find(attr);
  // The colour comes from a separate table, so an attribute that has an effect but no colour there
  // is drawn in white instead of being skipped.
  it->second(fx, pos, power, c != DuelFX::ATTR_COLORS().end() ? c->second : Color::white());
}

void FxEffects::spell_effect(DuelFX& fx, const std::string& kind, QPointF pos) {
  auto it = spells().find(kind);
  // An unknown kind is ignored silently, so a misspelt name shows up only as a missing effect.
  if (it != spells().end()) it->second(fx, pos);
}
