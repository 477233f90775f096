/*
 * Draws the burst for the progress last given to set_k, which also requests the redraw; with big
 * at 1 the dots go from radius 18 to 138 and overtake the ring, which goes from 20 to 110.
 */
#include "shop/starter_burst.h"

#include <cmath>

#include "engine/ui/canvas.h"

StarterBurst::StarterBurst(Color col, double big, Node* parent)
    : Control(parent), _col(col), _big(big) {
  set_mouse_filter(MouseFilter::Ignore);
}

void StarterBurst::set_k(double k) {
  _k = k;
  queue_redraw();
}

void StarterBurst::draw(Canvas& c) {
  const QPointF o(size().width() / 2, size().height() / 2);
  const float a = static_cast<float>(1 - _k);
  if (a <= 0) return;
  c.circle_outline(o, static_cast<float>(20 + 90 * _big * _k), _col.with_alpha(a), 3);
  const double r = 18 + 120 * _big * _k;
  for (int i = 0; i < 10; ++i) {
    const double ang = 2 * M_PI * i / 10;
    c.circle(o + QPointF(r * std::cos(ang), r * std::sin(ang)), 3, _col.with_alpha(a));
  }
}
