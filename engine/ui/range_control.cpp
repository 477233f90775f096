/*
 * Keeps a snapped value and signals it only when it differs from the old one. set_range() snaps
 * the current value again, so it can emit value_changed too.
 */
#include "engine/ui/range_control.h"

#include <algorithm>

#include "engine/ui/step_range.h"

RangeControl::RangeControl(Node* parent) : Control(parent) { set_focus_mode(FocusMode::All); }

void RangeControl::set_range(double min, double max, double step) {
  _min = min;
  _max = std::max(min, max);
  _step = step;
  set_value(_value);
}

void RangeControl::set_value(double v) {
  v = StepRange::snap(v, _min, _max, _step);
  if (v == _value) return;
  _value = v;
  emit value_changed(v);
  queue_redraw();
}
