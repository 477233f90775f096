/*
 * Covers the text helpers of the base layer: measuring, cutting and repairing UTF-8, reading
 * loosely typed values out of parsed JSON, and translating with printf-like formatting. Bad input
 * is expected to give a default, a replacement or an empty result instead of an exception. The
 * translation tables and locale are global, so that test resets them before and after itself.
 */
#include <gtest/gtest.h>

#include "engine/base/record.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

TEST(Utf8, CutNeverSplitsACodePoint) {
  const std::string s = "Ñandú ★ 🐉x";
  // Code points count, not bytes: five letters, a space, the star, a space, the dragon and x make
  // 10.
  EXPECT_EQ(Utf8::length(s), 10u);
  // Runs one past the length, where cut returns the whole string.
  for (size_t n = 0; n <= 11; ++n) {
    std::string c = Utf8::cut(s, n);
    EXPECT_TRUE(Utf8::is_valid(c)) << n;
    EXPECT_EQ(Utf8::length(c), std::min<size_t>(n, 10));
  }
  EXPECT_EQ(Utf8::cut(s, 2), "Ña");
  EXPECT_EQ(Utf8::sub(s, 6, 2), "★ ");
}

TEST(Utf8, InvalidBytesAreReplacedNotTrusted) {
  // Four bad bytes: a lead byte with no continuation, a byte UTF-8 never uses, and a three-byte
  // sequence that stops after two.
  const std::string bad = std::string("ab\xC3", 3) + "\xFF" + "\xE2\x82";
  EXPECT_FALSE(Utf8::is_valid(bad));
  std::string v = Utf8::valid(bad);
  EXPECT_TRUE(Utf8::is_valid(v));
  EXPECT_EQ(Utf8::length(v), 6u);  // a, b and one U+FFFD per bad byte
  EXPECT_FALSE(Utf8::is_valid("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(Utf8::is_valid("\xED\xA0\x80"));  // surrogate
}

TEST(Utf8, CaseAndAccentFolding) {
  struct Case {
    const char* in;
    const char* lower;
    const char* fold;
  };
  const Case cases[] = {
      {"ÁRBOL Ñu", "árbol ñu", "arbol nu"},
      {"PINGÜINO", "pingüino", "pinguino"},
      {"Çéline ŁÓDŹ", "çéline łódź", "celine lodz"},
      {"  ", "  ", "  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::lower(c.in), c.lower) << c.in;
    EXPECT_EQ(Utf8::fold(c.in), c.fold) << c.in;
  }
  EXPECT_EQ(Utf8::upper("ñandú"), "ÑANDÚ");
  EXPECT_TRUE(Utf8::contains_folded("Dragón Ígneo", "dragon ig"));
  // The no-break space is two bytes in UTF-8 and is trimmed like ASCII blanks.
  EXPECT_EQ(Utf8::trim(" \t\u00a0hola mundo\n "), "hola mundo");
}

TEST(Record, GettersDefaultClampAndCap) {
  auto r = parse_object(R"({"lp": 123456789, "neg": -5, "f": 2.9, "s": "añadir", "b": 1,
                            "l": [1, "x", 2, 3], "o": {"k": 1}, "nan": "no"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(get_int(*r, "lp", 8000, 0, 999999), 999999);
  EXPECT_EQ(get_int(*r, "neg", 8000, 0, 999999), 0);
  EXPECT_EQ(get_int(*r, "missing", 8000, 0, 999999), 8000);
  // A fraction is cut, not rounded: 2.9 gives 2. A value of the wrong type, as in the next check,
  // gives the default.
  EXPECT_EQ(get_int(*r, "f", 0, 0, 10), 2);
  EXPECT_EQ(get_int(*r, "s", 7, 0, 10), 7);
  EXPECT_DOUBLE_EQ(get_num(*r, "f", 0, 0, 2.5), 2.5);
  EXPECT_FALSE(get_bool(*r, "b", false));  // 1 is not a boolean
  EXPECT_EQ(get_str(*r, "s", "", 3), "aña");
  EXPECT_EQ(get_arr(*r, "l", 2).size(), 2u);
  // "x" is dropped and 3 is clamped to the maximum of 2, which leaves 1, 2, 2.
  EXPECT_EQ(get_int_list(*r, "l", 10, 0, 2), (std::vector<int64_t>{1, 2, 2}));
  EXPECT_EQ(get_obj(*r, "o")["k"], 1);
  EXPECT_TRUE(get_obj(*r, "s").empty());
  EXPECT_FALSE(r->contains("missing"));  // a lookup never creates an entry
}

TEST(Record, ParseRefusesDamageWithoutThrowing) {
  EXPECT_FALSE(parse_record("{\"a\": "));
  EXPECT_FALSE(parse_record("\xFF\xFE"));
  EXPECT_FALSE(parse_object("[1,2]"));
  // Balanced brackets, refused for their depth; the next check shows that brackets inside a string
  // do not count as nesting.
  EXPECT_FALSE(parse_record(std::string(5000, '[') + std::string(5000, ']')));
  EXPECT_TRUE(parse_record(R"({"k": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
  auto r = parse_object(R"({"z": 1, "a": 2})");
  ASSERT_TRUE(r);
  EXPECT_EQ(dump_record(*r), R"({"z":1,"a":2})");  // insertion order is kept
}

TEST(Translation, LookupAndFormat) {
  Translation::reset();
  EXPECT_EQ(tr("Robar"), "Robar");
  Translation::add_table("en", {{"Robar", "Draw"}, {"Ganaste %d DP", "You won %d DP"}});
  // Adding a table changes nothing until its locale is chosen.
  EXPECT_EQ(tr("Robar"), "Robar");
  Translation::set_locale("en");
  EXPECT_EQ(tr("Robar"), "Draw");
  EXPECT_EQ(tr("Sin entrada"), "Sin entrada");
  EXPECT_EQ(trf("Ganaste %d DP", 300), "You won 300 DP");
  // 2.25 is an exact tie in binary, so it rounds to the even digit, 2.2.
  EXPECT_EQ(fmt("%s: %d%% (%.1f)", "Mazo", 40, 2.25), "Mazo: 40% (2.2)");
  EXPECT_EQ(fmt("%s y %s", "uno"), "uno y ");
  Translation::reset();
}
