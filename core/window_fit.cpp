/*
 * Shrinks a window to its screen, keeps it 16:9 and centres it.
 */
#include "core/window_fit.h"

#include <algorithm>
#include <cmath>

QRect WindowFit::fit(const QRect& usable, const QSize& inner, const QSize& decor) {
  const int max_w = usable.width() - decor.width() - 8;
  const int max_h = usable.height() - decor.height() - 8;
  double w = std::max(1, std::min(inner.width(), max_w));
  double h = std::max(1, std::min(inner.height(), max_h));
  // Only the side that is too long shrinks, so the limits still hold: 1896 × 993 becomes 1765 ×
  // 993.
  if (w / h > 16.0 / 9.0)
    w = std::round(h * 16.0 / 9.0);
  else
    h = std::round(w * 9.0 / 16.0);
  const int x = usable.x() + (usable.width() - static_cast<int>(w) - decor.width()) / 2;
  const int y = usable.y() + (usable.height() - static_cast<int>(h) - decor.height()) / 2;
  return QRect(x, y, static_cast<int>(w), static_cast<int>(h));
}
