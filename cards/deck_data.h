#pragma once
// DeckData: one deck, a name and two lists of card ids (main deck and Extra Deck), one entry
// per copy, with the deck-building rules: sizes, copies per card (the card's limit, counted
// over both lists), Fusion monsters in the Extra Deck only and optionally the player's owned
// copies. Converts to and from DeckRecord {name, main, extra} and CardCounts {id: copies}.
// Every card look-up goes through the installed card database (CardDB::get()).
#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"

/// A JSON object mapping a card id to a number of copies.
using CardCounts = Record;
/// A JSON object {"name": text, "main": [ids], "extra": [ids]}.
using DeckRecord = Record;

class CardDB;

class DeckData {
 public:
  static constexpr int MAIN_MIN = 40;
  static constexpr int MAIN_MAX = 60;
  static constexpr int EXTRA_MAX = 15;

  std::string deck_name = "Mazo nuevo";
  std::vector<std::string> main;
  std::vector<std::string> extra;

  /// A new empty deck named "Mazo nuevo".
  DeckData() = default;

  /// Copies of an id over main and Extra Deck together.
  int count(const std::string& id) const;
  /// Size of main plus Extra Deck.
  int total() const { return static_cast<int>(main.size() + extra.size()); }
  /// The deck as CardCounts, ids in order of first appearance (main first).
  CardCounts counts() const;
  /// Adds one copy under the rules; "" when added, else the translated refusal.
  std::string add_card(const std::string& id, const CardCounts& owned = CardCounts::object());
  /// Removes the last copy (main first, then Extra Deck); false when there is none.
  bool remove_card(const std::string& id);
  /// Problems of the deck (translated), empty for a legal deck.
  std::vector<std::string> validate(const CardCounts& owned = CardCounts::object()) const;
  /// The same checks against a given database (the server and tests).
  std::vector<std::string> validate_with(const CardDB& db,
                                         const CardCounts& owned = CardCounts::object()) const;
  /// validate() gives no problem.
  bool is_valid(const CardCounts& owned = CardCounts::object()) const {
    return validate(owned).empty();
  }
  /// The DeckRecord of the deck.
  DeckRecord to_dict() const;
  /// A deck from a DeckRecord: the name and every entry read as text ("Mazo" without a name),
  /// ids migrated through the installed database, nothing validated.
  static DeckData from_dict(const Record& r);
  /// The same, migrating through a given database (the profile loader and tests).
  static DeckData from_dict_with(const CardDB& db, const Record& r);
  /// A deck built from copy counts (main, then Extra); no migration, no validation.
  static DeckData from_counts(const std::string& name, const CardCounts& main_counts,
                              const CardCounts& extra_counts = CardCounts::object());
  /// Writes the DeckRecord (tab-indented JSON) atomically; "" or the reason.
  std::string save(const std::string& path) const;
  /// The deck of such a file; nullopt when missing or not a JSON object.
  static std::optional<DeckData> load_from(const std::string& path);
};
