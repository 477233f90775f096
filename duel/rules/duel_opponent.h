#pragma once
// DuelOpponent: applies the engine's fields of an opponent record (the dictionary a screen
// writes before a duel) to a DuelState after `setup`: the rival's name, both starting life
// points, boss phases, and the rival and player modifiers. Every field is read with a
// default and a range, so a damaged record still gives a playable duel.
#include "duel/rules/duel_state.h"
#include "engine/base/record.h"

class DuelOpponent {
 public:
  static constexpr int MAX_LP = 999999;
  static constexpr int MAX_BOSS_PHASES = 16;
  static constexpr int MAX_MOD = 99999;

  /// Sets the rival's name (offline translated), life points, boss record and modifiers.
  static void apply(DuelState& d, const Record& opponent, bool online = false);
  /// The rival's name as the log shows it.
  static std::string rival_name(const Record& opponent, bool online);
  /// The boss phases of the record, in list order (at most MAX_BOSS_PHASES).
  static std::vector<BossPhase> boss_phases(const Record& opponent);
};
