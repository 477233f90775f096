/*
 * Runs tables of format strings, with their arguments given as text, through Translation::format
 * and compares the results. A failing row prints its format string.
 */
#include <gtest/gtest.h>

#include "engine/base/translation.h"

// Every placeholder form the string table's keys hold, side by side.
TEST(TranslationFormat, SignedIntegerBesideOtherPlaceholders) {
  struct Case {
    const char* fmt;
    std::vector<std::string> args;
    const char* want;
  };
  // 2.75 is cut toward zero, "-0" counts as zero and gets a plus, an unfinished "%+" stays as
  // written, and a missing argument leaves an empty place.
  const Case cases[] = {
      {"%+d", {"3"}, "+3"},
      {"%+d", {"0"}, "+0"},
      {"%+d", {"-7"}, "-7"},
      {"%+d", {"-0"}, "+0"},
      {"%+d", {"2.75"}, "+2"},
      {"%s: %+d (%d%%)", {"Rating", "25", "40"}, "Rating: +25 (40%)"},
      {"%s %+d%%", {"ATK", "-15"}, "ATK -15%"},
      {"%+i / %+d", {"4", "-4"}, "+4 / -4"},
      {"%.1f%% %+d", {"12.345", "9"}, "12.3% +9"},
      {"100%% %+", {}, "100% %+"},
      {"%+d y %+d", {"1"}, "+1 y "},
  };
  for (const Case& c : cases) EXPECT_EQ(Translation::format(c.fmt, c.args), c.want) << c.fmt;
  EXPECT_EQ(fmt("%+d PL", 12), "+12 PL");
  EXPECT_EQ(fmt("%+d PL", -12), "-12 PL");
}

TEST(TranslationFormat, ZeroPaddedInteger) {
  struct Case {
    const char* fmt;
    std::vector<std::string> args;
    const char* want;
  };
  // The width includes the sign, so -5 under %03d gives -05, and it is a minimum: 123 under %02d
  // stays whole. %0d names no width and is left as text.
  const Case cases[] = {
      {"%02d/%d", {"7", "2026"}, "07/2026"},
      {"%02d", {"12"}, "12"},
      {"%02d", {"123"}, "123"},
      {"%02d", {"0"}, "00"},
      {"%03d", {"-5"}, "-05"},
      {"%02d", {}, ""},
      {"%0d", {"4"}, "%0d"},
      {"%s %02d/%d: %s · +%d DP", {"x", "12", "2025", "Maestro", "2500"},
       "x 12/2025: Maestro · +2500 DP"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translation::format(c.fmt, c.args), c.want) << c.fmt;
}
