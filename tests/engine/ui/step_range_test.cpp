#include "engine/ui/step_range.h"

#include <gtest/gtest.h>

TEST(StepRange, ClampsAndSnapsToTheStep) {
  struct Case {
    double v, min, max, step, want;
  };
  const Case cases[] = {
      {-5, 0, 100, 1, 0},      // below the range
      {250, 0, 100, 1, 100},   // above the range
      {42.4, 0, 100, 1, 42},   // rounds down to the step
      {42.6, 0, 100, 1, 43},   // rounds up to the step
      {7, 1, 10, 3, 7},        // steps count from min: 1, 4, 7, 10
      {8.4, 1, 10, 3, 7},
      {10, 0, 10, 4, 10},      // the nearest step (12) is past max: clamped
      {3.3, 0, 10, 0, 3.3},    // no step: clamping only
      {3.3, 0, 10, -1, 3.3},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(StepRange::snap(c.v, c.min, c.max, c.step), c.want) << c.v << " in [" << c.min << ", " << c.max
                                                                         << "] step " << c.step;
}
