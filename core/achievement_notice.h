#pragma once
// AchievementNotice: the panel that announces an unlocked achievement above every screen: a
// glowing box with "★ LOGRO DESBLOQUEADO", the achievement's name and its description,
// translated when built. It ignores the mouse; the game service places and moves it. It
// goes where it covers nothing a screen marks as in use: any visible control carrying the
// meta KEEP_CLEAR (a pack to be torn, a reveal's title, a result panel) is left uncovered.
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "engine/base/record.h"

class Control;
class Node;

class AchievementNotice {
 public:
  static constexpr double X = 500, WIDTH = 300, HEIGHT = 110, MARGIN = 16;
  /// Meta key a screen sets (true) on a control that a notice must not cover.
  static constexpr const char* KEEP_CLEAR = "notice_keep_clear";
  /// A new panel for an achievement row {"name", "desc", ...}, already as tall as its text
  /// needs at WIDTH (never less than HEIGHT).
  static Control* panel(const Record& row);
  /// The stage rectangles of the visible controls under `root` that carry KEEP_CLEAR.
  static std::vector<QRectF> keep_clear(Node* root);
  /// Where a notice of `size` rests: the top centre of the screen, else the top left, top
  /// right, bottom left or bottom right corner, the first that meets none of `clear`; when
  /// each meets one, the one that covers the least of them.
  static QRectF place(QSizeF size, const std::vector<QRectF>& clear);
};
