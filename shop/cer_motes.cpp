/*
 * Draws a field of drifting specks whose place and alpha follow from the clock and each speck's
 * own random numbers, so one seed and time give one picture. The constructor rolls the numbers,
 * process moves the clock and asks for a redraw, and draw changes no state.
 */
#include "shop/cer_motes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/rng.h"
#include "engine/ui/canvas.h"

CerMotes::CerMotes(Color color, uint64_t seed, Node* parent, const Look* look)
    : Control(parent), _color(color), _look(look ? *look : Look()) {
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, 0, 1280, 720));
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
  Rng rng;
  rng.seed(seed);
  for (int i = 0; i < _look.count; ++i) {
    Mote m;
    m.x = rng.real();
    m.y = rng.real();
    m.speed = rng.real_range(_look.speed_lo, _look.speed_hi);
    m.radius = rng.real_range(_look.radius_lo, _look.radius_hi);
    m.phase = rng.real_range(0, 2 * M_PI);
    _motes.push_back(m);
  }
}

void CerMotes::process(double dt) {
  _t += dt;
  queue_redraw();
}

void CerMotes::draw(Canvas& c) {
  const QSizeF sz = size();
  for (const Mote& m : _motes) {
    const double raw = m.y - m.speed * _t + 10;
    // Taking off the floor leaves a height in [0, 1): 0.2 at speed 0.05 after 10 s gives raw 9.7,
    // so y 0.7.
    const double y = raw - std::floor(raw);
    const double x = m.x + _look.sway * std::sin(_look.sway_rate * _t + m.phase);
    // The sine of y brings the alpha to 0 at both ends, which hides the wrap.
    const double a =
        std::clamp((_look.alpha + _look.alpha_amp * std::sin(_look.twinkle * _t + m.phase)) *
                       std::sin(M_PI * y),
                   0.0, 0.7);
    if (a <= 0) continue;
    c.circle(QPointF(x * sz.width(), y * sz.height()), static_cast<float>(m.radius),
             _color.with_alpha(static_cast<float>(a)));
  }
}
