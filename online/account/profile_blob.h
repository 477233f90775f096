#pragma once
// ProfileBlob: the cloud form of the profile file's text — gzip, then Base64 — and its
// split into the parts the wire carries. Decoding caps the inflated size and insists on a
// JSON object, so a damaged or hostile cloud copy is refused, never written.
#include <optional>
#include <string>
#include <vector>

class ProfileBlob {
 public:
  static constexpr size_t PART_SIZE = 40000;
  static constexpr size_t MAX_TEXT = 16u << 20;

  /// The Base64 text of the gzip-compressed profile text.
  static std::string encode(const std::string& text);
  /// The profile text, or nothing when it does not decode to a JSON object.
  static std::optional<std::string> decode(const std::string& blob);
  /// Slices of at most PART_SIZE characters (at least one, maybe empty).
  static std::vector<std::string> parts(const std::string& blob);
};
