/*
 * Draws a figure of rings, ticks, arcs and triangles whose angles come from one clock. Process
 * moves the clock, and draw hands the strokes to the pool layer or, if that declines, draws them
 * itself.
 */
#include "shop/magic_circle.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

MagicCircle::MagicCircle(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
}

void MagicCircle::process(double dt) {
  // The speed scales each step and not the total, so changing it does not make the figure jump.
  // The clock also runs while the circle is too faint to draw.
  _t += speed * dt;
  if (power >= 0.01) queue_redraw();
}

void MagicCircle::draw(Canvas& c) {
  if (power < 0.01) return;
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  const auto circle = [this, &c](QPainter& on) {
    // The new canvas takes over the modulate of the old one, so both ways of drawing get the same
    // tint.
    Canvas pc(on, c.modulate());
    _draw_circle(pc);
  };
  if (!_layer.paint(c.painter(), circle)) _draw_circle(c);
}

void MagicCircle::_draw_circle(Canvas& c) {
  const QPointF o(size().width() / 2, size().height() / 2);
  const Color gold = Color::hex(0xe8c46a, static_cast<float>(std::clamp(0.8 * power, 0.0, 1.0)));
  const Color faint = gold.with_alpha(gold.a * 0.6f);
  c.circle_outline(o, 270, gold, 3);
  c.circle_outline(o, 252, faint, 1.5f);
  for (int i = 0; i < 72; ++i) {
    const double a = 0.08 * _t + 2 * M_PI * i / 72;
    const double len = i % 6 == 0 ? 14 : 6;
    const QPointF d(std::cos(a), std::sin(a));
    c.line(o + d * 271, o + d * (271 + len), faint, 1.5f);
  }
  for (int i = 0; i < 12; ++i) {
    // The arcs start every 0.52 rad and span 0.36, which leaves the dot at 0.45 in the gap.
    const double a = -0.18 * _t + 2 * M_PI * i / 12;
    c.arc(o, 226, static_cast<float>(a), static_cast<float>(a + 0.36), gold, 2);
    c.circle(o + QPointF(226 * std::cos(a + 0.45), 226 * std::sin(a + 0.45)), 3, gold);
  }
  c.circle_outline(o, 196, faint, 1.5f);
  for (int tri = 0; tri < 2; ++tri) {
    std::vector<QPointF> pts;
    for (int k = 0; k < 3; ++k) {
      // The second triangle is turned by 60 degrees against the first, which makes the star.
      const double a = 0.12 * _t - M_PI / 2 + tri * M_PI / 3 + 2 * M_PI * k / 3;
      pts.emplace_back(o + QPointF(190 * std::cos(a), 190 * std::sin(a)));
    }
    c.polyline(pts, gold, 2, true);
    for (const QPointF& p : pts) c.circle(p, 4, gold);
  }
  c.circle_outline(o, 118, faint, 1.5f);
}
