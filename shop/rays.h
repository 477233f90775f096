#pragma once
// Rays: light wedges turning about the node's origin behind the pack in the opening ceremony;
// 14 wedges that turn at 0.6 rad/s and breathe in width, in one colour at an intensity.
// Redrawn every frame, on one thread of the pool (PoolLayer) so the wedges' fills run inline.
#include "engine/ui/node.h"
#include "engine/ui/pool_layer.h"

class Rays : public Node {
  Q_OBJECT
 public:
  static constexpr int WEDGES = 14;
  static constexpr double LENGTH = 520;

  explicit Rays(Node* parent = nullptr);
  void set_color(Color c) { _color = c; }
  Color color() const { return _color; }
  void set_intensity(double v) { _intensity = v; }
  double intensity() const { return _intensity; }
  /// The clock (tests set it for a still frame).
  void set_time(double t) { _t = t; }
  double time() const { return _t; }

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  void _draw_wedges(Canvas& c);
  PoolLayer _layer;
  Color _color = Color::white();
  double _intensity = 0.5;
  double _t = 0;
};
