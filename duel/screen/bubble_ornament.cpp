/*
 * Paints a thin inset frame with a two-tone diamond on each corner, computed afresh from the
 * control's rectangle at each draw.
 */
#include "duel/screen/bubble_ornament.h"

#include "engine/ui/canvas.h"

namespace {

std::vector<QPointF> diamond(QPointF c, double r) {
  return {QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y()), QPointF(c.x(), c.y() + r),
          QPointF(c.x() - r, c.y())};
}

}  // namespace

BubbleOrnament::BubbleOrnament(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
}

void BubbleOrnament::set_edge_color(Color edge) {
  _edge = edge;
  queue_redraw();
}

void BubbleOrnament::draw(Canvas& c) {
  const QRectF frame = rect().adjusted(INSET, INSET, -INSET, -INSET);
  // A control 10 px wide or less has no frame left after the inset.
  if (frame.width() <= 0 || frame.height() <= 0) return;
  c.rect_outline(frame, _edge.with_alpha(0.35f), 1);
  for (QPointF p : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}) {
    // Dark goes first: the smaller diamond on top leaves a rim. The outer one reaches 1 px past
    // the control (inset 5, half-diagonal 6), within overdraw().
    c.polygon(diamond(p, OUTER), DARK);
    c.polygon(diamond(p, INNER), _edge);
  }
}
