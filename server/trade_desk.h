#pragma once
// Everything that moves DP or cards between stores: mailbox claims and deliveries, and the
// market's sell, cancel, buy, expiry and removal. Each trade writes several files (the
// market book, one or two cloud profiles, a mailbox); the desk orders those writes and
// marks the offer with its pending step first, so that after a crash at any point
// `recover` finishes or undoes every step: nothing a player owns is lost or duplicated.
// Profile edits and deliveries carry keys, so a step that is run again is not applied twice.
// Results are {"ok", "err", "rev", ...}; "mailed" lists the players who received mail.
#include <string>

#include "engine/base/record.h"
#include "server/accounts.h"
#include "server/mailbox.h"
#include "server/market.h"
#include "server/store_cards.h"

class TradeDesk {
 public:
  TradeDesk(Accounts& accounts, Mailbox& mailbox, Market& market, const StoreCards& cards)
      : _accounts(accounts), _mailbox(mailbox), _market(market), _cards(cards) {}

  /// Cleans and delivers one item: {"ok", "id", "mailed"} or {"ok": false, "err"}
  /// ("title" when the title is empty after cleaning, "disk" when the write failed).
  Record mail_to(const std::string& pid, const std::string& title, const std::string& body,
                 const Record& cards, int64_t dp, int64_t now, const std::string& src = "",
                 const Record& about = Record::object());
  /// Claims a gift into the cloud profile: {"ok", "rev", "title"} or {"ok": false, "err"}
  /// ("none", "no_profile", "disk", "nocap": a card or the DP would pass their cap).
  Record claim(const std::string& pid, int64_t id);
  /// Offers one copy of a card: {"ok", "rev", "offer"} or {"ok": false, "err"}.
  Record sell(const std::string& pid, const std::string& sname, const std::string& card,
              int64_t price, int64_t now);
  /// Withdraws the seller's own offer; the copy goes back (by mail when at 99 copies).
  Record cancel(const std::string& pid, int64_t id, int64_t now);
  /// Buys an offer: {"ok", "rev", "offer", "mailed"} or {"ok": false, "err"}.
  Record buy(const std::string& pid, const std::string& bname, int64_t id, int64_t now);
  /// Removes every expired offer and mails its card back: {"removed", "mailed"}.
  Record expire(int64_t now);
  /// The administration's removal of one offer: {"ok", "offer", "mailed"} or "gone".
  Record admin_remove(int64_t id, int64_t now);
  /// Finishes or undoes every pending step of the book: {"done", "mailed"}.
  Record recover(int64_t now);

 private:
  Record finish_step(int pos, int64_t now, Record& mailed);
  bool deliver_proceeds(const Record& offer, int64_t now);
  bool deliver_return(const Record& offer, int64_t now, char tag);
  Record copies_check(const Record& profile, const std::string& card) const;
  std::string save_market();

  Accounts& _accounts;
  Mailbox& _mailbox;
  Market& _market;
  const StoreCards& _cards;
};
