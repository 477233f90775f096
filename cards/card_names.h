#pragma once
// CardNames: the table that gives cards their Spanish names ("data/nombres_es.json": stored
// name → Spanish name). Read through the installed card database on first use and kept;
// a missing or non-object file gives an empty table and is not tried again. Installing a
// new database forgets the table.
#include <string>
#include <string_view>

#include "engine/base/record.h"

class CardNames {
 public:
  static constexpr const char* PATH = "data/nombres_es.json";
  /// The name table (an object; empty when the file is missing or damaged).
  static const Record& table();
  /// The Spanish name when the locale begins with "es" and the table holds it, else the
  /// stored name.
  static std::string localized(std::string_view stored_name);
  /// Forgets the table so the next call reads it again.
  static void reset();
};
