#pragma once
// Ranking: the players' rating records (`PlayerRecord`, keyed by player id), their
// past-season entries and the current season id, kept as the ranking file. Every change
// marks it changed; the server's half-second tick writes it. The Elo rule, the season id and
// the monthly roll-over live here too.
#include <cstdint>
#include <string>

#include "engine/base/record.h"

class Ranking {
 public:
  static constexpr int ELO_START = 1000;
  static constexpr double ELO_K = 32.0;

  std::string path;                     // "" = memory only
  Record players = Record::object();    // player id -> PlayerRecord
  Record past = Record::object();       // player id -> {"season", "rating", "claimed"}
  int season = 0;
  bool changed = false;

  /// Reads the file (a damaged file is moved aside and the ranking starts empty).
  void load();
  /// Writes the file when a path is set; clears the changed mark only after success.
  std::string save();
  /// The record of a player id, created {"name", "rating": 1000, "w": 0, "l": 0} if missing.
  Record& player(const std::string& pid, const std::string& name = "");
  /// The record of a player id, or nullptr (never creates one).
  const Record* find(const std::string& pid) const;
  /// The rating of a player id, 1000 without a record.
  int rating_of(const std::string& pid) const;
  /// The winner's gain by the Elo rule, at least 1.
  static int elo_delta(double winner, double loser);
  /// Season id (UTC year × 100 + month) of a Unix time.
  static int season_of(int64_t unix_seconds);
  /// Days of the UTC month of a Unix time minus its day, plus 1.
  static int days_left_in_month(int64_t unix_seconds);
  /// Rolls the season over to `now_season` when it differs; true when it did.
  bool roll_season(int now_season);
  /// {"season", "rating"} of an unclaimed past entry, else {}.
  Record unclaimed_for(const std::string& pid) const;
  /// Marks the unclaimed entry claimed and returns it; {} when there is none.
  Record claim(const std::string& pid);
};
