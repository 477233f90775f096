#pragma once
// ScoreWeights: the weights with which the look-ahead search scores a board (see
// DuelAISearch::_score). Each weight has a name, the key a play style uses to override it.
#include <string_view>

struct ScoreWeights {
  double lp = 0.8;         ///< per point of LP difference
  double board_me = 1.0;   ///< factor on own monsters' board value
  double board_foe = 1.05; ///< factor on the foe monsters' board value
  double hand = 280;       ///< per card of hand-size difference
  double st = 180;         ///< per card of spell/trap difference
  double def_mult = 0.8;   ///< factor on the DEF of a defence-position monster
  double lvl = 20;         ///< per level of a face-up monster
  double fd = 600;         ///< board value of a face-down monster

  /// Sets the weight of that name; false (and nothing changed) for an unknown name.
  bool set(std::string_view name, double value);
  /// The weight of that name; 0 for an unknown name.
  double get(std::string_view name) const;
};
