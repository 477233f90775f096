#pragma once
// FxStyles: the signatures of the effect styles — the extra particles in a style's motif
// that `burst`, `ring`, `slash` and `column` of DuelFX add for an owned effect. Nine
// styles (fire, ice, storm, nature, gold, rose, void, galaxy, rainbow) × four triggers;
// an unknown style or trigger adds nothing. Every particle goes through the layer's
// admission, so signature particles of the tinted kinds take the owner's tint; the
// emitters called here start no signature of their own (the layer's hook guards that).
#include <QPointF>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/color.h"

class DuelFX;

class FxStyles {
 public:
  /// The style ids that have signatures.
  static const std::vector<std::string>& STYLES();
  /// The four triggers.
  static const std::vector<std::string>& TRIGGERS();
  /// The galaxy palette.
  static const std::vector<Color>& GALAXY();
  /// A rainbow hue: saturation 0.8, value 1.
  static Color hue(double h);
  /// Adds style's signature for trigger at p (q: the slash's end; e: the ring's r1 or the
  /// column's height); c is the signature colour (the visible tint, else white).
  static void run(DuelFX& fx, std::string_view style, std::string_view trigger, QPointF p,
                  QPointF q, double e, Color c);
};
