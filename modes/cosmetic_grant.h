#pragma once
// CosmeticGrant: the one way a mode gives a cosmetic reward. A reward names its item as
// "kind:id"; it is granted only when the text splits at ':' into exactly two parts, the
// catalogue holds the item and the player does not own it yet.
#include <string>

#include "engine/base/record.h"

class CosmeticGrant {
 public:
  /// Splits "kind:id" at its one ':' (false, leaving both alone, for any other text).
  static bool split(const std::string& kind_id, std::string& kind, std::string& id);
  /// Grants the item (saves nothing); true when it was granted.
  static bool grant(const std::string& kind_id);
  /// Grants each text of a list in order; the list of those granted.
  static Record grant_all(const Record& list);
};
