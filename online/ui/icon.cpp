/*
 * Draws one of several line icons, chosen by comparing the kind's name when painting. `draw` sets
 * up helpers that turn coordinates in units of `r` around the centre into canvas positions and
 * lengths, so each shape scales with the widget. The setters only store their value and queue a
 * redraw.
 */
#include "online/ui/icon.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

// The list is separate from the chain of names in `draw`: a new shape needs an entry in both. It
// is built on the first call and shared by later ones.
const std::vector<std::string>& Icon::KINDS() {
  static const std::vector<std::string> k = {"user",  "lock",   "link",   "key",   "eye",
                                             "cloud", "trophy", "shield", "sword", "gem"};
  return k;
}

Icon::Icon(const std::string& kind, Color color, Node* parent)
    : Control(parent), _kind(kind), _color(color) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(22, 22));
}

void Icon::set_kind(const std::string& kind) {
  // The name is not checked; an unknown one falls through to the diamond in `draw`.
  _kind = kind;
  queue_redraw();
}

void Icon::set_color(Color c) {
  _color = c;
  queue_redraw();
}

// One sword from the centre towards the upper left (dir -1) or upper right (dir 1).
void Icon::_sword(Canvas& c, QPointF o, double r, double dir) const {
  // Two perpendicular unit vectors, with y growing downwards. For `dir` 1 and `r` 10, `p(1, 0)`
  // lies about 7.07 right of the centre and 7.07 above it. Flipping `dir` mirrors the sword
  // without other changes.
  const QPointF along(dir * 0.7071, -0.7071), across(0.7071, dir * 0.7071);
  auto p = [&](double a, double b) { return o + along * (a * r) + across * (b * r); };
  const float blade = static_cast<float>(0.16 * r);
  c.line(p(-0.55, 0), p(0.75, 0), _color, blade);
  c.line(p(0.75, 0), p(1.0, 0), _color.lightened(0.45f), blade * 0.8f);
  c.line(p(-0.55, -0.32), p(-0.55, 0.32), _color.darkened(0.35f), blade * 1.2f);
  c.line(p(-0.6, 0), p(-0.9, 0), _color.darkened(0.45f), blade * 1.1f);
  // The pommel reaches about 1.1 `r` from the centre, slightly past the unit circle.
  c.circle(p(-0.98, 0), static_cast<float>(0.12 * r), _color.lightened(0.35f));
}

void Icon::draw(Canvas& c) {
  const QSizeF sz = rect().size();
  const double r = 0.4 * std::min(sz.width(), sz.height());
  const QPointF o(sz.width() / 2, sz.height() / 2);
  auto at = [&](double x, double y) { return o + QPointF(x * r, y * r); };
  auto f = [&](double k) { return static_cast<float>(k * r); };
  // At the default 22 units `r` is 8.8 and the line about 1.58 wide; the floor of 1.2 keeps
  // strokes visible once the smaller side drops below about 16.7.
  const float w = std::max(1.2f, f(0.18));
  if (_kind == "user") {
    c.circle(at(0, -0.45), f(0.42), _color);
    c.arc(at(0, 0.95), f(0.72), static_cast<float>(M_PI), static_cast<float>(2 * M_PI), _color,
          f(0.3));
  } else if (_kind == "lock") {
    c.arc(at(0, -0.15), f(0.5), static_cast<float>(M_PI), static_cast<float>(2 * M_PI), _color, w);
    // The two short lines carry the ends of the shackle down to the top edge of the body at 0.05.
    c.line(at(-0.5, -0.15), at(-0.5, 0.05), _color, w);
    c.line(at(0.5, -0.15), at(0.5, 0.05), _color, w);
    c.round_rect(QRectF(at(-0.8, 0.05), at(0.8, 0.95)), f(0.15), _color);
  } else if (_kind == "link") {
    c.circle_outline(at(-0.35, 0), f(0.5), _color, w);
    c.circle_outline(at(0.35, 0), f(0.5), _color, w);
  } else if (_kind == "key") {
    c.circle_outline(at(-0.55, 0), f(0.35), _color, w);
    // The shaft starts where the ring ends: -0.55 + 0.35 = -0.2.
    c.line(at(-0.2, 0), at(0.95, 0), _color, w);
    c.line(at(0.75, 0), at(0.75, 0.4), _color, w);
  } else if (_kind == "eye") {
    std::vector<QPointF> lid;
    // The upper lid runs from the left corner to the right one and the lower lid returns, so the
    // points form one closed loop.
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0 * M_PI;
      lid.push_back(at(-0.95 * std::cos(t), -0.55 * std::sin(t)));
    }
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0 * M_PI;
      lid.push_back(at(0.95 * std::cos(t), 0.55 * std::sin(t)));
    }
    c.polyline(lid, _color, w, true);
    c.circle(o, f(0.28), _color);
  } else if (_kind == "cloud") {
    c.circle(at(-0.45, 0.15), f(0.38), _color);
    c.circle(at(0.05, -0.15), f(0.5), _color);
    c.circle(at(0.5, 0.18), f(0.35), _color);
    // The base ends at 0.53, level with the bottoms of the outer discs (0.15 + 0.38 and 0.18 +
    // 0.35), which gives the cloud a flat underside.
    c.rect(QRectF(at(-0.45, 0.15), at(0.5, 0.53)), _color);
  } else if (_kind == "trophy") {
    c.rect(QRectF(at(-0.55, -0.8), at(0.55, -0.3)), _color);
    c.arc(at(0, -0.3), f(0.55), 0, static_cast<float>(M_PI), _color, w * 1.6f);
    c.polygon({at(-0.55, -0.3), at(0.55, -0.3), at(0, 0.25)}, _color);
    // The stem starts at 0.2, above the bowl's tip at 0.25, so the overlap leaves no gap.
    c.line(at(0, 0.2), at(0, 0.6), _color, w);
    c.rect(QRectF(at(-0.45, 0.6), at(0.45, 0.8)), _color);
  } else if (_kind == "shield") {
    c.polygon({at(-0.75, -0.85), at(0.75, -0.85), at(0.75, 0.1), at(0, 0.95), at(-0.75, 0.1)},
              _color);
  } else if (_kind == "sword") {
    _sword(c, o, r, -1);
    // Drawn second, so the sword leaning right lies over the other.
    _sword(c, o, r, 1);
  } else {
    c.polygon({at(0, -1), at(0.8, 0), at(0, 1), at(-0.8, 0)}, _color);
  }
}
