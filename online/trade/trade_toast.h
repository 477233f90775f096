#pragma once
// TradeToast: the one-line notice of the mailbox and market screens (the kit's `Toast`),
// centred 10 to 48 px above the bottom edge, above the screen's other widgets, with the hold
// and fade times of its screen; a new text restarts the hold.
#include <string>

#include "kit/toast.h"

class TradeToast : public Toast {
  Q_OBJECT
 public:
  static constexpr double TOP_FROM_BOTTOM = 48, BOTTOM_FROM_BOTTOM = 10;

  /// A hidden toast that holds `hold` seconds and fades over `fade` seconds.
  TradeToast(double hold, double fade, Node* parent = nullptr)
      : Toast(TOP_FROM_BOTTOM, BOTTOM_FROM_BOTTOM, 60, parent),
        _hold(hold),
        _fade(fade > 0 ? fade : 0.001) {}
  /// Shows the (already translated) text at full strength.
  void show(const std::string& text) { show_for(text, _hold, _fade); }
  double hold() const { return _hold; }
  double fade() const { return _fade; }

 private:
  double _hold, _fade;
};
