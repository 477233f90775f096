#pragma once
// DeckBuilderRows: the texts and small rules of the deck builder's rows and panels, kept
// apart from the screen so they read as tables: the pool and deck row texts, the grey pool
// row, the nearest card row after a refill, the category summary, the problems text and the
// detail panel's type and stats lines.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/record.h"

class CardData;
class DeckData;

class DeckBuilderRows {
 public:
  static constexpr int SHOWN_ERRORS = 3;

  /// The nearest card row to r (rows[i] true for a card row), the one below at equal
  /// distance; -1 when there is none.
  static int nearest(const std::vector<bool>& rows, int r);
  /// "name   n/owned⚠": the pool row text.
  static std::string pool_text(const CardData& c, int in_deck, long long owned);
  /// True when the pool row goes grey: its copies reach min(limit, owned).
  static bool spent(const CardData& c, int in_deck, long long owned);
  /// "×n   name⚠": the deck row text.
  static std::string deck_text(const CardData& c, int copies);
  /// Copies per category in CATS order, "Normales 12  ·  Efecto 9 ...", unknown ids not counted.
  static std::string summary(const DeckData& deck);
  /// The problems text: the valid line, or up to three "• " lines and "(+n más)".
  static std::string problems(const std::vector<std::string>& errors);
  /// The detail panel's type line (with the limit line below a limit of 3).
  static std::string type_text(const CardData& c);
  /// The detail panel's stats ("" for spells and traps).
  static std::string stats_text(const CardData& c);
};
