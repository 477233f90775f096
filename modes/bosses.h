#pragma once
// Bosses: the five bosses of the boss mode in unlock order, with their phases, and the
// pure lookups over that table. The mode's rules and its duels build on these rows.
#include <string>

#include "engine/base/record.h"

class Bosses {
 public:
  /// The boss rows: {"id", "name", "title", "color", "theme", "tier", "lp", "skill", "dp",
  /// "cosmetic", "desc", "phases": [{"at", "atk", "burn", "regen", "draw", "name", "text"}]}.
  static const Record& LIST();
  /// The same rows (the name the mode's screens use).
  static const Record& all() { return LIST(); }
  /// The boss row with that id, {} when none.
  static Record get_boss(const std::string& id);
  /// Position 0..4 of the boss in LIST, -1 when none.
  static int index_of(const std::string& id);

  static constexpr int REPEAT_DP_PCT = 35;
};
