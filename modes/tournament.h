#pragma once
// Tournament: the three cups and the round names of the tournament mode, with the cup
// lookup that the profile loader and the mode's rules share.
#include <string>

#include "engine/base/record.h"

class Tournament {
 public:
  /// Round names by round index: quarter-final, semi-final, final.
  static const Record& ROUND_NAMES();
  /// The cup rows in unlock order, each with "id", "name", "color", "skill", "tier", "dp",
  /// "lp", "card_rarity", "cosmetic", "desc".
  static const Record& CUPS();
  /// The cup row with that id, or the first cup when none has it.
  static const Record& cup(const std::string& id);
  /// True when a cup has that id.
  static bool is_cup(const std::string& id);
};
