#pragma once
// Missions: the daily and weekly mission tables and the local calendar (day and week
// numbers) that the missions, the daily challenge and the league quests share.
#include <cstdint>
#include <string>

#include "engine/base/record.h"

class Missions {
 public:
  /// Daily mission rows: {"id", "text", "stat", "goals", "dp"}.
  static const Record& DAILY();
  /// Weekly mission rows, same fields.
  static const Record& WEEKLY();
  /// The row with that id, searched in DAILY first, then WEEKLY; {} when none.
  static Record def(const std::string& id);
  /// The local day number: day 0 is 1 January 1970 in the machine's time zone.
  static int64_t today();
  /// The Monday-based week number of a day number.
  static int64_t week_of(int64_t day);

  static constexpr int BONUS_DP = 100;
};
