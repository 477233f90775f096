#pragma once
// Rng: the seeded generator for every result that must repeat (duel shuffles and coins,
// AI samples, maps, offers, brackets, daily picks). PCG32 (XSH-RR) with a 64-bit state;
// bounded and real draws are written here by hand so every build agrees bit for bit.
// Copying an Rng copies its state: the copy draws the same sequence independently.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Rng {
 public:
  /// A generator seeded with 0.
  Rng() { seed(0); }
  /// A generator seeded with a 64-bit seed.
  explicit Rng(uint64_t s) { seed(s); }
  /// Restarts the sequence from a seed.
  void seed(uint64_t s);
  /// The next 32 random bits.
  uint32_t next_u32();
  /// 64 random bits (two draws, high word first).
  uint64_t next_u64();
  /// Uniform integer in [0, n); 0 when n is 0. Unbiased (rejection sampling).
  uint32_t below(uint32_t n);
  /// Uniform integer in [lo, hi] inclusive (the bounds may come in either order).
  int64_t range(int64_t lo, int64_t hi);
  /// Uniform real in [0, 1) from one 32-bit draw.
  double real();
  /// Uniform real in [lo, hi).
  double real_range(double lo, double hi);
  /// True with probability p (one draw).
  bool chance(double p);
  /// Fisher–Yates shuffle from the back, j = below(i + 1).
  template <typename T>
  void shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) {
      size_t j = below(static_cast<uint32_t>(i));
      std::swap(v[i - 1], v[j]);
    }
  }
  /// The raw state (for digests and saved games).
  uint64_t state() const { return _state; }
  /// Restores a raw state taken with state().
  void set_state(uint64_t s) { _state = s; }

 private:
  static constexpr uint64_t MULT = 6364136223846793005ULL;
  static constexpr uint64_t INC = 1442695040888963407ULL;
  uint64_t _state = 0;
};
