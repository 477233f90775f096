// The bridge from the server core to the stores that live outside it (accounts and cloud
// profiles, statistics, address guard, market, backups), all kept by ServerStores.
#include "server/online_server.h"
#include "server/server_stores.h"

// The stores are built on first use and then reused, each later call returning the same object.
// They receive a reference to this server, so they must not be used once it is gone.
ServerStores& OnlineServer::stores() {
  if (!_stores) _stores = std::make_shared<ServerStores>(*this);
  return *_stores;
}

// Being the first store call would also construct the stores, as with every other forwarder here;
// none of them needs a separate setup step.
void OnlineServer::_load_stores() { stores().load(); }

void OnlineServer::_save_stores() { stores().save(); }

std::string OnlineServer::_account_session(const std::string& user, const std::string& rt) {
  return stores().session(user, rt);
}

bool OnlineServer::_is_account_pid(const std::string& pid) { return stores().is_account_pid(pid); }

// Hands out a reference to what the stores return, not a copy, so callers see it read-only.
const Record& OnlineServer::_accounts_map() { return stores().accounts_map(); }

// The room code counts its events through here, using ServerStats constants as keys.
void OnlineServer::_stat_count(const std::string& key) { stores().stat_count(key); }

void OnlineServer::_stats_tick() { stores().stats_tick(); }

Record OnlineServer::_stats_history(int days) { return stores().stats_history(days); }

Record OnlineServer::_stats_today() { return stores().stats_today(); }

bool OnlineServer::_guard_blocked(const std::string& kind, const std::string& key) {
  return stores().guard_blocked(kind, key);
}

bool OnlineServer::_guard_fail(const std::string& kind, const std::string& key) {
  return stores().guard_fail(kind, key);
}

Record OnlineServer::_guard_info() { return stores().guard_info(); }

void OnlineServer::_sweep_stores() { stores().sweep(); }

std::string OnlineServer::_backup_copy() { return stores().backup_copy(); }

int OnlineServer::_market_count() { return stores().market_count(); }

Record OnlineServer::_countries() { return stores().countries(); }
