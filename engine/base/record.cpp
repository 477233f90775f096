#include "engine/base/record.h"

#include <cmath>

#include "engine/base/object_builder.h"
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
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_str = false;
      continue;
    }
    if (c == '"')
      in_str = true;
    else if (c == '[' || c == '{') {
      if (++depth > MAX_DEPTH) return false;
    } else if (c == ']' || c == '}')
      --depth;
  }
  return true;
}

namespace {

// Builds the Record from the library parser's events. The library's own tree builder adds
// each key through the ordered map's operator[], a search from the front per key, so a large
// object took quadratic time; here every object level appends through an ObjectBuilder.
class TreeBuilder {
 public:
  using number_integer_t = Record::number_integer_t;
  using number_unsigned_t = Record::number_unsigned_t;
  using number_float_t = Record::number_float_t;
  using string_t = Record::string_t;
  using binary_t = Record::binary_t;

  bool null() { return put(Record(nullptr)); }
  bool boolean(bool v) { return put(Record(v)); }
  bool number_integer(number_integer_t v) { return put(Record(v)); }
  bool number_unsigned(number_unsigned_t v) { return put(Record(v)); }
  // A number too large for a double is refused, as the library's tree builder does.
  bool number_float(number_float_t v, const string_t&) {
    return std::isfinite(v) && put(Record(v));
  }
  bool string(string_t& v) { return put(Record(std::move(v))); }
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) { return open(true); }
  bool key(string_t& k) {
    _levels.back().key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  Record result;

 private:
  struct Level {
    bool is_object = false;
    ObjectBuilder object;
    Record array;
    std::string key;
  };

  bool open(bool is_object) {
    if (_levels.size() >= static_cast<size_t>(MAX_DEPTH)) return false;
    Level& l = _levels.emplace_back();
    l.is_object = is_object;
    if (!is_object) l.array = Record::array();
    return true;
  }
  bool close() {
    Level& l = _levels.back();
    Record done = l.is_object ? l.object.take() : std::move(l.array);
    _levels.pop_back();
    return put(std::move(done));
  }
  bool put(Record v) {
    if (_levels.empty()) {
      result = std::move(v);
      return true;
    }
    Level& l = _levels.back();
    if (l.is_object)
      l.object.set(std::move(l.key), std::move(v));
    else
      l.array.get_ptr<Record::array_t*>()->push_back(std::move(v));
    return true;
  }

  std::vector<Level> _levels;
};

}  // namespace

std::optional<Record> parse_record(std::string_view text) {
  if (!nesting_ok(text)) return std::nullopt;
  TreeBuilder tree;
  try {
    if (!Record::sax_parse(text.begin(), text.end(), &tree)) return std::nullopt;
  } catch (...) {
    // Nothing thrown by the parser (out of memory included) leaves this function.
    return std::nullopt;
  }
  return std::move(tree.result);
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
  // A walk of the object's own entries: the library's look-up by a view makes a string of
  // the key first, which costs an allocation on every call.
  const auto* obj = r.get_ptr<const Record::object_t*>();
  if (!obj) return nullptr;
  for (const auto& [k, v] : *obj)
    if (k == key) return &v;
  return nullptr;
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
    if (d >= 9.2e18)
      out = INT64_MAX;
    else if (d <= -9.2e18)
      out = INT64_MIN;
    else
      out = static_cast<int64_t>(d);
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
  const std::string& s = v.get_ref<const std::string&>();
  // Well-formed text of at most max_chars bytes has at most that many code points: it is
  // kept as it stands, with one copy and one pass.
  if (s.size() <= max_chars && Utf8::is_valid(s)) return s;
  return Utf8::cut(Utf8::valid(s), max_chars);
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
