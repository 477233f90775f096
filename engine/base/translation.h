#pragma once
// Translation lookup: every player-visible text is a Spanish source string looked up at
// display time in the table of the current locale ("es" is the source and needs no table).
// trf() looks the format up first, then fills it.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Translation {
 public:
  using Table = std::unordered_map<std::string, std::string>;
  /// Registers (or replaces) the message table of a locale.
  static void add_table(const std::string& locale, Table table);
  /// Chooses the locale used by tr(); an unknown locale shows the source texts.
  static void set_locale(const std::string& locale);
  /// The current locale ("es" by default).
  static const std::string& locale();
  /// Locales with a registered table, plus "es".
  static std::vector<std::string> locales();
  /// The text of src in the current locale (src itself when there is no entry).
  static std::string lookup(std::string_view src);
  /// Fills %s, %d, %i, %+d (sign always shown), %0Nd (zero-padded to N digits, N 1-9) and
  /// %.Nf placeholders in order with args; "%%" is a percent sign.
  static std::string format(std::string_view fmt, const std::vector<std::string>& args);
  /// Removes every table and returns to "es" (tests).
  static void reset();
};

/// Text form of a format argument.
inline std::string fmt_arg(const std::string& s) {
  return s;
}
inline std::string fmt_arg(std::string_view s) {
  return std::string(s);
}
inline std::string fmt_arg(const char* s) {
  return s ? std::string(s) : std::string();
}
template <typename T>
requires std::is_arithmetic_v<T> std::string fmt_arg(T v) {
  if constexpr (std::is_same_v<T, bool>)
    return v ? "true" : "false";
  else if constexpr (std::is_floating_point_v<T>)
    return std::to_string(static_cast<double>(v));
  else
    return std::to_string(v);
}

/// The current locale's text for a Spanish source text.
inline std::string tr(std::string_view src) {
  return Translation::lookup(src);
}

/// Formats without translating.
template <typename... A>
std::string fmt(std::string_view f, const A&... args) {
  return Translation::format(f, {fmt_arg(args)...});
}

/// Looks the format up in the current locale, then fills it.
template <typename... A>
std::string trf(std::string_view f, const A&... args) {
  return Translation::format(Translation::lookup(f), {fmt_arg(args)...});
}
