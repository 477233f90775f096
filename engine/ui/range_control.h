#pragma once
// RangeControl: the base of the stepped number controls (Slider, SpinBox): a value between
// min and max kept to the step (StepRange), and value_changed when it changes.
#include "engine/ui/control.h"

class RangeControl : public Control {
  Q_OBJECT
 public:
  explicit RangeControl(Node* parent = nullptr);
  void set_range(double min, double max, double step = 1);
  /// Sets the value (snapped to the step, clamped); emits value_changed when it changes.
  void set_value(double v);
  double value() const { return _value; }
  double min_value() const { return _min; }
  double max_value() const { return _max; }
  double step() const { return _step; }

 signals:
  void value_changed(double v);

 protected:
  double _min = 0, _max = 100, _step = 1, _value = 0;
};
