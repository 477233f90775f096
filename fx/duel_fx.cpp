/*
 * Keeps short-lived particles and one fading flash and paints them over the parent. New particles
 * enter through add(), which may refuse, thin or tint them; process() then ages, moves and
 * compacts the list, and draw() paints what is left, with the flash on top. _sig() runs the
 * signature of the style in force on this same layer.
 */
#include "fx/duel_fx.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numbers>

#include "kit/access.h"
#include "kit/gfx.h"
#include "engine/ui/canvas.h"
#include "fx/fx_effects.h"
#include "fx/fx_painter.h"
#include "fx/fx_styles.h"

const std::map<std::string, Color>& DuelFX::ATTR_COLORS() {
  static const std::map<std::string, Color> m = {
      {"FIRE", Color::hex(0xff7a2a)},  {"WATER", Color::hex(0x4aa8ff)},
      {"WIND", Color::hex(0x8be8b0)},  {"EARTH", Color::hex(0xb08a58)},
      {"LIGHT", Color::hex(0xffe58a)}, {"DARK", Color::hex(0x9a5be0)}};
  return m;
}

bool DuelFX::is_tinted(FxKind kind) {
  switch (kind) {
    case FxKind::Spark:
    case FxKind::Ring:
    case FxKind::Disc:
    case FxKind::Beam:
    case FxKind::Orbit:
    case FxKind::Column:
    case FxKind::Shard:
      return true;
    default:
      return false;
  }
}

DuelFX::DuelFX(Node* parent) : Control(parent) {
  // Particles change every frame: a cached picture would only be thrown away.
  setCacheMode(QGraphicsItem::NoCache);
  set_mouse_filter(MouseFilter::Ignore);
  set_z(Z);
  set_process(true);
  _rng.seed(QRandomGenerator::system()->generate64());
  // add() refuses particles at this size, so the list never has to reallocate while effects run.
  _particles.reserve(MAX_PARTICLES);
}

DuelFX::~DuelFX() = default;

void DuelFX::entered() {
  Control::entered();
  set_mouse_filter(MouseFilter::Ignore);
  set_z(Z);
  set_anchors_preset(Preset::FullRect);
}

double DuelFX::angle() {
  return _rng.real() * 2 * std::numbers::pi;
}

bool DuelFX::owned() const {
  return everywhere || actor == 0 || (actor == 1 && !opp_style.empty());
}

Color DuelFX::effective_tint() const {
  return actor == 1 && !everywhere && !opp_style.empty() ? opp_tint : tint;
}

// The condition must stay the same as in effective_tint(). An opponent without a style falls
// through to the local one here; owned() is false then, and add() and _sig() check it first.
const std::string& DuelFX::effective_style() const {
  return actor == 1 && !everywhere && !opp_style.empty() ? opp_style : style;
}

void DuelFX::add(FxParticle p) {
  if (!enabled || static_cast<int>(_particles.size()) >= MAX_PARTICLES) return;
  const double keep = Gfx::particle_keep();
  if (keep < 1 && _rng.real() >= keep) return;
  if (!_plain && is_tinted(p.kind) && owned()) {
    const Color t = effective_tint();
    if (t.a > 0) {
      // At a share of 0.85, a red of 0.2 moves to 0.88 under a tint red of 1. Alpha stays the
      // particle's own.
      const Color mixed = p.color.lerp(t, TINT_SHARE);
      p.color = Color(mixed.r, mixed.g, mixed.b, p.color.a);
    }
  }
  p.t = 0;
  _particles.push_back(p);
}

void DuelFX::_sig(const char* trigger, QPointF p, QPointF q, double extent) {
  if (!enabled || _plain || _in_sig || !owned()) return;
  const std::string& s = effective_style();
  if (s.empty()) return;
  const Color t = effective_tint();
  const Color c = t.a > 0 ? t : Color::white();
  // Emitters called by the style can come back here; the flag stops that recursion.
  _in_sig = true;
  FxStyles::run(*this, s, trigger, p, q, extent, c);
  _in_sig = false;
}

void DuelFX::attr_effect(const std::string& attr, QPointF pos, double power) {
  FxEffects::attr_effect(*this, attr, pos, power);
}

void DuelFX::spell_effect(const std::string& kind, QPointF pos) {
  FxEffects::spell_effect(*this, kind, pos);
}

void DuelFX::screen_flash(Color color, double dur) {
  // A duration of 0 or less (or not a number) would divide by zero while fading.
  if (!enabled || Access::reduce_motion() || Gfx::quality() == 0 || !(dur > 0)) return;
  _flash_color = color;
  _flash_left = dur;
  _flash_dur = dur;
}

void DuelFX::clear_all() {
  const bool had = !_particles.empty() || _flash_left > 0;
  _particles.clear();
  _flash_left = 0;
  if (had) {
    queue_redraw();
    ++_redraws;
  }
}

QPointF DuelFX::local_of(QPointF global) const {
  return from_stage(global);
}

void DuelFX::process(double dt) {
  if (_particles.empty() && _flash_left <= 0) return;
  // Survivors slide down over expired particles and keep their order: if index 1 of four expires,
  // 2 and 3 move to 1 and 2 and the list shrinks to three. The redraw below also follows the last
  // particle's end, which wipes its picture.
  size_t kept = 0;
  for (size_t i = 0; i < _particles.size(); ++i) {
    FxParticle& p = _particles[i];
    p.t += dt;
    if (p.t >= p.life) continue;
    p.step(dt);
    if (kept != i) _particles[kept] = p;
    ++kept;
  }
  _particles.resize(kept);
  _flash_left = std::max(0.0, _flash_left - dt);
  queue_redraw();
  ++_redraws;
}

void DuelFX::draw(Canvas& c) {
  auto particles = [this, &c](QPainter& on) {
    Canvas pc(on, c.modulate());
    for (const FxParticle& p : _particles) FxPainter::draw(pc, p);
  };
  // When the pool layer does not paint the particles, the same function draws them with the
  // canvas's own painter.
  if (!_particles.empty() && !_layer.paint(c.painter(), particles)) particles(c.painter());
  // The alpha falls linearly: a flash of alpha 0.8 with 0.1 s left of 0.25 s is drawn at 0.32.
  if (_flash_left > 0 && _flash_dur > 0)
    c.rect(rect(),
           _flash_color.with_alpha(static_cast<float>(_flash_color.a * _flash_left / _flash_dur)));
}
