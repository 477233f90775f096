#pragma once
// ModeDuels: the single-player modes' side of a duel, in one place. A rival record carries at
// most one mode marker ("story_id", "survival", "league", "tournament", "draft", "boss_id",
// "daily", "exp"); `record` (reached through ModeHost::after_duel) calls the record function
// of every marker present, in that order, telling it whether the player won, leaves each
// result where the mode's screen reads it (the host's after-duel records) and returns the
// results by mode name. The rest answers what the duel's screens show of a mode without
// knowing it: the history text, the mode whose summary line is shown, that line, the win
// counters and the league standing of the versus splash.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

class ModeHost;
struct DuelOutcome;

class ModeDuels {
 public:
  /// The modes by marker, in calling order: the marker, the mode name (the key of its
  /// results and summary line), the history text, the statistics counter a win raises ("" for
  /// none) and the place of the mode in the order of the summary line (0 first).
  struct Marker {
    const char* key;
    const char* mode;
    const char* history;
    const char* win_stat;
    int shown;
  };
  static const Marker MARKERS[8];

  /// True when the record carries the marker (text not empty, number above 0, or true).
  static bool has_marker(const Record& opponent, const Marker& m);
  /// The history text of the first marker present, "free" for none.
  static std::string history_mode(const Record& opponent);
  /// The mode whose summary line the result shows, by precedence story, tournament, daily,
  /// expedition, draft, boss, league, survival ("" for a free duel).
  static std::string shown_mode(const Record& opponent);
  /// The counters a win against the rival raises ("story_wins", "surv_wins", "tour_wins"), in
  /// calling order.
  static std::vector<std::string> win_stats(const Record& opponent);
  /// Calls the record functions (see above); results keyed "story", "survival", "league",
  /// "tournament", "draft", "boss", "daily", "expedition" (story only on a win).
  static Record record(ModeHost& host, const DuelOutcome& outcome);
  /// The summary line of a mode from the results by mode name ("" for "" or an unknown mode).
  static std::string line(const std::string& mode, const Record& results);

  /// The player's league standing as the versus splash shows it: the rank's name
  /// (translated), the PL, the rank's colour ("#rrggbb") and the name of the rival's rank
  /// (the rival record's "league" less one).
  struct LeagueStanding {
    std::string rank;
    int64_t pl = 0;
    std::string color;
    std::string rival_rank;
  };
  static LeagueStanding league_standing(int64_t rival_league);
  /// A text of a rival record in the language in force (a plain text, or one per language).
  static std::string rival_text(const Record& value);

 private:
  static Record _call(ModeHost& host, const Marker& m, const Record& opponent, bool won);
};
