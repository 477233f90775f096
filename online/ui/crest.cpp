/*
 * Paints the emblem as layers: the same shield path is built at two sizes, the larger filled and
 * rimmed, the smaller laid over it as the field, and the star goes on top. The order of the calls
 * in `draw` therefore matters.
 */
#include "online/ui/crest.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "kit/ui_style.h"

Crest::Crest(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(96, 96));
}

namespace {
// A shield outline around a centre, of half width w and half height h.
std::vector<QPointF> shield(QPointF o, double w, double h) {
  std::vector<QPointF> p = {o + QPointF(-w, -h), o + QPointF(w, -h), o + QPointF(w, h * 0.15)};
  // The corner and the tip are added separately, so `i` covers only the points between. At `i` = 6
  // the point lies at half of `w` and about 0.75 of `h`.
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0;
    p.push_back(o + QPointF(w * (1 - t), h * 0.15 + h * 0.85 * std::sin(t * M_PI / 2)));
  }
  p.push_back(o + QPointF(0, h));
  // Runs backwards so that the outline continues from the tip up the left side without crossing
  // itself.
  for (int i = 11; i >= 1; --i) {
    const double t = i / 12.0;
    p.push_back(o + QPointF(-w * (1 - t), h * 0.15 + h * 0.85 * std::sin(t * M_PI / 2)));
  }
  p.push_back(o + QPointF(-w, h * 0.15));
  return p;
}
}  // namespace

void Crest::draw(Canvas& c) {
  const QSizeF sz = rect().size();
  // Sizes are given for a 96-unit square: a 48 by 96 widget gives 0.5.
  const double s = std::min(sz.width(), sz.height()) / 96.0;
  const QPointF o(sz.width() / 2, sz.height() / 2);
  c.polygon(shield(o, 34 * s, 40 * s), UI::GOLD);
  c.polyline(shield(o, 34 * s, 40 * s), UI::GOLD_LIGHT, static_cast<float>(2 * s), true);
  c.polygon(shield(o, 27 * s, 33 * s), FIELD);
  // Tips at `r` alternate with inner corners at `q` on both axes, which makes the four points.
  const double r = 17 * s, q = 5 * s;
  c.polygon({o + QPointF(0, -r), o + QPointF(q, -q), o + QPointF(r, 0), o + QPointF(q, q),
             o + QPointF(0, r), o + QPointF(-q, q), o + QPointF(-r, 0), o + QPointF(-q, -q)},
            UI::GOLD_LIGHT);
}
