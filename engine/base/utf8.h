#pragma once
// UTF-8 text helpers. Every length and cut "in characters" counts Unicode code points.
// Case and accent folding for search lives here and nowhere else.
#include <string>
#include <string_view>
#include <vector>

class Utf8 {
 public:
  /// Code points of s; an invalid byte decodes as U+FFFD.
  static std::vector<char32_t> decode(std::string_view s);
  /// Appends the UTF-8 form of one code point.
  static void append(std::string& out, char32_t cp);
  /// UTF-8 text of a code point list.
  static std::string encode(const std::vector<char32_t>& cps);
  /// True when s is well-formed UTF-8.
  static bool is_valid(std::string_view s);
  /// s with every invalid sequence replaced by U+FFFD.
  static std::string valid(std::string_view s);
  /// Number of code points.
  static size_t length(std::string_view s);
  /// The first n code points (never splits one).
  static std::string cut(std::string_view s, size_t n);
  /// Code points [from, from + n).
  static std::string sub(std::string_view s, size_t from, size_t n);
  /// s without leading and trailing white space (ASCII and Unicode spaces).
  static std::string trim(std::string_view s);
  /// Lower case, Latin-1 and Latin Extended-A aware (Á→á, Ñ→ñ, Ü→ü).
  static std::string lower(std::string_view s);
  /// Upper case, the inverse of lower for the same ranges.
  static std::string upper(std::string_view s);
  /// Search form: lower case with accents and the tilde removed (Ñandú → nandu).
  static std::string fold(std::string_view s);
  /// True when fold(needle) occurs in fold(hay).
  static bool contains_folded(std::string_view hay, std::string_view needle);
  /// Lower-case code point.
  static char32_t lower_cp(char32_t c);
  /// Upper-case code point.
  static char32_t upper_cp(char32_t c);
  /// Base letter of an accented Latin letter (é → e), else c.
  static char32_t strip_accent(char32_t c);
  /// True for white space code points.
  static bool is_space(char32_t c);
};
