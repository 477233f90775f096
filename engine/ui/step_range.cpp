#include "engine/ui/step_range.h"

#include <algorithm>
#include <cmath>

double StepRange::snap(double v, double min, double max, double step) {
  v = std::clamp(v, min, max);
  // The snapped value is clamped again: the last step may overshoot a max that is not on it.
  if (step > 0) v = std::clamp(min + std::round((v - min) / step) * step, min, max);
  return v;
}
