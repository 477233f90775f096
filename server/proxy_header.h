#pragma once
// ProxyHeader: the PROXY protocol version 2 header that a load balancer may put in front of
// each connection. Fed the bytes as they arrive; tells when the header is complete (and how
// many bytes it took), when it is refused, and the client address it carries.
#include <cstdint>
#include <string>
#include <string_view>

class ProxyHeader {
 public:
  enum class State { NEED_MORE, DONE, BAD };
  static constexpr unsigned char SIG[12] = {0x0D, 0x0A, 0x0D, 0x0A, 0x00, 0x0D,
                                            0x0A, 0x51, 0x55, 0x49, 0x54, 0x0A};
  static constexpr size_t FIXED = 16;

  /// Looks at the bytes received so far (from the start of the stream).
  State parse(std::string_view bytes);
  /// Bytes the finished header took (16 + the address block).
  size_t consumed() const { return FIXED + _len; }
  /// The client address from a finished header, or `peer` when it carries none.
  std::string address(const std::string& peer) const;
  /// True once the 16 fixed bytes have been read.
  bool fixed_read() const { return _fixed; }

 private:
  bool _fixed = false;
  int _cmd = 0;
  int _fam = 0;
  size_t _len = 0;
  std::string _block;
};
