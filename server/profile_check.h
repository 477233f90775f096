#pragma once
// Validation of uploaded cloud profiles. A profile must have a sound shape, and compared
// with the stored copy its gains of DP, cards and played duels must fit three credits that
// refill with time (capped) and are spent by gains. Every function is pure: the caller keeps
// the credit in the account record and the profiles in the cloud store.
#include <string>

#include "engine/base/record.h"
#include "server/store_cards.h"

class ProfileCheck {
 public:
  static constexpr int64_t FIRST_MAX_DP = 100000;
  static constexpr int64_t FIRST_MAX_CARDS = 4000;
  static constexpr int64_t FIRST_MAX_GAMES = 20000;
  static constexpr int64_t MAX_DP = 10000000;
  static constexpr int64_t MAX_COPIES = 99;
  static constexpr double DP_CREDIT_MAX = 12000.0;
  static constexpr double DP_REFILL = 5.0;
  static constexpr double CARD_CREDIT_MAX = 150.0;
  static constexpr double CARD_REFILL = 0.05;
  static constexpr int64_t DP_PER_CARD = 200;
  static constexpr double GAMES_CREDIT_MAX = 30.0;
  static constexpr double GAMES_REFILL = 0.05;
  static constexpr double MAX_ELAPSED = 21600.0;
  static constexpr size_t MAX_INFLATED = 4194304;
  static constexpr int64_t MAX_STAT = 1000000000;

  /// The profile record of a ProfileBlob; an empty object when it does not decode.
  static Record decode(const std::string& blob);
  /// The ProfileBlob of a profile record (compact JSON, gzip, Base64).
  static std::string encode(const Record& profile);
  /// {"dp", "cards" (copies of ids the database holds), "games" (wins + losses)}.
  static Record summary(const Record& profile, const StoreCards& cards);
  /// "" when the profile's shape is acceptable, else the reason text.
  static std::string schema_error(const Record& profile);
  /// A full credit stamped now.
  static Record fresh_credit(double now);
  /// {"ok", "reason", "credit"}: whether upload may replace stored under credit at now.
  static Record check(const Record& stored, const Record& upload, const Record& credit,
                      double now, const StoreCards& cards);
};
