#pragma once
// FxPainter: draws one particle of the effect layer as its kind says (lines, discs,
// outlines, polygons and polylines through Canvas). It reads the particle and keeps no
// state; the layer calls it for every live particle in order of admission.
class Canvas;
struct FxParticle;

class FxPainter {
 public:
  /// Draws p at its age on c.
  static void draw(Canvas& c, const FxParticle& p);
};
