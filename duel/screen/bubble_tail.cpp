/*
 * Paints a left-pointing tail as two triangles, the edge colour first, so that the smaller fill on
 * top leaves a border along the slanted sides.
 */
#include "duel/screen/bubble_tail.h"

#include "engine/ui/canvas.h"

BubbleTail::BubbleTail(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
}

void BubbleTail::set_colors(Color fill, Color edge) {
  _fill = fill;
  _edge = edge;
  queue_redraw();
}

void BubbleTail::draw(Canvas& c) {
  const double w = size().width(), h = size().height(), mid = h / 2;
  c.polygon({QPointF(w, 2), QPointF(w, h - 2), QPointF(1, mid)}, _edge);
  c.polygon({QPointF(w + 1, 6), QPointF(w + 1, h - 6), QPointF(7, mid)}, _fill);
}
