#pragma once
// DeckSource: the decks duelsim can play, by their command-line text: a deck file, an entry
// of the opponents file ("opponents:<id or index>", read by AiDuel) or an entry of the rival
// deck pool ("survival:<index>", index = theme × 9 + tier of data/survival.json).
#include <string>

#include "cards/deck_data.h"

class DeckSource {
 public:
  DeckSource() = delete;
  static constexpr const char* POOL_PATH = "data/survival.json";
  static constexpr const char* POOL_PREFIX = "survival:";

  /// The deck named by a source text; "" when read, else the reason.
  static std::string load(const std::string& source, DeckData& out);
};
