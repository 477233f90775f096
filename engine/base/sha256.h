#pragma once
// SHA-256 digests as 64 lower-case hex digits (OpenSSL EVP).
#include <string>
#include <string_view>

class Sha256 {
 public:
  /// Hex digest of bytes.
  static std::string hex(std::string_view bytes);
  /// Raw 32-byte digest of bytes.
  static std::string raw(std::string_view bytes);
  /// Hex digest of a file's bytes, "" when it cannot be read.
  static std::string file_hex(const std::string& path);
  /// Lower-case hex of raw bytes.
  static std::string to_hex(std::string_view raw);
};
