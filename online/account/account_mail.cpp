// Account: the mailbox and market carriers.
#include "online/account/account.h"

namespace {
constexpr size_t MAX_MAIL = 500;

// A read mail stays pending while its gift is unclaimed: with "dp" 50 and no "claimed" it counts,
// without "dp" and cards it does not.
bool is_pending(const Record& item) {
  if (!get_bool(item, "read", false)) return true;
  const bool gift =
      get_int(item, "dp", 0, 0, INT64_MAX) > 0 || !get_obj(item, "cards").empty();
  return gift && !get_bool(item, "claimed", false);
}
}  // namespace

// Counts from the local list, so the number is right at once; the next list from the server
// replaces it with its own "unread".
void Account::_recount() {
  int64_t n = 0;
  for (const Record& item : _mail)
    if (item.is_object() && is_pending(item)) ++n;
  _mail_unread = n;
}

// Without an answer the last list and count stay on show. The tag is finished here, so this must
// be the last reply taken under it.
Task<Record> Account::_mail_list(std::string tag) {
  Record r = co_await _take("mail", tag);
  _awaiting.erase(tag);
  if (!r.empty()) {
    _mail = get_arr(r, "list", MAX_MAIL);
    _mail_unread = get_int(r, "unread", 0, 0, 1'000'000);
    emit mail_changed();
  }
  co_return r;
}

Task<Record> Account::_reload_after_change() {
  // The server made the change; a reload that fails is not a failure of the change: the
  // next exchange reloads first.
  const bool reloaded = co_await _reload();
  _reload_due = !reloaded;
  co_return Record{{"ok", true}, {"err", ""}, {"synced", reloaded}};
}

// Every waiting request passes through here first. A failed reload does not hold the request back:
// _reload_due stays set and the next call tries again.
Task<bool> Account::_ready() {
  if (!logged_in()) co_return false;
  const bool signed_in = co_await _sign_in();
  if (!signed_in) co_return false;
  if (_reload_due) {
    const bool reloaded = co_await _reload();
    _reload_due = !reloaded;
  }
  co_return true;
}

Task<> Account::fetch_mail() {
  const bool ready = co_await _ready();
  if (!ready) co_return;
  const std::string tag = _send(Record{{"t", "mail_list"}});
  Record r = co_await _mail_list(tag);
  (void)r;
}

Task<> Account::_refresh_job() {
  co_await fetch_mail();
}

void Account::refresh_mail() {
  _spawn(_refresh_job());
}

// Opens no connection and awaits no reply; the local list is marked straight away. An item without
// an id reads as -1, so it matches no ordinary id.
void Account::mail_read(int64_t id) {
  if (!logged_in() || !_signed) return;
  _send(Record{{"t", "mail_read"}, {"id", id}});
  for (Record& item : _mail)
    if (item.is_object() && get_int(item, "id", -1, -1, INT64_MAX) == id) item["read"] = true;
  _recount();
  emit mail_changed();
}

Task<> Account::mail_delete(int64_t id) {
  const bool ready = co_await _ready();
  if (!ready) co_return;
  const std::string tag = _send(Record{{"t", "mail_del"}, {"id", id}});
  Record r = co_await _mail_list(tag);
  (void)r;
}

Task<Record> Account::mail_claim(int64_t id) {
  const bool ready = co_await _ready();
  if (!ready) co_return Record{{"ok", false}, {"err", "offline"}};
  // Pending changes go up first, because a claim ends by writing the cloud copy over the local
  // profile, which would lose them.
  if (_dirty) {
    bool pushed = co_await push();
    (void)pushed;
  }
  const std::string tag = _send(Record{{"t", "mail_claim"}, {"id", id}});
  Record r = co_await _take("mail_claimed", tag);
  if (r.empty()) co_return Record{{"ok", false}, {"err", "offline"}};
  // The mail list follows under the claim's tag whether or not the claim succeeded, so it is taken
  // before the result is judged.
  Record list = co_await _mail_list(tag);
  (void)list;
  if (!get_bool(r, "ok", false))
    co_return Record{{"ok", false}, {"err", get_str(r, "err", "none", 64)}};
  co_return co_await _reload_after_change();
}

Task<Record> Account::market_list(std::string q, std::string sort, int64_t page, bool mine) {
  const bool ready = co_await _ready();
  if (!ready) co_return Record::object();
  const std::string tag =
      _send(Record{{"t", "market_list"}, {"q", q}, {"sort", sort}, {"page", page}, {"mine", mine}});
  Record r = co_await _take("market", tag, 12.0);
  _awaiting.erase(tag);
  // The tag only matters to the exchange and is removed before the caller sees the page; without a
  // reply the record is empty.
  r.erase("tag");
  co_return r;
}

Task<Record> Account::market_do(std::string op, Record args) {
  const bool ready = co_await _ready();
  if (!ready) co_return Record{{"ok", false}, {"err", "offline"}};
  // As in mail_claim, the reload after a successful operation would overwrite changes not yet
  // uploaded.
  if (_dirty) {
    bool pushed = co_await push();
    (void)pushed;
  }
  Record m = args.is_object() ? args : Record::object();
  // Set after the copy, so a "t" inside args cannot change the request type; "sell" becomes
  // "market_sell".
  m["t"] = "market_" + op;
  const std::string tag = _send(m);
  Record r = co_await _take("market_res", tag, 15.0);
  _awaiting.erase(tag);
  if (r.empty()) co_return Record{{"ok", false}, {"err", "offline"}};
  if (get_bool(r, "ok", false)) co_return co_await _reload_after_change();
  co_return Record{{"ok", get_bool(r, "ok", false)}, {"err", get_str(r, "err", "", 64)}};
}
