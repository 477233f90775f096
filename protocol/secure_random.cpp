/*
 * Makes random hex text and compares secrets with libsodium, initialising it before either job.
 */
#include "protocol/secure_random.h"

#include <sodium.h>

#include <cstdlib>
#include <vector>

#include "engine/base/sha256.h"

static void ensure_sodium() {
  // sodium_init is idempotent and thread-safe; a failure means no secure source at all.
  static const bool ready = sodium_init() >= 0;
  if (!ready) std::abort();
}

std::string SecureRandom::hex(size_t digits) {
  ensure_sodium();
  // Rounds up for odd counts: 5 digits take 3 bytes, and the sixth digit is cut off.
  std::vector<unsigned char> bytes((digits + 1) / 2);
  randombytes_buf(bytes.data(), bytes.size());
  std::string raw(bytes.begin(), bytes.end());
  return Sha256::to_hex(raw).substr(0, digits);
}

bool SecureRandom::equal(const std::string& a, const std::string& b) {
  ensure_sodium();
  // sodium_memcmp reads one length from both buffers, so the sizes must match first.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}
