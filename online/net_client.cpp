// The duel connection: requests, the send rule, the frame step with reconnection and
// resumption, and the table of received messages.
#include "online/net_client.h"

#include <QDateTime>
#include <QUrl>
#include <functional>
#include <unordered_map>

#include "engine/base/clock.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "protocol/wire_version.h"
#include "protocol/secure_random.h"

namespace {

int int_of(const Record& m, const char* key, int def = 0) {
  return static_cast<int>(get_int(m, key, def, INT32_MIN, INT32_MAX));
}

QString text_of(const Record& m, const char* key) { return QString::fromStdString(get_str(m, key, "", 4096)); }

Record deck_record(const DeckData& deck) {
  return Record{{"main", deck.main}, {"extra", deck.extra}};
}

}  // namespace

// The random id stands until the owner sets player_id. The timer measures the real time between
// ticks and passes it to step() in seconds, so late ticks do not slow the waits down.
NetClient::NetClient(QObject* parent) : QObject(parent) {
  player_id = SecureRandom::hex(16);
  connect(&_timer, &QTimer::timeout, this, [this] {
    qint64 now = Clock::ticks_msec();
    double dt = _timer_last ? static_cast<double>(now - _timer_last) / 1000.0 : 0.0;
    _timer_last = now;
    step(dt);
  });
}

NetClient::~NetClient() {
  _no_reconnect = true;
  _drop_socket();
}

double NetClient::_now() const { return static_cast<double>(Clock::ticks_msec()) / 1000.0; }

// Returns a text only for an address that is not a valid ws or wss one. Network failures come
// later, through disconnected, once step() notices them.
std::string NetClient::connect_to(const std::string& server_url) {
  close();
  // close() has just forbidden reconnection, so this must come after it.
  _no_reconnect = false;
  url = server_url;
  QUrl u(QString::fromStdString(url));
  if (!u.isValid() || (u.scheme() != "ws" && u.scheme() != "wss")) return ::tr("no se pudo conectar");
  _open_socket();
  return "";
}

// Ends everything without emitting disconnected, so callers that need a status text set it
// themselves. With the token and the deadline cleared, later steps find nothing to resume.
void NetClient::close() {
  _no_reconnect = true;
  _deadline = 0;
  _resuming = false;
  token.clear();
  _pending.clear();
  _drop_socket();
  is_open = false;
  in_room = false;
  _was_open = false;
}

void NetClient::_open_socket() {
  _drop_socket();
  _ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  _ws->setMaxAllowedIncomingMessageSize(MAX_MESSAGE);
  _ws->setMaxAllowedIncomingFrameSize(MAX_MESSAGE);
  // Frames are only queued here; step() handles them in order, so a message's handlers run from
  // the step and not from inside the socket's signal.
  connect(_ws, &QWebSocket::textMessageReceived, this, [this](const QString& t) { _frames.push_back(t); });
  _opening_for = 0;
  _timed_out = false;
  _ws->open(QUrl(QString::fromStdString(url)));
}

void NetClient::_drop_socket() {
  // Frames left from the old socket must not be read as if the next one had sent them.
  _frames.clear();
  if (!_ws) return;
  QWebSocket* ws = _ws;
  _ws = nullptr;
  // Cut off before abort(), so that the dying socket cannot call back into this object.
  ws->disconnect(this);
  ws->abort();
  ws->deleteLater();
}

void NetClient::drop_socket_for_test() {
  // The pointer stays, so the next step() finds a closed socket and follows the same path as a
  // real loss.
  if (_ws) _ws->abort();
}

// Shared by queueing, creating and joining. cos and look go as they stand at this moment, so they
// must be filled beforehand; code is null except when joining.
void NetClient::_request(const char* type, const DeckData& deck, const std::string& name, const std::string* code) {
  Record m{{"t", type},
           {"ver", WireVersion::VERSION},
           {"build", WireVersion::BUILD},
           {"pid", player_id},
           {"secret", secret},
           {"hash", WireVersion::hash_of_cards()},
           {"name", name},
           {"cos", cos},
           {"look", look},
           {"deck", deck_record(deck)}};
  if (!user.empty()) {
    m["user"] = user;
    m["rt"] = rt;
  }
  if (code) m["code"] = *code;
  _send(m);
}

void NetClient::find_match(const DeckData& deck, const std::string& name) { _request("queue", deck, name, nullptr); }
void NetClient::create_room(const DeckData& deck, const std::string& name) { _request("room_create", deck, name, nullptr); }
void NetClient::join_room(const std::string& code, const DeckData& deck, const std::string& name) {
  _request("room_join", deck, name, &code);
}
void NetClient::request_rematch() { _send(Record{{"t", "rematch"}}); }
void NetClient::cancel() { _send(Record{{"t", "cancel"}}); }
void NetClient::send_act(const Record& data) { _send(Record{{"t", "act"}, {"d", data}}); }

void NetClient::send_emote(const Record& d) {
  // An emote is not held back for a resumption: outside an open room it is simply not sent.
  if (in_room && is_open) _send(Record{{"t", "emote"}, {"d", d}});
}

void NetClient::send_cheat_report(const std::string& reason) { _send(Record{{"t", "cheat"}, {"why", Utf8::cut(reason, 80)}}); }
void NetClient::send_report(const std::string& reason) { _send(Record{{"t", "report"}, {"why", Utf8::cut(reason, 120)}}); }

void NetClient::leave() {
  _send(Record{{"t", "leave"}});
  in_room = false;
  token.clear();
}

void NetClient::end_duel(int won) {
  Record m{{"t", "end"}};
  // A negative value leaves the result out of the message; 1 sends true and 0 sends false.
  if (won >= 0) m["won"] = won == 1;
  _send(m);
  in_room = false;
  // Without the token a later close is reported as an ordinary end and starts no reconnection.
  token.clear();
  _deadline = 0;
}

void NetClient::claim_reward() {
  Record m{{"t", "claim"}, {"pid", player_id}, {"secret", secret}};
  if (!user.empty()) {
    m["user"] = user;
    m["rt"] = rt;
  }
  _send(m);
}

void NetClient::request_top() { _send(Record{{"t", "top"}, {"pid", player_id}}); }

// Lists only the cards that have something to show, once per id. A card with 2 foils and no
// variant gives f 2, v empty and vn 0; a card with neither is left out. A look function that is
// not set counts as none.
Record NetClient::cosmetics_of(const DeckData& deck, const CardLook& look) {
  Record out = Record::object();
  for (const std::vector<std::string>* list : {&deck.main, &deck.extra}) {
    for (const std::string& id : *list) {
      if (out.contains(id)) continue;
      int f = look.foils ? look.foils(id) : 0;
      std::string v = look.variant ? look.variant(id) : "";
      int vn = v.empty() || !look.variant_copies ? 0 : look.variant_copies(id, v);
      if (f > 0 || vn > 0) out[id] = Record{{"f", f}, {"v", v}, {"vn", vn}};
    }
  }
  return out;
}

Record NetClient::look_of(const std::string& mat, const std::string& sleeve, const std::string& frame,
                          const std::string& aura, const std::string& avatar, const std::string& fx,
                          const std::string& img) {
  return Record{{"mat", mat}, {"sleeve", sleeve}, {"frame", frame}, {"aura", aura},
                {"avatar", avatar}, {"fx", fx}, {"img", img}};
}

void NetClient::start_timer(int ms) {
  // Zero makes the first tick pass 0 seconds instead of the time since the clock began.
  _timer_last = 0;
  _timer.start(ms);
}

// A message has three possible fates: sent on an open socket, kept in _pending if it is an "act"
// and a resumption is due, or dropped. Pings and the like are dropped during a resumption, as they
// mean nothing afterwards.
void NetClient::_send(const Record& m) {
  bool open = _ws && _ws->state() == QAbstractSocket::ConnectedState;
  // Until "resumed" the server does not know this connection: an "act" waits for it (also
  // when the new socket is already open, or it would reach the server before "resume" and
  // be lost), and so does one made while a dying socket has not been noticed yet.
  bool will_resume = _resuming || (!open && in_room && !token.empty() && !_no_reconnect);
  if (will_resume) {
    if (get_str(m, "t") == "act") _pending.push_back(m);
    return;
  }
  if (open) _ws->sendTextMessage(QString::fromStdString(dump_record(m)));
}

// Moves the connection on by one tick. With no socket it either idles or counts towards the next
// retry; with an open one it announces the opening, handles the queued frames and pings; with a
// closed or stuck one it ends the attempt.
void NetClient::step(double dt) {
  if (!_ws) {
    if (_deadline > 0 && !_no_reconnect) _reconnect_step(dt);
    return;
  }
  auto state = _ws->state();
  if (state == QAbstractSocket::ConnectedState) {
    // Runs once per socket, on the first step that finds it open.
    if (!_was_open) {
      _was_open = true;
      is_open = true;
      if (_resuming) {
        // Written straight to the socket, because _send holds everything back while _resuming is
        // set. The number of the last action received tells the server where this side stopped.
        _ws->sendTextMessage(QString::fromStdString(
            dump_record(Record{{"t", "resume"}, {"room", room_id}, {"token", token}, {"last", last_n}})));
      } else {
        emit connected();
      }
    }
    // The socket is tested again on each turn because a handler may close the client, which also
    // empties the queue; the frame is copied out and removed before it is handled for the same
    // reason.
    while (_ws && !_frames.empty()) {
      QString f = _frames.front();
      _frames.pop_front();
      auto m = parse_object(f.toStdString());
      // Text that does not parse as an object is skipped.
      if (m) _handle(*m);
    }
    if (!_ws) return;
    _ping_timer += dt;
    if (_ping_timer >= PING_EVERY) {
      _ping_timer = 0;
      _send(Record{{"t", "ping"}});
    }
    return;
  }
  if (state == QAbstractSocket::UnconnectedState) return _on_closed();
  // Still opening (or closing): a peer that took the connection but never completes the
  // handshake would hold it for ever. Given up, it ends as a failed opening.
  _opening_for += dt;
  // _opening_for restarts with each socket, so every retry gets the full connect_secs.
  if (_opening_for < connect_secs) return;
  _timed_out = true;
  _ws->abort();
  _on_closed();
}

// Decides between a resumption and a final end. The flags and the close code are read first, since
// dropping the socket loses it and the fields are reset below.
void NetClient::_on_closed() {
  bool had_opened = _was_open;
  const bool timed_out = _timed_out;
  _timed_out = false;
  // Qt reports an end without a close frame as 1006.
  int code = static_cast<int>(_ws->closeCode());
  if (code == QWebSocketProtocol::CloseCodeAbnormalDisconnection) code = -1;
  _drop_socket();
  is_open = false;
  _was_open = false;
  if (in_room && !token.empty() && !_no_reconnect) {
    // Only the first loss sets the deadline; a failed retry comes back here and must not extend
    // it. Lost at second 100 with reconnect_secs at 30, the limit stays 130 even if a retry fails
    // at 110. A _retry of 0 makes the first attempt on the next step.
    if (_deadline <= 0) {
      _deadline = _now() + reconnect_secs;
      _retry = 0;
    }
    _resuming = true;
    return;
  }
  in_room = false;
  // A connection that had opened reports its close code; one that had not tells a silent server
  // from a failed connection.
  if (had_opened) emit disconnected(QString::fromStdString(trf("cerrada (%d)", code)));
  else if (timed_out)
    emit disconnected(QString::fromStdString(::tr(NO_ANSWER)));
  else
    emit disconnected(QString::fromStdString(::tr("no se pudo conectar")));
}

void NetClient::_reconnect_step(double dt) {
  if (_now() > _deadline) {
    _deadline = 0;
    _resuming = false;
    in_room = false;
    token.clear();
    emit disconnected(QString::fromStdString(::tr("se perdió la conexión")));
    return;
  }
  // Called only while there is no socket, so the wait between attempts starts after the previous
  // one has failed and does not include its opening time.
  _retry -= dt;
  if (_retry > 0) return;
  _retry = RETRY_EVERY;
  emit reconnecting(static_cast<int>(_deadline - _now()));
  _open_socket();
}

void NetClient::_refused_resume() {
  _resuming = false;
  _deadline = 0;
  in_room = false;
  token.clear();
  // The server no longer has the duel, so another attempt would be refused too. Dropping the
  // socket also ends the frame loop in step() that led here.
  _no_reconnect = true;
  _drop_socket();
  is_open = false;
  _was_open = false;
  emit disconnected("la partida ya no existe");
}

// The socket stays open, so a rematch can still be asked for on it. Held actions are thrown away
// because they belong to the decided duel.
void NetClient::_settled() {
  // The server decided the duel (also as the answer to a resumption): nothing to resume.
  in_room = false;
  token.clear();
  _resuming = false;
  _deadline = 0;
  _pending.clear();
}

void NetClient::_check_unclaimed(const Record& m) {
  const Record* u = find_key(m, "unclaimed");
  // A missing, empty or non-object value means no reward. Both callers run this before emitting
  // their own signal, and the ranking screen relies on that order.
  if (u && u->is_object() && !u->empty()) emit season_reward(int_of(*u, "season"), int_of(*u, "rating"));
}

void NetClient::_handle(const Record& m) {
  using Fn = std::function<void(NetClient&, const Record&)>;
  // Built once and shared by all clients, which is why each handler takes the client as an
  // argument and captures nothing. A type not in the table is ignored.
  static const std::unordered_map<std::string, Fn> TABLE{
      {"pong", [](NetClient& c, const Record& m) { emit c.stats(int_of(m, "online"), int_of(m, "queued")); }},
      {"queued",
       [](NetClient& c, const Record& m) {
         // A message without a rating keeps the one already known.
         c.my_rating = int_of(m, "rating", c.my_rating);
         c._check_unclaimed(m);
         emit c.queued(int_of(m, "online"), int_of(m, "queued"));
       }},
      {"matched",
       [](NetClient& c, const Record& m) {
         // The fields are filled before the signals go out, because the receivers of matched read
         // them from the client.
         c.in_room = true;
         c.my_side = int_of(m, "you");
         c.room_id = int_of(m, "room");
         c.token = get_str(m, "token", "", 256);
         c.my_rating = int_of(m, "rating", c.my_rating);
         // Numbering starts again with each duel; a value left from the last one would make the
         // new actions look old.
         c.last_n = 0;
         c.result_ready = false;
         c.friendly = get_bool(m, "friendly", false);
         emit c.badge(get_obj(m, "badge"));
         emit c.matched(m);
       }},
      {"act",
       [](NetClient& c, const Record& m) {
         int n = int_of(m, "n");
         // Drops actions already seen, such as those repeated after a resumption: with last_n at
         // 7, numbers 6 and 7 are skipped and 8 is taken.
         if (n <= c.last_n) return;
         c.last_n = n;
         const Record* d = find_key(m, "d");
         c._last_act = d && d->is_object() ? *d : Record::object();
         emit c.act_received(n, c._last_act);
       }},
      {"resumed",
       [](NetClient& c, const Record&) {
         // Cleared before the loop below, or _send would put each held action back in the queue.
         c._resuming = false;
         c._deadline = 0;
         c.is_open = true;
         std::deque<Record> pending;
         // Moved to a local queue because _send may add to _pending again if the socket is lost
         // meanwhile. The actions go out in the order they were made.
         pending.swap(c._pending);
         for (const Record& p : pending) c._send(p);
         emit c.reconnected();
       }},
      {"emote", [](NetClient& c, const Record& m) { emit c.emote_received(m.value("d", Record())); }},
      {"admin_result", [](NetClient& c, const Record& m) { emit c.admin_result(m); }},
      {"room",
       [](NetClient& c, const Record& m) {
         c.my_rating = int_of(m, "rating", c.my_rating);
         emit c.room_code(text_of(m, "code"));
       }},
      {"room_expired", [](NetClient& c, const Record&) { emit c.room_expired(); }},
      {"rematch_offer", [](NetClient& c, const Record&) { emit c.rematch_offered(); }},
      {"rematch_wait", [](NetClient& c, const Record&) { emit c.rematch_waiting(); }},
      {"rematch_gone", [](NetClient& c, const Record&) { emit c.rematch_gone(); }},
      {"opp_lost", [](NetClient& c, const Record& m) { emit c.opp_lost(int_of(m, "grace")); }},
      {"opp_back", [](NetClient& c, const Record&) { emit c.opp_back(); }},
      {"forfeit",
       [](NetClient& c, const Record& m) {
         // The duel is settled before the signal, so a close that follows is not taken for a loss
         // to resume.
         c._settled();
         c.last_rating = int_of(m, "rating");
         c.last_delta = int_of(m, "delta");
         c.result_ready = true;
         emit c.forfeited(text_of(m, "reason"), c.last_rating, c.last_delta);
       }},
      {"result",
       [](NetClient& c, const Record& m) {
         // Only the figures are stored here; the room and token are left to end_duel() or a later
         // message.
         c.last_rating = int_of(m, "rating");
         c.last_delta = int_of(m, "delta");
         c.result_ready = true;
         emit c.result_received(c.last_rating, c.last_delta, get_bool(m, "counted", false));
       }},
      {"top",
       [](NetClient& c, const Record& m) {
         emit c.badge(get_obj(m, "you_badge"));
         c._check_unclaimed(m);
         emit c.top_received(m);
       }},
      {"claimed", [](NetClient& c, const Record& m) { emit c.claimed(int_of(m, "season"), int_of(m, "rating")); }},
      {"notice",
       [](NetClient& c, const Record& m) {
         // Cut to 140 before it reaches the interface, whatever length the server sent.
         emit c.notice(QString::fromStdString(Utf8::cut(get_str(m, "text", "", 4096), 140)));
       }},
      {"report_ok", [](NetClient& c, const Record&) { emit c.report_result(true, QString()); }},
      {"report_no", [](NetClient& c, const Record& m) { emit c.report_result(false, text_of(m, "why")); }},
      {"opp_left",
       [](NetClient& c, const Record& m) {
         c._settled();
         c.result_ready = true;
         c.last_rating = int_of(m, "rating");
         c.last_delta = int_of(m, "delta");
         emit c.opponent_left(text_of(m, "reason"));
       }},
      {"error",
       [](NetClient& c, const Record& m) {
         // A refused resumption ends the connection here; any other error is passed on and the
         // receiver decides whether to close.
         if (get_str(m, "code") == "resume") return c._refused_resume();
         emit c.server_error(text_of(m, "code"), text_of(m, "text"));
       }},
  };
  auto it = TABLE.find(get_str(m, "t", "", 64));
  if (it != TABLE.end()) it->second(*this, m);
}
