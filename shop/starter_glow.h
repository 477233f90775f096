#pragma once
// StarterGlow: the warm light behind the starter deck — nine pulsing soft discs, and on demand
// a vertical pillar of three bands, a growing ring and fourteen slowly turning rays. The
// starter reveal animates its fields; it ignores the pointer and redraws every frame (the discs
// from a picture made once per size and power, drawn at the pulse's opacity; the ring and the
// rays on one thread of the pool, PoolLayer, so their many small fills run inline).
#include <QImage>

#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class StarterGlow : public Control {
  Q_OBJECT
 public:
  double power = 0.5, rays = 0, ring = 0, ring_a = 0, pillar = 0;

  explicit StarterGlow(Node* parent = nullptr);
  void set_time(double t) { _t = t; }
  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  void _draw_discs(Canvas& c);
  void _draw_pillar(Canvas& c);
  void _draw_beams(Canvas& c);
  double _t = 0;
  PoolLayer _layer;
  static constexpr double DISC_MAX = 380;  // the largest disc's radius
  QImage _discs;  // the discs' square of a picture the control's size, at:
  QRect _discs_box;
  QSize _discs_full;
  double _discs_power = -1;
};
