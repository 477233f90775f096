#pragma once
// SpellIcon: the large icon of what a spell or trap does (its SpellMotif), drawn over the
// card's seal: a fireball for damage, a heart for healing, a cracked orb for destruction,
// fanned cards for drawing (as many as the text draws), a lens for searching, the sign that
// stops for negation, wings over a slab for revival, chains for binding and so on.
#include <QColor>
#include <QPointF>

#include "engine/base/rng.h"
#include "tools/artgen/spell_motif.h"

class ArtPen;

class SpellIcon {
 public:
  /// The icon of a motif centred on c with radius r; count is how many of a thing the text
  /// names (cards drawn), 1..5; under is what the sign of negation is laid over.
  static void draw(ArtPen& pen, Motif m, QPointF c, double r, const QColor& colour, int count,
                   Rng& rng, Target under = Target::NONE);
  /// The small mark of what a motif acts on, behind its icon (a blade for attacks, a card
  /// of the spell or trap colour, a claw mark for monsters).
  static void target(ArtPen& pen, Target t, QPointF c, double r, Rng& rng);
};
