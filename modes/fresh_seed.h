#pragma once
// FreshSeed: the one source of fresh run seeds for the single-player modes (a run's seed,
// a league rival's seed). By default a generator seeded once from the system's entropy;
// tests install their own source so runs start from known seeds.
#include <cstdint>
#include <functional>

class FreshSeed {
 public:
  /// The next fresh 32-bit value.
  static uint32_t next();
  /// A fresh run seed: next() modulo 1000000.
  static int64_t run_seed() { return next() % 1000000; }
  /// Installs a source (an empty function restores the default).
  static void set_source(std::function<uint32_t()> source);
};
