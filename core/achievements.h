#pragma once
// Achievements: the achievement table and the list of single-player modes this build
// switches off. The table drives the unlock checks of the game service, the achievements
// list, the profile's titles and counts; the disabled list hides eight modes: the menu does
// not offer them, the scene change refuses their screens and their achievements leave the
// active list (they still unlock when their counters reach the goal).
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

class Achievements {
 public:
  /// The rows {"id", "name", "desc", "stat", "goal"} in table order.
  static const Record& LIST();
  /// Modes switched off in this build.
  static const std::vector<std::string>& DISABLED_MODES();
  /// Test facility: false empties the disabled list (and its screens), true restores the
  /// shipped one. The game program never calls it.
  static void set_shipped_list(bool shipped);
  /// Screen paths of the disabled modes.
  static const std::vector<std::string>& LOCKED_SCENES();
  /// Id prefix → mode, in matching order.
  static const std::vector<std::pair<std::string, std::string>>& MODE_BY_PREFIX();

  /// True when the path is one of LOCKED_SCENES (whole paths only).
  static bool scene_locked(std::string_view path);
  /// True when the mode is on the disabled list.
  static bool mode_disabled(std::string_view mode);
  /// The mode of the first prefix the row's id begins with, else "".
  static std::string mode_of(const Record& row);
  /// The rows whose mode is not disabled, in table order.
  static Record active();
  /// Progress of a row: total wins for "wins", the collection size for "collection", else
  /// the named counter (0 when missing).
  static int64_t value_of(const Record& row, const Record& counters, int64_t wins,
                          int64_t collection_size);
  /// Rows of the whole table, in order, not yet unlocked whose progress reaches the goal.
  static Record newly_done(const Record& counters, int64_t wins, int64_t collection_size,
                           const std::vector<std::string>& unlocked);
  /// The row with that id, {} when none.
  static Record find(std::string_view id);
};
