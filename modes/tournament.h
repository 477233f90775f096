#pragma once
// Tournament: the three cups of the tournament mode (single-elimination brackets of eight:
// the player and seven rivals from the rival deck pool) and its rules over the profile
// section "tournament". The bracket is never stored: it is a pure function of the cup and
// the run's seed, so the rivals and the simulated matches come out the same every time.
#include <string>

#include "engine/base/record.h"

class Tournament {
 public:
  /// Round names by round index: quarter-final, semi-final, final.
  static const Record& ROUND_NAMES();
  /// The cup rows in unlock order, each with "id", "name", "color", "skill", "tier", "dp",
  /// "lp", "card_rarity", "cosmetic", "desc".
  static const Record& CUPS();
  /// The same rows.
  static const Record& cups() { return CUPS(); }
  /// The cup row with that id, or the first cup when none has it.
  static const Record& cup(const std::string& id);
  /// True when a cup has that id.
  static bool is_cup(const std::string& id);

  /// Titles won in that cup (0 when none).
  static int64_t titles(const std::string& id);
  /// Cups with at least one title.
  static int64_t total_cups_won();
  /// The first cup always; another once the cup before it has a title.
  static bool unlocked(const std::string& id);
  /// The run in progress ({"cup", "seed", "round"}), or an empty object.
  static Record run();
  static bool active() { return !run().empty(); }
  /// Starts a run of that cup with a fresh seed (saves).
  static void start(const std::string& cup_id);
  /// Drops the run (saves); "last" stays.
  static void abandon();
  /// The bracket of a cup and seed: {"people", "w23", "w45", "w67", "w_sf2", "opp", "cup"}.
  static Record bracket(const std::string& cup_id, int64_t seed);
  /// The opponent record of the player's rival in a round (held in 0..2); {} without a deck.
  static Record rival(const std::string& cup_id, int64_t seed, int64_t round);
  /// Applies a duel's result: {"over", "champion", "round", "card", "cosmetics",
  /// "first_title", "cup"}. Saves, except after a won quarter- or semi-final (the caller
  /// saves).
  static Record record(bool won);

 private:
  static int winner(const Record& people, int a, int b, class Rng& rng);
};
