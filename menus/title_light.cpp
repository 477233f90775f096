/*
 * Paints a single radial gradient stretched over the widget's rectangle, warm or dark by the kind
 * fixed at construction, with its colours passed through the canvas tint.
 */
#include "menus/title_light.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "engine/ui/canvas.h"

TitleLight::TitleLight(Kind kind, Node* parent) : Control(parent), _kind(kind) {
  set_mouse_filter(MouseFilter::Ignore);
}

void TitleLight::draw(Canvas& c) {
  const QRectF r = rect();
  QPainter& p = c.painter();
  p.save();
  // A unit gradient drawn in a square stretched over the rectangle.
  p.translate(r.center());
  p.scale(r.width() / 2, r.height() / 2);
  if (_kind == Kind::Glow) {
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0, c.tint(WARM));
    g.setColorAt(1, c.tint(WARM.with_alpha(0)));
    p.fillRect(QRectF(-1, -1, 2, 2), g);
  } else {
    // The square's corners lie at distance √2, so the last stop lands there; a side's middle, at 1
    // / 1.414 ≈ 0.71, gets alpha about 0.22.
    QRadialGradient g(QPointF(0, 0), std::sqrt(2.0));
    g.setColorAt(0, c.tint(Color(0, 0, 0, 0)));
    g.setColorAt(VIGNETTE_FROM, c.tint(Color(0, 0, 0, 0)));
    g.setColorAt(1, c.tint(Color(0, 0, 0, VIGNETTE_ALPHA)));
    p.fillRect(QRectF(-1, -1, 2, 2), g);
  }
  p.restore();
}
