/*
 * Runs a small particle system: process() spawns, moves and expires particles, and draw() paints
 * those that are left. The style name picks the start values in _spawn(), the motion in _move()
 * and the shape in _draw_one(). A new style therefore needs an entry in STYLES() and a drawing
 * branch, plus a spawn branch if the default start values do not suit it. Drawing only reads the
 * particles.
 */
#include "render/aura_layer.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/gfx.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"

namespace {
constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * std::numbers::pi;

// A four-pointed star: eight vertices alternately at r and 0.28 r.
std::vector<QPointF> star(QPointF c, double r, double ang) {
  std::vector<QPointF> pts;
  pts.reserve(8);
  for (int i = 0; i < 8; ++i) {
    const double a = ang + i * PI / 4, d = i % 2 ? 0.28 * r : r;
    pts.emplace_back(c.x() + std::cos(a) * d, c.y() + std::sin(a) * d);
  }
  return pts;
}

// Corners of a regular polygon that stands in for a circle; the first point is not repeated at the
// end.
std::vector<QPointF> ring(QPointF c, double r, int segments) {
  std::vector<QPointF> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const double a = TAU * i / segments;
    pts.emplace_back(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
  }
  return pts;
}
}  // namespace

// is_active() looks the style up here, so a style absent from this list neither spawns nor stays
// on screen.
const std::vector<std::string>& AuraLayer::STYLES() {
  static const std::vector<std::string> s = {"stars",   "embers", "snow",      "petals",
                                             "bubbles", "runes",  "fireflies", "prism"};
  return s;
}

AuraLayer::AuraLayer(Node* parent) : Control(parent) {
  // The picture changes every frame while particles live: no cache.
  setCacheMode(QGraphicsItem::NoCache);
  set_mouse_filter(MouseFilter::Ignore);
  set_z(Z);
  set_process(true);
  // A system seed gives each layer its own pattern; seed() replaces it when a run must be
  // repeatable.
  _rng.seed(QRandomGenerator::system()->generate64());
  _particles.reserve(MAX_P);
}

AuraLayer::~AuraLayer() = default;

void AuraLayer::entered() {
  Control::entered();
  set_anchors_preset(Preset::FullRect);
}

float AuraLayer::overdraw() const {
  // Particles drift past the layer's edge around cards placed near it.
  return 48;
}

void AuraLayer::set_kind(const std::string& id) {
  _kind = id;
  if (!_particles.empty()) {
    _particles.clear();
    _redraw();
  }
}

std::string AuraLayer::style() const {
  // An id the catalogue lacks reads as the free aura, which draws nothing.
  if (!Cosmetics::exists("aura", _kind)) return "none";
  return get_str(Cosmetics::item("aura", _kind), "style", "stars");
}

bool AuraLayer::is_active() const {
  if (_kind == "classic" || !Gfx::shine_ok() || !is_visible_in_tree()) return false;
  const std::string s = style();
  return std::find(STYLES().begin(), STYLES().end(), s) != STYLES().end();
}

void AuraLayer::_redraw() {
  ++_redraws;
  queue_redraw();
}

void AuraLayer::process(double dt) {
  if (!is_active()) {
    // Emptying the layer takes one last redraw to wipe the picture; after that the vector is empty
    // and idle frames request nothing.
    if (!_particles.empty()) {
      _particles.clear();
      _redraw();
    }
    return;
  }
  _t += dt;
  const std::string st = style();
  if (_rects) {
    for (const QRectF& r : _rects()) {
      // Tested before each rectangle, which adds at most one particle, so the count cannot pass
      // MAX_P and the storage reserved in the constructor is enough.
      if (count() >= MAX_P) break;
      const double roll = _rng.real();
      // A chance per frame: at 60 frames a second it is 7 / 60, about 0.117, which averages 7 a
      // second. One roll gives at most one particle, so frames longer than 1/7 s spawn fewer than
      // the rate.
      if (roll < SPAWN_RATE * dt) _spawn(r, st);
    }
  }
  _move(dt, st);
  // Runs after _move(), which advances life, so draw() does not meet a particle whose time is up.
  std::erase_if(_particles, [](const Particle& p) { return p.life >= p.max; });
  _redraw();
}

void AuraLayer::_spawn(const QRectF& rect, const std::string& st) {
  const QRectF r = rect.adjusted(-GROW, -GROW, GROW, GROW);
  Particle p;
  // Sides 0 and 1 are top and bottom, 2 and 3 left and right. Each is equally likely whatever its
  // length, so the shorter edges are more densely filled.
  const int side = static_cast<int>(_rng.below(4));
  if (side < 2) {
    const double x = _range(r.left(), r.right());
    p.pos = QPointF(x, side == 0 ? r.top() : r.bottom());
  } else {
    const double y = _range(r.top(), r.bottom());
    p.pos = QPointF(side == 2 ? r.left() : r.right(), y);
  }
  // Start values that stars and prism keep and the other styles override in part. Negative y
  // rises. Each roll advances _rng, so adding or reordering rolls changes what a seeded run shows.
  double vx = _range(-6, 6);
  double vy = _range(-34, -14);
  p.max = _range(1.2, 2.3);
  p.size = _range(3, 6);
  if (st == "embers") {
    vx = _range(-14, 14);
    vy = _range(-70, -34);
    p.max = _range(0.8, 1.6);
    p.size = _range(1.6, 3.4);
  } else if (st == "snow") {
    vx = _range(-8, 8);
    vy = _range(18, 38);
    p.size = _range(3, 5.5);
  } else if (st == "petals") {
    vx = _range(10, 28);
    vy = _range(10, 26);
    p.max = _range(1.8, 3.0);
    p.size = _range(4, 7);
  } else if (st == "bubbles") {
    vx = _range(-6, 6);
    vy = _range(-44, -22);
    p.size = _range(3, 7);
  } else if (st == "runes") {
    vx = _range(-4, 4);
    vy = _range(-22, -10);
    p.max = _range(1.8, 3.0);
    p.size = _range(4, 6.5);
  } else if (st == "fireflies") {
    const double a = _range(0, TAU);
    vx = std::cos(a) * 20;
    vy = std::sin(a) * 20;
    p.max = _range(2.0, 3.6);
    p.size = _range(2, 3.6);
  }
  p.vel = QPointF(vx, vy);
  p.life = 0;
  p.rot = _range(0, TAU);
  p.rotv = _range(-2, 2);
  p.ph = _range(0, TAU);
  p.hue = _rng.real();
  _particles.push_back(p);
}

void AuraLayer::_move(double dt, const std::string& st) {
  const bool wander = st == "fireflies";
  // Share of the gap to a new random velocity closed in this frame: about 0.033 at 1/60 s. The cap
  // at 1 keeps a long frame from overshooting the target.
  const double k = std::min(1.0, 2 * dt);
  for (Particle& p : _particles) {
    p.life += dt;
    p.pos += p.vel * dt;
    p.rot += p.rotv * dt;
    if (wander) {
      const double a = _range(0, TAU);
      const QPointF target(std::cos(a) * 22, std::sin(a) * 22);
      p.vel += (target - p.vel) * k;
    } else {
      // Sways sideways by up to 10 units a second on top of the velocity; ph shifts the wave so
      // that particles do not sway in step.
      p.pos.rx() += std::sin(2 * _t + p.ph) * 10 * dt;
    }
  }
}

void AuraLayer::draw(Canvas& c) {
  if (_particles.empty()) return;
  const std::string st = style();
  const Color base = Color::from_q(
      Cosmetics::color_of(get_str(Cosmetics::item("aura", _kind), "color", "ffffff")));
  auto particles = [&](QPainter& on) {
    Canvas pc(on, c.modulate());
    for (const Particle& p : _particles) _draw_one(pc, p, st, base);
  };
  // When the pool layer returns false the same lambda paints directly, so both paths use the same
  // drawing code.
  if (!_layer.paint(c.painter(), particles)) particles(c.painter());
}

void AuraLayer::_draw_one(Canvas& c, const Particle& p, const std::string& st, Color base) const {
  const double k = std::clamp(p.life / p.max, 0.0, 1.0);
  // Half a sine wave over the lifetime: 0 at birth, 1 at half life and 0 at the end, so particles
  // fade in and out instead of popping.
  const float a = static_cast<float>(std::sin(PI * k));
  const double s = p.size;
  if (st == "stars") {
    const double pulse = 0.7 + 0.3 * std::sin(8 * _t + p.ph);
    c.polygon(star(p.pos, 1.3 * s * pulse, 0.2 * p.rot), base.with_alpha(a));
    c.circle(p.pos, static_cast<float>(0.4 * s), Color(1, 1, 1, 0.9f * a));
  } else if (st == "embers") {
    c.circle(p.pos, static_cast<float>(1.8 * s), base.with_alpha(0.18f * a));
    // The yellow share falls from 1 to 0 with age, so an ember cools to the aura's colour.
    const Color core = base.lerp(Color(1, 0.9f, 0.4f), static_cast<float>(1 - k));
    c.circle(p.pos, static_cast<float>(s), core.with_alpha(a));
  } else if (st == "snow") {
    for (int i = 0; i < 3; ++i) {
      // Three lines through the centre, 60 degrees apart, make the six arms of a flake.
      const double ang = p.rot + i * PI / 3;
      const QPointF d(std::cos(ang) * s, std::sin(ang) * s);
      c.line(p.pos - d, p.pos + d, base.with_alpha(0.9f * a), 1.3f);
    }
  } else if (st == "petals") {
    std::vector<QPointF> pts;
    pts.reserve(10);
    const double cr = std::cos(p.rot), sr = std::sin(p.rot);
    for (int i = 0; i < 10; ++i) {
      // A point on an ellipse with half axes s and 0.45 s, turned by rot in the next step.
      const double ang = TAU * i / 10, ex = std::cos(ang) * s, ey = std::sin(ang) * 0.45 * s;
      pts.emplace_back(p.pos.x() + ex * cr - ey * sr, p.pos.y() + ex * sr + ey * cr);
    }
    c.polygon(pts, base.with_alpha(0.85f * a));
  } else if (st == "bubbles") {
    c.polyline(ring(p.pos, s, 14), base.with_alpha(0.85f * a), 1.4f, true);
    c.circle(p.pos + QPointF(-0.3 * s, -0.3 * s), static_cast<float>(0.22 * s),
             Color(1, 1, 1, 0.7f * a));
  } else if (st == "runes") {
    const double ang = 0.3 * p.rot;
    // dp is d turned by 90 degrees, which makes the two strokes an upright cross that tilts
    // slowly.
    const QPointF d(std::cos(ang) * s, std::sin(ang) * s), dp(-d.y(), d.x());
    c.circle(p.pos, static_cast<float>(1.8 * s), base.with_alpha(0.12f * a));
    c.line(p.pos - d, p.pos + d, base.with_alpha(a), 1.6f);
    c.line(p.pos - dp, p.pos + dp, base.with_alpha(a), 1.6f);
    c.polyline(ring(p.pos, 0.9 * s, 10), base.with_alpha(0.7f * a), 1.0f, true);
  } else if (st == "fireflies") {
    // Stays within 0 and 1, so the core below never drops under 0.4 of the fade while the halo can
    // blink out fully.
    const float glow = static_cast<float>(0.5 + 0.5 * std::sin(5 * _t + 2 * p.ph));
    c.circle(p.pos, static_cast<float>(3.2 * s), base.with_alpha(0.16f * a * glow));
    c.circle(p.pos, static_cast<float>(s),
             base.lerp(Color::white(), 0.4f).with_alpha(a * (0.4f + 0.6f * glow)));
  } else if (st == "prism") {
    // Runs through all hues in 2.5 s from the particle's own start; this style leaves the aura's
    // colour unused.
    const double h = std::fmod(p.hue + 0.4 * _t, 1.0);
    c.polygon(star(p.pos, 1.3 * s, 0.3 * p.rot),
              Color::from_hsv(static_cast<float>(h), 0.6f, 1, a));
  }
}
