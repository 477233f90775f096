// The mail and market families and the administrator commands over the market and the
// mailbox ("market", "set_market", "market_remove", "mail_send").
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "server/online_server.h"
#include "server/server_stores.h"
#include "server/wire_clean.h"

namespace {


}  // namespace

// Builds the full mailbox reply, sent after listing, deleting and claiming. push_mail() sends only
// the unread count instead.
Record ServerStores::mail_message(const std::string& pid) {
  return Record{{"t", "mail"}, {"list", _mailbox.list(pid)}, {"unread", _mailbox.unread(pid)}};
}

void ServerStores::push_mail(const Record& mailed) {
  // Callers pass the "mailed" field of a desk result straight in, so a missing or odd value is
  // ignored rather than treated as an error.
  if (!mailed.is_array()) return;
  for (const auto& p : mailed) {
    if (!p.is_string()) continue;
    std::string pid = p.get<std::string>();
    Record note{{"t", "mail_new"}, {"n", _mailbox.unread(pid)}};
    // One account may be open on several connections, and each gets the notice. Both a signed-in
    // account and a matching pid are required.
    for (auto& [id, c] : _server._clients)
      if (!c->closed && !c->account.empty() && c->pid == pid) _server._send(*c, note);
  }
}

std::string ServerStores::mail_to(const std::string& pid, const std::string& title, const std::string& body,
                                  const Record& cards, int64_t dp) {
  Record res = _desk.mail_to(pid, title, body, cards, dp, static_cast<int64_t>(_server._wall()));
  // On failure the error text is the result and nobody is notified; an empty string means the item
  // was delivered.
  if (!res["ok"].get<bool>()) return res["err"];
  push_mail(res["mailed"]);
  return "";
}

void ServerStores::on_mail(ServerClient& c, const Record& m) {
  if (c.account.empty()) return;
  std::string type = WireClean::text_of(m, "t");
  int64_t id = WireClean::int_of(m, "id");
  // Marking as read is the one request here that gets no reply. The pid always comes from the
  // connection, never from the message, so a player reaches only their own mailbox.
  if (type == "mail_read") {
    _mailbox.mark_read(c.pid, id);
    return;
  }
  if (type == "mail_del") {
    _mailbox.remove(c.pid, id);
    return _server._send(c, mail_message(c.pid));
  }
  if (type == "mail_claim") {
    // Claiming goes through the trade desk rather than the mailbox, and its "rev" is passed to the
    // client. A failed claim returns without the list; a successful one goes on to send it.
    Record res = _desk.claim(c.pid, id);
    if (!res["ok"].get<bool>())
      return _server._send(c, Record{{"t", "mail_claimed"}, {"ok", false}, {"id", id}, {"err", res["err"]}});
    OnlineServer::_log(fmt("Buzón: %s reclamó «%s»", c.account, get_str(res, "title")));
    _server._send(c, Record{{"t", "mail_claimed"}, {"ok", true}, {"id", id}, {"rev", res["rev"]}});
  }
  // Reached by "mail_list" and by a successful claim, which therefore sends two messages: the
  // claim result, then the refreshed list.
  _server._send(c, mail_message(c.pid));
}

void ServerStores::on_market(ServerClient& c, const Record& m) {
  // The handler is registered only for types that begin with "market_", which is 7 characters
  // long, so "market_sell" becomes "sell".
  std::string op = WireClean::text_of(m, "t").substr(7);
  // Common reply for every operation except a successful list. On failure rev is sent as 0, so the
  // client should read it only when ok is true.
  auto answer = [&](const Record& res) {
    _server._send(c, Record{{"t", "market_res"}, {"op", op}, {"ok", get_bool(res, "ok", false)},
                            {"err", get_str(res, "err", "", 32)},
                            {"rev", get_bool(res, "ok", false) ? get_int(res, "rev", 0, 0, INT64_MAX) : 0}});
  };
  if (c.account.empty()) return answer(Record{{"ok", false}, {"err", "login"}});
  if (op != "list") {
    double now = _server._now();
    // Listing is exempt from this gap. After a purchase at 10.00 s, one at 10.10 s is refused as
    // "slow" and one at 10.20 s passes. A refused request does not move market_t, so retrying too
    // soon does not lengthen the wait.
    if (c.market_t > 0 && now - c.market_t < MARKET_GAP) return answer(Record{{"ok", false}, {"err", "slow"}});
    c.market_t = now;
  }
  int64_t wall = static_cast<int64_t>(_server._wall());
  if (op == "list") {
    bool mine = get_bool(m, "mine", false);
    // A missing "sort" means newest first by name: "new" is passed to the query, while a present
    // one is passed on as sent.
    std::string sort = m.contains("sort") ? WireClean::text_of(m, "sort") : "new";
    Record page = _market.query(Utf8::cut(WireClean::text_of(m, "q"), 30), sort, WireClean::int_of(m, "page"),
                                c.pid, mine);
    Record out{{"t", "market"}};
    // Merges the page's fields into the top level of the message. The fields set after this
    // replace any of the same name in the page.
    out.update(page);
    out["cfg"] = _market.cfg();
    out["mine"] = mine;
    out["used"] = _market.count_of(c.pid);
    out["now"] = wall;
    return _server._send(c, out);
  }
  if (op == "sell")
    return answer(_desk.sell(c.pid, display(c.pid), WireClean::text_of(m, "card"), WireClean::int_of(m, "price"), wall));
  int64_t id = WireClean::int_of(m, "id");
  if (op == "cancel") {
    Record res = _desk.cancel(c.pid, id, wall);
    answer(res);
    // The player's answer goes out before the mail notice, so the client knows the outcome when
    // the notice arrives. Buying keeps the same order.
    return push_mail(get_arr(res, "mailed", 4));
  }
  if (op == "buy") {
    Record res = _desk.buy(c.pid, display(c.pid), id, wall);
    answer(res);
    // Must come before the event text, which reads res["offer"], a field needed only for a
    // completed purchase.
    if (!res["ok"].get<bool>()) return;
    _server._event(fmt("Mercado: %s compró %s por %d DP", _server._label(c.pid),
                       _cards.name_of(res["offer"]["card"]), res["offer"]["price"].get<int64_t>()));
    push_mail(get_arr(res, "mailed", 4));
  }
}

Record ServerStores::market_admin() {
  Record listings = Record::array(), sales = Record::array();
  for (const auto& o : _market.listings()) {
    // The panel gets at most 150 offers. Those with a "step" field are skipped and do not use up a
    // place.
    if (listings.size() >= 150) break;
    if (o.contains("step")) continue;
    listings.push_back(Record{{"id", o["id"]}, {"card", _cards.name_of(o["card"])}, {"price", o["price"]},
                              {"seller", o["sname"]}, {"exp", o["exp"]}});
  }
  for (const auto& s : _market.sales()) {
    if (sales.size() >= 30) break;
    sales.push_back(Record{{"ts", s["ts"]}, {"card", _cards.name_of(s["card"])}, {"price", s["price"]},
                           {"seller", s["seller"]}, {"buyer", s["buyer"]}});
  }
  // The total comes from live_count() and not from the list, so it can be larger than the number
  // of rows sent.
  return Record{{"listings", listings}, {"total", _market.live_count()}, {"sales", sales}, {"cfg", _market.cfg()}};
}

void ServerStores::install_admin() {
  using C = ServerClient;
  auto result = [this](C& c, bool ok, const std::string& text) {
    _server._send(c, Record{{"t", "admin_result"}, {"ok", ok}, {"text", text}});
  };
  auto send_market = [this](C& c) { _server._send(c, Record{{"t", "admin_market"}, {"data", market_admin()}}); };
  _server.add_admin_command({"market", false, [send_market](C& c, const Record&, const std::string&) { send_market(c); }});
  _server.add_admin_command({"set_market", false, [this, result, send_market](C& c, const Record& m, const std::string&) {
    // The settings take effect in memory before the save is tried. The panel is then refreshed in
    // either case, so it shows the settings in force even when the reply reports a failed write.
    _market.set_cfg(m);
    std::string why = _market.save_file();
    _server._event("Mercado: ajustes " + dump_record(_market.cfg()));
    send_market(c);
    if (!why.empty()) return result(c, false, "No se pudieron guardar los ajustes del mercado: " + why);
    result(c, true, "Ajustes del mercado guardados.");
  }});
  _server.add_admin_command({"market_remove", false, [this, result, send_market](C& c, const Record& m, const std::string&) {
    int64_t id = WireClean::int_of(m, "id");
    Record res = _desk.admin_remove(id, static_cast<int64_t>(_server._wall()));
    if (!res["ok"].get<bool>())
      return result(c, false, res["err"] == "gone" ? "Esa oferta ya no existe." : "No se pudo retirar la oferta (disco).");
    // Recipients are told only once the removal has succeeded; the failure branch above returns
    // before anything is announced.
    push_mail(res["mailed"]);
    _server._event(fmt("Mercado: oferta %d retirada por la administración", id));
    send_market(c);
    result(c, true, "Oferta retirada; la carta vuelve al buzón del vendedor.");
  }});
  _server.add_admin_command({"mail_send", false, [this, result](C& c, const Record& m, const std::string&) {
    const Record* cards = find_key(m, "cards");
    // The item is cleaned once, before any recipient is looked up, and the same item goes to every
    // mailbox. An empty result is reported as a missing title.
    Record item = Mailbox::clean_item(WireClean::text_of(m, "title"), WireClean::text_of(m, "body"),
                                      cards ? *cards : Record::object(), WireClean::int_of(m, "dp"), _cards);
    if (item.empty()) return result(c, false, "Escribe un título para el mensaje.");
    std::string who = Utf8::trim(WireClean::text_of(m, "who"));
    std::vector<std::string> targets;
    if (who == "*") {
      // The pids are gathered first, so the delivery loop below is the same for one player and for
      // all of them.
      for (const auto& [name, acc] : _accounts.users()) targets.push_back(acc["pid"]);
    } else {
      std::string pid = _server._moderation.find(who, accounts_map());
      // The lookup may give a pid that has no account behind it, so the second test is needed to
      // refuse those.
      if (pid.empty() || !is_account_pid(pid))
        return result(c, false, "Solo se puede escribir a jugadores con cuenta (usuario exacto).");
      targets.push_back(pid);
    }
    int64_t now = static_cast<int64_t>(_server._wall());
    int sent = 0, failed = 0;
    Record mailed = Record::array();
    for (const std::string& pid : targets) {
      // A failed mailbox does not stop the rest. With three targets and one failure, two players
      // are notified, both counts appear in the text and the result is marked as not ok.
      if (_mailbox.add(pid, item, now)["ok"].get<bool>()) {
        ++sent;
        mailed.push_back(pid);
      } else {
        ++failed;
      }
    }
    // The notices go out after the whole loop, and only to players whose item was stored.
    push_mail(mailed);
    _server._event(fmt("Buzón: «%s» enviado a %s (%d cartas distintas, %d DP)", item["title"].get<std::string>(),
                       who == "*" ? std::string("todos") : who, static_cast<int64_t>(item["cards"].size()),
                       item["dp"].get<int64_t>()));
    std::string text = fmt("Enviado a %d jugador(es).", sent);
    if (failed) text += fmt(" No se pudo escribir en %d buzón(es).", failed);
    result(c, failed == 0, text);
  }});
}
