#pragma once
// RewardCard: the reward-card rule the modes share. The rarity thresholds are tried from
// high to low; the first that yields any card of the deck's main list at or above it gives
// the candidates (distinct ids the card database holds, optionally monsters only), sorted
// as text, and the mode's number picks one by index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/record.h"

class RewardCard {
 public:
  /// The candidates of one threshold, sorted as text (empty when none).
  static std::vector<std::string> candidates(const Record& main, Rarity at_least,
                                             bool monsters_only = false);
  /// The card the number picks, trying the thresholds in order; "" when none yields a card.
  static std::string pick(const Record& main, std::initializer_list<Rarity> thresholds,
                          int64_t number, bool monsters_only = false);
};
