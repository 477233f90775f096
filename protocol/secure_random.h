#pragma once
// Secrets from the system's secure generator (libsodium): salts, player ids, device
// tokens. Never use Rng for these.
#include <string>

class SecureRandom {
 public:
  /// digits lower-case hex digits of fresh random bytes (digits rounded up to even).
  static std::string hex(size_t digits);
  /// True when a and b are equal, compared in time that does not depend on where they differ.
  static bool equal(const std::string& a, const std::string& b);
};
