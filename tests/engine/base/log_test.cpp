// Warnings: the service prefix and the text are always separated, however the prefix is given.
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace {

// A prefix may end in a colon and space, a colon alone or neither, and the line still has exactly
// one ": " between the parts. An empty prefix adds no separator.
TEST(LogWarn, PrefixAndTextAreSeparated) {
  struct Case {
    const char* prefix;
    const char* text;
    const char* line;
  } cases[] = {
      {"CardDB: ", "carta dañada", "CardDB: carta dañada"},
      {"DuelScript", "resolution depth cap reached", "DuelScript: resolution depth cap reached"},
      {"Game:", "no se pudo leer", "Game: no se pudo leer"},
      {"", "Escena bloqueada", "Escena bloqueada"},
  };
  std::vector<std::string> lines;
  Log::set_sink([&lines](const std::string& l) { lines.push_back(l); }, true);
  for (const Case& c : cases) Log::warn(c.prefix, c.text);
  // The sink holds a reference to the local vector, so it is taken out before the test returns.
  Log::set_sink(nullptr);
  // Must stop the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << cases[i].prefix;
}

}  // namespace
