#pragma once
// Builds a duel board by hand for the tests: cards straight into a pile, monsters and
// spells/traps into the next free slot as if placed on an earlier turn, and the turn and
// phase set as if the turn had begun earlier. A card is named by its database id, or by a
// definition the test made itself (no database needed; the test keeps it alive).
#include <string>

#include "duel/rules/duel_state.h"

class CardData;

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
  CardRef monster(int p, const std::string& id, bool face_up = true, bool defense = false,
                  int slot = -1);
  /// A spell/trap placed on an earlier turn in the next free slot (field spells in the field
  /// place).
  CardRef spell(int p, const std::string& id, bool face_up = false);
  /// The same placements for a card of a definition of the test's own.
  CardRef hand(int p, const CardData* def);
  CardRef deck(int p, const CardData* def);
  CardRef grave(int p, const CardData* def);
  CardRef monster(int p, const CardData* def, bool face_up = true, bool defense = false,
                  int slot = -1);
  CardRef spell(int p, const CardData* def, bool face_up = false);
  /// A new instance of a definition of the test's own, in no list (zone as given).
  CardRef instance(int p, const CardData* def, int zone);
  /// Puts the duel in the phase of turn t for side p; every monster counts as placed before it.
  void at(int t, int p, int phase);
  /// Puts n cards of the id on each side's deck.
  void fill_decks(int n, const std::string& id);

 private:
  CardRef _into_pile(CardRef c, int zone);
  CardRef _onto_row(CardRef c, bool face_up, bool defense, int slot);
  CardRef _onto_spell_row(CardRef c, bool face_up);
  DuelState& _d;
};
