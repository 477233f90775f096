/*
 * Builds particles, measures their age and moves them frame by frame. make fills only the common
 * fields, so callers set velocity, radii and the like before handing a particle on. step reads t
 * but does not advance it, so the age must be raised before the call.
 */
#include "fx/fx_particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Indexed by enum value, so the order must follow FxKind.
constexpr std::string_view NAMES[FxParticle::KINDS] = {
    "spark", "plus",   "confetti", "ember", "bubble", "flame",   "shard", "drop",
    "leaf",  "streak", "orbit",    "ring",  "disc",   "ellring", "beam",  "column",
    "cross", "swirl",  "ray",      "void",  "spike",  "bolt",    "flare", "tendril"};

// Factors per 1/60 s: over one second 0.9 leaves about 0.2% of the speed, 0.97 about 16%.
double drag_of(FxKind k) {
  switch (k) {
    case FxKind::Spark:
    case FxKind::Plus:
    case FxKind::Confetti:
      return 0.9;
    case FxKind::Ember:
    case FxKind::Bubble:
    case FxKind::Leaf:
      return 0.97;
    case FxKind::Flame:
      return 0.98;
    default:
      return 1;
  }
}

}  // namespace

FxParticle FxParticle::make(FxKind kind, QPointF pos, Color color, double life) {
  FxParticle p;
  p.kind = kind;
  p.pos = pos;
  p.center = pos;
  p.from = pos;
  p.color = color;
  p.life = life;
  p.drag = drag_of(kind);
  return p;
}

std::string_view FxParticle::name(FxKind kind) {
  const int i = static_cast<int>(kind);
  return i >= 0 && i < KINDS ? NAMES[i] : std::string_view();
}

double FxParticle::k() const {
  // A life of zero or less counts as already over, which also avoids the division.
  return life > 0 ? std::clamp(t / life, 0.0, 1.0) : 1.0;
}

double FxParticle::swell() const {
  return std::sin(std::numbers::pi * k());
}

void FxParticle::step(double dt) {
  switch (kind) {
    case FxKind::Spark:
    case FxKind::Plus:
    case FxKind::Confetti:
      vel *= std::pow(drag, 60 * dt);
      vel.ry() += grav * dt;
      pos += vel * dt;
      rot += vrot * dt;
      break;
    case FxKind::Ember:
    case FxKind::Bubble:
    case FxKind::Flame: {
      const double sway = kind == FxKind::Flame ? 40 : 22;
      vel *= std::pow(drag, 60 * dt);
      // The sway shifts the position only, so drag does not damp it.
      pos += vel * dt + QPointF(sway * std::sin(t * wob + ph) * dt, 0);
      break;
    }
    case FxKind::Shard:
      vel.ry() += 900 * dt;
      pos += vel * dt;
      rot += vrot * dt;
      break;
    case FxKind::Drop:
      vel.ry() += 760 * dt;
      pos += vel * dt;
      break;
    case FxKind::Leaf:
      vel *= std::pow(0.97, 60 * dt);
      vel += QPointF(140 * std::sin(7 * t + ph), 40) * dt;
      pos += vel * dt;
      rot += vrot * dt;
      break;
    case FxKind::Streak:
      pos += QPointF(std::cos(ang), std::sin(ang)) * speed * dt;
      break;
    case FxKind::Orbit: {
      ang += spin * dt;
      // The path is rebuilt from center, so errors do not add up and vel plays no part.
      const double r = r0 + (r1 - r0) * std::pow(k(), 0.8);
      pos = center + QPointF(std::cos(ang), std::sin(ang)) * r;
      break;
    }
    default:
      break;  // the other kinds stand still; their look changes with k
  }
}
