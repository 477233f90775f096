/*
 * Draws a mirrored row of 40 short dashes on each side of the centre, then two nested diamonds
 * over the middle.
 */
#include "shop/ornament.h"

#include "engine/ui/canvas.h"
#include "kit/ui_style.h"

Ornament::Ornament(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
}

void Ornament::draw(Canvas& c) {
  const QPointF o(size().width() / 2, size().height() / 2);
  const Color gold = UI::GOLD;
  const double room = size().width() / 2 - 16;
  for (int side : {-1, 1})
    for (int i = 0; i < 40; ++i) {
      // The dashes are 5 px long at any width; at width 512 the room is 240, so they start 6 px
      // apart with a 1 px gap.
      const double x0 = 14 + room * i / 40.0;
      const float a = static_cast<float>(1 - i / 40.0);
      c.line(o + QPointF(side * x0, 0), o + QPointF(side * (x0 + 5), 0), gold.with_alpha(a), 1.5f);
    }
  c.polygon({o + QPointF(0, -8), o + QPointF(9, 0), o + QPointF(0, 8), o + QPointF(-9, 0)}, gold);
  c.polygon({o + QPointF(0, -4), o + QPointF(4.5, 0), o + QPointF(0, 4), o + QPointF(-4.5, 0)},
            Color(0.12f, 0.08f, 0.02f));
}
