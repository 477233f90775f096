#pragma once
// Missions: the daily and weekly missions (three a day, two a week, drawn by the day or week
// number, so the same for every player on the same local day), their progress as the growth
// of a profile counter since the pick, claims and the daily bonus, over the profile section
// "missions". Also the local calendar (day and week numbers) that the missions, the daily
// challenge and the league quests share.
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

  /// Missions drawn from a table with a seed: n entries {"id", "goal", "base", "claimed"}.
  static Record pick(const Record& table, int n, int64_t seed);
  /// Re-picks a stale list (new day or week, or an entry without a definition); saves when
  /// it picked anything.
  static void refresh();
  /// The stored weekly (true) or daily (false) list itself, after refresh().
  static Record& list(bool weekly);
  /// Counter growth since the pick, held in 0..goal.
  static int64_t progress(const Record& entry);
  static bool done(const Record& entry);
  /// The translated text with the goal.
  static std::string text(const Record& entry);
  /// The DP a claim pays.
  static int64_t reward_dp(const Record& entry, bool weekly = false);
  /// Claims a done mission: "" or the reason (saves on success).
  static std::string claim(bool weekly, int64_t index);
  /// Every daily mission claimed and the bonus not paid yet.
  static bool bonus_ready();
  /// Pays the daily bonus: "" or the reason (saves on success).
  static std::string claim_bonus();
  /// Done, unclaimed missions of both lists, plus 1 when the bonus is ready.
  static int64_t claimable();

  static constexpr int BONUS_DP = 100;
  static constexpr int DAILY_COUNT = 3;
  static constexpr int WEEKLY_COUNT = 2;
  static constexpr int64_t WEEKLY_SEED = 100000;
};
