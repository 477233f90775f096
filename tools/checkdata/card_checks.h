#pragma once
// CardChecks: the checks of the card data: every JSON file parses, the card and pack files
// load without a problem, effects suit their cards, the Spanish name table and the id
// migration table match the cards, the starter deck is legal and the test fixture loads.
#include <string>
#include <vector>

class CardDB;

class CardChecks {
 public:
  /// Every .json file under data/ parses.
  static std::vector<std::string> json_files(const CardDB& db);
  /// The card and pack loads reported nothing and found cards.
  static std::vector<std::string> cards(const CardDB& db);
  /// Each card's effect id is known, suits its class and its value is in range; each card
  /// has an English text; Fusion and Ritual recipes hold.
  static std::vector<std::string> effects(const CardDB& db);
  /// Every card has a Spanish name and the table names no unknown card.
  static std::vector<std::string> names(const CardDB& db);
  /// Every migration target is a card.
  static std::vector<std::string> migration(const CardDB& db);
  /// At least one pack is sold and every sold pack can be rolled.
  static std::vector<std::string> packs(const CardDB& db);
  /// The starter deck is a legal deck and its bonus cards exist.
  static std::vector<std::string> starter_deck(const CardDB& db);
  /// The test fixture's card file loads without a problem.
  static std::vector<std::string> fixture(const CardDB& db);
};
