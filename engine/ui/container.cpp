/*
 * Base for layouts: fit_child() places a child in a slot by its size flags, and children_changed()
 * asks for a new layout when children or their visibility change.
 */
#include "engine/ui/container.h"

#include <algorithm>

Container::Container(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Pass);
}

void Container::fit_child(Control* child, const QRectF& r) {
  const QSizeF min = child->minimum_size();
  QRectF out = r;
  // Handles one axis. Fill takes the whole slot but never less than the minimum; otherwise a child
  // needing 40 of 100 sits at 0, 30 (centre) or 60 (end). One larger than its slot starts at the
  // slot's start and overflows.
  auto place = [](int flags, double start, double avail, double need, double& pos, double& len) {
    if (flags & SIZE_FILL) {
      pos = start;
      len = std::max(avail, need);
      return;
    }
    len = need;
    if (flags & SIZE_SHRINK_CENTER) pos = start + std::max(0.0, (avail - need) / 2);
    else if (flags & SIZE_SHRINK_END) pos = start + std::max(0.0, avail - need);
    else pos = start;
  };
  double x, w, y, h;
  place(child->h_size_flags(), r.x(), r.width(), min.width(), x, w);
  place(child->v_size_flags(), r.y(), r.height(), min.height(), y, h);
  out = QRectF(x, y, w, h);
  child->Node::set_position(out.topLeft());
  child->layout_set_size(out.size());
}

std::vector<Control*> Container::visible_controls() const {
  std::vector<Control*> out;
  for (Node* n : children()) {
    auto* c = dynamic_cast<Control*>(n);
    if (c && c->is_visible()) out.push_back(c);
  }
  return out;
}

void Container::children_changed() {
  queue_layout();
  update_minimum_size();
  // A child's own changes (size, visibility) reach us through these hooks.
  for (Node* n : children()) {
    auto* c = dynamic_cast<Control*>(n);
    // The mark prevents a second connection when this runs again for the same child.
    if (!c || c->has_meta("_watched")) continue;
    c->set_meta("_watched", true);
    connect(c, &QGraphicsObject::visibleChanged, this, [this] {
      queue_layout();
      update_minimum_size();
    });
  }
}
