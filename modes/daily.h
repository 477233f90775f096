#pragma once
// Daily: the daily challenge, one duel a day against a deck of the rival deck pool under
// one of nine twists, the same for every player on the same local day. The first win of a
// day pays DP growing with the weekday and the streak of winning days; streak milestones pay
// once ever. The player's results are the profile section "daily" through ModeHost.
#include <array>
#include <cstdint>
#include <string>

#include "engine/base/record.h"

class Daily {
 public:
  static constexpr int STREAK_CAP = 7;
  static constexpr int DONE_MAX = 60;
  static constexpr std::array<int, 7> TIER_BY_DAY = {0, 1, 2, 3, 4, 5, 6};

  /// The nine twists: {"id", "name", "desc", "p_lp", "o_lp", "o_atk", "o_draw", "o_regen",
  /// "p_burn"} (absent numbers: LP 8000, the rest 0).
  static const Record& MODS();
  /// Milestone rows [streak days, DP, cosmetic "kind:id" or ""].
  static const Record& MILESTONES();

  /// The section itself.
  static Record& data();
  static int64_t today();
  /// 0 Monday … 6 Sunday.
  static int weekday(int64_t day);
  /// "dd/mm/yyyy" of a day number (read in UTC).
  static std::string date_text(int64_t day);
  /// The day's twist row.
  static Record mod_of(int64_t day);
  /// The twist order of a nine-day cycle before the boundary swap.
  static std::array<int, 9> cycle_order(int64_t cycle);
  static int tier_of(int64_t day);
  static double skill_of(int64_t day);
  /// The day's pool deck, {} when the pool has none for it.
  static Record deck_of(int64_t day);
  /// The streak as it stands today (0 after a whole day without a win).
  static int64_t streak();
  static int64_t best();
  static bool won_today();
  static int64_t tries_today();
  /// The streak a win today would give.
  static int64_t streak_after();
  /// The day was won.
  static bool did(int64_t day);
  /// The milestone of that many days has been paid.
  static bool claimed(int64_t days);
  static int64_t reward_dp(int64_t day);
  static int64_t reward_dp_for(int64_t day, int64_t streak);
  /// The day's opponent record, {} without a deck.
  static Record rival(int64_t day);
  static Record rival() { return rival(today()); }
  /// Applies a duel's result: {"won", "first", "again", "streak", "dp", "milestones", "id"}
  /// (saves).
  static Record record(bool won);
};
