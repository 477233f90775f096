/*
 * A single gradient fill does the darkening, and its black stops all pass through the canvas tint.
 */
#include "shop/vignette.h"

#include <QRadialGradient>
#include <cmath>

#include "engine/ui/canvas.h"

Vignette::Vignette(double clear, double edge_alpha, Node* parent)
    : Control(parent), _clear(clear), _edge(edge_alpha) {
  set_mouse_filter(MouseFilter::Ignore);
}

void Vignette::draw(Canvas& c) {
  const QSizeF s = size();
  const QPointF o(s.width() / 2, s.height() / 2);
  // Half the diagonal puts stop 1 on the corners: at 800x600 r is 500, and the left and right
  // edges' midpoints sit at 0.8.
  const double r = std::hypot(o.x(), o.y());
  QRadialGradient g(o, r);
  g.setColorAt(0, c.tint(Color(0, 0, 0, 0)));
  g.setColorAt(_clear, c.tint(Color(0, 0, 0, 0)));
  g.setColorAt(1, c.tint(Color(0, 0, 0, static_cast<float>(_edge))));
  c.painter().fillRect(QRectF(QPointF(0, 0), s), g);
}
