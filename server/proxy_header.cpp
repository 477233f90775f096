/*
 * Decodes a binary PROXY v2 header in two stages: the 16 fixed bytes, then the address block whose
 * length they give. Each parse() call needs the stream from its first byte, and address() reads
 * the block stored at DONE.
 */
#include "server/proxy_header.h"

#include <cstdio>
#include <cstring>

ProxyHeader::State ProxyHeader::parse(std::string_view bytes) {
  if (!_fixed) {
    if (bytes.size() < FIXED) return State::NEED_MORE;
    if (std::memcmp(bytes.data(), SIG, sizeof SIG) != 0) return State::BAD;
    auto b12 = static_cast<unsigned char>(bytes[12]);
    if ((b12 >> 4) != 2) return State::BAD;
    _cmd = b12 & 0x0F;
    _fam = static_cast<unsigned char>(bytes[13]);
    // High byte first: bytes 1 and 4 give 260.
    _len = (static_cast<size_t>(static_cast<unsigned char>(bytes[14])) << 8) |
           static_cast<unsigned char>(bytes[15]);
    _fixed = true;
  }
  if (bytes.size() < FIXED + _len) return State::NEED_MORE;
  _block.assign(bytes.substr(FIXED, _len));
  return State::DONE;
}

std::string ProxyHeader::address(const std::string& peer) const {
  auto byte = [this](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(_block[i])); };
  // The block opens with the source address, so just its first four bytes are printed; a shorter
  // block falls through to peer.
  if (_cmd == 1 && _fam == 0x11 && _block.size() >= 12) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", byte(0), byte(1), byte(2), byte(3));
    return buf;
  }
  if (_cmd == 1 && _fam == 0x21 && _block.size() >= 36) {
    std::string out;
    for (size_t g = 0; g < 8; ++g) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%x", (byte(2 * g) << 8) | byte(2 * g + 1));
      if (g) out += ':';
      out += buf;
    }
    return out;
  }
  return peer;
}
