// Fuzz target: an uploaded profile from arbitrary bytes. The first byte picks how the rest
// reaches the decoder (as the Base64 text itself, as gzip bytes, or as the JSON text), then
// the shape rules, the summary and the credit check run on it against a stored copy.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "server/profile_check.h"
#include "server/store_cards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const StoreCards cards = StoreCards::table({{"10000001", {"A", "a"}}, {"10000002", {"B", ""}}});
  if (size == 0) return 0;
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string blob;
  switch (data[0] % 3) {
    case 0: blob = rest; break;
    case 1: blob = Base64::encode(rest); break;
    default: blob = Base64::encode(Gzip::compress(rest, 1)); break;
  }
  Record upload = ProfileCheck::decode(blob);
  ProfileCheck::schema_error(upload);
  ProfileCheck::summary(upload, cards);
  Record stored{{"duel_points", 500}, {"collection", Record{{"10000001", 3}}}, {"wins", 1}, {"losses", 2}};
  Record credit{{"dp", 10.0}, {"cards", 1.0}, {"games", 1.0}, {"t", 5.0}};
  ProfileCheck::check(stored, upload, credit, 100.0, cards);
  ProfileCheck::check(upload, stored, Record::object(), 100.0, cards);
  ProfileCheck::check(Record::object(), upload, Record::object(), 100.0, cards);
  if (!upload.empty()) ProfileCheck::decode(ProfileCheck::encode(upload));
  return 0;
}
