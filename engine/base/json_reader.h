#pragma once
// JsonReader: a fast reader of JSON text into a Record, for large packaged files (the card
// data file holds thousands of records and is read at every start). It accepts exactly the
// strict JSON that parse_record() accepts and gives the same Record: integers that fit as
// int64 or uint64 stay integers, other numbers are doubles, a repeated object key keeps its
// first place and its last value, nesting deeper than 128 and invalid UTF-8 are refused.
#include <optional>
#include <string_view>

#include "engine/base/record.h"

class JsonReader {
 public:
  /// The value of a JSON text; nullopt when it does not parse (nothing is thrown).
  static std::optional<Record> parse(std::string_view text);
};
