#pragma once
// Toast: a one-line notice across the stage's width in a band measured from the bottom edge
// (title font 22, light gold, black outline, the pointer ignored). show() makes it opaque; it
// holds, then fades out; a new text restarts the hold. Timed by its own process() on the frame
// loop. The mode screens and the trade screens place their own bands.
#include <string>

#include "engine/ui/label.h"

class Toast : public Label {
  Q_OBJECT
 public:
  /// A hidden toast between `top_from_bottom` and `bottom_from_bottom` pixels above the
  /// bottom edge, drawn at depth `z`.
  Toast(double top_from_bottom, double bottom_from_bottom, int z, Node* parent = nullptr);
  /// Shows the (already translated) text, opaque, for `hold` seconds, then fades over `fade`.
  void show_for(const std::string& text, double hold, double fade);
  /// Seconds since the last show, −1 once faded out (or before the first).
  double age() const { return _age; }

 protected:
  void process(double dt) override;

 private:
  double _age = -1, _hold = 0, _fade = 0.001;
};
