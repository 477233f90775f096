#pragma once
// PracticeRival: the opponent record of the practice duel started from the how-to-play pages,
// standing in for the duel screen's tutorial coach until that exists: a copy of the first
// rival of data/opponents.json (an empty record when there is none) named "Instructor", with a
// weak skill, 8000 LP, the tutorial marker and no DP rewards.
#include <string>

#include "engine/base/record.h"

class PracticeRival {
 public:
  /// The record from the opponents file under a resource root.
  static Record opponent(const std::string& resource_root);
};
