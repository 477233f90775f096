#include "shop/cer_spot.h"

#include <cmath>

#include "engine/ui/canvas.h"

CerSpot::CerSpot(Color color, double power, Node* parent)
    : Control(parent), _color(color), _power(power) {
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, 0, 1280, 720));
  set_process(true);
}

void CerSpot::process(double dt) {
  _t += dt;
  queue_redraw();
}

void CerSpot::draw(Canvas& c) {
  const QPointF centre(640, 330);
  const double pulse = 0.85 + 0.15 * std::sin(1.8 * _t);
  for (int i = 0; i < 12; ++i) {
    const double f = i / 11.0;
    c.circle(centre, static_cast<float>(70 + 350 * f),
             _color.with_alpha(static_cast<float>(0.05 * _power * pulse * (1 - f))));
  }
  for (int i = 0; i < 8; ++i) {
    const double f = i / 7.0;
    c.circle_outline(centre, static_cast<float>(520 + 330 * f),
                     Color(0, 0, 0, static_cast<float>(0.09 * f)), 70);
  }
}
