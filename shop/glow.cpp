/*
 * Draws nested translucent rectangles and a line, either straight onto the canvas or, while
 * squeezed, through a picture cache; both ways use the same paint function, which counts its runs.
 */
#include "shop/glow.h"

#include <cstdio>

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
  const QRectF r(QPointF(0, 0), size());
  auto paint = [&](Canvas& k) {
    ++_draws;
    for (int g : STEPS) k.rect(r.adjusted(-g, -g, g, g), _color.with_alpha(STEP_ALPHA));
    k.rect_outline(r.adjusted(-3, -3, 3, 3), _color.with_alpha(LINE_ALPHA), 3);
  };
  if (!CardViewCache::squeezed(c)) {
    _still.rest();
    paint(c);
    return;
  }
  const float o = overdraw();
  char key[96];
  // The key carries all four colour parts, so a new colour does not match the old picture's key.
  snprintf(key, sizeof key, "%g,%g,%g,%g", _color.r, _color.g, _color.b, _color.a);
  _still.draw(c, r.adjusted(-o, -o, o, o), key, paint);
}
