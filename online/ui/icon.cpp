#include "online/ui/icon.h"

#include <QPainterPath>
#include <algorithm>

#include "engine/ui/canvas.h"

const std::vector<std::string>& Icon::KINDS() {
  static const std::vector<std::string> k = {"user", "lock", "eye"};
  return k;
}

Icon::Icon(const std::string& kind, Color color, Node* parent)
    : Control(parent), _kind(kind), _color(color) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(22, 22));
}

void Icon::set_color(Color c) {
  _color = c;
  queue_redraw();
}

void Icon::draw(Canvas& c) {
  const QSizeF sz = rect().size();
  const double s = std::min(sz.width(), sz.height()) / 22.0;
  const QPointF o(sz.width() / 2, sz.height() / 2);
  auto at = [&](double x, double y) { return o + QPointF(x * s, y * s); };
  const float w = static_cast<float>(std::max(1.5, 2 * s));
  if (_kind == "user") {
    c.circle_outline(at(0, -4), static_cast<float>(4 * s), _color, w);
    c.arc(at(0, 9), static_cast<float>(8 * s), static_cast<float>(M_PI),
          static_cast<float>(2 * M_PI), _color, w);
  } else if (_kind == "lock") {
    c.arc(at(0, -2), static_cast<float>(4.5 * s), static_cast<float>(M_PI),
          static_cast<float>(2 * M_PI), _color, w);
    c.line(at(-4.5, -2), at(-4.5, 0), _color, w);
    c.line(at(4.5, -2), at(4.5, 0), _color, w);
    c.round_rect(QRectF(at(-7, 0), at(7, 9)), static_cast<float>(2 * s), _color);
  } else if (_kind == "eye") {
    std::vector<QPointF> lid;
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0 * M_PI;
      lid.push_back(at(-9 * std::cos(t), -5 * std::sin(t)));
    }
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0 * M_PI;
      lid.push_back(at(9 * std::cos(t), 5 * std::sin(t)));
    }
    c.polyline(lid, _color, w, true);
    c.circle(o, static_cast<float>(2.6 * s), _color);
  } else {
    c.circle(o, static_cast<float>(3 * s), _color);
  }
}
