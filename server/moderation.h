#pragma once
// Moderation: suspensions, dated notes and the suspicion counter of each player, kept in
// place in the ranking's players map; the rated-duel checks that decide whether a ranked
// result may change ratings; player lookup and the plain-text descriptions the
// administration reads. It also supplies the server's wall clock.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"

class Moderation {
 public:
  static constexpr double MIN_RATED_SECS = 20.0;
  static constexpr int DEFAULT_PAIR_PER_DAY = 6;
  static constexpr int STREAK_NOTE = 15;
  static constexpr int DAY_GAIN_NOTE = 300;
  static constexpr int MAX_NOTES = 8;

  Record* ranking = nullptr;           // the ranking's players map (not owned)
  std::function<double()> wall;        // optional clock; the system's Unix time otherwise
  double min_rated_secs = MIN_RATED_SECS;
  int max_pair_per_day = DEFAULT_PAIR_PER_DAY;

  /// The wall clock in Unix seconds.
  double now() const;
  /// Suspends a player for minutes (0 or less: without end) with a reason.
  void ban(const std::string& pid, int64_t minutes, const std::string& why);
  /// Lifts a suspension; true when there was one.
  bool unban(const std::string& pid);
  /// {"banned": false} or {"banned": true, "until", "why"}; removes an ended ban.
  Record ban_state(const std::string& pid);
  /// The suspension text shown to the player, "" when not suspended.
  std::string ban_text(const std::string& pid);
  /// Adds a dated note (and one suspicion when suspicious).
  void note(const std::string& pid, const std::string& why, bool suspicious = true);
  /// "" when a ranked result may count, else the refusal text.
  std::string check_rated(const std::string& winner, const std::string& loser,
                          const std::string& how, double secs);
  /// The two ids joined by "|", the smaller first.
  static std::string pair_key(const std::string& a, const std::string& b);
  /// Streaks and the daily gain after a counted ranked duel.
  void after_rated(const std::string& winner, const std::string& loser, int gained);
  /// A player id found by account name, id or unique id prefix (6+ chars), or "".
  std::string find(const std::string& text, const Record& accounts) const;
  /// The account name whose record carries this player id, or "".
  static std::string user_of(const std::string& pid, const Record& accounts);
  /// The multi-line description of a player.
  std::string describe(const std::string& pid, const Record& accounts);
  /// The suspicion report text.
  std::string report(const Record& accounts, int limit = 15);
  /// The score flags × 2 + susp of a record.
  static int64_t score(const Record& r);
  /// "YYYY-MM-DDTHH:MM:SS" in UTC.
  static std::string iso_time(int64_t unix_seconds);

 private:
  Record& _record(const std::string& pid);
  std::map<std::string, std::vector<double>> _pairs;
};
