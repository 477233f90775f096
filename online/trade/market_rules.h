#pragma once
// MarketRules: the market screen's arithmetic and vocabulary as pure functions: the market
// settings of an answer (with the defaults used before any answer), the copies of a card
// free for sale, the time left of an offer, the price brought within the settings, the
// seller's proceeds after the fee, and the text of a refusal code.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/deck_data.h"
#include "engine/base/record.h"

class MarketRules {
 public:
  /// The market settings the screen uses.
  struct Config {
    int64_t fee = 5, min = 50, max = 100000, per = 10, days = 7;
  };
  static constexpr int64_t PRICE_STEP = 10;

  /// The "cfg" of an answer, each field defaulted and clamped; the defaults for {}.
  static Config config(const Record& answer);
  /// Owned copies less the most copies of the card in any one deck (main plus extra), ≥ 0.
  static int64_t free_copies(int64_t owned, const std::vector<DeckData>& decks,
                             const std::string& id);
  /// "%dd %dh" with days left, else "%dh %02dm"; a past expiry reads "0h 00m".
  static std::string time_left(int64_t expiry, int64_t now);
  /// The price within [min, max] of the settings (any whole DP: prices are typed; the
  /// buttons step by PRICE_STEP from min).
  static int64_t fit_price(int64_t price, const Config& cfg);
  /// What the seller receives: price less the fee, the fee rounded down.
  static int64_t proceeds(int64_t price, int64_t fee_percent);
  /// The translated text of a market refusal code.
  static std::string err_text(const std::string& code);
};
