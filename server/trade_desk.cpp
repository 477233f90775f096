/*
 * Trades here keep to one order: mark the offer with a "step", save the book, change a profile or
 * mailbox under a key built from the offer, then clear the mark or remove the offer and save
 * again. An offer that carries a step answers "gone" to buy, cancel and admin_remove, so two
 * trades cannot work on it at once. When the first save fails nothing has moved yet, so the mark
 * is taken back in memory and "disk" is returned. finish_step reads the mark and the keys to tell
 * how far a trade got; expire and admin_remove use it as their normal last stage, and recover runs
 * it over the whole book.
 */
#include "server/trade_desk.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "server/profile_check.h"

namespace {

// Builds a refusal: a short code in err, and rev 0 so the key is present although no new profile
// revision exists.
Record fail(const std::string& err) { return Record{{"ok", false}, {"err", err}, {"rev", 0}}; }

void log_line(const std::string& text) { Log::info("[servidor] " + text); }

// Keeps the list free of duplicates, so a seller with three expired offers is named once.
void add_mailed(Record& mailed, const std::string& pid) {
  for (const auto& p : mailed)
    if (p == pid) return;
  mailed.push_back(pid);
}

}  // namespace

// Returns "" on success, otherwise the reason, already logged. Callers must test it before
// anything has moved; after a transfer they may go on, because the mark saved earlier still leads
// recover to the offer.
std::string TradeDesk::save_market() {
  std::string why = _market.save_file();
  if (!why.empty()) log_line("No se pudo guardar mercado.json: " + why);
  return why;
}

Record TradeDesk::mail_to(const std::string& pid, const std::string& title, const std::string& body,
                          const Record& cards, int64_t dp, int64_t now, const std::string& src,
                          const Record& about) {
  // An empty item means the cleaning refused it, and the mailbox is not touched in that case.
  Record item = Mailbox::clean_item(title, body, cards, dp, _cards, about);
  if (item.empty()) return fail("title");
  Record res = _mailbox.add(pid, item, now, src);
  if (!res["ok"].get<bool>()) return fail("disk");
  res["mailed"] = Record::array({pid});
  return res;
}

Record TradeDesk::claim(const std::string& pid, int64_t id) {
  Record item = _mailbox.pending_gift(pid, id);
  if (item.empty()) return fail("none");
  // The profile carries the claim's key in the same write as the gift, so a claim whose
  // mailbox write was lost is recognised and only marked, never paid twice.
  Record res = _accounts.apply_gift(pid, item["cards"], item["dp"].get<int64_t>(),
                                    Mailbox::claim_key(item));
  if (!res["ok"].get<bool>()) return fail(res["err"].get<std::string>());
  // A failed mark is only logged and the claim still succeeds, since the profile has the gift by
  // now. Reporting an error here would tell the player that nothing had arrived.
  if (!_mailbox.set_claimed(pid, id).empty())
    log_line("Buzón: la marca de reclamado se completará en el próximo intento");
  return Record{{"ok", true}, {"err", ""}, {"rev", res["rev"]}, {"title", item["title"]}};
}

// Decks share copies, so the copies in use are the largest number any single deck needs, not the
// sum. With 3 copies owned, one deck using 2 and another using 1, most is 2 and one copy is free
// to sell; with only 2 owned the answer is "indeck".
Record TradeDesk::copies_check(const Record& profile, const std::string& card) const {
  int64_t have = get_int(get_obj(profile, "collection"), card, 0, 0, 1000);
  if (have < 1) return fail("nocard");
  int64_t most = 0;
  for (const auto& deck : get_arr(profile, "decks", 1000)) {
    if (!deck.is_object()) continue;
    int64_t n = 0;
    // Main and extra count together for one deck, and each id is migrated first, so a deck that
    // still lists a legacy id holds its copy back too.
    for (const char* part : {"main", "extra"})
      for (const auto& id : get_str_list(deck, part, 200, 32))
        if (_cards.current(id) == card) ++n;
    most = std::max(most, n);
  }
  if (have - most < 1) return fail("indeck");
  return Record{{"ok", true}};
}

Record TradeDesk::sell(const std::string& pid, const std::string& sname, const std::string& raw_card,
                       int64_t price, int64_t now) {
  std::string card = _cards.current(raw_card);
  if (!_cards.holds(card)) return fail("bad_card");
  if (price < _market.min_price || price > _market.max_price) return fail("price");
  if (_market.count_of(pid) >= _market.per_player) return fail("limit");
  if (static_cast<int64_t>(_market.listings().size()) >= _market.max_total) return fail("full");
  // This first check works on a decoded copy, to refuse a hopeless sale before the book is
  // written. The edit below repeats it on the profile it really changes.
  Record profile = ProfileCheck::decode(_accounts.get_profile(pid)["data"].get<std::string>());
  if (profile.empty()) return fail("no_profile");
  if (Record c = copies_check(profile, card); !c["ok"].get<bool>()) return c;

  // 1. The offer is booked as pending before the copy leaves the collection.
  Record offer = _market.add(pid, sname, card, price, now);
  // The offer just added is addressed as position 0, so this relies on add placing new offers at
  // the front of the book.
  _market.at(0)["step"] = "sell";
  if (!save_market().empty()) {
    _market.remove_at(0);
    return fail("disk");
  }
  // 2. The copy leaves the profile, under the offer's key.
  Record res = _accounts.edit_profile(
      pid,
      [&](Record& p) -> std::string {
        // Checked again inside the edit, because the profile may differ from the copy read
        // earlier. A non-empty return refuses the edit and becomes the error below.
        if (Record c = copies_check(p, card); !c["ok"].get<bool>()) return c["err"];
        Record& col = p["collection"];
        // The last copy removes the key instead of storing a zero: 3 copies become 2, while 1 copy
        // leaves no entry.
        int64_t left = get_int(col, card, 0, 0, 1000) - 1;
        if (left <= 0) col.erase(card);
        else col[card] = left;
        return "";
      },
      Market::op_key('o', offer));
  // Looked up again by id instead of assuming the offer is still at the front.
  int pos = _market.find(offer["id"]);
  if (!res["ok"].get<bool>()) {
    _market.remove_at(pos);
    save_market();
    return fail(res["err"].get<std::string>());
  }
  // 3. The offer goes live; should this write fail, the start-up recovery finds the key.
  _market.at(pos).erase("step");
  save_market();
  log_line(fmt("Mercado: %s publica %s por %d DP", _accounts.user_of(pid), card, price));
  return Record{{"ok", true}, {"err", ""}, {"rev", res["rev"]}, {"offer", _market.at(pos)}};
}

// The tag becomes part of the delivery key: 'c' for a cancelled offer, 'r' for an expired or
// removed one. Repeating a return must use the same tag, or the mailbox would see a new delivery
// and hand out a second copy.
bool TradeDesk::deliver_return(const Record& offer, int64_t now, char tag) {
  std::string name = _cards.name_of(offer["card"]);
  std::string why = get_str(offer, "why", "Oferta retirada", 40);
  std::string text = get_str(offer, "text", "", 200);
  Record cards{{offer["card"].get<std::string>(), 1}};
  Record res = mail_to(offer["seller"], why + ": " + name, text, cards, 0, now,
                       Market::op_key(tag, offer), Record{{"card", offer["card"]}});
  return res["ok"].get<bool>();
}

Record TradeDesk::cancel(const std::string& pid, int64_t id, int64_t now) {
  int pos = _market.find(id);
  if (pos < 0 || _market.at(pos).contains("step")) return fail("gone");
  if (_market.at(pos)["seller"].get<std::string>() != pid) return fail("notyours");
  _market.at(pos)["step"] = "cancel";
  // The mark has to be on disk before the card goes back. Otherwise a crash after the gift would
  // leave a live offer for a card its seller already holds again.
  if (!save_market().empty()) {
    _market.at(pos).erase("step");
    return fail("disk");
  }
  Record offer = _market.at(pos);
  Record res = _accounts.apply_gift(pid, Record{{offer["card"].get<std::string>(), 1}}, 0,
                                    Market::op_key('c', offer));
  Record mailed = Record::array();
  // Only a full collection is turned into mail; other errors fall through and make the offer live
  // again.
  if (!res["ok"].get<bool>() && res["err"] == "nocap") {
    // At 99 copies the card waits in the mailbox instead of vanishing.
    _market.at(pos)["why"] = "Oferta retirada";
    _market.at(pos)["text"] = "Ya tenías 99 copias. Reclama esta cuando tengas sitio.";
    // Uses the same 'c' key as the direct gift, so finish_step can ask both the profile and the
    // mailbox whether this return already happened.
    if (deliver_return(_market.at(pos), now, 'c')) {
      // The failed gift brought no new revision, so the current one is read from the profile.
      res = Record{{"ok", true}, {"rev", _accounts.get_profile(pid)["rev"]}};
      add_mailed(mailed, pid);
    }
  }
  if (!res["ok"].get<bool>()) {
    _market.at(pos).erase("step");
    save_market();
    return fail(res["err"].get<std::string>());
  }
  // The offer leaves the book only after the card has reached the profile or the mailbox. Should
  // the save be lost, the marked offer on disk is settled by recover.
  _market.remove_at(pos);
  save_market();
  return Record{{"ok", true}, {"err", ""}, {"rev", res["rev"]}, {"offer", offer}, {"mailed", mailed}};
}

bool TradeDesk::deliver_proceeds(const Record& offer, int64_t now) {
  std::string name = _cards.name_of(offer["card"]);
  int64_t price = offer["price"], net = _market.net(price);
  std::string body = fmt(
      "%s compró tu carta «%s» por %d DP. Comisión del mercado: %d%%. Te llegan %d DP: reclámalos aquí.",
      get_str(offer, "bname", "", 20), name, price, _market.fee_pct, net);
  // One gift holds at most the mailbox's cap, so larger proceeds come in several items.
  int part = 0;
  // Runs at least once, so net proceeds of 0 still send the seller a notice. If net is two and a
  // half times the cap, the items hold the cap, the cap and the remaining half.
  for (int64_t left = net; left > 0 || part == 0; left -= Mailbox::MAX_DP, ++part) {
    int64_t dp = std::min(left, Mailbox::MAX_DP);
    // The first item uses the plain key and later ones add ".1", ".2" and so on. The keys depend
    // only on the offer and the part number, so a repeat after a failure halfway matches the parts
    // already delivered.
    std::string src = Market::op_key('s', offer);
    if (part) {  // appended, not "." + text: GCC 12 reports a false -Wrestrict for that
      src += '.';
      src += std::to_string(part);
    }
    const Record about{{"card", offer["card"]},
                       {"buyer", get_str(offer, "bname", "", 20)},
                       {"price", price},
                       {"fee", _market.fee_pct},
                       {"net", net}};
    Record res = mail_to(offer["seller"], fmt("Vendiste: %s", name), body, Record::object(), dp,
                         now, src, about);
    // Stops at the first failure; the caller keeps the offer marked so that the whole delivery can
    // be run again.
    if (!res["ok"].get<bool>()) return false;
    if (left <= Mailbox::MAX_DP) break;
  }
  return true;
}

Record TradeDesk::buy(const std::string& pid, const std::string& bname, int64_t id, int64_t now) {
  int pos = _market.find(id);
  if (pos < 0 || _market.at(pos).contains("step")) return fail("gone");
  if (_market.at(pos)["seller"].get<std::string>() == pid) return fail("own");
  std::string card = _market.at(pos)["card"];
  int64_t price = _market.at(pos)["price"];
  // One function both tests and applies the payment, so the trial run and the real edit follow the
  // same rules. A buyer with 500 DP and 2 copies who pays 300 ends with 200 DP and 3 copies.
  auto pay = [&](Record& p) -> std::string {
    if (get_int(p, "duel_points", 0, 0, ProfileCheck::MAX_DP) < price) return "nofunds";
    Record& col = p["collection"];
    if (!col.is_object()) col = Record::object();
    int64_t have = get_int(col, card, 0, 0, 1000);
    if (have >= ProfileCheck::MAX_COPIES) return "nocap";
    p["duel_points"] = get_int(p, "duel_points", 0, 0, ProfileCheck::MAX_DP) - price;
    col[card] = have + 1;
    return "";
  };
  Record probe = ProfileCheck::decode(_accounts.get_profile(pid)["data"].get<std::string>());
  if (probe.empty()) return fail("no_profile");
  // The trial run changes only the decoded copy, which is then dropped. It spares the book two
  // writes when the buyer lacks funds or has no room for the card.
  if (std::string err = pay(probe); !err.empty()) return fail(err);

  // 1. The offer is held for this buyer; 2. the buyer pays and gets the copy under the
  // offer's key; 3. the seller's proceeds are delivered; 4. the offer leaves the book.
  _market.at(pos)["step"] = "buy";
  _market.at(pos)["buyer"] = pid;
  _market.at(pos)["bname"] = Utf8::cut(bname, 20);
  if (!save_market().empty()) {
    for (const char* k : {"step", "buyer", "bname"}) _market.at(pos).erase(k);
    return fail("disk");
  }
  // Copied after the marking, so it carries the buyer and the name that the key, the seller's mail
  // and the reply need, even once the offer has left the book.
  Record offer = _market.at(pos);
  Record res = _accounts.edit_profile(pid, pay, Market::op_key('b', offer));
  if (!res["ok"].get<bool>()) {
    // The buyer has not paid, so the three marks come off and the offer is for sale again.
    for (const char* k : {"step", "buyer", "bname"}) _market.at(pos).erase(k);
    save_market();
    return fail(res["err"].get<std::string>());
  }
  Record mailed = Record::array();
  // From here on the purchase stands, whatever happens to the seller's mail. If that mail fails,
  // the offer stays in the book with step "buy", which hides it from other buyers and lets recover
  // pay the seller later.
  if (deliver_proceeds(offer, now)) {
    add_mailed(mailed, offer["seller"]);
    _market.remove_at(pos);
    _market.log_sale(offer, bname, now);
  } else {
    log_line("Mercado: la venta de la oferta " + std::to_string(id) + " queda pendiente de pago");
  }
  save_market();
  return Record{{"ok", true}, {"err", ""}, {"rev", res["rev"]}, {"offer", offer}, {"mailed", mailed}};
}

Record TradeDesk::expire(int64_t now) {
  std::vector<int> due = _market.expired(now);
  Record mailed = Record::array();
  if (due.empty()) return Record{{"removed", 0}, {"mailed", mailed}};
  for (int pos : due) {
    _market.at(pos)["step"] = "return";
    _market.at(pos)["why"] = "Oferta caducada";
    _market.at(pos)["text"] = "Nadie compró tu carta a tiempo. Reclámala de vuelta.";
  }
  // One save covers the marks of all due offers, so a failure takes every one of them back and
  // expires none.
  if (!save_market().empty()) {
    for (int pos : due)
      for (const char* k : {"step", "why", "text"}) _market.at(pos).erase(k);
    return Record{{"removed", 0}, {"mailed", mailed}};
  }
  int removed = 0;
  for (int pos : due) {  // last position first, so the others stay valid
    Record r = finish_step(pos, now, mailed);
    // An offer whose return mail failed is not counted; it keeps its "return" mark for recover.
    if (r["ok"].get<bool>()) ++removed;
  }
  save_market();
  log_line(fmt("Mercado: %d ofertas caducadas", removed));
  return Record{{"removed", removed}, {"mailed", mailed}};
}

Record TradeDesk::admin_remove(int64_t id, int64_t now) {
  int pos = _market.find(id);
  if (pos < 0 || _market.at(pos).contains("step")) return fail("gone");
  _market.at(pos)["step"] = "return";
  _market.at(pos)["why"] = "Oferta retirada";
  _market.at(pos)["text"] = "La administración retiró tu oferta. Reclama tu carta de vuelta.";
  if (!save_market().empty()) {
    for (const char* k : {"step", "why", "text"}) _market.at(pos).erase(k);
    return fail("disk");
  }
  Record offer = _market.at(pos);
  Record mailed = Record::array();
  // The result is not looked at: if the mail fails, the offer stays marked for recover and mailed
  // comes back empty.
  finish_step(pos, now, mailed);
  save_market();
  return Record{{"ok", true}, {"err", ""}, {"offer", offer}, {"mailed", mailed}};
}

// Completes the pending step of the offer at pos, from whatever point it had reached.
// The offer is removed (or made live again) only once its last write is done.
Record TradeDesk::finish_step(int pos, int64_t now, Record& mailed) {
  // A copy, since the keys and names below are still read after undo or remove_at has changed the
  // entry.
  Record offer = _market.at(pos);
  std::string step = get_str(offer, "step", "", 16);
  std::string seller = offer["seller"];
  auto undo = [&]() {
    for (const char* k : {"step", "buyer", "bname", "why", "text"}) _market.at(pos).erase(k);
  };
  if (step == "sell") {
    // The key shows whether the copy left the collection. If it did, the offer becomes live; if
    // not, the seller still has the card and the offer is dropped.
    if (_accounts.has_op(seller, Market::op_key('o', offer))) undo();
    else _market.remove_at(pos);
    return Record{{"ok", true}};
  }
  if (step == "buy") {
    std::string buyer = get_str(offer, "buyer", "", 40);
    // Without the key the buyer never paid, so the offer goes back on sale. With it the buyer has
    // the card, and only the seller's proceeds remain to be sent.
    if (!_accounts.has_op(buyer, Market::op_key('b', offer))) {
      undo();
      return Record{{"ok", true}};
    }
    if (!deliver_proceeds(offer, now)) return Record{{"ok", false}};
    add_mailed(mailed, seller);
    _market.remove_at(pos);
    _market.log_sale(offer, get_str(offer, "bname", "", 20), now);
    return Record{{"ok", true}};
  }
  if (step == "cancel") {
    std::string key = Market::op_key('c', offer);
    // The card may have gone back by either route, so both are asked before another gift is tried.
    // If one has the key, only the removal from the book is left.
    if (!_accounts.has_op(seller, key) && !_mailbox.delivered(seller, key)) {
      Record res = _accounts.apply_gift(seller, Record{{offer["card"].get<std::string>(), 1}}, 0, key);
      if (!res["ok"].get<bool>()) {
        if (res["err"] != "nocap") return Record{{"ok", false}};
        _market.at(pos)["why"] = "Oferta retirada";
        _market.at(pos)["text"] = "Ya tenías 99 copias. Reclama esta cuando tengas sitio.";
        if (!deliver_return(_market.at(pos), now, 'c')) return Record{{"ok", false}};
        add_mailed(mailed, seller);
      }
    }
    _market.remove_at(pos);
    return Record{{"ok", true}};
  }
  if (step == "return") {
    if (!deliver_return(offer, now, 'r')) return Record{{"ok", false}};
    add_mailed(mailed, seller);
    _market.remove_at(pos);
    return Record{{"ok", true}};
  }
  // An unrecognised step is neither undone nor removed, so the offer stays in the book as it is.
  return Record{{"ok", false}};
}

Record TradeDesk::recover(int64_t now) {
  Record mailed = Record::array();
  int done = 0;
  bool any = false;
  // Goes from the last position to the first, because finish_step may remove the offer at pos and
  // shift those behind it.
  for (int pos = static_cast<int>(_market.listings().size()) - 1; pos >= 0; --pos) {
    if (!_market.at(pos).contains("step")) continue;
    any = true;
    if (finish_step(pos, now, mailed)["ok"].get<bool>()) ++done;
  }
  // One save at the end is enough: if it is lost, the next run meets the same marks, and the keys
  // stop a second payment.
  if (any) save_market();
  return Record{{"done", done}, {"mailed", mailed}};
}
