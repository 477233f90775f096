#pragma once
// ModeToast: the one-line notice of the mode screens, over the full width 85 to 120 px above
// the bottom edge (the kit's `Toast`). show() holds 2.0 s and fades over 0.5 s unless told
// otherwise; a new text restarts the hold.
#include <string>

#include "kit/toast.h"

class ModeToast : public Toast {
  Q_OBJECT
 public:
  static constexpr double HOLD = 2.0, FADE = 0.5;
  static constexpr double TOP_FROM_BOTTOM = 120, BOTTOM_FROM_BOTTOM = 85;

  explicit ModeToast(Node* parent = nullptr)
      : Toast(TOP_FROM_BOTTOM, BOTTOM_FROM_BOTTOM, 30, parent) {}
  /// Shows the (already translated) text, opaque, for `hold` seconds, then fades over `fade`.
  void show(const std::string& text, double hold = HOLD, double fade = FADE) {
    show_for(text, hold, fade);
  }
};
