#pragma once
// League: ranked play in seasons of 28 local days. Wins and losses move the league points
// (PL) across seven ranks; reaching a rank pays its promotion DP once a season; closing a
// season pays DP by the final rank (from "Oro" also a card) and halves the PL; three weekly
// league missions pay extra DP. The state is the profile section "league" through ModeHost.
#include <array>
#include <string>

#include "engine/base/record.h"

class League {
 public:
  static constexpr int RANK_COUNT = 7;
  static constexpr int HISTORY_MAX = 40;
  static constexpr int WIN_PL = 25;
  static constexpr int STREAK_PL = 3;
  static constexpr int STREAK_MAX = 5;
  static constexpr int LOSS_PL = 20;
  static constexpr int SEASON_DP_PER_RANK = 200;
  static constexpr int SEASON_DAYS = 28;
  static constexpr int QUEST_COUNT = 3;
  static constexpr std::array<const char*, 3> TIER_NAMES = {"III", "II", "I"};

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

  /// The section, filled with the first-use values when empty.
  static Record& data();
  static int64_t pl();
  static int rank() { return rank_of(pl()); }
  /// PL missing to the next rank (0 at the top).
  static int64_t to_next();
  /// Position within the rank's PL span, 0..1 (1 at the top).
  static double progress();
  /// The local day number.
  static int64_t today();
  static int64_t season_of(int64_t day);
  /// Days left in the running season, 1..28.
  static int64_t days_left();
  static int64_t season();
  /// PL for a win after a streak: 25 + 3 × min(streak, 5).
  static int64_t win_gain(int64_t streak);
  /// Closes the stored season once the calendar has passed it (several missed seasons close
  /// as one; an unplayed one silently); true when it closed one (saves).
  static bool sync();
  /// The player has played a league duel (any season).
  static bool played();
  /// The third of the rank's span (0 lowest), -1 at the top rank.
  static int tier_of(int64_t pl);
  /// Rank name and tier ("Oro II"), just the name at the top.
  static std::string title_of(int64_t pl);
  /// title_of(pl()) once played, else "".
  static std::string title();
  /// The closed seasons, newest first.
  static Record history();
  static int best_rank();

  /// This week's missions (drawn and saved when stale).
  static Record quests();
  static int64_t quest_progress(const Record& q);
  static bool quest_done(const Record& q);
  static std::string quest_text(const Record& q);
  static int64_t quest_dp(const Record& q);
  /// Claims a done mission: "" or the reason (saves on success).
  static std::string quest_claim(int64_t index);

  /// The next rival (a fresh seed is stored first when none is; saved with the next save).
  static Record next_rival();
  /// The rival of a rank, seed and PL; {} with an empty pool.
  static Record rival(int rank, int64_t seed, int64_t pl = 0);
  /// Applies a duel's result: {"gain", "pl", "rank", "promoted", "dp", "streak",
  /// "new_best", "demoted"} (saves).
  static Record record(bool won);

 private:
  static std::string season_card(int64_t season, int rank);
};
