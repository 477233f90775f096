#pragma once
// RivalPortraits: the names of the rivals that have a portrait slot, taken from the story,
// the survival themes and the boss table, for the image slots of cards/media (which sit
// below the modes and take these names from their caller). Plain C++.
#include "engine/base/record.h"

class RivalPortraits {
 public:
  /// {"story": [{"id": node id, "name": rival name}], "survival": [{"id", "name": theme
  /// label}], "bosses": [{"id", "name"}]}, each in its table's order.
  static Record names();
};
