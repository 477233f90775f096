/*
 * Paints the fading line as a row of short strokes with rising alpha, mirrors only the x
 * coordinates when flipped, and adds the diamond last so it covers the faint end.
 */
#include "online/ui/orn.h"

#include "engine/ui/canvas.h"
#include "online/ui/online_ui.h"
#include "kit/ui_style.h"

Orn::Orn(bool flip, Node* parent) : Control(parent), _flip(flip) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(120, 20));
  set_v_size_flags(SIZE_SHRINK_CENTER);
}

void Orn::draw(Canvas& c) {
  const double w = rect().width(), mid = rect().height() / 2;
  // Segment i runs from the outer end (i = 0, clear) to the title's end (opaque).
  for (int i = 0; i < SEGMENTS; ++i) {
    // At width 120, segment 0 spans x 0 to 5 at alpha 1/24 and segment 23 spans 115 to 120 at full
    // alpha.
    const double a = i * w / SEGMENTS, b = (i + 1) * w / SEGMENTS;
    const float alpha = static_cast<float>(i + 1) / SEGMENTS;
    const double x0 = _flip ? w - a : a, x1 = _flip ? w - b : b;
    c.line(QPointF(x0, mid), QPointF(x1, mid), UI::GOLD.with_alpha(alpha), 2);
  }
  const double cx = _flip ? w - DIAMOND / 2 : DIAMOND / 2, h = DIAMOND / 2;
  c.polygon(
      {QPointF(cx, mid - h), QPointF(cx + h, mid), QPointF(cx, mid + h), QPointF(cx - h, mid)},
      UI::GOLD_LIGHT);
}
