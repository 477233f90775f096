/*
 * Paints a coin from three shapes around the widget's centre, with fixed pixel radii that do not
 * grow with the widget.
 */
#include "menus/coin.h"

#include "engine/ui/canvas.h"

Coin::Coin(Node* parent) : Control(parent) {
  set_custom_minimum_size(QSizeF(MIN_SIDE, MIN_SIDE));
  set_size(QSizeF(MIN_SIDE, MIN_SIDE));
  set_mouse_filter(MouseFilter::Ignore);
}

void Coin::draw(Canvas& c) {
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  const QPointF o(size().width() / 2, size().height() / 2);
  // The ring reaches 12 from the centre, half its width beyond the disc, so the coin is 24 across
  // and fits MIN_SIDE.
  c.circle(o, 11, FACE);
  c.circle_outline(o, 11, RING, 2);
  c.polygon({o + QPointF(0, -6), o + QPointF(6, 0), o + QPointF(0, 6), o + QPointF(-6, 0)}, MARK);
}
