/*
 * Measuring and layout use the same panel margins, so the minimum size leaves room for the largest
 * child. Visible children all get the same area and overlap.
 */
#include "engine/ui/panel_container.h"

#include "engine/ui/canvas.h"

PanelContainer::PanelContainer(Node* parent) : Container(parent) {
  set_mouse_filter(MouseFilter::Stop);
}

QSizeF PanelContainer::content_minimum_size() const {
  const StyleBox s = style("panel");
  QSizeF m(0, 0);
  // Width and height grow separately: children of 100x20 and 40x50 need 100x50.
  for (Control* c : visible_controls()) m = m.expandedTo(c->minimum_size());
  return m + QSizeF(s.margin_left + s.margin_right, s.margin_top + s.margin_bottom);
}

void PanelContainer::sort_children() {
  const StyleBox s = style("panel");
  const QRectF r = rect().marginsRemoved(s.margins());
  for (Control* c : visible_controls()) fit_child(c, r);
}

void PanelContainer::draw(Canvas& c) { style("panel").draw(c, rect()); }

float PanelContainer::overdraw() const { return style("panel").overdraw(); }
