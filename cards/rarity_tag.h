#pragma once
// RarityTag: the short tag text of each rarity (COMMON "N" ... STAR "STR"), the table the
// rarity badge draws and the card filter's summary shows. A pure look-up.
#include <string_view>

#include "cards/card_enums.h"

class RarityTag {
 public:
  /// The tag of a rarity; "N" for a value outside the table.
  static std::string_view tag(Rarity r);
  /// The tag of a rarity given as its whole number.
  static std::string_view tag(int value);
};
