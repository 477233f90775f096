/*
 * Insets the visible children by four margins stored as constant overrides, which both the minimum
 * size and the layout read back by name.
 */
#include "engine/ui/margin_container.h"

#include <algorithm>

MarginContainer::MarginContainer(Node* parent) : Container(parent) {}

void MarginContainer::set_margins(int left, int top, int right, int bottom) {
  set_constant_override("margin_left", left);
  set_constant_override("margin_top", top);
  set_constant_override("margin_right", right);
  set_constant_override("margin_bottom", bottom);
}

QSizeF MarginContainer::content_minimum_size() const {
  QSizeF m(0, 0);
  // Children share one rectangle, so the larger of each dimension counts, not a sum: 40x10 and
  // 20x30 need 40x30 before margins.
  for (Control* c : visible_controls()) m = m.expandedTo(c->minimum_size());
  return m + QSizeF(constant("margin_left") + constant("margin_right"), constant("margin_top") + constant("margin_bottom"));
}

void MarginContainer::sort_children() {
  const QRectF r = rect().adjusted(constant("margin_left"), constant("margin_top"), -constant("margin_right"),
                                   -constant("margin_bottom"));
  for (Control* c : visible_controls()) fit_child(c, r);
}
