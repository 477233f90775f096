#include "menus/title_emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "engine/ui/canvas.h"

namespace {
constexpr double RAY_R = 760, RING_IN = 150, RING_MID = 205, RING_OUT = 262;
}  // namespace

TitleEmblem::TitleEmblem(Node* parent) : Control(parent) {
  set_name("emblema_titulo");
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  // Redrawn every frame: a cached picture would only add a full copy per frame.
  setCacheMode(QGraphicsItem::NoCache);
}

void TitleEmblem::set_time(double t) {
  _t = t;
  queue_redraw();
}

void TitleEmblem::process(double dt) {
  set_time(_t + dt);
}

void TitleEmblem::draw(Canvas& c) {
  const QPointF o = rect().center();
  const double tau = 2 * M_PI;
  // Rays: thin triangles fading from the centre to their outer corners.
  const double half = tau / RAYS * 0.32;
  for (int i = 0; i < RAYS; ++i) {
    const double a = tau * i / RAYS + 0.035 * _t;
    const QPointF p1 = o + QPointF(std::cos(a - half), std::sin(a - half)) * RAY_R;
    const QPointF p2 = o + QPointF(std::cos(a + half), std::sin(a + half)) * RAY_R;
    c.polygon_colors({o, p1, p2},
                     {GOLD.with_alpha(0.085f), GOLD.with_alpha(0), GOLD.with_alpha(0)});
  }
  c.circle_outline(o, RING_IN, GOLD.with_alpha(0.32f), 2);
  c.circle_outline(o, RING_MID, GOLD.with_alpha(0.2f), 2);
  c.circle_outline(o, RING_OUT, GOLD.with_alpha(0.2f), 2);
  for (int i = 0; i < DIAMONDS; ++i) {
    const double a = -tau * i / DIAMONDS - 0.06 * _t;
    const QPointF d(std::cos(a), std::sin(a)), q(-d.y(), d.x());
    const QPointF p = o + d * RING_OUT;
    const bool big = i % 3 == 0;
    const double s = big ? 7 : 3.5;
    c.polygon({p + d * s, p + q * 0.6 * s, p - d * s, p - q * 0.6 * s},
              GOLD.with_alpha(big ? 0.75f : 0.4f));
  }
  for (int i = 0; i < TICKS; ++i) {
    const double a = tau * i / TICKS + 0.03 * _t;
    const QPointF d(std::cos(a), std::sin(a));
    const double len = i % 5 == 0 ? 12 : 6;
    c.line(o + d * RING_IN, o + d * (RING_IN + len), GOLD.with_alpha(0.45f), 1.5f);
  }
}
