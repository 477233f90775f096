#pragma once
// Bosses: the five bosses of the boss mode in unlock order, with their phases, their decks
// from the rival deck pool, their opponent records and the results over the profile
// section "bosses" (victories per boss and tries).
#include <string>

#include "engine/base/record.h"

class Bosses {
 public:
  /// The boss rows: {"id", "name", "title", "color", "theme", "tier", "lp", "skill", "dp",
  /// "cosmetic", "desc", "phases": [{"at", "atk", "burn", "regen", "draw", "name", "text"}]}.
  static const Record& LIST();
  /// The same rows (the name the mode's screens use).
  static const Record& all() { return LIST(); }
  /// The boss row with that id, {} when none.
  static Record get_boss(const std::string& id);
  /// Position 0..4 of the boss in LIST, -1 when none.
  static int index_of(const std::string& id);

  /// Victories over that boss (0 when none).
  static int64_t kills(const std::string& id);
  /// Bosses with at least one victory.
  static int64_t defeated_count();
  /// The first boss always; another once the boss before it has a victory.
  static bool unlocked(const std::string& id);
  /// The boss's deck from the rival deck pool, {} with an empty pool.
  static Record deck_of(const Record& boss);
  /// The best monster of the deck's main list (rarity, then ATK, then id as text), or "".
  static std::string reward_card(const Record& boss);
  /// The full prize before the first victory, 35 % after.
  static int64_t reward_dp(const Record& boss);
  /// The boss's opponent record, {} for an unknown id or a missing deck.
  static Record rival(const std::string& id);
  /// Applies a duel's result: {"won", "first", "card", "cosmetics", "dp", "id"} (saves).
  static Record record(const std::string& id, bool won);

  static constexpr int REPEAT_DP_PCT = 35;
};
