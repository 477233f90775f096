#pragma once
// ArtPalette: the colours of a card picture. Each attribute has its own sky, ground, light
// and particle colours (the backdrop) and a tint that every creature of that attribute
// takes on; each race has the base colours of its body. Spells and traps take the colours
// of their frame and of what their text does. One table per vocabulary, read by value.
#include <QColor>

#include "cards/card_enums.h"

struct Palette {
  QColor sky_top, sky_low, far, ground, light, mote, tint;
};

struct Skin {
  QColor body, belly, accent;
};

class ArtPalette {
 public:
  /// The backdrop colours of an attribute (NONE gives a neutral dusk).
  static const Palette& of(Attribute a);
  /// The body colours of a race, before the attribute's tint.
  static const Skin& skin(Race r);
  /// a and b mixed, t = 0 gives a, 1 gives b (alpha mixed too).
  static QColor mix(const QColor& a, const QColor& b, double t);
  /// The colour with its hue turned by degrees and its value scaled.
  static QColor turn(const QColor& c, double degrees, double value = 1.0);
  /// The colour with a new alpha (0..255).
  static QColor alpha(const QColor& c, int a);
  /// Monster frame colours of the card face (fusion, ritual), spell and trap.
  static QColor fusion();
  static QColor ritual();
  static QColor spell();
  static QColor trap();
  static QColor gold();
};
