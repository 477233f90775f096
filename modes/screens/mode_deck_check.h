#pragma once
// ModeDeckCheck: the check every mode screen makes before it starts a duel with the
// player's active deck: "" when the deck can be used, else "No tienes ningún mazo." (no
// active deck), else the first problem of validating it against the collection. It stands
// for the free-duel screen's own check until that screen exists, with the same answers.
#include <string>

class ModeDeckCheck {
 public:
  /// "" or the translated reason the active deck cannot be played.
  static std::string deck_problem();
};
