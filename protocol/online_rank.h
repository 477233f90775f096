#pragma once
// OnlineRank: an online rating as a named rank tier with its colour, its season reward in
// duel points, the points missing to the next tier and the progress within the tier.
#include <array>
#include <string>

class OnlineRank {
 public:
  struct Tier {
    const char* name;
    int min_rating;
    const char* color;  // RGB hex
    int reward;         // season reward in DP
  };
  static constexpr std::array<Tier, 7> TIERS{{{"Novato", 0, "8a8a96", 100},
                                              {"Bronce", 900, "c27c4a", 200},
                                              {"Plata", 1050, "c4ccd6", 400},
                                              {"Oro", 1200, "f0c53c", 700},
                                              {"Platino", 1350, "5fd6d0", 1000},
                                              {"Diamante", 1500, "6aa8ff", 1500},
                                              {"Maestro", 1700, "d56bff", 2500}}};
  /// Index of the highest tier whose minimum the rating reaches (0 for negative ratings).
  static int tier(int rating);
  /// Name of the rating's tier (Spanish source text).
  static std::string tier_name(int rating);
  /// Colour of the rating's tier.
  static std::string color(int rating);
  /// Season reward DP of the rating's tier.
  static int reward(int rating);
  /// Points to the next tier, 0 in the top tier.
  static int to_next(int rating);
  /// Progress within the tier, 0..1 (1 in the top tier).
  static double progress(int rating);
};
