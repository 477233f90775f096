#pragma once
// AchievementNotice: the panel that announces an unlocked achievement above every screen: a
// glowing box with "★ LOGRO DESBLOQUEADO", the achievement's name and its description,
// translated when built. It ignores the mouse; the game service places and moves it.
#include "engine/base/record.h"

class Control;

class AchievementNotice {
 public:
  static constexpr double X = 500, WIDTH = 300, HEIGHT = 110;
  /// A new panel for an achievement row {"name", "desc", ...}.
  static Control* panel(const Record& row);
};
