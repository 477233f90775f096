/*
 * Hashes memory or a file with OpenSSL's EVP calls in the fixed order init, update, final, and
 * turns the raw digest into hex. Failures yield an empty string, and since to_hex of nothing is
 * also empty, hex passes a failure of raw on unchanged. Files are read in blocks, so a large one
 * is not held whole in memory.
 */
#include "engine/base/sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace {

// Frees the context on each early return.
struct Ctx {
  EVP_MD_CTX* c = EVP_MD_CTX_new();
  ~Ctx() { EVP_MD_CTX_free(c); }
};

}  // namespace

std::string Sha256::to_hex(std::string_view raw) {
  static const char* D = "0123456789abcdef";
  std::string out;
  out.reserve(raw.size() * 2);
  for (unsigned char b : raw) {
    out += D[b >> 4];
    out += D[b & 15];
  }
  return out;
}

std::string Sha256::raw(std::string_view bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  Ctx ctx;
  if (!ctx.c || EVP_DigestInit_ex(ctx.c, EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.c, bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.c, md, &len) != 1)
    return "";
  return std::string(reinterpret_cast<char*>(md), len);
}

std::string Sha256::hex(std::string_view bytes) { return to_hex(raw(bytes)); }

std::string Sha256::file_hex(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return "";
  Ctx ctx;
  if (!ctx.c || EVP_DigestInit_ex(ctx.c, EVP_sha256(), nullptr) != 1) return "";
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
    if (EVP_DigestUpdate(ctx.c, buf, n) != 1) return "";
  // fread returns 0 at the end and on error alike; without this test a partly read file would
  // yield the digest of its first part.
  if (std::ferror(f.get())) return "";
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.c, md, &len) != 1) return "";
  return to_hex(std::string_view(reinterpret_cast<char*>(md), len));
}
