/*
 * Profile text is compressed and then Base64-coded, and decoding reverses those steps, giving up
 * at the first check that fails.
 */
#include "online/account/profile_blob.h"

#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "engine/base/record.h"
#include "engine/base/utf8.h"

std::string ProfileBlob::encode(const std::string& text) {
  return Base64::encode(Gzip::compress(text));
}

std::optional<std::string> ProfileBlob::decode(const std::string& blob) {
  auto bytes = Base64::decode(blob, MAX_TEXT);
  if (!bytes) return std::nullopt;
  std::string text;
  // An empty string from inflate means success.
  if (!Gzip::inflate(*bytes, MAX_TEXT, text).empty()) return std::nullopt;
  if (!Utf8::is_valid(text) || !parse_object(text)) return std::nullopt;
  return text;
}

std::vector<std::string> ProfileBlob::parts(const std::string& blob) {
  std::vector<std::string> out;
  // The last slice may be short: 90000 characters give 40000, 40000 and 10000.
  for (size_t at = 0; at < blob.size(); at += PART_SIZE) out.push_back(blob.substr(at, PART_SIZE));
  if (out.empty()) out.emplace_back();
  return out;
}
