/*
 * Gives a control an item-coordinate cache, rounding the doubled size up: 100.3 wide becomes 201
 * pixels.
 */
#include "shop/card_cache.h"

#include <cmath>

#include "engine/ui/control.h"

void CardCache::for_motion(Control* c) {
  if (!c) return;
  const QSizeF s = c->size();
  c->setCacheMode(QGraphicsItem::ItemCoordinateCache,
                  QSize(static_cast<int>(std::ceil(s.width() * 2)),
                        static_cast<int>(std::ceil(s.height() * 2))));
}
