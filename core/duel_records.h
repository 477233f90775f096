#pragma once
// DuelRecords: the player's record of play over a ProfileState: the last duels (newest
// first, at most 60), win-loss-draw tallies per deck and per rival (at most 300 names each,
// names cut to 40 characters) and the open table of named counters.
#include <cstdint>
#include <string>

#include "core/profile_state.h"

class DuelRecords {
 public:
  static constexpr size_t HISTORY_MAX = 60;
  static constexpr size_t TALLY_MAX = 300;
  static constexpr size_t NAME_CUT = 40;

  /// Adds a history line and counts the result for the deck and the rival; saves nothing.
  static void record_duel(ProfileState& p, const std::string& rival, const std::string& mode,
                          const std::string& deck, int64_t result, int64_t turns, int64_t lp);
  /// Adds amount to a counter (a missing counter counts as 0), held at the ends of int64.
  static void stat_add(ProfileState& p, const std::string& name, int64_t amount = 1);
  /// The counter becomes the larger of itself and value.
  static void stat_max(ProfileState& p, const std::string& name, int64_t value);
  /// The counter, 0 when missing.
  static int64_t stat(const ProfileState& p, const std::string& name);
  /// The [wins, losses, draws] tally of a name in a table; [0, 0, 0] when absent.
  static Record tally(const Record& table, const std::string& name);

 private:
  static void count(Record& table, const std::string& name, int64_t result);
};
