#pragma once
// The card market's book: offers (newest first), the sales log, the next offer id and the
// settings, kept in memory and written whole to mercado.json (atomically) after changes.
// An offer may carry a pending step ("step": "sell", "buy", "cancel" or "return") while a
// trade's writes to profiles and mailboxes run; such an offer is invisible to players, and
// the trade desk finishes or undoes the step at the next start.
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "server/store_cards.h"

class Market {
 public:
  static constexpr size_t SALES_LOG = 100;
  static constexpr int PAGE = 20;
  static constexpr size_t MAX_LISTINGS = 20000;

  int64_t fee_pct = 5;
  int64_t min_price = 50;
  int64_t max_price = 100000;
  int64_t per_player = 10;
  int64_t max_total = 2000;
  int64_t days = 7;

  /// The market file ("" = memory only) and the card facts (must outlive the store).
  void set_path(const std::string& path) { _path = path; }
  void set_cards(const StoreCards* cards) { _cards = cards; }
  /// The current MarketConfig.
  Record cfg() const;
  /// Takes each present key of the record and clamps them in order ("max" after "min").
  void set_cfg(const Record& r);
  /// What the seller receives for a price.
  int64_t net(int64_t price) const;
  /// Offers of one seller (pending ones included).
  int count_of(const std::string& pid) const;
  /// Position of an offer in the book, or -1.
  int find(int64_t id) const;
  /// Creates an offer with the next id and puts it first (not saved).
  Record add(const std::string& pid, const std::string& sname, const std::string& card,
             int64_t price, int64_t now);
  /// Removes the offer at a position and returns it.
  Record remove_at(int pos);
  /// Puts a sale first in the log (at most 100 kept).
  void log_sale(const Record& offer, const std::string& buyer, int64_t now);
  /// Positions of live offers whose expiry is reached, last position first.
  std::vector<int> expired(int64_t now) const;
  /// One page {"list", "total", "page", "pages"} of live offers as MarketRows.
  Record query(const std::string& q, const std::string& sort, int64_t page,
               const std::string& pid, bool mine);
  /// The offer record at a position (for pending steps).
  Record& at(int pos) { return _listings[static_cast<size_t>(pos)]; }
  /// Every offer, newest first.
  const std::vector<Record>& listings() const { return _listings; }
  /// The sales log, newest first.
  const std::vector<Record>& sales() const { return _sales; }
  /// Number of live offers.
  int live_count() const;
  /// Writes the market file; "" or the reason.
  std::string save_file();
  /// Reads the market file; an unreadable one is moved aside (when even that fails, every
  /// later write is refused so it is never overwritten). "" or the reason.
  std::string load_file();
  /// The key that an offer's steps leave in profiles and mailboxes ("<tag><id>.<ts>").
  static std::string op_key(char tag, const Record& offer);

 private:
  const std::string& search_text(const std::string& card);

  std::string _path;
  std::vector<Record> _listings;
  std::vector<Record> _sales;
  int64_t _next_id = 1;
  std::map<std::string, std::string> _search;
  const StoreCards* _cards = nullptr;
  bool _frozen = false;  // the file on disk could not be read nor moved aside
};
