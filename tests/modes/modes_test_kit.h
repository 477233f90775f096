#pragma once
// The modes' test kit: a temporary resource root with a card file and the chosen pool and
// story fixtures (tests/fixture_data/), a card database over it, an in-memory profile
// (MemoryModeHost) installed as the modes' host, a fixed seed source, a fake clock and the
// time zone fixed at UTC.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "modes/memory_mode_host.h"

/// Midnight UTC of a day number, in milliseconds.
inline int64_t day_ms(int64_t day) {
  return day * 86400000LL + 12 * 3600000LL;
}

class ModesEnv : public ::testing::Test {
 protected:
  void TearDown() override;

  /// Builds the root: cards ("fixture" = the shared 30-card fixture, "small" = the small
  /// set), a pool file name of tests/fixture_data/modes ("" = no pool file) and a story
  /// file name there ("" = none).
  void use(const std::string& cards = "fixture", const std::string& pool = "pool_18.json",
           const std::string& story = "");
  /// Sets the fake clock to noon (UTC) of a day number.
  void set_day(int64_t day);
  /// The next fresh seeds the modes draw.
  void next_seed(uint32_t value) { _seed = value; }

  MemoryModeHost host;
  std::string root;

 private:
  uint32_t _seed = 4242;
};
