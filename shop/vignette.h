#pragma once
// Vignette: a radial darkening over the whole control, clear up to a fraction of the radius
// and reaching its edge alpha at the corners. Drawn once per change; ignores the pointer.
#include "engine/ui/control.h"

class Vignette : public Control {
  Q_OBJECT
 public:
  explicit Vignette(double clear = 0.68, double edge_alpha = 0.55, Node* parent = nullptr);
  void draw(Canvas& c) override;

 private:
  double _clear, _edge;
};
