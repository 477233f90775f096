#pragma once
// ShopFormat: the shop's vocabulary and the texts and numbers its screens compute — the
// rarity colours, the quantities of the purchase dialog, the odds as the player reads them,
// the dialog's question and title, the card grid's key, the reveal's card sizes and grid
// columns and the buy-again offer. Plain functions, so the tables are tested without a screen.
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/record.h"
#include "engine/ui/color.h"

class PackData;

class ShopFormat {
 public:
  static constexpr Color COL_BAD = Color::hex(0xff9a7a);
  static constexpr Color COL_NEW = Color::hex(0x7fd69a);
  /// The quantities the purchase dialog offers, when the player can pay for them.
  static constexpr int QTY_OPTIONS[5] = {1, 2, 3, 5, 10};
  /// At most this many revealed cards sit in one row; more go to a scrolling grid.
  static constexpr int ROW_MAX = 10;
  static constexpr double ROW_WIDTH = 1120, ROW_GAP = 16, CARD_MAX_W = 210;

  /// The colour of a rarity.
  static Color rarity_color(Rarity r);
  /// The translated name of a rarity.
  static std::string rarity_name(Rarity r);

  /// A chance in percent: whole from 10, one decimal from 0.1, two below ("<0.01%" for a
  /// chance that is not zero but would read as zero).
  static std::string odds_text(double percent);
  /// The quantities the player can pay for (the first is 1; empty when not even one).
  static std::vector<int> qty_options(int64_t dp, int price);
  /// The dialog's question for n packs.
  static std::string question(int n, const std::string& pack_name, int price, int64_t dp);
  /// The dialog's title for a count of options.
  static std::string dialog_title(size_t options);
  /// The toast for a pack the player cannot pay for.
  static std::string missing_text(int64_t dp, int price);
  /// The info line: cards per pack and, above COMMON, the guaranteed last card.
  static std::string info_line(const PackData& pack);
  /// The odds lines of a pack, one per rarity, rising.
  static std::string odds_lines(const PackData& pack);
  /// The card grid's key: the pack, the distinct cards owned and the copies owned.
  static std::string grid_key(const std::string& pack_id, const Record& collection);

  /// The width of a revealed card for n cards in one row (rows of more use the grid).
  static double reveal_width(int n);
  /// Columns of the reveal grid: 8, or 10 above 40 cards (0: n cards fit in one row).
  static int reveal_columns(int n);
  /// How many packs "buy again" takes: DP ÷ price (price at least 1), limited to 1..n.
  static int buy_again_count(int64_t dp, int price, int n);
  /// The buy-again button's caption for a count.
  static std::string buy_again_label(int count, int price);
  /// The reveal's new and variant counts line.
  static std::string new_cards_line(int fresh, int variants);
};
