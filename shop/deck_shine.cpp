/*
 * Turns a running clock into a position from 0 to 1 within the period and draws one clipped band
 * there.
 */
#include "shop/deck_shine.h"

#include <cmath>

#include "engine/ui/canvas.h"

DeckShine::DeckShine(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
}

void DeckShine::process(double dt) {
  _t += dt;
  queue_redraw();
}

void DeckShine::draw(Canvas& c) {
  const double f = std::fmod(_t, PERIOD) / PERIOD;
  const double w = size().width(), h = size().height();
  // The band starts with its right edge at 0 and ends 36 px past the right side, so the jump back
  // is unseen.
  const double x = -104 + (w + 140) * f;
  c.painter().save();
  c.painter().setClipRect(QRectF(0, 0, w, h));
  c.polygon({QPointF(x + 70, 0), QPointF(x + 104, 0), QPointF(x + 34, h), QPointF(x, h)},
            Color(1, 1, 1, 0.22f));
  c.painter().restore();
}
