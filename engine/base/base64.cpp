/*
 * Converts between bytes and Base64 by moving bits through an integer, three bytes to four
 * symbols. Both directions use the one ALPHABET, which decode turns into a reverse table on its
 * first call.
 */
#include "engine/base/base64.h"

#include <cstdint>

static const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64::encode(std::string_view b) {
  std::string out;
  out.reserve((b.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  for (; i + 2 < b.size(); i += 3) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
    uint32_t v = (uint8_t(b[i]) << 16) | (uint8_t(b[i + 1]) << 8) | uint8_t(b[i + 2]);
    out += ALPHABET[v >> 18];
    out += ALPHABET[(v >> 12) & 63];
    out += ALPHABET[(v >> 6) & 63];
    out += ALPHABET[v & 63];
  }
  if (i < b.size()) {
    uint32_t v = uint8_t(b[i]) << 16;
    if (i + 1 < b.size()) v |= uint8_t(b[i + 1]) << 8;
    out += ALPHABET[v >> 18];
    out += ALPHABET[(v >> 12) & 63];
    // One leftover byte ends in two symbols and "==", two leftover bytes in three symbols and "=".
    out += i + 1 < b.size() ? ALPHABET[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64::decode(std::string_view text, size_t max_out) {
  struct Table {
    int8_t v[256];
    Table() {
      for (int k = 0; k < 256; ++k) v[k] = -1;
      for (int k = 0; k < 64; ++k) v[uint8_t(ALPHABET[k])] = int8_t(k);
    }
  };
  static const Table T;
  const int8_t* table = T.v;
  std::string out;
  uint32_t acc = 0;
  int bits = 0, pad = 0;
  for (char ch : text) {
    auto c = uint8_t(ch);
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    // Once a '=' has been seen, only further '=' and white space may follow.
    if (pad > 0 || table[c] < 0) return std::nullopt;
    acc = (acc << 6) | uint32_t(table[c]);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      if (out.size() >= max_out) return std::nullopt;
      out += char((acc >> bits) & 0xFF);
    }
  }
  // Six bits left over mean a lone final symbol, too little for a byte.
  if (pad > 2 || bits >= 6) return std::nullopt;
  return out;
}
