#pragma once
// Account: the process-wide account client. It signs the player in to the game server
// (user name and password, or the stored device token), keeps the cloud copy of the profile
// in step with the local file, and carries the mailbox and market requests, all over one
// WebSocket connection of its own, on the frame loop (every operation is a coroutine that
// waits frame by frame, timed on the frame loop's clock).
//
// Every request carries a "tag" the server copies into its replies; a reply is taken only
// by the request that waits for its tag, replies nobody awaits are dropped and the inbox is
// capped, and a request whose reply does not come in time closes the connection (so a late
// reply never reaches the next request). The device token and the password go only to the
// address the account signed in on ("acct_url"). Before a cloud copy replaces the profile
// file, a dated copy of the old file is kept (ProfileKeep); when it replaces changes made on
// this computer (a refused upload) the player is told what went (ProfileChange). A profile
// that has been one account's save never goes up as another's, and a sign-out brings back
// the player's own offline profile or a new one (ProfileOwner).
#include <QPointer>
#include <QWebSocket>
#include <deque>
#include <set>
#include <vector>

#include "core/account_link.h"

class Game;

class Account : public AccountLink {
  Q_OBJECT
 public:
  static constexpr const char* CONFIG_PATH = "data/online_server.json";
  static constexpr double PUSH_DELAY = 8.0;
  static constexpr double MAX_BACKOFF = 300.0;
  static constexpr double TIMEOUT = 10.0;
  static constexpr int BUFFER = 262144;
  static constexpr size_t INBOX_CAP = 256;

  /// Reads the server address file and the stored sign-in; follows the frame loop.
  explicit Account(Game& game);
  ~Account() override;

  // --- AccountLink ---
  bool logged_in() const override { return !user.empty() && !rt.empty(); }
  void mark_dirty() override;
  bool required() const override;
  bool verified() const override { return _verified; }
  std::string status() const override { return _status; }
  bool remember() const override { return _remember; }
  void set_remember(bool on) override { _remember = on; }
  Task<bool> auto_login() override;
  Task<Record> login(std::string user, std::string password) override;
  Task<Record> register_account(std::string user, std::string password) override;
  int64_t mail_unread() const override { return _mail_unread; }
  void refresh_mail() override;

  /// The packaged "url", else the setting "online_url", else "".
  std::string server_url() const;
  /// The address the account signed in on ("" when signed out).
  std::string account_url() const;
  /// The {"user", "rt"} a match request to `url` may carry: the account's own server only,
  /// {} (a guest) anywhere else.
  Record credentials_for(const std::string& url) const;
  /// Signs out (the server is told when a connection exists).
  Task<> logout();
  /// Uploads the local profile; true when the server accepted it.
  Task<bool> push();
  /// Fetches the mailbox list (waits for it).
  Task<> fetch_mail();
  void mail_read(int64_t id);
  Task<> mail_delete(int64_t id);
  /// {"ok", "err", "synced"}: "synced" false when the server made the claim but the reload
  /// of the cloud copy failed (the next exchange reloads first).
  Task<Record> mail_claim(int64_t id);
  Task<Record> market_list(std::string q, std::string sort, int64_t page, bool mine);
  /// As mail_claim for "sell", "buy" and "cancel".
  Task<Record> market_do(std::string op, Record args);
  /// At close: starts an upload of a pending change; "acct_dirty" remembers it until it is
  /// accepted. The caller keeps the frames running while `upload_running` holds.
  void close_request();
  bool upload_running() const { return _busy; }
  /// The last mailbox list received.
  const Record& mail() const { return _mail; }
  /// One frame: read the socket, time the pending upload, finish done tasks.
  void frame(double dt);
  /// The text of the last accepted upload (tests).
  const std::string& last_uploaded() const { return _uploaded; }
  /// The last notice of changes a cloud copy replaced ("" when none).
  const std::string& last_replaced() const { return _replaced; }

  std::string user, pid, rt;
  int64_t rev = 0;
  bool syncing = false;
  /// Sent requests carry a "tag" (tests turn this off to play an older client).
  bool send_tags = true;

 signals:
  /// After a sign-in, an automatic sign-in and a sign-out.
  void changed();
  /// A cloud copy replaced changes made on this computer; the notice (also shown as a toast).
  void replaced(const QString& text);

 private:
  Task<bool> _ensure(std::string url);
  Task<bool> _sign_in();
  Task<Record> _account(std::string type, std::string name, std::string pass);
  Task<Record> _take(std::string type, std::string tag, double timeout = TIMEOUT);
  Task<Record> _collect(std::string tag);
  Task<std::string> _sync_after_login();
  Task<bool> _reload();
  Task<Record> _reload_after_change();
  Task<bool> _ready();
  Task<Record> _mail_list(std::string tag);
  std::string _send(Record m);
  void _send_with(Record m, const std::string& tag);
  bool _apply_cloud(const std::string& blob, bool tell = false);
  void _tell_replaced(const std::string& text);
  void _leave_account_profile();
  void _save_creds();
  void _erase_creds();
  void _clear_creds();
  void _store_rev();
  void _set_dirty_flag(bool on);
  void _drop_connection();
  void _on_text(const QString& text);
  void _recount();
  void _spawn(Task<> t);
  void _push_failed();
  Task<> _push_job();
  Task<> _refresh_job();

  Game& _game;
  Record _config = Record::object();
  QPointer<QWebSocket> _ws;
  std::deque<Record> _inbox;
  std::set<std::string> _awaiting;
  int64_t _next_tag = 0;
  bool _signed = false;
  std::string _url;       // the address the account signed in on
  std::string _conn_url;  // the address of the connection
  std::string _status;
  bool _verified = false;
  bool _remember = true;
  Record _mail = Record::array();
  int64_t _mail_unread = 0;
  bool _dirty = false, _busy = false, _applying = false, _reload_due = false;
  double _dirty_t = 0, _delay = PUSH_DELAY, _backoff = PUSH_DELAY;
  std::string _uploaded;
  std::string _replaced;
  QPointer<QObject> _toast;
  std::vector<Task<>> _jobs;
  QMetaObject::Connection _frame_conn;
};
