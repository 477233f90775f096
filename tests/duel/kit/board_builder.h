#pragma once
// Builds a duel board by hand for the tests: cards straight into a pile, monsters and
// spells/traps into the next free slot as if placed on an earlier turn, and the turn and
// phase set as if the turn had begun earlier.
#include <string>

#include "duel/rules/duel_state.h"

class BoardBuilder {
 public:
  explicit BoardBuilder(DuelState& d) : _d(d) {}
  /// A card of the id in the side's hand.
  CardRef hand(int p, const std::string& id);
  /// A card of the id on top of the side's deck.
  CardRef deck(int p, const std::string& id);
  /// A face-up card of the id in the side's graveyard.
  CardRef grave(int p, const std::string& id);
  /// A card of the id in the side's extra deck.
  CardRef extra(int p, const std::string& id);
  /// A monster placed on an earlier turn in the side's next free slot (or the given one).
  CardRef monster(int p, const std::string& id, bool face_up = true, bool defense = false, int slot = -1);
  /// A spell/trap placed on an earlier turn in the next free slot (field spells in the field place).
  CardRef spell(int p, const std::string& id, bool face_up = false);
  /// Puts the duel in the phase of turn t for side p; every monster counts as placed before it.
  void at(int t, int p, int phase);
  /// Puts n cards of the id on each side's deck.
  void fill_decks(int n, const std::string& id);

 private:
  DuelState& _d;
};
