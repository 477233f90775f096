#pragma once
// TradeToast: the one-line notice of the mailbox and market screens: light gold title text
// with a black outline, centred near the bottom edge, above the screen's other widgets and
// ignoring the pointer. show() makes it opaque; it holds for its hold time and then fades
// out over its fade time; a new text restarts the hold. Timed by process() on the frame loop.
#include <string>

#include "engine/ui/label.h"

class TradeToast : public Label {
  Q_OBJECT
 public:
  static constexpr double TOP_FROM_BOTTOM = 48, BOTTOM_FROM_BOTTOM = 10;

  /// A hidden toast that holds `hold` seconds and fades over `fade` seconds.
  TradeToast(double hold, double fade, Node* parent = nullptr);

  /// Shows the (already translated) text at full strength.
  void show(const std::string& text);
  /// Seconds since the last show(), −1 once faded out (or before the first).
  double age() const { return _age; }
  double hold() const { return _hold; }
  double fade() const { return _fade; }

 protected:
  void process(double dt) override;

 private:
  double _age = -1, _hold, _fade;
};
