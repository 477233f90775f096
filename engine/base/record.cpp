#include "engine/base/record.h"

#include <cmath>

#include "engine/base/utf8.h"

// Deeper nesting than any of our records is refused before parsing, so hostile input
// cannot make the recursive dump or the readers run out of stack.
static constexpr int MAX_DEPTH = 128;

static bool nesting_ok(std::string_view text) {
  int depth = 0;
  bool in_str = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_str) {
      if (c == '\\') ++i;
      else if (c == '"') in_str = false;
      continue;
    }
    if (c == '"') in_str = true;
    else if (c == '[' || c == '{') {
      if (++depth > MAX_DEPTH) return false;
    } else if (c == ']' || c == '}') --depth;
  }
  return true;
}

std::optional<Record> parse_record(std::string_view text) {
  if (!nesting_ok(text)) return std::nullopt;
  Record r = Record::parse(text.begin(), text.end(), nullptr, false);
  if (r.is_discarded()) return std::nullopt;
  return r;
}

std::optional<Record> parse_object(std::string_view text) {
  auto r = parse_record(text);
  if (!r || !r->is_object()) return std::nullopt;
  return r;
}

std::string dump_record(const Record& r) {
  return r.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dump_record_pretty(const Record& r, int indent) {
  return r.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const Record* find_key(const Record& r, std::string_view key) {
  if (!r.is_object()) return nullptr;
  auto it = r.find(key);
  if (it == r.end()) return nullptr;
  return &*it;
}

int64_t as_int(const Record& v, int64_t def, int64_t lo, int64_t hi) {
  int64_t out = def;
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) {
      uint64_t u = v.get<uint64_t>();
      out = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    } else {
      out = v.get<int64_t>();
    }
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return def;
    if (d >= 9.2e18) out = INT64_MAX;
    else if (d <= -9.2e18) out = INT64_MIN;
    else out = static_cast<int64_t>(d);
  } else {
    return def;
  }
  if (out < lo) out = lo;
  if (out > hi) out = hi;
  return out;
}

double as_num(const Record& v, double def, double lo, double hi) {
  if (!v.is_number()) return def;
  double d = v.get<double>();
  if (!std::isfinite(d)) return def;
  if (d < lo) d = lo;
  if (d > hi) d = hi;
  return d;
}

std::string as_str(const Record& v, std::string_view def, size_t max_chars) {
  if (!v.is_string()) return std::string(def);
  return Utf8::cut(Utf8::valid(v.get_ref<const std::string&>()), max_chars);
}

int64_t get_int(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi) {
  const Record* v = find_key(r, key);
  return v ? as_int(*v, def, lo, hi) : def;
}

double get_num(const Record& r, std::string_view key, double def, double lo, double hi) {
  const Record* v = find_key(r, key);
  return v ? as_num(*v, def, lo, hi) : def;
}

bool get_bool(const Record& r, std::string_view key, bool def) {
  const Record* v = find_key(r, key);
  return v && v->is_boolean() ? v->get<bool>() : def;
}

std::string get_str(const Record& r, std::string_view key, std::string_view def, size_t max_chars) {
  const Record* v = find_key(r, key);
  return v ? as_str(*v, def, max_chars) : std::string(def);
}

Record get_arr(const Record& r, std::string_view key, size_t max_items) {
  Record out = Record::array();
  const Record* v = find_key(r, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v) {
    if (out.size() >= max_items) break;
    out.push_back(e);
  }
  return out;
}

Record get_obj(const Record& r, std::string_view key) {
  const Record* v = find_key(r, key);
  return v && v->is_object() ? *v : Record::object();
}

std::vector<std::string> get_str_list(const Record& r, std::string_view key, size_t max_items,
                                      size_t max_chars) {
  std::vector<std::string> out;
  const Record* v = find_key(r, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v) {
    if (out.size() >= max_items) break;
    if (e.is_string()) out.push_back(as_str(e, "", max_chars));
  }
  return out;
}

std::vector<int64_t> get_int_list(const Record& r, std::string_view key, size_t max_items,
                                  int64_t lo, int64_t hi) {
  std::vector<int64_t> out;
  const Record* v = find_key(r, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v) {
    if (out.size() >= max_items) break;
    if (e.is_number()) out.push_back(as_int(e, 0, lo, hi));
  }
  return out;
}
