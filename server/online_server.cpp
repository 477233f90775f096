/*
 * Takes a connection from the listening socket to a client record, and runs the poll that feeds
 * its frames to the message handlers. A socket waits in _pending while its PROXY header is read
 * (when that is enabled), then in _handshakes during the WebSocket upgrade, and ends in _clients
 * under an id that is not reused. Qt callbacks only accept sockets, queue frames or schedule a
 * poll; handlers run inside poll(), so a client can vanish during any message and is looked up
 * again by id. Settings and stores load before listening starts, and stop() writes the stores
 * before it clears the connections.
 */
#include "server/online_server.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstdio>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/sha256.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

// The limit is 131072 bytes, twice MAX_PACKET. A message between the two sizes still arrives and
// is skipped by _poll_client, while Qt itself refuses a larger one.
void limit_socket(QWebSocket* ws) {
  ws->setMaxAllowedIncomingFrameSize(OnlineServer::MAX_BUFFER);
  ws->setMaxAllowedIncomingMessageSize(OnlineServer::MAX_BUFFER);
  ws->setReadBufferSize(OnlineServer::MAX_BUFFER);
}

}  // namespace

OnlineServer::OnlineServer(std::shared_ptr<const CardCatalog> cards, QObject* parent)
    : QObject(parent), _cards(std::move(cards)) {
  _install_handlers();
  _install_admin_commands();
}

// After a failed start() or an earlier stop() the flag is false, so the stores are not written
// again here.
OnlineServer::~OnlineServer() {
  if (_running) stop();
}

std::string OnlineServer::hash_of_cards() { return WireVersion::hash_of_cards(); }

// Seconds from the tick counter, for intervals and timeouts only. Dates that are stored or shown
// come from _wall().
double OnlineServer::_now() const { return static_cast<double>(Clock::ticks_usec()) / 1e6; }

double OnlineServer::_wall() const { return _moderation.now(); }

void OnlineServer::_log(const std::string& text) { Log::info("[servidor] " + text); }

void OnlineServer::_event(const std::string& text) {
  // The newest event goes to the front, so the resize below drops the oldest once there are more
  // than 40.
  _events.insert(_events.begin(), Record{{"t", static_cast<int64_t>(_wall())}, {"text", Utf8::cut(text, 160)}});
  if (_events.size() > static_cast<size_t>(MAX_EVENTS)) _events.resize(MAX_EVENTS);
}

std::string OnlineServer::_token() const {
  // Sixteen hex digits and the terminator. The zero padding keeps the length fixed: the value 255
  // gives 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx",
                static_cast<unsigned long long>(QRandomGenerator::system()->generate64()));
  return buf;
}

// An address without a colon is IPv4 and is its own key. Otherwise the first four colon-separated
// groups are kept: 2001:db8:1:2:3:4:5:6 gives 6|2001:db8:1:2, so hosts sharing those groups share
// one key.
std::string OnlineServer::ip_key(const std::string& ip) {
  if (ip.find(':') == std::string::npos) return ip;
  std::string out;
  size_t start = 0;
  for (int g = 0; g < 4; ++g) {
    size_t end = ip.find(':', start);
    if (g) out += ':';
    out += ip.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "6|" + out;
}

// The result depends on ip_salt, so hashes can be compared between runs only while the salt stays
// the same; that is why it is kept in the settings file.
std::string OnlineServer::ip_hash(const std::string& ip) const {
  return Sha256::hex(ip_salt + "|" + ip_key(ip)).substr(0, 24);
}

// ---- start and stop ----

void OnlineServer::start_in_memory() {
  port = 0;
  _started_at = _last_poll = _last_sweep = _now();
  // Places the first backup 60 seconds after the start instead of a full interval later. With a
  // start at 1000 and an interval of 21600 this gives -20540, and the interval is complete at
  // 1060.
  _last_backup = _started_at - backup_every + 60.0;
  _start_wall = static_cast<int64_t>(_wall());
  _rng.seed(QRandomGenerator::system()->generate64());
  if (_data_hash.empty()) _data_hash = hash_of_cards();
  _moderation.ranking = &_ranking.players;
  _load_stores();
  _ranking.path = ranking_path;
  _ranking.load();
  _moderation.ranking = &_ranking.players;
  if (reports_path.empty() && !ranking_path.empty())
    reports_path = Files::join(Files::dir_of(ranking_path), "reportes.json");
  _reports.path = reports_path;
  _reports.load_file();
  _load_settings();
  // Must follow _load_settings(), or a stored salt would be replaced. Without a settings path
  // nothing is written and the new salt lasts for this run only.
  if (ip_salt.empty()) {
    ip_salt = _token();
    _save_settings();
  }
  if (_ranking.season == 0) _ranking.season = _current_season();
  _running = true;
  _in_memory = true;
}

int OnlineServer::start(int listen_port) {
  start_in_memory();
  _in_memory = false;
  // start_in_memory() has set the running flag and zeroed the port. The flag goes back to false
  // until listen() succeeds, so after a failure poll() does nothing.
  _running = false;
  port = listen_port;
  _tcp = new QTcpServer(this);
  _tcp->setMaxPendingConnections(MAX_PENDING);
  _wss = new QWebSocketServer(QStringLiteral("servidor"), QWebSocketServer::NonSecureMode, this);
  _wss->setMaxPendingConnections(MAX_PENDING);
  _wss->setHandshakeTimeout(static_cast<int>(HANDSHAKE_TIMEOUT * 1000));
  connect(_tcp, &QTcpServer::newConnection, this, &OnlineServer::_on_tcp);
  connect(_wss, &QWebSocketServer::newConnection, this, &OnlineServer::_on_ws);
  if (!_tcp->listen(QHostAddress::Any, static_cast<quint16>(listen_port))) {
    int code = static_cast<int>(_tcp->serverError());
    _log(Translation::format("No se pudo abrir el puerto %d (error %d)",
                             {std::to_string(listen_port), std::to_string(code)}));
    // Qt's error codes include -1 and 0, and 0 means success to the caller, so those become 1.
    return code < 1 ? 1 : code;
  }
  port = _tcp->serverPort();
  _running = true;
  _log(Translation::format("Servidor escuchando en el puerto %d (cartas %s)",
                           {std::to_string(port), _data_hash.substr(0, 8)}));
  return 0;
}

int OnlineServer::listening_port() const { return _tcp ? _tcp->serverPort() : 0; }

void OnlineServer::stop() {
  for (auto& [id, r] : _rooms)
    if (r->ref) r->ref->close();
  _save_stores();
  // A ranking with a path is written even when nothing changed; one without a path only when it
  // has changes.
  if (_ranking.changed || !_ranking.path.empty()) _ranking.save();
  // Clients are closed directly and not through _drop(), so no opponent is told of a lost
  // connection or given a grace period during shutdown.
  for (auto& [id, c] : _clients)
    if (c->ws) {
      c->ws->close();
      c->ws->deleteLater();
    }
  for (auto& p : _pending)
    if (p.sock) p.sock->deleteLater();
  _pending.clear();
  _handshakes.clear();
  _clients.clear();
  _queue.clear();
  _codes.clear();
  _rooms.clear();
  if (_tcp) _tcp->close();
  _running = false;
}

void OnlineServer::attach(int ms) {
  if (!_timer) {
    _timer = new QTimer(this);
    connect(_timer, &QTimer::timeout, this, &OnlineServer::poll);
  }
  _timer->start(ms);
}

// Joins many arrivals into one extra poll on the next turn of the event loop. Without attach()
// there is no timer and this does nothing: the host has to call poll() itself.
void OnlineServer::_wake() {
  if (!_timer || _wake_pending) return;
  _wake_pending = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the poll, so a frame that arrives while it runs can schedule another.
    _wake_pending = false;
    poll();
  });
}

// With a hook the server is left running and the hook decides what follows; otherwise the stores
// are written by stop() before the signal goes out.
void OnlineServer::make_restart() {
  if (restart_hook) {
    restart_hook();
    return;
  }
  stop();
  emit restart_now();
}

// ---- the frame cycle ----

void OnlineServer::poll() {
  if (!_running) return;
  double now = _now();
  _tick_sum += now - _last_poll;
  _last_poll = now;
  if (_restart_at > 0 && now >= _restart_at) {
    // Cleared first so the restart fires once, even when a hook returns and polling goes on.
    _restart_at = 0;
    make_restart();
    return;
  }
  _send_downloads();
  if (_tick_sum >= TICK) {
    // Time beyond one tick is discarded, not caught up: after a three-second stall one tick runs,
    // not six.
    _tick_sum = 0;
    _tick();
  }
  _poll_pending();
  _poll_handshakes();
  // Handling a client may erase it or others from _clients, which would break a loop over the map.
  // The ids are copied first and each is looked up again.
  std::vector<int> ids;
  ids.reserve(_clients.size());
  for (auto& [id, c] : _clients) ids.push_back(id);
  for (int id : ids)
    if (ServerClient* c = client(id)) _poll_client(*c);
}

void OnlineServer::_tick() {
  double now = _now();
  _check_season();
  if (now - _last_sweep >= SWEEP) {
    _last_sweep = now;
    _sweep_stores();
  }
  _tick_rooms();
  _try_match();
  if (_ranking.changed) {
    std::string err = _ranking.save();
    if (!err.empty()) _log("No se pudo guardar el ranking: " + err);
  }
  _stats_tick();
  if (!backup_dir.empty() && now - _last_backup >= backup_every) make_backup();
}

void OnlineServer::_poll_client(ServerClient& c) {
  double now = _now();
  if (c.ws) {
    auto st = c.ws->state();
    if (st == QAbstractSocket::UnconnectedState) {
      _drop(c);
      return;
    }
    if (st != QAbstractSocket::ConnectedState) {
      // A socket that is neither connected nor unconnected, such as one still closing, gets
      // HANDSHAKE_TIMEOUT seconds since its last frame before it is dropped.
      if (now - c.last_seen > HANDSHAKE_TIMEOUT) _drop(c);
      return;
    }
  }
  // Copied because c may be destroyed by the handler below; the check after it looks up the id
  // before it touches c.
  int id = c.id;
  while (!c.inbox.empty()) {
    std::string frame = std::move(c.inbox.front());
    c.inbox.pop_front();
    c.last_seen = now;
    // A fixed one-second window that opens with the first frame after the previous one ran out.
    // All frames of one poll share the same time, so 200 waiting frames pass and the 201st cuts
    // the connection.
    if (now - c.rate_t >= 1.0) {
      c.rate_t = now;
      c.rate_n = 0;
    }
    if (++c.rate_n > MAX_MSGS_PER_SEC) {
      _log(Translation::format("Cliente %d cortado: demasiados mensajes", {std::to_string(c.id)}));
      _drop(c);
      return;
    }
    // An oversized frame is skipped without a reply, but it has already counted towards the rate
    // and refreshed last_seen.
    if (frame.size() > static_cast<size_t>(MAX_PACKET)) continue;
    _on_message(c, frame);
    if (!client(id) || c.closed) return;  // a handler may have dropped it
  }
  if (c.kick_at > 0 && now >= c.kick_at) _drop(c);
  else if (now - c.last_seen > IDLE_TIMEOUT) _drop(c);
}

// ---- accepting connections ----

void OnlineServer::_on_tcp() {
  while (_tcp && _tcp->hasPendingConnections()) _accept(_tcp->nextPendingConnection());
}

void OnlineServer::_accept(QTcpSocket* s) {
  if (!s) return;
  // Sockets still in the PROXY or upgrade stage have a shared limit of their own, so unfinished
  // connections cannot pile up without bound.
  if (static_cast<int>(_clients.size()) >= max_clients ||
      _pending.size() + _handshakes.size() >= static_cast<size_t>(MAX_PENDING)) {
    s->abort();
    s->deleteLater();
    return;
  }
  s->setReadBufferSize(MAX_BUFFER);
  std::string peer = s->peerAddress().toString().toStdString();
  // An IPv4 peer on a dual-stack socket shows as ::ffff:1.2.3.4. Without the cut, ip_key() would
  // see colons and treat it as IPv6.
  if (peer.rfind("::ffff:", 0) == 0) peer = peer.substr(7);
  if (!proxy_protocol) {
    _to_websocket(s, peer);
    return;
  }
  Pending p;
  p.sock = s;
  p.accepted = _now();
  _pending.push_back(std::move(p));
  connect(s, &QTcpSocket::readyRead, this, &OnlineServer::_wake);
  _wake();
}

void OnlineServer::_poll_pending() {
  double now = _now();
  // The index advances only when an entry stays; after an erase the next entry has moved into its
  // place.
  for (size_t i = 0; i < _pending.size();) {
    Pending& p = _pending[i];
    bool gone = !p.sock || p.sock->state() != QAbstractSocket::ConnectedState;
    if (gone || now - p.accepted > PROXY_TIMEOUT) {
      if (p.sock) p.sock->abort(), p.sock->deleteLater();
      _pending.erase(_pending.begin() + static_cast<long>(i));
      continue;
    }
    // Read only what the header can still need, so the handshake stays in the socket.
    size_t want = p.header.fixed_read() ? p.header.consumed() : ProxyHeader::FIXED;
    if (p.bytes.size() < want) {
      QByteArray got = p.sock->read(static_cast<qint64>(want - p.bytes.size()));
      p.bytes.append(got.constData(), static_cast<size_t>(got.size()));
    }
    auto st = p.header.parse(p.bytes);
    // The fixed part has just revealed the full header length, so the rest is read at once if it
    // has already arrived.
    if (st == ProxyHeader::State::NEED_MORE && p.header.fixed_read() && p.bytes.size() < p.header.consumed()) {
      QByteArray got = p.sock->read(static_cast<qint64>(p.header.consumed() - p.bytes.size()));
      p.bytes.append(got.constData(), static_cast<size_t>(got.size()));
      st = p.header.parse(p.bytes);
    }
    if (st == ProxyHeader::State::BAD) {
      _log("Conexión sin cabecera PROXY: cortada");
      p.sock->abort();
      p.sock->deleteLater();
      _pending.erase(_pending.begin() + static_cast<long>(i));
      continue;
    }
    if (st == ProxyHeader::State::NEED_MORE) {
      ++i;
      continue;
    }
    QTcpSocket* s = p.sock;
    std::string peer = s->peerAddress().toString().toStdString();
    if (peer.rfind("::ffff:", 0) == 0) peer = peer.substr(7);
    std::string ip = p.header.address(peer);
    // From here the WebSocket server reads this socket, so its data no longer needs to wake the
    // pending stage.
    disconnect(s, &QTcpSocket::readyRead, this, &OnlineServer::_wake);
    // Ends the life of p, which is why the socket and address were copied out above.
    _pending.erase(_pending.begin() + static_cast<long>(i));
    _to_websocket(s, ip);
  }
}

void OnlineServer::_to_websocket(QTcpSocket* s, const std::string& ip) {
  // Recorded before the socket is handed over, so that _on_ws() can find the address when the
  // upgrade completes.
  _handshakes.push_back({s, _now(), ip});
  _wss->handleConnection(s);
  // The handshake may already sit in the buffer (it came with the PROXY header).
  if (s->bytesAvailable() > 0) QTimer::singleShot(0, s, [s] { emit s->readyRead(); });
}

void OnlineServer::_poll_handshakes() {
  double now = _now();
  std::erase_if(_handshakes, [&](Handshake& h) {
    // The QPointer becomes null when the socket is deleted, so entries of vanished sockets leave
    // here too.
    if (!h.sock) return true;
    if (now - h.accepted > HANDSHAKE_TIMEOUT) {
      h.sock->abort();
      return true;
    }
    return false;
  });
}

void OnlineServer::_on_ws() {
  while (_wss && _wss->hasPendingConnections()) {
    QWebSocket* ws = _wss->nextPendingConnection();
    if (!ws) break;
    std::string ip = ws->peerAddress().toString().toStdString();
    if (ip.rfind("::ffff:", 0) == 0) ip = ip.substr(7);
    for (size_t i = 0; i < _handshakes.size(); ++i) {
      Handshake& h = _handshakes[i];
      // Behind a proxy many connections share the peer address, and the port tells them apart. The
      // match restores the address learned from the PROXY header; without one the socket's own
      // peer address is used.
      if (h.sock && h.sock->peerPort() == ws->peerPort() && h.sock->peerAddress() == ws->peerAddress()) {
        ip = h.ip;
        _handshakes.erase(_handshakes.begin() + static_cast<long>(i));
        break;
      }
    }
    _new_client(ws, ip);
  }
}

ServerClient& OnlineServer::_new_client(QWebSocket* ws, const std::string& ip) {
  auto c = std::make_unique<ServerClient>();
  c->id = _next_client++;
  c->ws = ws;
  c->ip = ip;
  c->last_seen = _now();
  int id = c->id;
  if (ws) {
    limit_socket(ws);
    ws->setParent(this);
    // The callbacks capture the id and not the record, so a signal that comes after a drop finds
    // no client and is ignored.
    connect(ws, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
      push_frame(id, text.toStdString());
    });
    connect(ws, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray& b) {
      push_frame(id, std::string(b.constData(), static_cast<size_t>(b.size())));
    });
    connect(ws, &QWebSocket::disconnected, this, &OnlineServer::_wake);
  }
  ++_connections;
  // The record lives on the heap, so this reference stays valid when the pointer moves into the
  // map.
  auto& ref = *c;
  _clients[id] = std::move(c);
  return ref;
}

int OnlineServer::add_memory_client(const std::string& ip) { return _new_client(nullptr, ip).id; }

void OnlineServer::push_frame(int client_id, const std::string& bytes) {
  ServerClient* c = client(client_id);
  if (!c || c->closed) return;
  // More frames than one rate window allows cannot all be handled; keep one past the limit
  // so the poll still sees the window overflow and drops the connection.
  if (c->inbox.size() > static_cast<size_t>(MAX_MSGS_PER_SEC) + 1) return;
  c->inbox.push_back(bytes);
  _wake();
}

ServerClient* OnlineServer::client(int id) {
  auto it = _clients.find(id);
  return it == _clients.end() ? nullptr : it->second.get();
}

ServerRoom* OnlineServer::room(int id) {
  auto it = _rooms.find(id);
  return it == _rooms.end() ? nullptr : it->second.get();
}

// ---- sending and dropping ----

void OnlineServer::_send(ServerClient& c, const Record& r) {
  if (c.closed) return;
  std::string text;
  if (c.tag.empty() || !r.is_object()) {
    text = dump_record(r);
  } else {
    // The caller's record is const and may go to several clients, so the tag is added to a copy.
    Record tagged = r;
    tagged["tag"] = c.tag;
    text = dump_record(tagged);
  }
  if (!c.ws) {
    c.outbox.push_back(std::move(text));
    return;
  }
  if (c.ws->state() != QAbstractSocket::ConnectedState) return;
  c.ws->sendTextMessage(QString::fromStdString(text));
}

void OnlineServer::_send_id(int id, const Record& r) {
  if (ServerClient* c = client(id)) _send(*c, r);
}

void OnlineServer::_err(ServerClient& c, const std::string& code, const std::string& text) {
  _send(c, Record{{"t", "error"}, {"code", code}, {"text", text}});
}

void OnlineServer::_drop(ServerClient& c, const std::string& reason) {
  if (c.closed) return;
  // Set before any message or close, so that a nested call returns at once and nothing more is
  // sent to this client.
  c.closed = true;
  _unqueue(c);
  if (ServerClient* o = client(c.last_opp); o && o->rematch_with == c.id) {
    o->rematch_with = 0;
    _send(*o, Record{{"t", "rematch_gone"}});
  }
  // The loss is recorded only if the duel is undecided, not both sides have ended, and this
  // connection still holds its seat. The time stored in lost marks when the absence began.
  if (ServerRoom* r = room(c.room); r && !r->done && !(r->ended[0] && r->ended[1]) && c.side >= 0 &&
                                     r->ids[static_cast<size_t>(c.side)] == c.id) {
    r->lost[static_cast<size_t>(c.side)] = _now();
    if (ServerClient* o = _side_client(*r, 1 - c.side))
      _send(*o, Record{{"t", "opp_lost"}, {"grace", static_cast<int>(grace)}});
  }
  c.room = 0;
  if (c.ws) {
    c.ws->close(QWebSocketProtocol::CloseCodeNormal, QString::fromStdString(reason));
    c.ws->deleteLater();
    c.ws = nullptr;
  }
  _clients.erase(c.id);  // c is gone after this line
}

// ---- the server settings file ----

void OnlineServer::_load_settings() {
  if (settings_path.empty() || !Files::exists(settings_path)) return;
  std::string text;
  auto rec = Files::read(settings_path, text).empty() ? parse_object(text) : std::nullopt;
  // An unreadable file is moved aside, not overwritten, and the values set before start stay in
  // force.
  if (!rec) {
    _log("Ajustes ilegibles, apartados como " + AtomicFile::move_aside(settings_path));
    return;
  }
  if (rec->contains("min_build")) {
    int stored = static_cast<int>(get_int(*rec, "min_build", 0, INT32_MIN, INT32_MAX));
    if (min_build_from_env && stored != min_build)
      _log(Translation::format("MIN_BUILD=%d no se aplica: ajustes.json ya fija la versión mínima %d",
                               {std::to_string(min_build), std::to_string(stored)}));
    min_build = stored;
  }
  max_accounts_per_ip = static_cast<int>(get_int(*rec, "max_accounts_per_ip", 2, 1, 50));
  ip_salt = get_str(*rec, "ip_salt", "", 256);
}

std::string OnlineServer::_save_settings() {
  if (settings_path.empty()) return "";
  Record r{{"min_build", min_build}, {"max_accounts_per_ip", max_accounts_per_ip}, {"ip_salt", ip_salt}};
  std::string err = AtomicFile::write(settings_path, dump_record_pretty(r));
  if (!err.empty()) _log("No se pudieron guardar los ajustes: " + err);
  return err;
}

// ---- backups ----

std::string OnlineServer::make_backup() {
  // Set before the copy, so a failed backup also waits a full interval instead of being retried
  // every tick.
  _last_backup = _now();
  // Pending ranking changes are written first so that the copy on disk includes them.
  if (_ranking.changed) _ranking.save();
  std::string path = _backup_copy();
  _last_backup_path = path;
  _log("Copia de seguridad: " + (path.empty() ? std::string("FALLÓ") : path));
  return path;
}
