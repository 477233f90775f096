// Fuzz target: the PROXY protocol header parser, fed the input one growing prefix at a time
// as bytes would arrive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/proxy_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  ProxyHeader h;
  for (size_t n = 0; n <= all.size(); ++n) {
    auto st = h.parse(all.substr(0, n));
    if (st == ProxyHeader::State::BAD) return 0;
    if (st == ProxyHeader::State::DONE) {
      if (h.consumed() > all.size()) __builtin_trap();
      (void)h.address("peer");
      return 0;
    }
  }
  return 0;
}
