/*
 * Draws repeatable random numbers from one 64-bit state that next_u32 steps forward; the other
 * draws are built on it, so adding, dropping or reordering a call changes everything drawn later.
 */
#include "engine/base/rng.h"

void Rng::seed(uint64_t s) {
  _state = 0;
  next_u32();
  _state += s;
  next_u32();
}

uint32_t Rng::next_u32() {
  uint64_t old = _state;
  _state = old * MULT + INC;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

uint64_t Rng::next_u64() {
  uint64_t hi = next_u32();
  return (hi << 32) | next_u32();
}

uint32_t Rng::below(uint32_t n) {
  // Returns without drawing, so the state does not move.
  if (n <= 1) return 0;
  // Reject the low values that would make some results more likely.
  uint32_t threshold = (0u - n) % n;
  for (;;) {
    uint32_t r = next_u32();
    if (r >= threshold) return r % n;
  }
}

int64_t Rng::range(int64_t lo, int64_t hi) {
  if (lo > hi) std::swap(lo, hi);
  // Unsigned subtraction keeps the width exact where hi - lo would overflow int64_t: INT64_MIN to
  // INT64_MAX gives UINT64_MAX, whose count span + 1 would wrap to 0, hence the separate
  // full-width case.
  uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
  if (span < 0xFFFFFFFFULL) return lo + static_cast<int64_t>(below(static_cast<uint32_t>(span + 1)));
  if (span == UINT64_MAX) return static_cast<int64_t>(next_u64());
  uint64_t n = span + 1;
  uint64_t threshold = (0ULL - n) % n;
  for (;;) {
    uint64_t r = next_u64();
    if (r >= threshold) return static_cast<int64_t>(static_cast<uint64_t>(lo) + r % n);
  }
}

double Rng::real() { return next_u32() * (1.0 / 4294967296.0); }

double Rng::real_range(double lo, double hi) { return lo + (hi - lo) * real(); }

bool Rng::chance(double p) { return real() < p; }
