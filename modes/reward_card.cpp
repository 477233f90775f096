/*
 * Filters a deck's card ids by rarity and returns the one a mode's number selects, with no
 * randomness, so the same deck, thresholds and number give the same card.
 */
#include "modes/reward_card.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"

std::vector<std::string> RewardCard::candidates(const Record& main, Rarity at_least,
                                                bool monsters_only) {
  std::vector<std::string> out;
  if (!main.is_object()) return out;
  const CardDB& db = CardDB::get();
  // Copy counts are ignored, so three copies weigh no more than one.
  for (const auto& [id, copies] : main.items()) {
    const CardData* card = db.get_card(id);
    if (!card || (monsters_only && !card->is_monster())) continue;
    if (static_cast<int>(card->rarity) < static_cast<int>(at_least)) continue;
    out.push_back(id);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string RewardCard::pick(const Record& main, std::initializer_list<Rarity> thresholds,
                             int64_t number, bool monsters_only) {
  for (Rarity r : thresholds) {
    const std::vector<std::string> list = candidates(main, r, monsters_only);
    if (list.empty()) continue;
    const int64_t n = static_cast<int64_t>(list.size());
    // The double remainder keeps the index in 0..n-1 for negative numbers too: -7 with n = 5 gives
    // -2, then 3.
    return list[static_cast<size_t>(((number % n) + n) % n)];
  }
  return "";
}
