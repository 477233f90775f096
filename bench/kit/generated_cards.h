#pragma once
// A generated card file for the benchmarks that want a large set: n cards with plain names
// ("Carta Aa 0" …), two monsters in three (levels 1–8, fire warriors, normal and effect
// frames by turns), the third a normal spell, or a spell and a trap by turns.
#include <string>

class GeneratedCards {
 public:
  /// What the third card of every three is.
  enum class Kinds { SPELLS, SPELLS_AND_TRAPS };
  /// Writes dir/generated_cards.json with n cards and answers its path.
  static std::string write(const std::string& dir, int n, Kinds kinds);
};
