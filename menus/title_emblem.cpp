#include "menus/title_emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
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
  const auto shapes = [this, &c](QPainter& on) {
    Canvas pc(on, c.modulate());
    _draw_shapes(pc);
  };
  if (!_layer.paint(c.painter(), shapes)) _draw_shapes(c);
}

void TitleEmblem::_draw_shapes(Canvas& c) const {
  const QPointF o = rect().center();
  const double tau = 2 * M_PI;
  // Rays: thin triangles fading from the centre outwards, each with a linear gradient along
  // its axis and without antialiasing (faint and soft; a radial gradient or an antialiased
  // edge over this area costs tens of milliseconds a frame on the raster engine).
  const double half = tau / RAYS * 0.32;
  QPainter& p = c.painter();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < RAYS; ++i) {
    const double a = tau * i / RAYS + 0.035 * _t;
    const QPointF d(std::cos(a), std::sin(a));
    QPainterPath ray;
    ray.moveTo(o);
    ray.lineTo(o + QPointF(std::cos(a - half), std::sin(a - half)) * RAY_R);
    ray.lineTo(o + QPointF(std::cos(a + half), std::sin(a + half)) * RAY_R);
    ray.closeSubpath();
    QLinearGradient fade(o, o + d * RAY_R * std::cos(half));
    fade.setColorAt(0, c.tint(GOLD.with_alpha(0.085f)));
    fade.setColorAt(1, c.tint(GOLD.with_alpha(0)));
    p.fillPath(ray, fade);
  }
  p.restore();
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
