#pragma once
// Records: the string-keyed JSON objects that modules exchange and files store.
// Readers never trust a record: every getter takes a default and a range, list getters
// cap their size, and a lookup never creates an entry. Parsing never throws; a text that
// does not parse is the caller's "damaged file" case.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

using Record = nlohmann::ordered_json;

/// Parses JSON text; nullopt when it does not parse (no exception escapes). Objects are built
/// through ObjectBuilder, so the time grows linearly with the number of keys.
std::optional<Record> parse_record(std::string_view text);
/// Parses JSON text and returns it only when it is an object.
std::optional<Record> parse_object(std::string_view text);
/// Compact JSON text of a record (invalid UTF-8 is replaced, never thrown on).
std::string dump_record(const Record& r);
/// Indented JSON text (files a person may read).
std::string dump_record_pretty(const Record& r, int indent = 2);

/// The value under key when r is an object holding it, else nullptr.
const Record* find_key(const Record& r, std::string_view key);
/// Integer under key, clamped to [lo, hi]; floats are truncated, anything else gives def.
int64_t get_int(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi);
/// Number under key (integer or float), clamped; NaN and infinities give def.
double get_num(const Record& r, std::string_view key, double def, double lo, double hi);
/// Boolean under key; anything that is not a boolean gives def.
bool get_bool(const Record& r, std::string_view key, bool def);
/// Text under key, cut to max_chars code points; non-text gives def.
std::string get_str(const Record& r, std::string_view key, std::string_view def = "",
                    size_t max_chars = 4096);
/// Array under key, at most max_items elements; non-array gives an empty array.
Record get_arr(const Record& r, std::string_view key, size_t max_items);
/// Object under key; non-object gives an empty object.
Record get_obj(const Record& r, std::string_view key);
/// Texts of the array under key (non-text elements dropped), capped in count and length.
std::vector<std::string> get_str_list(const Record& r, std::string_view key, size_t max_items,
                                      size_t max_chars = 256);
/// Integers of the array under key (non-numbers dropped), clamped and capped.
std::vector<int64_t> get_int_list(const Record& r, std::string_view key, size_t max_items,
                                  int64_t lo, int64_t hi);

/// Integer value of a bare JSON value (same rules as get_int).
int64_t as_int(const Record& v, int64_t def, int64_t lo, int64_t hi);
/// Number value of a bare JSON value (same rules as get_num).
double as_num(const Record& v, double def, double lo, double hi);
/// Text value of a bare JSON value.
std::string as_str(const Record& v, std::string_view def = "", size_t max_chars = 4096);
