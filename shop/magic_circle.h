#pragma once
// MagicCircle: the turning gold circle under the starter deck — rings, 72 ticks, twelve arcs
// with dots turning the other way, and a six-pointed star — whose alpha follows its power
// (nothing below 0.01) and whose clock runs at its speed. Ignores the pointer.
#include "engine/ui/control.h"

class MagicCircle : public Control {
  Q_OBJECT
 public:
  double speed = 1.0, power = 0.0;

  explicit MagicCircle(Node* parent = nullptr);
  void set_time(double t) { _t = t; }
  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  double _t = 0;
};
