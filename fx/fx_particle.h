#pragma once
// FxParticle: one live particle of the effect layer (DuelFX), a plain value kept only in
// the layer's flat list. Every particle has a kind, a position in the layer's coordinates
// (y grows downward), an age `t`, a lifetime and a colour whose alpha the drawing ignores;
// the other fields are read only by the kinds that use them (velocity, drag per 1/60 s,
// gravity, turn, sway, radii, end points, polygon or polyline points). `step` moves a
// particle by one frame as its kind says; drag acts as vel × drag^(60·dt), so motion does
// not depend on the frame rate.
#include <QPointF>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ui/color.h"

enum class FxKind : uint8_t {
  Spark,
  Plus,
  Confetti,
  Ember,
  Bubble,
  Flame,
  Shard,
  Drop,
  Leaf,
  Streak,
  Orbit,
  Ring,
  Disc,
  EllRing,
  Beam,
  Column,
  Cross,
  Swirl,
  Ray,
  Void,
  Spike,
  Bolt,
  Flare,
  Tendril,
  Count
};

struct FxParticle {
  static constexpr int KINDS = static_cast<int>(FxKind::Count);
  static constexpr int MAX_POINTS = 9;

  FxKind kind = FxKind::Spark;
  QPointF pos;
  double t = 0;
  double life = 1;
  Color color;
  QPointF vel;
  double size = 3;
  double drag = 1;
  double grav = 0;
  double rot = 0, vrot = 0;
  double wob = 8, ph = 0;
  double r0 = 0, r1 = 0;
  double width = 1, height = 0;
  QPointF to, center, from, ctrl;
  double ang = 0, spin = 0, speed = 0, len = 0, ratio = 1;
  // Polygon offsets from pos (shards) or polyline points (bolts).
  std::array<QPointF, MAX_POINTS> pts{};
  uint8_t npts = 0;

  /// A particle of a kind with that kind's default drag and sway, at pos.
  static FxParticle make(FxKind kind, QPointF pos, Color color, double life);
  /// The kind's name ("spark", "ellring", ...).
  static std::string_view name(FxKind kind);
  /// Age fraction t ÷ life clamped to 0..1.
  double k() const;
  /// sin(π·k): rises from 0 to 1 and back.
  double swell() const;
  /// Moves the particle by one frame of dt seconds (its age already counts this frame).
  void step(double dt);
};
