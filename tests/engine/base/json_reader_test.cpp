// The fast reader the card database uses must read exactly what parse_record reads.
#include "engine/base/json_reader.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/rng.h"

namespace {

// Passes when both readers refuse the text or both give the same tree. It never says which outcome
// is right, so a case added to a table needs no expected value.
void same_as_library(const std::string& text) {
  std::optional<Record> ours = JsonReader::parse(text);
  std::optional<Record> lib = parse_record(text);
  ASSERT_EQ(ours.has_value(), lib.has_value()) << text;
  if (!ours) return;
  // The dump shows differences in written form, such as key order; the comparison after it checks
  // the two trees directly.
  EXPECT_EQ(dump_record(*ours), dump_record(*lib)) << text;
  EXPECT_EQ(*ours, *lib) << text;
}

TEST(JsonReader, AgreesOnATableOfCases) {
  // The numbers sit on both sides of the 64-bit limits: 18446744073709551615 is the largest
  // unsigned value and the next one no longer fits. The strings cover lone and paired surrogates,
  // overlong UTF-8 and raw control characters, and the rest are mostly misplaced commas, brackets
  // and trailing text.
  const char* cases[] = {
      "",
      " ",
      "null",
      "true",
      "false",
      "tru",
      "nul",
      "0",
      "-0",
      "-",
      "01",
      "1.",
      ".5",
      "1.5e3",
      "1E+2",
      "1e-2",
      "1e",
      "-12",
      "9223372036854775807",
      "9223372036854775808",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e400",
      "-1e400",
      "1e-400",
      "4.9e-324",
      "\"a\"",
      "\"a",
      "\"\\u00e9\\n\\t\\\"\\\\\\/\"",
      "\"\\ud83d\\ude00\"",
      "\"\\ud83d\"",
      "\"\\ude00\"",
      "\"\\ud83dx\"",
      "\"\\x\"",
      "\"\\u12\"",
      "\"tab\there\"",
      "\"caf\xc3\xa9\"",
      "\"\xc3\"",
      "\"\xe0\x80\xaf\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xff\"",
      "[]",
      "[1,]",
      "[,1]",
      "[1 2]",
      "[1,[2,[3]]]",
      "{}",
      "{\"a\":1,\"b\":[true,null]}",
      "{\"a\":1,}",
      "{a:1}",
      "{\"a\" 1}",
      "{\"a\":1,\"a\":2,\"b\":3}",
      " {\"x\" : { \"y\" : [ ] } } ",
      "{} x",
      "[1] ]",
      "\t\r\n[\n]\n",
      "/* c */ 1",
      "[1e5, -0.25, 3.0]",
      "\"\\u0000\"",
      "{\"k\":\"\\u20ac\"}",
  };
  for (const char* c : cases) same_as_library(c);
}

TEST(JsonReader, AgreesOnDeepNesting) {
  // The pairs step from 128 to 129 levels. In the second pair the object counts as one level, so
  // 127 arrays inside it make 128.
  same_as_library(std::string(128, '[') + std::string(128, ']'));
  same_as_library(std::string(129, '[') + std::string(129, ']'));
  same_as_library("{\"a\":" + std::string(127, '[') + std::string(127, ']') + "}");
  same_as_library("{\"a\":" + std::string(128, '[') + std::string(128, ']') + "}");
}

TEST(JsonReader, AgreesOnDamagedCopiesOfTheCardFile) {
  std::string root = Files::env("ORVANDE_RESOURCES");
  if (root.empty()) root = Files::dir_of(Files::dir_of(Files::dir_of(__FILE__)));
  std::string text;
  ASSERT_EQ(Files::read(Files::join(root, "tests/fixture_data/cards.json"), text), "");
  // The undamaged text is compared first, so a mismatch here is not due to the random edits.
  same_as_library(text);
  // Mostly characters that mean something in JSON, plus the two bytes of é and 0xff, which never
  // occurs in UTF-8. Inserting one byte of é alone breaks the encoding.
  const std::string pieces = "{}[]\",:\\0123456789.eE+-tfnu \xc3\xa9\xff";
  // The fixed seed makes a failing round come out the same on the next run.
  Rng rng(2026);
  for (int round = 0; round < 300; ++round) {
    std::string t = text;
    const int edits = 1 + static_cast<int>(rng.below(3));
    for (int e = 0; e < edits; ++e) {
      // The position is drawn from the current length, because an earlier edit in the same round
      // may have changed it.
      const size_t at = rng.below(static_cast<uint32_t>(t.size()));
      switch (rng.below(3)) {
        case 0:
          // Removes one to four bytes; std::string::erase stops at the end when fewer remain.
          t.erase(at, 1 + rng.below(4));
          break;
        case 1:
          t.insert(at, 1, pieces[rng.below(static_cast<uint32_t>(pieces.size()))]);
          break;
        default:
          t[at] = pieces[rng.below(static_cast<uint32_t>(pieces.size()))];
          break;
      }
    }
    // An ASSERT in the helper returns only from the helper, so later rounds still run after a
    // mismatch.
    same_as_library(t);
  }
}

}  // namespace
