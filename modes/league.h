#pragma once
// League: the tables of the league mode (ranks and weekly quests) and their pure lookups.
// The profile loader checks saved quests with quest_def; the mode's rules build on these.
#include <string>

#include "engine/base/record.h"

class League {
 public:
  /// Rank rows 0..6: {"name", "pl" (lowest PL), "dp" (promotion DP), "tier", "skill", "color"}.
  static const Record& RANKS();
  /// Weekly quest rows: {"id", "text", "stat", "goals", "dp"}.
  static const Record& QUESTS();
  /// The quest row with that id, {} when none.
  static Record quest_def(const std::string& id);
  /// The highest rank index whose lowest PL is at most pl.
  static int rank_of(int64_t pl);
  /// Translated name of a rank, the index held within 0..6.
  static std::string rank_name(int index);
  /// "#rrggbb" colour of a rank, the index held within 0..6.
  static std::string rank_color(int index);

  static constexpr int RANK_COUNT = 7;
  static constexpr int HISTORY_MAX = 40;
};
