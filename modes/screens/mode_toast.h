#pragma once
// ModeToast: the one-line notice of the mode screens, placed over the full width 85 to 120
// px above the bottom edge (title font 22, light gold, black outline, mouse ignored). show()
// makes it opaque; it holds, then fades out; a new text restarts the hold. Timed by its own
// process() on the frame loop.
#include <string>

#include "engine/ui/label.h"

class ModeToast : public Label {
  Q_OBJECT
 public:
  static constexpr double HOLD = 2.0, FADE = 0.5;
  static constexpr double TOP_FROM_BOTTOM = 120, BOTTOM_FROM_BOTTOM = 85;

  explicit ModeToast(Node* parent = nullptr);

  /// Shows the (already translated) text, opaque, for `hold` seconds, then fades over `fade`.
  void show(const std::string& text, double hold = HOLD, double fade = FADE);
  /// Seconds since the last show(), −1 once faded out.
  double age() const { return _age; }

 protected:
  void process(double dt) override;

 private:
  double _age = -1, _hold = HOLD, _fade = FADE;
};
