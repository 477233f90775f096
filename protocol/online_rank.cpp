/*
 * Maps a rating to a row of TIERS; the other answers start from the index tier() finds, where the
 * last match wins, so rows must stay sorted by min_rating.
 */
#include "protocol/online_rank.h"

#include <algorithm>

int OnlineRank::tier(int rating) {
  int t = 0;
  for (size_t i = 0; i < TIERS.size(); ++i)
    if (rating >= TIERS[i].min_rating) t = static_cast<int>(i);
  return t;
}

std::string OnlineRank::tier_name(int rating) { return TIERS[static_cast<size_t>(tier(rating))].name; }

std::string OnlineRank::color(int rating) { return TIERS[static_cast<size_t>(tier(rating))].color; }

int OnlineRank::reward(int rating) { return TIERS[static_cast<size_t>(tier(rating))].reward; }

int OnlineRank::to_next(int rating) {
  size_t t = static_cast<size_t>(tier(rating));
  return t + 1 >= TIERS.size() ? 0 : TIERS[t + 1].min_rating - rating;
}

double OnlineRank::progress(int rating) {
  size_t t = static_cast<size_t>(tier(rating));
  if (t + 1 >= TIERS.size()) return 1.0;
  double span = TIERS[t + 1].min_rating - TIERS[t].min_rating;
  // 1100 lies in Plata: (1100 - 1050) / 150 is about 0.33. A negative rating would fall below 0
  // without the clamp.
  return std::clamp((rating - TIERS[t].min_rating) / span, 0.0, 1.0);
}
