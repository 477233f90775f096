#pragma once
// FxEffects: the two composite effects of the effect layer — one per card attribute,
// played where an attack lands (power scales sizes, distances and counts; every count is
// the whole part of its product), and one per kind of spell or trap, played on the
// activated card. Both are made of DuelFX's emitters and kinds, so their bursts and rings
// bring the owner's style signatures along. A key not in a table adds nothing.
#include <QPointF>
#include <string>
#include <vector>

class DuelFX;

class FxEffects {
 public:
  /// The spell and trap kinds (normal, continuous, equip, quick, field, ritual, counter, trap).
  static const std::vector<std::string>& SPELL_KINDS();
  /// The whole part of x (a hair above, so an exact product is never cut one short).
  static int count(double x);
  static void attr_effect(DuelFX& fx, const std::string& attr, QPointF pos, double power);
  static void spell_effect(DuelFX& fx, const std::string& kind, QPointF pos);
};
