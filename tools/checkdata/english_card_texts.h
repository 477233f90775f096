#pragma once
// EnglishCardTexts: the English table's entries that come from the card data. A card text
// that reaches the lookup whole (a flavour text, a text no built-in template renders) gets
// the card's own "text_en" as its English. `englishgen` writes them into lang/en_data.cpp;
// checkdata's English table check fails when that file no longer matches the data.
#include <string>
#include <utility>
#include <vector>

class CardDB;

class EnglishCardTexts {
 public:
  /// (Spanish text, "text_en") of every looked-up card text, in card order, each text once.
  static std::vector<std::pair<std::string, std::string>> entries(const CardDB& db);
  /// The C++ source of lang/en_data.cpp holding those entries.
  static std::string source(const std::vector<std::pair<std::string, std::string>>& entries);
};
