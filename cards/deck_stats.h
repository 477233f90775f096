#pragma once
// DeckStats: analysis of a deck's main deck (card kinds, level curve, attributes, rarities,
// average ATK and DEF, high-level monsters), short Spanish building tips drawn from it, and
// the win/loss/draw tallies the profile keeps per deck and per rival. Static operations;
// card look-ups go through the installed card database.
#include <string>
#include <vector>

#include "engine/base/record.h"

class DeckData;

/// [wins, losses, draws].
using ResultTally = Record;

class DeckStats {
 public:
  /// Tallies kept per map in the profile ("deck_stats", "rival_stats").
  static constexpr int MAX_TALLIES = 300;
  /// Characters of a deck name used as its tally key.
  static constexpr int TALLY_KEY_CHARS = 40;

  /// The analysis: main, extra, monsters, spells, traps, levels {"1".."12": n},
  /// attrs {"<Attribute value>": n}, rarity {"<Rarity value>": n}, avg_atk, avg_def, high, tips.
  static Record analyze(const DeckData& deck);
  /// The tip texts of an analysis (Spanish source texts, untranslated).
  static std::vector<std::string> tips(const Record& analysis);
  /// The map's tally for key, or [0, 0, 0].
  static ResultTally record(const Record& tallies, const std::string& key);
  /// wins + losses + draws.
  static int games(const ResultTally& tally);
  /// Win rate in whole percent (half away from zero); 0 without games.
  static int rate(const ResultTally& tally);

 private:
  static int _at(const ResultTally& tally, size_t i);
};
