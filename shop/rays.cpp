/*
 * Advances a clock every frame and draws a fan of triangles from it; angle and width depend on
 * that clock and the wedge's index alone.
 */
#include "shop/rays.h"

#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"

Rays::Rays(Node* parent) : Node(parent) {
  set_draw_rect(QRectF(-LENGTH, -LENGTH, 2 * LENGTH, 2 * LENGTH));
  set_process(true);
}

void Rays::process(double dt) {
  _t += dt;
  queue_redraw();
}

void Rays::draw(Canvas& c) {
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  const auto wedges = [this, &c](QPainter& on) {
    Canvas pc(on, c.modulate());
    _draw_wedges(pc);
  };
  // When the layer declines, the wedges go straight to this canvas.
  if (!_layer.paint(c.painter(), wedges)) _draw_wedges(c);
}

void Rays::_draw_wedges(Canvas& c) {
  const Color fill = _color.with_alpha(static_cast<float>(0.09 * _intensity));
  for (int i = 0; i < WEDGES; ++i) {
    const double a = 0.6 * _t + 2 * M_PI * i / WEDGES;
    // Half-width swings from 0.035 to 0.085 rad; adding i keeps neighbours out of step.
    const double half = 0.06 + 0.025 * std::sin(2 * _t + i);
    c.polygon({QPointF(0, 0), QPointF(LENGTH * std::cos(a - half), LENGTH * std::sin(a - half)),
               QPointF(LENGTH * std::cos(a + half), LENGTH * std::sin(a + half))},
              fill);
  }
}
