#pragma once
// DuelEnd: settles a finished offline duel and shows its result, as static operations on
// the duel screen. `on_duel_over` runs once per duel: a tutorial duel is handed to the
// coach's hook after 0.8 s; otherwise, after 0.5 s (both divided by the screen's speed),
// it pays the rival's reward (nothing for a surrender), counts the duel, lets the duel's
// mode record it, writes the history line, saves, checks achievements, plays "win" or
// "lose" and shows the result panel. A draw pays the losing reward, leaves wins, losses and
// the streak alone and counts as not won for the modes. A duel with a computer in the
// human's seat counts, pays, records and saves nothing. An online duel stops after the wait
// (its own result step takes over there).
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/task.h"

class DuelScreen;

class DuelEnd {
 public:
  static constexpr double TUTORIAL_WAIT = 0.8, SETTLE_WAIT = 0.5;
  /// The result buttons' codes, offline and online in one table; each offline one leads to its
  /// scene (see `scene_of`); the online panel's rematch and report act in place.
  enum Code : int {
    REMATCH = 0,
    OTHER_RIVAL = 1,
    MENU = 2,
    STORY = 3,
    SURVIVAL = 4,
    TOURNAMENT = 5,
    DRAFT = 6,
    BOSS = 7,
    DAILY = 8,
    EXPEDITION = 11,
    LEAGUE = 12,
    ONLINE_LOBBY = 13,
    ONLINE_REMATCH = 14,
    ONLINE_REPORT = 15,
  };

  /// The end of a duel (winner 0, 1 or 2); the screen has set `winner_shown` already.
  static Task<void> on_duel_over(DuelScreen& s, int winner);
  /// Pays, counts, records, saves and plays the sound (no waits, no panel); the reward.
  static int settle(DuelScreen& s, int winner);
  /// Builds the result panel over the board.
  static void show_result(DuelScreen& s, int winner);
  /// A result button: "accept", then the scene of the code.
  static void on_result_button(DuelScreen& s, int code);

  /// The buttons {label, code} by the record's mode (precedence story, tournament, daily,
  /// expedition, draft, bosses, league, survival, free) and the mode results.
  static std::vector<std::pair<std::string, int>> buttons_for(const Record& opponent,
                                                              const Record& results, bool won);
  /// The scene a code leads to (the duel again for REMATCH, a mode's code its screen's scene
  /// in the mode table, the hub for unknown codes).
  static std::string scene_of(int code);
  /// Each word's first letter upper-case, the rest lower-case (Unicode case mapping); a word of
  /// two or three capitals (an abbreviation such as "LP") stays as written.
  static std::string title_case(const std::string& text);
  /// The mode whose summary line the panel shows, by the same precedence ("" for free).
  static std::string line_mode(const Record& opponent);
};
