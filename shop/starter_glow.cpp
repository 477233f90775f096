#include "shop/starter_glow.h"

#include <QLinearGradient>
#include <cmath>

#include "engine/ui/canvas.h"

StarterGlow::StarterGlow(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
}

void StarterGlow::process(double dt) {
  _t += dt;
  queue_redraw();
}

void StarterGlow::draw(Canvas& c) {
  _draw_discs(c);
  _draw_pillar(c);
  if (ring_a <= 0.01 && rays <= 0.01) return;
  // A picture and three bands are a few large fills; the ring's and the rays' antialiased
  // edges are many small ones, drawn inline on a pool thread.
  const auto beams = [this, &c](QPainter& on) {
    Canvas pc(on, c.modulate());
    _draw_beams(pc);
  };
  if (!_layer.paint(c.painter(), beams)) _draw_beams(c);
}

void StarterGlow::_draw_discs(Canvas& c) {
  const QPointF centre(size().width() / 2, size().height() / 2);
  const double pulse = 0.85 + 0.15 * std::sin(2.2 * _t);
  const Color gold(0.95f, 0.75f, 0.25f);
  // The power moves in steps of its tweens; a picture per 0.05 of power is close enough.
  const double pw = std::round(power * 20) / 20;
  const QSize full = size().toSize().expandedTo(QSize(1, 1));
  if (_discs_full != full || pw != _discs_power) {
    _discs_power = pw;
    _discs_full = full;
    // Only the largest disc's square (and a margin for its soft edge) holds anything: the
    // picture is that square inside the control, shown where the whole picture would be.
    const double reach = DISC_MAX + 3;
    _discs_box = QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
                     .toAlignedRect()
                     .intersected(QRect(QPoint(0, 0), full));
    if (_discs_box.isEmpty()) _discs_box = QRect(0, 0, 1, 1);
    _discs = QImage(_discs_box.size(), QImage::Format_ARGB32_Premultiplied);
    _discs.fill(Qt::transparent);
    QPainter dp(&_discs);
    dp.setRenderHint(QPainter::Antialiasing, true);
    dp.translate(-_discs_box.topLeft());
    Canvas dc(dp);
    for (int i = 0; i < 9; ++i)
      dc.circle(centre, static_cast<float>(60 + (DISC_MAX - 60) * i / 8.0),
                gold.with_alpha(static_cast<float>(std::min(0.035 * pw * (1 - i / 10.0), 1.0))));
  }
  QPainter& p = c.painter();
  const double opacity = p.opacity();
  p.setOpacity(opacity * pulse);
  const double kx = size().width() / full.width(), ky = size().height() / full.height();
  c.texture(_discs, QRectF(_discs_box.x() * kx, _discs_box.y() * ky, _discs_box.width() * kx,
                           _discs_box.height() * ky));
  p.setOpacity(opacity);
}

void StarterGlow::_draw_pillar(Canvas& c) {
  const QPointF centre(size().width() / 2, size().height() / 2);
  QPainter& p = c.painter();
  if (pillar > 0.01) {
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
      const double half = 60 * pillar * (1 + 1.1 * k) * (k == 0 ? 0.35 : 1);
      const double a = 0.55 * pillar / (1 + 1.3 * k);
      QLinearGradient g(QPointF(0, 0), QPointF(0, size().height()));
      const Color mid(1, 0.93f, 0.62f, static_cast<float>(std::min(a, 1.0)));
      g.setColorAt(0, c.tint(mid.with_alpha(0)));
      g.setColorAt(0.5, c.tint(mid));
      g.setColorAt(1, c.tint(mid.with_alpha(0)));
      p.setBrush(g);
      p.drawRect(QRectF(centre.x() - half, 0, 2 * half, size().height()));
    }
  }
}

void StarterGlow::_draw_beams(Canvas& c) {
  const QPointF centre(size().width() / 2, size().height() / 2);
  const Color gold(0.95f, 0.75f, 0.25f);
  if (ring_a > 0.01) {
    c.circle_outline(centre, static_cast<float>(ring), gold.with_alpha(static_cast<float>(ring_a)),
                     5);
    c.circle_outline(centre, static_cast<float>(0.92 * ring),
                     gold.with_alpha(static_cast<float>(ring_a / 2)), 10);
  }
  if (rays > 0.01) {
    const Color ray(1, 0.93f, 0.62f, static_cast<float>(0.05 * rays));
    for (int i = 0; i < 14; ++i) {
      const double a = 0.25 * _t + 2 * M_PI * i / 14;
      c.polygon({centre, centre + QPointF(640 * std::cos(a - 0.035), 640 * std::sin(a - 0.035)),
                 centre + QPointF(640 * std::cos(a + 0.035), 640 * std::sin(a + 0.035))},
                ray);
    }
  }
}
