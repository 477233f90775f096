/*
 * Measures and places the visible children of a row or column, with one code path for both
 * directions: "along" is the main axis and "across" the other. The minimum size is the sum along
 * the axis and the largest child across it. Sorting starts each child at its minimum, shares the
 * space among expanding ones, then places them in order.
 */
#include "engine/ui/box_container.h"

#include <algorithm>

BoxContainer::BoxContainer(bool vertical, Node* parent) : Container(parent), _vertical(vertical) {}

void BoxContainer::set_alignment(Align a) {
  _align = a;
  queue_layout();
}

QSizeF BoxContainer::content_minimum_size() const {
  const int sep = constant("separation", 4);
  double along = 0, across = 0;
  int n = 0;
  for (Control* c : visible_controls()) {
    const QSizeF m = c->minimum_size();
    along += _vertical ? m.height() : m.width();
    across = std::max(across, _vertical ? m.width() : m.height());
    ++n;
  }
  // Gaps lie only between children: three of 30, 40 and 50 with a gap of 4 need 120 + 8 = 128.
  if (n > 1) along += sep * (n - 1);
  return _vertical ? QSizeF(across, along) : QSizeF(along, across);
}

void BoxContainer::sort_children() {
  const auto kids = visible_controls();
  if (kids.empty()) return;
  const int sep = constant("separation", 4);
  const double total = _vertical ? size().height() : size().width();
  const double across = _vertical ? size().width() : size().height();
  struct Slot {
    Control* c;
    double min, len;
    bool expand;
  };
  std::vector<Slot> parts;
  double used = sep * (static_cast<double>(kids.size()) - 1);
  double stretch_sum = 0;
  for (Control* c : kids) {
    const QSizeF m = c->minimum_size();
    const double min = _vertical ? m.height() : m.width();
    const bool expand = ((_vertical ? c->v_size_flags() : c->h_size_flags()) & SIZE_EXPAND) != 0;
    parts.push_back({c, min, min, expand});
    used += min;
    if (expand) stretch_sum += c->stretch_ratio();
  }
  // Never negative: when the box is too small, children keep their minimum and run past its end.
  double left = std::max(0.0, total - used);
  // Expanding children whose ratios add up to 0 take no share, and the row is aligned instead.
  if (stretch_sum > 0) {
    // Share the space by stretch; a child whose share is below its minimum keeps the
    // minimum and drops out, and the rest is shared again.
    std::vector<bool> fixed(parts.size(), false);
    double avail = total - sep * (static_cast<double>(kids.size()) - 1);
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i].expand) {
        fixed[i] = true;
        avail -= parts[i].min;
      }
    }
    // With 308 px, gaps of 4 and three equal children of minimum 150, 50 and 50, 300 px are
    // shared. The first share of 100 is below 150, so that child is fixed and the others get 75
    // each. Every repeat fixes one more child, so the loop ends.
    for (bool again = true; again;) {
      again = false;
      double sum = 0;
      for (size_t i = 0; i < parts.size(); ++i) if (!fixed[i]) sum += parts[i].c->stretch_ratio();
      if (sum <= 0) break;
      for (size_t i = 0; i < parts.size(); ++i) {
        if (fixed[i]) continue;
        const double share = avail * parts[i].c->stretch_ratio() / sum;
        if (share < parts[i].min) {
          fixed[i] = true;
          avail -= parts[i].min;
          again = true;
          // The sum and the available space no longer match, so the shares must be worked out
          // anew.
          break;
        }
        parts[i].len = share;
      }
    }
    left = 0;
  }
  double pos = 0;
  if (left > 0 && _align == Align::Center) pos = left / 2;
  if (left > 0 && _align == Align::End) pos = left;
  for (auto& s : parts) {
    const QRectF r = _vertical ? QRectF(0, pos, across, s.len) : QRectF(pos, 0, s.len, across);
    fit_child(s.c, r);
    pos += s.len + sep;
  }
}
