#pragma once
// ModeResultTexts: the summary line of the duel's result for each single-player mode, a pure
// function of the record the mode's record function returned (a record of defaults when the
// mode found no run). Parts of a line are joined with SEP; a reward card is named only when
// the card database holds its id, a cosmetic id "kind:id" by its catalogue item's name (asked
// of the mode host, so the modes stay below the catalogue).
#include <string>
#include <vector>

#include "engine/base/record.h"

class ModeResultTexts {
 public:
  static constexpr const char* SEP = "   ·   ";

  /// "Carta nueva: %s" and "Nuevo: %s" per cosmetic ("" when the node gave nothing).
  static std::string story_reward_text(const Record& r);
  /// The run's end or its round and lives, then record, life and card parts.
  static std::string survival_text(const Record& r);
  /// PL gain, rank and PL, streak, promotion with its DP (a part of its own) or demotion.
  static std::string league_text(const Record& r);
  /// Champion, eliminated in a round, or through to the next round.
  static std::string tournament_text(const Record& r);
  /// Wins and losses; the end of the draft on a second line.
  static std::string draft_text(const Record& r);
  static std::string boss_text(const Record& r);
  static std::string daily_text(const Record& r);
  /// Nothing for an empty record; completion, end of lives, gold or a lost life.
  static std::string exp_text(const Record& r);
  /// The line of a mode ("story", "survival", ...; "" for any other).
  static std::string for_mode(const std::string& mode, const Record& r);

  /// "Carta nueva: %s" for a known card id, else "".
  static std::string card_part(const std::string& id);
  /// "Nuevo: %s" for each cosmetic id of the list under "cosmetics" that names an item.
  static std::vector<std::string> cosmetic_parts(const Record& r);
  /// The translated name of a cosmetic id, "" when it names no item.
  static std::string cosmetic_name(const std::string& cosmetic_id);
  /// The non-empty parts joined with SEP.
  static std::string join(const std::vector<std::string>& parts);
};
