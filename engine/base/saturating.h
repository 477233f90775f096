#pragma once
// Saturating: integer arithmetic for counters and tallies that stop at the ends of their
// range instead of wrapping, so a counter at its top stays there on the next increment.
#include <cstdint>
#include <limits>

class Saturating {
 public:
  /// a + b, held at INT64_MAX or INT64_MIN when the sum passes them.
  static constexpr int64_t add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  /// a - b, held at INT64_MAX or INT64_MIN when the difference passes them.
  static constexpr int64_t sub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
};
