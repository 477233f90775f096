#pragma once
// ModeDeckCheck: the check every mode screen makes before it starts a duel with the
// player's active deck — the free-duel screen's own check (DuelSelect::deck_problem): ""
// when the deck can be used, else the translated reason (no deck, or the active deck's
// first validation problem).
#include <string>

class ModeDeckCheck {
 public:
  /// "" or the translated reason the active deck cannot be played.
  static std::string deck_problem();
};
