#include "engine/base/text_hash.h"

#include "engine/base/utf8.h"

uint32_t TextHash::add(uint32_t h, std::string_view s) {
  // ASCII is by far the common case; decode only when a multi-byte sequence appears.
  bool ascii = true;
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    for (char c : s) h = h * 33u + static_cast<unsigned char>(c);
    return h;
  }
  for (char32_t cp : Utf8::decode(s)) h = add_cp(h, cp);
  return h;
}
