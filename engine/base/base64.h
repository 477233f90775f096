#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding).
#include <optional>
#include <string>
#include <string_view>

class Base64 {
 public:
  /// Base64 text of bytes.
  static std::string encode(std::string_view bytes);
  /// Bytes of a Base64 text; nullopt on a character outside the alphabet or bad padding.
  /// White space is skipped. max_out caps the decoded size (nullopt when exceeded).
  static std::optional<std::string> decode(std::string_view text, size_t max_out = SIZE_MAX);
};
