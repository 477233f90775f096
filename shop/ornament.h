#pragma once
// Ornament: the divider under the starter reveal's title — dashed gold lines fading outward
// on both sides of a small gold diamond with a dark heart. Still; ignores the pointer.
#include "engine/ui/control.h"

class Ornament : public Control {
  Q_OBJECT
 public:
  explicit Ornament(Node* parent = nullptr);
  void draw(Canvas& c) override;
};
