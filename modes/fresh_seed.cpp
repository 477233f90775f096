#include "modes/fresh_seed.h"

#include <random>

#include "engine/base/rng.h"

namespace {

std::function<uint32_t()>& source() {
  static std::function<uint32_t()> s;
  return s;
}

uint32_t default_draw() {
  // Seeded once from the system's entropy; only its sequence is used, never a distribution.
  static Rng rng([] {
    std::random_device dev;
    return (static_cast<uint64_t>(dev()) << 32) ^ dev();
  }());
  return rng.next_u32();
}

}  // namespace

uint32_t FreshSeed::next() {
  return source() ? source()() : default_draw();
}

void FreshSeed::set_source(std::function<uint32_t()> s) {
  source() = std::move(s);
}
