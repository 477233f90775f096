#pragma once
// gzip-framed deflate (zlib). Inflation always takes an output cap, so a small hostile
// input cannot expand without bound.
#include <string>
#include <string_view>

class Gzip {
 public:
  /// gzip bytes of data ("" only if zlib fails, which it does not for valid input).
  static std::string compress(std::string_view data, int level = 6);
  /// Inflates gzip (or zlib) bytes into out; returns "" on success, else the reason
  /// ("corrupt", "truncated", "too large"). out is left empty on failure.
  static std::string inflate(std::string_view data, size_t max_out, std::string& out);
};
