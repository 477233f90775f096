/*
 * Centres each visible child at its minimum size, one over another, and takes the largest child
 * width and height as its own minimum.
 */
#include "engine/ui/center_container.h"

CenterContainer::CenterContainer(Node* parent) : Container(parent) {}

QSizeF CenterContainer::content_minimum_size() const {
  QSizeF m(0, 0);
  for (Control* c : visible_controls()) m = m.expandedTo(c->minimum_size());
  return m;
}

void CenterContainer::sort_children() {
  for (Control* c : visible_controls()) {
    const QSizeF m = c->minimum_size();
    fit_child(c, QRectF(QPointF((size().width() - m.width()) / 2, (size().height() - m.height()) / 2), m));
  }
}
