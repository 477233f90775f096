#pragma once
// DeckName: how a stored deck name shows. The names the game gives a deck itself (the starter
// deck's, "Mazo nuevo", "Mazo N" for a new deck) are stored in Spanish, as every profile has
// them, and shown in the player's language at each place that shows a name; a name the player
// typed has no entry and shows as typed. The stored name is never rewritten.
#include <string>

class DeckName {
 public:
  /// The name of the n-th new deck.
  static constexpr const char* NUMBERED = "Mazo %d";

  /// The name a new deck gets when n decks exist and none is called so yet.
  static std::string numbered(int n);
  /// N of a name "Mazo N" (1 to 9999, no leading zero), else 0.
  static int number_of(const std::string& stored);
  /// The name as the player sees it: a numbered name through its format, any other looked up
  /// whole.
  static std::string shown(const std::string& stored);
};
