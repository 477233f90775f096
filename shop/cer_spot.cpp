/*
 * Paints a pulsing light and a still dark frame from two pictures that draw builds when it first
 * needs them. Only the clock changes from frame to frame, and it sets the opacity of the discs.
 */
#include "shop/cer_spot.h"

#include <cmath>

#include "engine/ui/canvas.h"

CerSpot::CerSpot(Color color, double power, Node* parent)
    : Control(parent), _color(color), _power(power) {
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, 0, 1280, 720));
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
}

void CerSpot::process(double dt) {
  _t += dt;
  queue_redraw();
}

void CerSpot::_make_layers() {
  const QSize px = size().toSize().expandedTo(QSize(1, 1));
  const QPointF centre(640, 330);
  _discs = QImage(px, QImage::Format_ARGB32_Premultiplied);
  _discs.fill(Qt::transparent);
  {
    QPainter p(&_discs);
    p.setRenderHint(QPainter::Antialiasing, true);
    Canvas c(p);
    // The discs share a centre, so their alphas pile up towards the middle; the radius runs from
    // 70 to 420 while the alpha falls to 0.
    for (int i = 0; i < 12; ++i) {
      const double f = i / 11.0;
      c.circle(centre, static_cast<float>(70 + 350 * f),
               _color.with_alpha(static_cast<float>(0.05 * _power * (1 - f))));
    }
  }
  _vignette = QImage(px, QImage::Format_ARGB32_Premultiplied);
  _vignette.fill(Qt::transparent);
  QPainter p(&_vignette);
  p.setRenderHint(QPainter::Antialiasing, true);
  Canvas c(p);
  for (int i = 0; i < 8; ++i) {
    const double f = i / 7.0;
    c.circle_outline(centre, static_cast<float>(520 + 330 * f),
                     Color(0, 0, 0, static_cast<float>(0.09 * f)), 70);
  }
}

void CerSpot::draw(Canvas& c) {
  // The pictures are rebuilt when the control's size no longer matches them.
  if (_discs.size() != size().toSize()) _make_layers();
  const double pulse = 0.85 + 0.15 * std::sin(1.8 * _t);
  QPainter& p = c.painter();
  const double opacity = p.opacity();
  // Multiplying keeps the opacity already set on the painter; it is put back before the vignette,
  // which must not pulse.
  p.setOpacity(opacity * pulse);
  c.texture(_discs, QRectF(QPointF(0, 0), size()));
  p.setOpacity(opacity);
  c.texture(_vignette, QRectF(QPointF(0, 0), size()));
}
