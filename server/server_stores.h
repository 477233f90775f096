#pragma once
// ServerStores: the stores that OnlineServer keeps outside its core — accounts and cloud
// profiles, the mailbox, the market with its trade desk, the address guard and the
// statistics — with the message handlers of the account, mail and market families and the
// administrator commands over them. OnlineServer makes one (`stores()`), loads it at start
// and reaches it through the bridge in online_server_stores.cpp.
//
// Split by concern: server_stores.cpp (load, save, bridge, guard, statistics, backups),
// server_stores_accounts.cpp (account family), server_stores_trade.cpp (mail, market and
// the administrator commands).
#include <string>

#include "engine/base/record.h"
#include "server/accounts.h"
#include "server/estadisticas.h"
#include "server/ip_guard.h"
#include "server/mailbox.h"
#include "server/market.h"
#include "server/server_client.h"
#include "server/store_cards.h"
#include "server/trade_desk.h"

class OnlineServer;

class ServerStores {
 public:
  /// One limit of the address guard.
  struct GuardRule {
    const char* kind;
    int limit;
    double window;
    double block;
  };
  static constexpr GuardRule GUARD_RULES[] = {
      {"reg", 8, 3600.0, 3600.0}, {"login", 15, 600.0, 900.0}, {"adm", 5, 600.0, 1800.0}};
  static constexpr int MAX_SIGN_IN_TRIES = 10;
  static constexpr double MARKET_GAP = 0.15;

  explicit ServerStores(OnlineServer& server);

  /// Points every store at its file, loads them, finishes pending trades and adds the
  /// message handlers and administrator commands.
  void load();
  /// Writes what is kept at stop.
  void save();

  Accounts& accounts() { return _accounts; }
  Mailbox& mailbox() { return _mailbox; }
  Market& market() { return _market; }
  ServerStats& stats() { return _stats; }
  IpGuard& guard() { return _guard; }
  TradeDesk& desk() { return _desk; }
  const StoreCards& cards() const { return _cards; }

  // The bridge (see OnlineServer's declarations of the same names).
  const Record& accounts_map();
  std::string session(const std::string& user, const std::string& rt);
  bool is_account_pid(const std::string& pid) const { return !_accounts.user_of(pid).empty(); }
  void stat_count(const std::string& key);
  void stats_tick();
  Record stats_history(int days);
  Record stats_today();
  bool guard_blocked(const std::string& kind, const std::string& key);
  bool guard_fail(const std::string& kind, const std::string& key);
  Record guard_info();
  void sweep();
  std::string backup_copy();
  int market_count() const { return _market.live_count(); }
  Record countries();

  /// Cleans and delivers one item and tells the player's connections ("" = delivered).
  std::string mail_to(const std::string& pid, const std::string& title, const std::string& body,
                      const Record& cards, int64_t dp);
  /// The AdminMarketRecord for the panel.
  Record market_admin();
  /// The name a market row shows: the ranking name, else the account name.
  std::string display(const std::string& pid);

 private:
  // server_stores_accounts.cpp
  void on_sign_in(ServerClient& c, const Record& m, bool is_register);
  void on_session(ServerClient& c, const Record& m);
  void on_logout(ServerClient& c, const Record& m);
  void on_load(ServerClient& c, const Record& m);
  void on_save_part(ServerClient& c, const Record& m);
  void signed_in(ServerClient& c, const std::string& user, const std::string& pid);
  // server_stores_trade.cpp
  void on_mail(ServerClient& c, const Record& m);
  void on_market(ServerClient& c, const Record& m);
  void install_admin();
  void push_mail(const Record& mailed);
  Record mail_message(const std::string& pid);

  void install();
  const GuardRule* rule(const std::string& kind) const;

  OnlineServer& _server;
  StoreCards _cards;
  Accounts _accounts;
  Mailbox _mailbox;
  Market _market;
  TradeDesk _desk;
  IpGuard _guard;
  ServerStats _stats;
  Record _accounts_map = Record::object();
  size_t _accounts_map_size = SIZE_MAX;
  bool _installed = false;
};
