// The bridge from the server core to the stores that live outside it (accounts and cloud
// profiles, statistics, address guard, market, backups). Each function has a working
// default for a server without that store; the stores fill them in.
#include "server/online_server.h"

void OnlineServer::_load_stores() {}

void OnlineServer::_save_stores() {}

std::string OnlineServer::_account_session(const std::string&, const std::string&) { return ""; }

bool OnlineServer::_is_account_pid(const std::string&) { return false; }

const Record& OnlineServer::_accounts_map() {
  static const Record none = Record::object();
  return none;
}

void OnlineServer::_stat_count(const std::string&) {}

void OnlineServer::_stats_tick() {}

Record OnlineServer::_stats_history(int) { return Record{{"history", Record::array()}}; }

Record OnlineServer::_stats_today() { return Record::object(); }

bool OnlineServer::_guard_blocked(const std::string&, const std::string&) { return false; }

bool OnlineServer::_guard_fail(const std::string&, const std::string&) { return false; }

Record OnlineServer::_guard_info() {
  return Record{{"limits", ip_limits}, {"max_accounts", max_accounts_per_ip}, {"blocked_now", 0}, {"blocked_total", 0}};
}

void OnlineServer::_sweep_stores() {}

std::string OnlineServer::_backup_copy() { return ""; }

int OnlineServer::_market_count() { return 0; }

Record OnlineServer::_countries() { return Record::object(); }
