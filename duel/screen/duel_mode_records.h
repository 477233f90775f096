#pragma once
// DuelModeRecords: the one door from the end of a duel to the single-player modes. A rival
// record carries at most one mode marker ("story_id", "survival", "league", "tournament",
// "draft", "boss_id", "daily", "exp"); `record` calls the record function of every marker
// present, in that order, telling it whether side 0 won (a draw is not a win), stores each
// result where the mode's screen reads it (Game's after-duel fields) and returns the results
// by mode name for the summary line. `history_mode` names the first marker's mode.
#include <string>

#include "engine/base/record.h"

class Game;

class DuelModeRecords {
 public:
  /// The modes by marker, in calling order: {marker, mode name, history text}.
  struct Marker {
    const char* key;
    const char* mode;
    const char* history;
  };
  static const Marker MARKERS[8];

  /// True when the record carries the marker (text not empty, number above 0, or true).
  static bool has_marker(const Record& opponent, const Marker& m);
  /// The history text of the first marker present, "free" for none.
  static std::string history_mode(const Record& opponent);
  /// Calls the record functions (see above); results keyed "story", "survival", "league",
  /// "tournament", "draft", "boss", "daily", "expedition" (story only on a win).
  static Record record(Game& game, const Record& opponent, bool won);

 private:
  static Record _call(Game& game, const Marker& m, const Record& opponent, bool won);
};
