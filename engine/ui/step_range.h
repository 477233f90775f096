#pragma once
// StepRange: the value rule of the stepped number controls (RangeControl: Slider, SpinBox): a
// value is clamped to [min, max] and, with a positive step, snapped to min + k * step.
class StepRange {
 public:
  /// The value clamped to the range and snapped to the step (no snapping when step <= 0).
  static double snap(double v, double min, double max, double step);
};
