#pragma once
// PoolChecks: the check of the rival deck pool (data/survival.json): 8 themes × 9 tiers in
// the modes' theme order, each entry with its theme, a unique name, a title in both
// languages, a colour, a catalogue sleeve and a legal deck with monsters; every reward rule
// finds a card at its first threshold (cup and season cards, survival boss rounds) and each
// boss slot's deck holds one monster that stands out as its prize.
#include <string>
#include <vector>

class CardDB;

class PoolChecks {
 public:
  /// Fewest monster copies a pool deck holds.
  static constexpr int MIN_MONSTERS = 12;

  /// Every problem of the pool file under the database's resource root.
  static std::vector<std::string> pool(const CardDB& db);
};
