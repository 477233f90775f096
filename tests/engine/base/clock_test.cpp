#include "engine/base/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Clock, DateKeysOfOrdinaryAndFarOffStamps) {
  struct Case {
    int64_t seconds;
    const char* key;
  };
  const Case cases[] = {
      {0, "1970-01-01"},
      {951782400, "2000-02-29"},
      {-86400, "1969-12-31"},
      {253402300799, "9999-12-31"},
      {253402300800, "10000-01-01"},  // five-digit years are written whole
      {INT64_MAX, "1970-01-01"},      // no calendar date: the start of 1970
      {INT64_MIN, "1970-01-01"},
  };
  for (const Case& c : cases) EXPECT_EQ(Clock::date_key(c.seconds), c.key) << c.seconds;
}

}  // namespace
