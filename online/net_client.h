#pragma once
// NetClient: the game's connection to the game server for online duels. It asks for a
// ranked match or a private room, carries the lockstep payloads and the emotes, survives
// a short loss of connection by reconnecting and resuming its room by token, and receives
// results, rating changes and season rewards. One object serves one connection.
//
// The frame step (`step`) runs the whole state machine; `start_timer` drives it from a Qt
// timer. Arriving frames are queued by the socket and handled by the next step in order.
// The game-side builders of the rival cosmetics and look live with the lobby (they read
// the profile): the owner sets `cos` and `look` before asking for a match.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <functional>
#include <string>

#include "cards/deck_data.h"
#include "engine/base/record.h"
#include "online/link_transport.h"

class NetClient : public QObject, public LinkTransport {
  Q_OBJECT

 public:
  static constexpr double PING_EVERY = 10.0;
  static constexpr double RETRY_EVERY = 1.5;
  /// An opening that has not completed by then is given up (a server that accepts the
  /// connection and never answers), as a refused one is.
  static constexpr double CONNECT_SECS = 10.0;
  /// The reason `disconnected` gives for an opening that timed out.
  static constexpr const char* NO_ANSWER = "el servidor no responde";
  static constexpr int MAX_MESSAGE = 131072;

  explicit NetClient(QObject* parent = nullptr);
  ~NetClient() override;

  /// Closes, then opens a connection to the URL; "" when started, else the error.
  std::string connect_to(const std::string& server_url);
  /// Ends the connection without any signal and forgets the room token.
  void close();
  /// The MatchRequest "queue", "room_create" and "room_join".
  void find_match(const DeckData& deck, const std::string& player_name);
  void create_room(const DeckData& deck, const std::string& player_name);
  void join_room(const std::string& code, const DeckData& deck, const std::string& player_name);
  void request_rematch();
  void cancel();
  /// "act" with one LinkPayload.
  void send_act(const Record& data) override;
  /// "emote", only while in a room and open.
  void send_emote(const Record& d);
  void send_cheat_report(const std::string& reason) override;
  void send_report(const std::string& reason);
  /// "leave", then no room and no token.
  void leave();
  /// "end" (won 1, lost 0, draw -1 sends no "won"); then no room, token or deadline.
  void end_duel(int won = -1);
  void claim_reward();
  void request_top();
  /// One frame of the state machine (dt in seconds).
  void step(double dt);
  /// Runs `step` every `ms` from a timer of its own.
  void start_timer(int ms = 20);
  /// Stops the timer's steps (tests hold a client still while the server moves on).
  void stop_timer() { _timer.stop(); }
  /// Drops the socket as a network failure would (tests of reconnection).
  void drop_socket_for_test();
  /// What the profile says of one card: foil copies, chosen rare variant, copies of it.
  struct CardLook {
    std::function<int(const std::string& id)> foils;
    std::function<std::string(const std::string& id)> variant;
    std::function<int(const std::string& id, const std::string& variant)> variant_copies;
  };
  /// The RivalCosmetics of a deck: each distinct id (main, then extra) with foils or a variant.
  static Record cosmetics_of(const DeckData& deck, const CardLook& look);
  /// The RivalLook record from the equipped cosmetics and the packed portrait.
  static Record look_of(const std::string& mat, const std::string& sleeve, const std::string& frame,
                        const std::string& aura, const std::string& avatar, const std::string& fx,
                        const std::string& img);
  /// The payload of the last `act_received`.
  const Record& last_act() const { return _last_act; }

  std::string url;
  bool is_open = false;
  bool in_room = false;
  int my_side = -1;
  std::string player_id;
  std::string secret;
  std::string user;  // signed-in account name ("" for a guest)
  std::string rt;    // the account's device token
  Record cos = Record::object();
  Record look = Record::object();
  int my_rating = 0;
  int room_id = 0;
  std::string token;
  int last_n = 0;
  double reconnect_secs = 40.0;
  double connect_secs = CONNECT_SECS;
  int last_rating = 0;
  int last_delta = 0;
  bool friendly = false;
  bool result_ready = false;

 signals:
  void connected();
  void disconnected(const QString& reason);
  void queued(int online, int waiting);
  void matched(const Record& info);
  void act_received(int n, const Record& data);
  void opponent_left(const QString& reason);
  void server_error(const QString& code, const QString& text);
  void stats(int online, int waiting);
  void reconnecting(int secs_left);
  void reconnected();
  void opp_lost(int grace);
  void opp_back();
  void forfeited(const QString& reason, int rating, int delta);
  void result_received(int rating, int delta, bool counted);
  void top_received(const Record& data);
  void season_reward(int season, int rating);
  void claimed(int season, int rating);
  void room_code(const QString& code);
  void room_expired();
  void rematch_offered();
  void rematch_waiting();
  void rematch_gone();
  void admin_result(const Record& m);
  void notice(const QString& text);
  void report_result(bool ok, const QString& why);
  void emote_received(const Record& d);
  void badge(const Record& b);

 private:
  void _request(const char* type, const DeckData& deck, const std::string& name, const std::string* code);
  void _send(const Record& m);
  void _open_socket();
  void _drop_socket();
  void _reconnect_step(double dt);
  void _on_closed();
  void _handle(const Record& m);
  void _check_unclaimed(const Record& m);
  void _refused_resume();
  void _settled();
  double _now() const;

  QPointer<QWebSocket> _ws;
  std::deque<QString> _frames;
  QTimer _timer;
  qint64 _timer_last = 0;
  double _ping_timer = 0;
  bool _was_open = false;
  bool _no_reconnect = false;
  double _deadline = 0;
  double _retry = 0;
  bool _resuming = false;
  double _opening_for = 0;  // seconds the socket has been opening
  bool _timed_out = false;
  std::deque<Record> _pending;
  Record _last_act;
};
