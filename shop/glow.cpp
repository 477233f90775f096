#include "shop/glow.h"

#include "engine/ui/canvas.h"

Glow::Glow(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
}

void Glow::set_color(Color c) {
  if (c == _color) return;
  _color = c;
  queue_redraw();
}

void Glow::draw(Canvas& c) {
  ++_draws;
  const QRectF r(QPointF(0, 0), size());
  for (int g : STEPS) c.rect(r.adjusted(-g, -g, g, g), _color.with_alpha(STEP_ALPHA));
  c.rect_outline(r.adjusted(-3, -3, 3, 3), _color.with_alpha(LINE_ALPHA), 3);
}
