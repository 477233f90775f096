#pragma once
// SpellEmblem: the picture of a spell or a trap. Behind, an arcane backdrop in the frame's
// colour (a field spell shows the land it rules); in the middle a seal whose outline tells
// the kind (a round, starred seal for spells, a spiked jaw of a ring for traps) and whose
// trimming tells the sub-type (orbiting rings for continuous, crossed blade and shield for
// equip, lightning for quick-play, a ground circle of flames for ritual, turning arrows for
// counter); over the seal the large icon of the card's motif (SpellIcon).
#include <QPainter>

#include "cards/card_enums.h"
#include "engine/base/rng.h"
#include "tools/artgen/spell_motif.h"

class CardData;
class ArtPen;

class SpellEmblem {
 public:
  /// Draws the whole picture of a spell or trap card into the 480x392 window.
  static void draw(QPainter& p, const CardData& card, Rng& rng);
  /// The first small number of the card's text (1..5), 1 when it names none.
  static int count_of(const CardData& card);
  /// The land a field spell's text names (fire, water ...), NONE when it names none.
  static Attribute field_land(const CardData& card);

 private:
  static void seal(ArtPen& pen, bool trap, QPointF c, double r, const QColor& colour, Rng& rng);
  static void room(QPainter& p, QPointF c, const QColor& frame, const QColor& mc, Rng& rng);
  static void sub_type(ArtPen& pen, SpellTrapType t, QPointF c, double r, const QColor& colour,
                       Rng& rng);
};
