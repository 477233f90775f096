/*
 * Connects the account, mail, market, guard and statistics stores to the running server. load()
 * comes first: it fills the card table, gives the stores their paths, reads their files, lets the
 * trade desk finish pending work and only then registers the message handlers. The remaining
 * methods are short bridges that combine a store with server settings or one of its two clocks:
 * _wall() stamps stored data, while _now() times the guard. Store file errors come back as text,
 * are logged, and the work goes on with what is in memory.
 */
#include "server/server_stores.h"

#include <memory>

#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "server/backup.h"
#include "server/online_server.h"

namespace {

// The card facts the stores need, taken once from the server's catalogue.
StoreCards cards_from(std::shared_ptr<const CardCatalog> catalog) {
  // Both tables live behind shared pointers because the lambdas below outlive this function, and
  // every copy of the returned StoreCards then shares one set of data. The list beside the map
  // keeps the catalogue's own order, which the map would lose by sorting on id.
  auto names = std::make_shared<std::map<std::string, std::pair<std::string, std::string>>>();
  auto order = std::make_shared<std::vector<std::string>>();
  for (const auto& e : catalog->all()) {
    (*names)[e.id] = {e.raw_name, e.spanish_name};
    order->push_back(e.id);
  }
  StoreCards c;
  // Capturing the shared pointer by value keeps the catalogue alive for as long as the callbacks
  // exist.
  c.migrate = [catalog](const std::string& id) { return catalog->migrate_id(id); };
  c.known = [catalog](const std::string& id) { return catalog->has_card(id); };
  c.raw_name = [names](const std::string& id) {
    auto it = names->find(id);
    return it == names->end() ? std::string() : it->second.first;
  };
  c.spanish_name = [names](const std::string& id) {
    auto it = names->find(id);
    return it == names->end() ? std::string() : it->second.second;
  };
  c.all_ids = [order]() { return *order; };
  return c;
}

}  // namespace

ServerStores::ServerStores(OnlineServer& server)
    : _server(server), _desk(_accounts, _mailbox, _market, _cards) {}

void ServerStores::load() {
  // The card table is filled before any file is read, so the loads below already have it to work
  // with.
  _cards = cards_from(_server._cards);
  _accounts.set_cards(&_cards);
  _market.set_cards(&_cards);
  const std::string& dir = _server.accounts_dir;
  _accounts.set_dir(dir);
  _mailbox.set_dir(dir);
  _market.set_path(dir.empty() ? "" : Files::join(dir, "mercado.json"));
  if (std::string why = _accounts.load_users(); !why.empty())
    OnlineServer::_log("cuentas.json ilegible (" + why + "): se empieza sin cuentas");
  if (std::string why = _market.load_file(); !why.empty())
    OnlineServer::_log("mercado.json ilegible (" + why + "): se empieza con el mercado vacío");
  _stats.set_path(_server.stats_path);
  _stats.started_at = _server._now();
  if (std::string why = _stats.load_file(); !why.empty())
    OnlineServer::_log("estadisticas.json ilegible (" + why + ")");
  // Trades that a crash interrupted are finished (or undone) before anyone connects.
  Record rec = _desk.recover(static_cast<int64_t>(_server._wall()));
  // The result's "mailed" list is not pushed here, unlike in sweep(), since no player is connected
  // yet to be told.
  if (rec["done"].get<int>() > 0)
    OnlineServer::_log(fmt("Mercado: %d operaciones pendientes completadas", rec["done"].get<int>()));
  // No real account count equals SIZE_MAX, so the next accounts_map() call rebuilds the table even
  // when the count is zero or the same as before this load.
  _accounts_map_size = SIZE_MAX;
  install();
}

void ServerStores::save() {
  int64_t now = static_cast<int64_t>(_server._wall());
  if (std::string why = _stats.save_file(now, true); !why.empty())
    OnlineServer::_log("No se pudieron guardar las estadísticas: " + why);
  if (std::string why = _accounts.save_users(); !why.empty())
    OnlineServer::_log("No se pudo guardar cuentas.json: " + why);
  if (std::string why = _market.save_file(); !why.empty())
    OnlineServer::_log("No se pudo guardar mercado.json: " + why);
}

void ServerStores::install() {
  // A second load() reads the files again but must not register the handlers twice.
  if (_installed) return;
  _installed = true;
  // Adapts a member function to the server's handler signature. Register and login stay outside it
  // because on_sign_in takes an extra flag.
  auto row = [this](const char* type, void (ServerStores::*fn)(ServerClient&, const Record&)) {
    _server.add_handler(type, [this, fn](ServerClient& c, const Record& m) { (this->*fn)(c, m); });
  };
  _server.add_handler("register", [this](ServerClient& c, const Record& m) { on_sign_in(c, m, true); });
  _server.add_handler("login", [this](ServerClient& c, const Record& m) { on_sign_in(c, m, false); });
  row("session", &ServerStores::on_session);
  row("logout", &ServerStores::on_logout);
  row("load", &ServerStores::on_load);
  row("save_part", &ServerStores::on_save_part);
  for (const char* t : {"mail_list", "mail_read", "mail_claim", "mail_del"}) row(t, &ServerStores::on_mail);
  for (const char* t : {"market_list", "market_sell", "market_cancel", "market_buy"})
    row(t, &ServerStores::on_market);
  install_admin();
}

// Returns a reference to a cached table of account name to pid and creation date. With 12 accounts
// cached and 13 registered, the next call rebuilds the whole table, so don't hold entries from it
// across a registration.
const Record& ServerStores::accounts_map() {
  // Accounts are only ever added and their ids and dates never change: rebuild on growth.
  if (_accounts_map_size != _accounts.users().size()) {
    _accounts_map = Record::object();
    for (const auto& [name, acc] : _accounts.users())
      _accounts_map[name] = Record{{"pid", acc["pid"]}, {"created", acc["created"]}};
    _accounts_map_size = _accounts.users().size();
  }
  return _accounts_map;
}

// Turns a session token into the account's pid. An empty string means the token was refused, which
// is what on_session tests for.
std::string ServerStores::session(const std::string& user, const std::string& rt) {
  Record r = _accounts.login_rt(user, rt);
  return r["ok"].get<bool>() ? r["pid"].get<std::string>() : "";
}

void ServerStores::stat_count(const std::string& key) {
  _stats.add(key, static_cast<int64_t>(_server._wall()));
}

void ServerStores::stats_tick() {
  int64_t now = static_cast<int64_t>(_server._wall());
  // The peak is noted before the save so that this tick's player count can be part of what is
  // written.
  _stats.peak(_server.online_count(), now);
  if (std::string why = _stats.save_file(now); !why.empty())
    OnlineServer::_log("No se pudieron guardar las estadísticas: " + why);
}

Record ServerStores::stats_history(int days) {
  int64_t now = static_cast<int64_t>(_server._wall());
  // The days argument limits only the history; the totals are read without it.
  Record totals = Record::object();
  for (const ServerStats::Field& f : ServerStats::FIELDS) totals[f.key] = _stats.total(f.key);
  return Record{{"history", _stats.history(_accounts.users(), now, days)}, {"totals", totals}};
}

Record ServerStores::stats_today() {
  // Asks for a single day and takes the last entry; an empty history gives an empty object instead
  // of reading past its end.
  Record h = _stats.history(_accounts.users(), static_cast<int64_t>(_server._wall()), 1);
  return h.empty() ? Record::object() : h.back();
}

const ServerStores::GuardRule* ServerStores::rule(const std::string& kind) const {
  // The comparison is by text, since kind is a std::string. The pointer returned leads into a
  // static table and stays valid for the life of the program.
  for (const auto& r : GUARD_RULES)
    if (kind == r.kind) return &r;
  return nullptr;
}

bool ServerStores::guard_blocked(const std::string& kind, const std::string& key) {
  // An empty key stands for an address that is not being limited, so it never counts as blocked.
  return !key.empty() && _guard.blocked(kind, key, _server._now());
}

bool ServerStores::guard_fail(const std::string& kind, const std::string& key) {
  const GuardRule* r = rule(kind);
  // An unknown kind or an empty key records nothing. For "login" the values passed on are a limit
  // of 15, a window of 600 and a block of 900 seconds.
  if (!r || key.empty()) return false;
  return _guard.hit(kind, key, _server._now(), r->limit, r->window, r->block);
}

Record ServerStores::guard_info() {
  return Record{{"limits", _server.ip_limits}, {"max_accounts", _server.max_accounts_per_ip},
                {"blocked_now", _guard.blocked_now(_server._now())}, {"blocked_total", _guard.blocked_total()}};
}

void ServerStores::sweep() {
  int64_t now = static_cast<int64_t>(_server._wall());
  // Recovery runs before expiry, so interrupted trades are dealt with before old offers are looked
  // at. Each step's recipients are told straight away.
  push_mail(_desk.recover(now)["mailed"]);
  push_mail(_desk.expire(now)["mailed"]);
  _guard.prune(_server._now());
}

std::string ServerStores::backup_copy() {
  // Accounts are written first so that the copy holds the current state. A failed write is only
  // logged, and the backup is still made from the files on disk.
  if (std::string why = _accounts.save_users(); !why.empty())
    OnlineServer::_log("No se pudo guardar cuentas.json: " + why);
  Backup::Extras extras{{_server.settings_path, "ajustes.json"}, {_server.reports_path, "reportes.json"}};
  return Backup::make(_server.ranking_path, _server.accounts_dir, _server.backup_dir, _server.backup_keep, "",
                      extras);
}

Record ServerStores::countries() {
  Record c = ServerStats::read_countries(_server.countries_file);
  return c.empty() ? Record::object() : c;
}

std::string ServerStores::display(const std::string& pid) {
  const Record* r = _server._ranking.find(pid);
  // A player with no ranking row, or with a blank name in it, falls through to the account name.
  std::string name = r ? get_str(*r, "name", "", 20) : "";
  return name.empty() ? _accounts.user_of(pid) : name;
}
