#pragma once
// TitleEmblem (node name "emblema_titulo"): the slowly turning gold emblem behind the title:
// 24 rays, three rings, 36 diamonds on the outer ring turning the other way and 60 ticks on
// the inner ring, all about the centre of its rectangle. Its only state is the running time,
// grown every frame, after which it redraws. Ignores the mouse.
#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class TitleEmblem : public Control {
  Q_OBJECT
 public:
  static constexpr Color GOLD = Color(1.0f, 0.8f, 0.35f, 1);
  static constexpr int RAYS = 24, DIAMONDS = 36, TICKS = 60;

  explicit TitleEmblem(Node* parent = nullptr);
  double time() const { return _t; }
  void set_time(double t);
  void draw(Canvas& c) override;

 protected:
  void process(double dt) override;

 private:
  void _draw_shapes(Canvas& c) const;
  double _t = 0;
  PoolLayer _layer;  // its many fills drawn inline on one pool thread
};
