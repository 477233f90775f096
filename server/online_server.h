#pragma once
// OnlineServer: the one service object of the game server. It owns the listening socket,
// every client connection, the ranked queue, the room codes, the rooms and every store, and
// does all its work from its per-frame poll (with a half-second tick and a one-minute sweep
// inside it). Inbound frames are queued on arrival and handled by the next poll in arrival
// order.
//
// Messages are dispatched through a table from message type to handler (see
// online_server_dispatch.cpp) and administrator commands through a table of their own
// (online_server_admin.cpp); a store adds its rows there. The calls into the stores that
// live outside this core (accounts, statistics, address guard, market, backups) go through
// the store bridge in online_server_stores.cpp.
//
// The class is split over several files by concern: online_server.cpp (start, stop, poll,
// connections), _dispatch (the message table), _match (requests, queue, rooms), _relay
// (relay, resume, forfeit), _results (end reports, ratings, seasons, top list), _admin (key
// check and commands), _stores (the store bridge).
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/wire_version.h"
#include "engine/base/record.h"
#include "engine/base/rng.h"
#include "server/card_catalog.h"
#include "server/moderation.h"
#include "server/proxy_header.h"
#include "server/ranking.h"
#include "server/reports.h"
#include "server/room_referee.h"
#include "server/server_client.h"
#include "server/server_room.h"

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocketServer;
class ServerStores;

class OnlineServer : public QObject {
  Q_OBJECT
  friend class ServerStores;

 public:
  static constexpr int VERSION = WireVersion::VERSION;
  static constexpr int BUILD = WireVersion::BUILD;
  static constexpr int DEFAULT_PORT = 8910;
  static constexpr int MAX_PACKET = 65536;
  static constexpr int MAX_BUFFER = 131072;
  static constexpr int MAX_MSGS_PER_SEC = 200;
  static constexpr int MAX_PENDING = 200;
  static constexpr double IDLE_TIMEOUT = 45.0;
  static constexpr double HANDSHAKE_TIMEOUT = 10.0;
  static constexpr double PROXY_TIMEOUT = 5.0;
  static constexpr double TICK = 0.5;
  static constexpr double SWEEP = 60.0;
  static constexpr double END_WAIT = 20.0;
  static constexpr double VERDICT_KEEP = 300.0;
  static constexpr size_t VERDICT_MAX = 4096;
  static constexpr double EMOTE_GAP = 0.5;
  static constexpr double KICK_DELAY = 0.4;
  static constexpr double RESTART_DELAY = 2.5;
  static constexpr size_t RELAY_LOG_CAP = 20000;
  static constexpr int CODE_LEN = 5;
  static constexpr const char* CODE_CHARS = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  static constexpr int CHUNK = 24000;
  static constexpr int64_t BACKUP_MAX_BYTES = 12 * 1024 * 1024;
  static constexpr int MAX_EVENTS = 40;
  /// Close reasons a drop sends in the WebSocket close frame (code 1000).
  static constexpr const char* CLOSE_SIGN_IN_TRIES = "demasiados intentos";

  using Handler = std::function<void(ServerClient&, const Record&)>;
  /// An administrator command: with needs_player, "who" must name a player (its id is in pid).
  struct AdminCommand {
    std::string name;
    bool needs_player = false;
    std::function<void(ServerClient&, const Record&, const std::string& pid)> run;
  };

  // Settings, set before start (the server entry sets them from options and environment).
  int port = DEFAULT_PORT;
  std::string ranking_path;
  std::string accounts_dir;
  std::string settings_path;
  std::string stats_path;
  std::string reports_path;
  bool require_login = false;
  std::string admin_hash;
  int min_build = 0;
  bool min_build_from_env = false;  // MIN_BUILD was given (logged when the file overrides it)
  bool proxy_protocol = false;
  bool ip_limits = false;
  int max_accounts_per_ip = 2;
  std::string ip_salt;
  std::string backup_dir;
  double backup_every = 21600.0;
  int backup_keep = 14;
  std::string countries_file;
  int max_clients = 400;
  double room_code_ttl = 900.0;
  double turn_limit = 200.0;
  double grace = 40.0;
  bool referee_enabled = true;
  std::function<void()> restart_hook;
  /// Makes a room's referee; unset, rooms settle on the players' reports alone.
  std::function<std::unique_ptr<RoomReferee>()> referee_factory;
  /// The season id now; unset, the UTC date decides.
  std::function<int()> season_fn;

  /// A server over a card catalogue (shared with the rest of the process).
  explicit OnlineServer(std::shared_ptr<const CardCatalog> cards, QObject* parent = nullptr);
  ~OnlineServer() override;

  /// Loads every store and listens on the port; 0 on success, else the failure code.
  int start(int listen_port = DEFAULT_PORT);
  /// Loads every store without listening (in-memory server: fuzzing, tests).
  void start_in_memory();
  /// Closes every connection and room, writes the stores, stops listening.
  void stop();
  /// True while listening (or running in memory).
  bool running() const { return _running; }
  /// The port actually listened on (useful with port 0).
  int listening_port() const;
  /// One frame: timers, accepting, PROXY headers and every connection's frames.
  void poll();
  /// Polls from a timer of its own every `ms`, and at once when frames arrive.
  void attach(int ms = 20);
  /// Ends the process for a restart (or runs restart_hook); emitted through `restart_now`.
  void make_restart();

  /// The cards digest: SHA-256 hex of the packaged card data file.
  static std::string hash_of_cards();
  /// The digest this server compares against.
  const std::string& data_hash() const { return _data_hash; }
  /// Sets the digest (tests and in-memory servers that have no packaged file).
  void set_data_hash(const std::string& h) { _data_hash = h; }
  /// Client connections held.
  int online_count() const { return static_cast<int>(_clients.size()); }
  /// The address key: an IPv6 address's /64 network, else the address itself.
  static std::string ip_key(const std::string& ip);
  /// The salted hash of an address key (24 hex digits).
  std::string ip_hash(const std::string& ip) const;
  /// Makes a backup now; the folder path or "".
  std::string make_backup();

  /// Adds or replaces the handler of a message type.
  void add_handler(const std::string& type, Handler h);
  /// Appends an administrator command (tried after the built-in ones of its kind).
  void add_admin_command(AdminCommand c);

  /// An in-memory connection (no socket): frames go to its inbox, replies to its outbox.
  int add_memory_client(const std::string& ip = "127.0.0.1");
  /// Queues one frame on a connection as if it had arrived.
  void push_frame(int client_id, const std::string& bytes);
  /// The connection record, or nullptr.
  ServerClient* client(int id);
  /// The room record, or nullptr.
  ServerRoom* room(int id);
  /// The stores of this core.
  Ranking& ranking() { return _ranking; }
  Moderation& moderation() { return _moderation; }
  Reports& reports() { return _reports; }
  const CardCatalog& cards() const { return *_cards; }
  /// The administration events, newest first.
  const std::vector<Record>& events() const { return _events; }
  /// The stores outside the core (accounts, mailbox, market, statistics, guard), made on first use.
  ServerStores& stores();

 signals:
  /// The administration asked for a restart and no hook is set: the host should exit(0).
  void restart_now();

 public:
  // Helpers the handlers and the stores use.
  void _send(ServerClient& c, const Record& r);
  void _send_id(int id, const Record& r);
  void _err(ServerClient& c, const std::string& code, const std::string& text);
  static void _log(const std::string& text);
  void _event(const std::string& text);
  double _now() const;
  double _wall() const;
  bool _auth(ServerClient& c, const Record& msg);
  std::string _token() const;
  /// Closes and forgets a connection; the close frame carries the reason ("" for none).
  void _drop(ServerClient& c, const std::string& reason = "");
  std::string _label(const std::string& pid);
  Record _badge_of(const std::string& pid);
  int _notice_all(const std::string& text);

 private:
  struct Pending {
    QPointer<QTcpSocket> sock;
    double accepted = 0;
    std::string bytes;
    ProxyHeader header;
  };
  struct Handshake {
    QPointer<QTcpSocket> sock;
    double accepted = 0;
    std::string ip;
  };
  struct Download {
    int client = 0;
    std::vector<std::string> parts;
    size_t next = 0;
    std::string name;
    int64_t size = 0;
  };

  // online_server.cpp
  void _on_tcp();
  void _accept(QTcpSocket* s);
  void _poll_pending();
  void _to_websocket(QTcpSocket* s, const std::string& ip);
  void _on_ws();
  void _poll_handshakes();
  ServerClient& _new_client(QWebSocket* ws, const std::string& ip);
  void _poll_client(ServerClient& c);
  void _tick();
  void _wake();
  void _load_settings();
  std::string _save_settings();

  // online_server_dispatch.cpp
  void _install_handlers();
  void _on_message(ServerClient& c, const std::string& bytes);
  void _on_ping(ServerClient& c, const Record& m);
  void _on_cancel(ServerClient& c, const Record& m);
  void _on_claim(ServerClient& c, const Record& m);
  void _on_top(ServerClient& c, const Record& m);

  // online_server_match.cpp
  bool _prepare(ServerClient& c, const Record& m);
  void _on_queue(ServerClient& c, const Record& m);
  void _on_room_create(ServerClient& c, const Record& m);
  void _on_room_join(ServerClient& c, const Record& m);
  void _on_rematch(ServerClient& c, const Record& m);
  void _unqueue(ServerClient& c);
  void _try_match();
  void _expire_codes();
  void _start_room(ServerClient& a, ServerClient& b, bool friendly = false);
  std::string _draw_code();

  // online_server_relay.cpp
  void _relay(ServerClient& c, const Record& m);
  void _on_emote(ServerClient& c, const Record& m);
  void _on_cheat(ServerClient& c, const Record& m);
  void _on_report(ServerClient& c, const Record& m);
  void _leave_room(ServerClient& c, const Record& m);
  void _on_resume(ServerClient& c, const Record& m);
  void _on_blame(int room_id, int side, const std::string& reason);
  void _forfeit(ServerRoom& r, int loser, const std::string& reason);
  void _keep_verdict(const std::string& token, const Record& message);
  bool _resume_verdict(ServerClient& c, const std::string& token);
  void _tick_rooms();
  ServerClient* _side_client(ServerRoom& r, int side);

  // online_server_results.cpp
  void _on_end(ServerClient& c, const Record& m);
  void _finish_room(ServerRoom& r);
  void _apply_result(ServerRoom& r, int winner, const std::string& kind);
  void _check_season();
  int _current_season() const;
  Record _top_message(ServerClient& c, const std::string& pid);
  Record _top_candidates();

  // online_server_admin.cpp
  void _install_admin_commands();
  void _on_admin(ServerClient& c, const Record& m);
  void _send_downloads();
  Record _stats_record(int days);
  Record _player_card(const std::string& pid);
  Record _badges_list();
  Record _search_players(const std::string& q);
  Record _live_duels();
  void _admin_result(ServerClient& c, bool ok, const std::string& text);
  void _queue_download(ServerClient& c, const std::string& folder);

 public:
  // online_server_stores.cpp: the bridge to the stores outside this core. Each has a
  // working default for a server without that store.
  /// Loads the outside stores at start (accounts, market, statistics).
  void _load_stores();
  /// Writes what the outside stores keep at stop.
  void _save_stores();
  /// The player id of an account when its device token is right, else "".
  std::string _account_session(const std::string& user, const std::string& rt);
  /// True when the player id belongs to an account.
  bool _is_account_pid(const std::string& pid);
  /// The accounts map (account name -> record with "pid", "created"), {} without accounts.
  const Record& _accounts_map();
  /// Adds one to today's statistics counter (m, f, r, ra, rl, rb, ru, rep ...).
  void _stat_count(const std::string& key);
  /// The half-second statistics step (peak connections, save at most every 30 s).
  void _stats_tick();
  /// The day history and totals for the administrator's statistics record.
  Record _stats_history(int days);
  /// Today's entry of the statistics.
  Record _stats_today();
  /// True when the address key is blocked for a guard kind ("adm", "reg", "login").
  bool _guard_blocked(const std::string& kind, const std::string& key);
  /// Counts a failure of a kind; true when this failure starts a block.
  bool _guard_fail(const std::string& kind, const std::string& key);
  /// {"limits", "max_accounts", "blocked_now", "blocked_total"}.
  Record _guard_info();
  /// The minute sweep of the outside stores (market expiry, guard pruning).
  void _sweep_stores();
  /// Copies the ranking, reports and accounts into a new backup folder; its path or "".
  std::string _backup_copy();
  /// The number of market offers.
  int _market_count();
  /// The countries record for the statistics ({} when none).
  Record _countries();

 private:
  std::shared_ptr<const CardCatalog> _cards;
  std::shared_ptr<ServerStores> _stores;  // see server_stores.h
  std::string _data_hash;
  bool _running = false;
  bool _in_memory = false;
  QTcpServer* _tcp = nullptr;
  QWebSocketServer* _wss = nullptr;
  QTimer* _timer = nullptr;
  bool _wake_pending = false;
  std::vector<Pending> _pending;
  std::vector<Handshake> _handshakes;
  std::map<int, std::unique_ptr<ServerClient>> _clients;
  std::vector<int> _queue;
  std::map<std::string, int> _codes;
  std::map<int, std::unique_ptr<ServerRoom>> _rooms;
  // The forfeit message each side of a recently forfeited room was (or would have been)
  // sent, by the side's resume token: a game that was away when its duel was decided hears
  // the verdict when it resumes. Kept VERDICT_KEEP seconds, at most VERDICT_MAX.
  struct KeptVerdict {
    Record message;
    double at = 0;
  };
  std::map<std::string, KeptVerdict> _verdicts;
  std::unordered_map<std::string, Handler> _handlers;
  std::vector<AdminCommand> _admin_commands;
  std::vector<Record> _events;
  std::vector<Download> _downloads;
  Ranking _ranking;
  Moderation _moderation;
  Reports _reports;
  mutable Rng _rng;
  int _next_client = 1;
  int _next_room = 1;
  int64_t _matches = 0;
  int64_t _connections = 0;
  double _last_poll = 0;
  double _tick_sum = 0;
  double _last_sweep = 0;
  double _last_backup = 0;
  double _started_at = 0;
  double _restart_at = 0;
  std::string _last_backup_path;
  int64_t _start_wall = 0;
  bool _settings_had_min_build = false;
};
