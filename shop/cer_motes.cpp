#include "shop/cer_motes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/rng.h"
#include "engine/ui/canvas.h"

CerMotes::CerMotes(Color color, uint64_t seed, Node* parent) : Control(parent), _color(color) {
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, 0, 1280, 720));
  set_process(true);
  Rng rng;
  rng.seed(seed);
  for (int i = 0; i < COUNT; ++i) {
    Mote m;
    m.x = rng.real();
    m.y = rng.real();
    m.speed = rng.real_range(0.02, 0.07);
    m.radius = rng.real_range(1.2, 3.0);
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
    const double y = raw - std::floor(raw);
    const double x = m.x + 0.01 * std::sin(0.6 * _t + m.phase);
    const double a =
        std::clamp((0.2 + 0.35 * std::sin(1.5 * _t + m.phase)) * std::sin(M_PI * y), 0.0, 0.7);
    if (a <= 0) continue;
    c.circle(QPointF(x * sz.width(), y * sz.height()), static_cast<float>(m.radius),
             _color.with_alpha(static_cast<float>(a)));
  }
}
