#pragma once
// PriceEdit: the market's price entry, a text field for a whole number of DP within a range.
// Digits are typed (anything else is refused, a pasted text keeps its digits); the up and
// down arrows and the wheel step it to the next multiple of the step above or below (counted
// from the minimum), and `step` does the same for the buttons beside it. A typed number
// inside the range is the value at once; one outside it is brought within the range when
// the entry is left, Enter is pressed or `commit` is called. `value_changed` follows every
// change of the value.
#include <cstdint>

#include "engine/ui/line_edit.h"

class PriceEdit : public LineEdit {
  Q_OBJECT
 public:
  explicit PriceEdit(Node* parent = nullptr);
  /// The bounds and the step; the value is brought within them.
  void set_range(int64_t min, int64_t max, int64_t step);
  /// Sets the value (brought within the range) and shows it.
  void set_value(int64_t v);
  int64_t value() const { return _value; }
  /// One step up (+1) or down (−1) from what the field shows.
  void step(int direction);
  /// Takes what was typed: brought within the range, shown, and the value.
  void commit();
  bool gui_input(const InputEvent& ev) override;
  /// The value the text reads as, or −1 when it holds no digit.
  static int64_t read(const std::string& text);
  /// The next price on the steps from `min` above (+1) or below (−1) `price`, within the range.
  static int64_t stepped(int64_t price, int direction, int64_t min, int64_t max, int64_t step);

 signals:
  void value_changed(int64_t v);

 private:
  void _typed();
  void _take(int64_t v);
  int64_t _min = 0, _max = 100, _step = 10, _value = 0;
  bool _showing = false;  // the field's text is being set from the value
};
