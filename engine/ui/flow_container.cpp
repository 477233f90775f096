/*
 * Wraps children into lines by one rule used twice: height_for_width measures with it and
 * sort_children places with it, so the two must change together.
 */
#include "engine/ui/flow_container.h"

#include <algorithm>

FlowContainer::FlowContainer(Node* parent) : Container(parent) {}

QSizeF FlowContainer::content_minimum_size() const {
  // The widest child sets the width; the height follows the current width.
  double w = 0;
  for (Control* c : visible_controls()) w = std::max(w, c->minimum_size().width());
  return QSizeF(w, height_for_width(std::max(w, size().width())));
}

// At width 100 with gaps of 4, three 40 x 20 children give two on the first line (0 and 44); the
// third would end at 128, so it wraps to y 24 and the result is 44.
double FlowContainer::height_for_width(double width) const {
  const int hs = constant("h_separation", 4), vs = constant("v_separation", 4);
  double x = 0, y = 0, line = 0;
  bool any = false;
  for (Control* c : visible_controls()) {
    const QSizeF m = c->minimum_size();
    // A first child wider than the container stays on the first line.
    if (any && x + m.width() > width) {
      y += line + vs;
      x = 0;
      line = 0;
    }
    x += m.width() + hs;
    line = std::max(line, m.height());
    any = true;
  }
  return any ? y + line : 0;
}

void FlowContainer::sort_children() {
  const int hs = constant("h_separation", 4), vs = constant("v_separation", 4);
  double x = 0, y = 0, line = 0;
  bool any = false;
  for (Control* c : visible_controls()) {
    const QSizeF m = c->minimum_size();
    if (any && x + m.width() > size().width()) {
      y += line + vs;
      x = 0;
      line = 0;
    }
    fit_child(c, QRectF(x, y, m.width(), m.height()));
    x += m.width() + hs;
    line = std::max(line, m.height());
    any = true;
  }
  const double h = any ? y + line : 0;
  // The minimum height depends on the width just assigned, so a wrap that needs more height
  // reports it upwards; half a pixel absorbs rounding.
  if (h > size().height() + 0.5) update_minimum_size();
}
