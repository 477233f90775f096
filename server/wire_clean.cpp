/*
 * Turns untrusted JSON fields into values of a fixed shape and bounded size. text_of and int_of
 * read a field of any JSON type without throwing on a type mismatch, and most of the cleaners
 * build on them. Names, cosmetics, looks and badges are repaired by cutting, clamping or falling
 * back to a default, whereas decks and emotes are refused whole with nullopt.
 */
#include "server/wire_clean.h"

#include <cmath>

#include "engine/base/utf8.h"

namespace {

bool is_id_char(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

bool is_b64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

// The cast matters: std::isxdigit is undefined for negative values, which a plain char can hold
// for bytes above 127.
bool is_hex6(const std::string& s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string lower_ascii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string strip_hash(std::string s) { return !s.empty() && s[0] == '#' ? s.substr(1) : s; }

constexpr const char* LOOK_KEYS[] = {"mat", "sleeve", "frame", "aura", "avatar", "fx"};

}  // namespace

std::string WireClean::text_of(const Record& msg, const char* key) {
  const Record* v = find_key(msg, key);
  if (!v || v->is_null()) return "";
  if (v->is_string()) return v->get<std::string>();
  return dump_record(*v);
}

// Goes through double, so 3.9 gives 3 and -3.9 gives -3. The bound of 9.0e15 lies below 2^53,
// where doubles still hold every whole number, and keeps the final cast within int64_t.
int64_t WireClean::int_of(const Record& msg, const char* key, int64_t def) {
  const Record* v = find_key(msg, key);
  if (!v || !v->is_number()) return def;
  double d = v->get<double>();
  if (!std::isfinite(d)) return def;
  d = std::trunc(d);
  if (d > 9.0e15) return static_cast<int64_t>(9.0e15);
  if (d < -9.0e15) return static_cast<int64_t>(-9.0e15);
  return static_cast<int64_t>(d);
}

std::string WireClean::sanitize_name(const std::string& s) {
  // Encoding is repaired before anything else, so trimming and cutting work on whole characters.
  // The byte loop below cannot damage multi-byte characters, as their bytes are never equal to a
  // line feed or tab.
  std::string t = Utf8::trim(Utf8::valid(s));
  for (char& c : t)
    if (c == '\n' || c == '\t') c = ' ';
  t = Utf8::cut(t, MAX_NAME);
  return t.empty() ? "Duelista" : t;
}

std::string WireClean::sanitize_pid(const std::string& s) {
  // The cut comes before the filter, so dropped characters use up the 40 as well. Upper-case hex
  // is dropped, not converted: "AB12cd" gives "12cd".
  std::string head = Utf8::cut(Utf8::valid(s), 40), out;
  for (char c : head)
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) out += c;
  return out;
}

Record WireClean::clean_cos(const Record& v, const CardCatalog& cards) {
  Record out = Record::object();
  if (!v.is_object()) return out;
  for (auto it = v.begin(); it != v.end(); ++it) {
    // The limit counts accepted entries; unknown cards and values that are not objects do not use
    // it up.
    if (out.size() >= 120) break;
    if (!cards.has_card(it.key()) || !it->is_object()) continue;
    std::string variant = it->contains("v") ? text_of(*it, "v") : "";
    out[it.key()] = Record{{"f", std::clamp<int64_t>(int_of(*it, "f"), 0, 99)},
                           {"v", Utf8::cut(Utf8::valid(variant), 24)},
                           {"vn", std::clamp<int64_t>(int_of(*it, "vn"), 0, 99)}};
  }
  return out;
}

Record WireClean::clean_look(const Record& v) {
  Record out = Record::object();
  if (!v.is_object()) return out;
  // Each key is written even when the field is missing, then as "", so readers find a fixed set of
  // keys.
  for (const char* k : LOOK_KEYS) {
    std::string kept;
    for (char32_t c : Utf8::decode(Utf8::cut(Utf8::valid(text_of(v, k)), 32)))
      if (is_id_char(c)) kept += static_cast<char>(c);
    out[k] = kept;
  }
  // The portrait is not decoded here: its length and its first 64 characters decide, and a refused
  // one becomes "" while the rest of the look is kept.
  std::string img = text_of(v, "img");
  bool ok = img.size() <= 40000;
  for (size_t i = 0; ok && i < img.size() && i < 64; ++i) ok = is_b64_char(img[i]);
  out["img"] = ok ? img : "";
  return out;
}

Record WireClean::clean_badge(const Record& v) {
  Record out = Record::object();
  if (!v.is_object()) return out;
  std::string b;
  for (char32_t c : Utf8::decode(Utf8::trim(Utf8::valid(text_of(v, "b")))))
    if (c >= 32 && c != '[' && c != ']') Utf8::append(b, c);
  // Trimmed a second time because the cut at 18 can end on a space.
  b = Utf8::trim(Utf8::cut(b, 18));
  if (!b.empty()) {
    std::string bc = strip_hash(text_of(v, "bc"));
    out["b"] = b;
    // A colour may come with or without "#" and in either case: "#A0B1C2" is kept as "a0b1c2". A
    // bad badge colour gets the default, while a bad "nc" is simply left out.
    out["bc"] = is_hex6(bc) ? lower_ascii(bc) : "ffd24a";
  }
  std::string nc = strip_hash(text_of(v, "nc"));
  if (is_hex6(nc)) out["nc"] = lower_ascii(nc);
  return out;
}

std::optional<Record> WireClean::deck_from(const Record& v, const CardCatalog& cards) {
  if (!v.is_object()) return std::nullopt;
  Record out = Record::object();
  for (const char* k : {"main", "extra"}) {
    const Record* list = find_key(v, k);
    Record ids = Record::array();
    if (list) {
      if (!list->is_array() || list->size() > 80) return std::nullopt;
      for (const Record& e : *list) {
        // An id sent as a number is compared as its JSON text, so 123 is looked up as "123".
        std::string id = e.is_string() ? e.get<std::string>() : dump_record(e);
        // One unknown card refuses the whole deck; dropping it would silently change what the
        // player chose. A missing list, by contrast, counts as empty.
        if (!cards.has_card(id)) return std::nullopt;
        ids.push_back(id);
      }
    }
    out[k] = ids;
  }
  return out;
}

std::optional<Record> WireClean::clean_emote(const Record* v) {
  if (!v) return std::nullopt;
  if (v->is_number()) {
    double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // Truncated before the range test, so 63.9 is accepted as 63 and -0.5 as 0, while 64 and -1
    // are refused.
    d = std::trunc(d);
    if (d < 0 || d > 63) return std::nullopt;
    return Record(static_cast<int>(d));
  }
  if (!v->is_string()) return std::nullopt;
  const std::string& s = v->get_ref<const std::string&>();
  if (s.empty() || s.size() > 24) return std::nullopt;
  for (char c : s)
    if (!is_id_char(static_cast<unsigned char>(c))) return std::nullopt;
  return Record(s);
}
