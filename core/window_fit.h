#pragma once
// WindowFit: the size and place of the game's window in a windowed mode: no larger than the
// usable area of its screen (less its decorations and 8 pixels each way), at 16:9, centred
// with its decorations in the usable area.
#include <QRect>
#include <QSize>

class WindowFit {
 public:
  /// The inner rectangle (position of the frame's top-left and the inner size) for a
  /// window of inner size `inner` with decorations of size `decor` on a usable area.
  static QRect fit(const QRect& usable, const QSize& inner, const QSize& decor);
};
