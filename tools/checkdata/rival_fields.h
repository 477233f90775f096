#pragma once
// RivalFields: the checks that the opponents, rival pool and story checks share on one
// rival record: colour texts, texts in both languages, sleeves, music files and decks
// (deck rules against the card database, and an Extra Deck only where the main deck fuses).
// Each adds its problems to a list, prefixed with where the value stands.
#include <string>
#include <vector>

#include "engine/base/record.h"

class CardDB;

class RivalFields {
 public:
  using Problems = std::vector<std::string>;

  /// "#" and six hex digits.
  static bool is_color(const Record* value);
  /// A text object with non-empty "es" and "en" entries.
  static void local_text(const Record& owner, const char* key, const std::string& where,
                         Problems& out);
  /// The value names a sleeve of the cosmetics catalogue.
  static void sleeve(const Record& owner, const std::string& where, Problems& out);
  /// The music key names audio/music_<key>.ogg or .wav under the resource root.
  static bool music_exists(const CardDB& db, const std::string& key);
  /// "main" and "extra" are copy counts of a legal deck; every Extra Deck card can be fused
  /// from the main deck (its materials are there, with a Fusion spell), and a main deck with
  /// a Fusion spell has an Extra Deck.
  static void deck(const CardDB& db, const Record& owner, const std::string& where, Problems& out);
  /// Monster copies in a main-deck copy count (ids the database lacks are not counted).
  static int monsters(const CardDB& db, const Record& main);
};
