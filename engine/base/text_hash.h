#pragma once
// The text hash shared by the state digest, card-data digests and seeded picks:
// h = h * 33 + code point over the text's code points, 32 bits, starting at 5381.
#include <cstdint>
#include <string_view>

class TextHash {
 public:
  static constexpr uint32_t START = 5381;
  /// Hash of a whole text.
  static uint32_t of(std::string_view s) { return add(START, s); }
  /// Continues a hash h over more text.
  static uint32_t add(uint32_t h, std::string_view s);
  /// Continues a hash h over one code point.
  static uint32_t add_cp(uint32_t h, char32_t cp) { return h * 33u + static_cast<uint32_t>(cp); }
};
