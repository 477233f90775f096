#pragma once
// ArtBackdrop: the layered scene behind a picture's subject, drawn over the whole 480x392
// window: a sky gradient, a light source, a far and a near silhouette layer of the
// attribute's land (volcanoes for fire, the deep for water, hills and clouds for wind,
// mesas for earth, cloud banks for light, spires under a moon for dark), a ground plane,
// a band of mist and drifting motes. The card's own draws place every shape.
#include <QPainter>

#include "cards/card_enums.h"
#include "engine/base/rng.h"
#include "tools/artgen/art_palette.h"

class ArtBackdrop {
 public:
  static constexpr int W = 480;
  static constexpr int H = 392;
  static constexpr double HORIZON = 250;  ///< where the far layers meet the ground

  /// The scene of an attribute under a palette (spells pass their own palette).
  static void draw(QPainter& p, Attribute land, const Palette& pal, Rng& rng);
  /// Motes drifting over everything (drawn after the subject).
  static void motes(QPainter& p, Attribute land, const Palette& pal, Rng& rng, int count);
  /// The soft darkening of the window's edges.
  static void vignette(QPainter& p);

 private:
  static void sky(QPainter& p, const Palette& pal, Rng& rng, Attribute land);
  static void far_layer(QPainter& p, Attribute land, const Palette& pal, Rng& rng);
  static void near_layer(QPainter& p, Attribute land, const Palette& pal, Rng& rng);
  static void ground(QPainter& p, Attribute land, const Palette& pal);
};
