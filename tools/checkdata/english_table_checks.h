#pragma once
// EnglishTableChecks: checkdata's "English table" check. Every entry of the English string
// table keeps the form of its Spanish key (placeholders, line breaks, spaces, symbols,
// capitals, key hints, hot-key tags, closing mark), holds no Spanish marks, is no duplicate
// and not empty, and follows the game's vocabulary where that is mechanical. The entries
// generated from the card data must match the data. Each problem names its rule and key.
#include <string>
#include <vector>

#include "lang/lang_en.h"

class CardDB;

class EnglishTableChecks {
 public:
  /// Problems of the real table and of its generated entries, one line each.
  static std::vector<std::string> english_table(const CardDB& db);
  /// Problems of any list of entries (the rules themselves).
  static std::vector<std::string> check_entries(const std::vector<LangEn::Entry>& entries);
  /// Problems of the entries generated from the card data: they must be exactly the
  /// looked-up card texts of the database with their "text_en", in card order.
  static std::vector<std::string> check_generated(const CardDB& db,
                                                  const std::vector<LangEn::Entry>& generated);
  /// The plain form of the touch layout's key-hint rule (a key word at the start or after a
  /// blank, then no lower-case letter up to ":" or "/").
  static bool is_key_hint(const std::string& text);
};
