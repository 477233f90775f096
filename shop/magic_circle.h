#pragma once
// MagicCircle: the turning gold circle under the starter deck — rings, 72 ticks, twelve arcs
// with dots turning the other way, and a six-pointed star — whose alpha follows its power
// (nothing below 0.01) and whose clock runs at its speed. Ignores the pointer. Its many thin
// strokes are drawn on one thread of the pool (PoolLayer), so their fills run inline.
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class MagicCircle : public Control {
  Q_OBJECT
 public:
  double speed = 1.0, power = 0.0;

  explicit MagicCircle(Node* parent = nullptr);
  void set_time(double t) { _t = t; }
  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  void _draw_circle(Canvas& c);
  double _t = 0;
  PoolLayer _layer;
};
