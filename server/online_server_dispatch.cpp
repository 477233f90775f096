// The message table of OnlineServer: one row per message type. A store adds its rows with
// add_handler (or a line in _install_handlers).
#include "engine/base/utf8.h"
#include "server/online_server.h"
#include "server/wire_clean.h"
#include "engine/base/sha256.h"
#include "engine/base/translation.h"

// Turns incoming bytes into calls: _on_message parses one message, looks up its "t" in _handlers
// and runs the function stored there. _install_handlers fills that map with methods of
// OnlineServer, and add_handler adds a type or replaces an existing one. Some short handlers are
// here too, along with _auth, which ties a connection to a player id and turns away banned
// players.
void OnlineServer::_install_handlers() {
  using S = OnlineServer;
  const std::pair<const char*, void (S::*)(ServerClient&, const Record&)> rows[] = {
      {"ping", &S::_on_ping},
      {"queue", &S::_on_queue},
      {"room_create", &S::_on_room_create},
      {"room_join", &S::_on_room_join},
      {"rematch", &S::_on_rematch},
      {"cancel", &S::_on_cancel},
      {"act", &S::_relay},
      {"emote", &S::_on_emote},
      {"cheat", &S::_on_cheat},
      {"report", &S::_on_report},
      {"leave", &S::_leave_room},
      {"end", &S::_on_end},
      {"resume", &S::_on_resume},
      {"claim", &S::_on_claim},
      {"top", &S::_on_top},
      {"admin", &S::_on_admin},
  };
  for (const auto& row : rows) {
    auto fn = row.second;
    // fn is captured by value because rows is a local array that is gone when this function
    // returns.
    _handlers[row.first] = [this, fn](ServerClient& c, const Record& m) { (this->*fn)(c, m); };
  }
}

void OnlineServer::add_handler(const std::string& type, Handler h) { _handlers[type] = std::move(h); }

// Text that doesn't parse, a missing or non-string "t" and an unknown type are all dropped without
// a reply.
void OnlineServer::_on_message(ServerClient& c, const std::string& bytes) {
  auto msg = parse_object(Utf8::valid(bytes));
  if (!msg) return;
  const Record* t = find_key(*msg, "t");
  if (!t || !t->is_string()) return;
  auto it = _handlers.find(t->get<std::string>());
  if (it == _handlers.end()) return;
  // A request's "tag" goes back in every reply this connection gets while it is handled.
  const int id = c.id;
  c.tag = get_str(*msg, "tag", "", 64);
  it->second(c, *msg);
  // The handler may have removed this connection, so c can't be used any more. The id copied
  // beforehand is looked up again instead.
  if (ServerClient* still = client(id)) still->tag.clear();
}

void OnlineServer::_on_ping(ServerClient& c, const Record&) {
  _send(c, Record{{"t", "pong"}, {"online", online_count()}, {"queued", static_cast<int>(_queue.size())}});
}

void OnlineServer::_on_cancel(ServerClient& c, const Record&) {
  _unqueue(c);
  _send(c, Record{{"t", "cancelled"}});
}

void OnlineServer::_on_claim(ServerClient& c, const Record& m) {
  if (c.pid.empty() && !_auth(c, m)) return;
  Record got = _ranking.claim(c.pid);
  if (got.empty()) return;
  Record out{{"t", "claimed"}};
  out.update(got);
  _send(c, out);
}

void OnlineServer::_on_top(ServerClient& c, const Record& m) {
  std::string pid = c.pid.empty() ? WireClean::sanitize_pid(WireClean::text_of(m, "pid")) : c.pid;
  _send(c, _top_message(c, pid));
}

// Accepts a session with "user" and "rt", a connection that has already logged in to an account,
// or a guest's id and secret. A guest proves the secret on each call.
bool OnlineServer::_auth(ServerClient& c, const Record& msg) {
  std::string user = WireClean::text_of(msg, "user"), rt = WireClean::text_of(msg, "rt");
  if (msg.contains("user") && msg.contains("rt")) {
    std::string pid = _account_session(user, rt);
    if (pid.empty()) {
      _err(c, "auth", "Tu sesión ya no es válida. Vuelve a iniciar sesión.");
      return false;
    }
    c.account = Utf8::lower(Utf8::trim(user));
    c.pid = pid;
    _ranking.player(pid, c.name);
  } else if (c.account.empty()) {
    if (require_login) {
      _err(c, "login", "Inicia sesión para jugar online.");
      return false;
    }
    std::string pid = WireClean::sanitize_pid(WireClean::text_of(msg, "pid"));
    std::string secret = WireClean::sanitize_pid(WireClean::text_of(msg, "secret"));
    if (pid.size() < 16 || secret.size() < 16) {
      _err(c, "auth", "Falta tu identificador o tu clave. Actualiza el juego.");
      return false;
    }
    std::string sh = Sha256::hex(secret);
    const Record* rec = _ranking.find(pid);
    std::string bound = rec ? get_str(*rec, "sh", "", 128) : "";
    // Guests can't use an id that belongs to an account, nor one bound to another secret. The
    // first use of a free id binds it by storing the secret's hash, which later calls must match.
    if (_is_account_pid(pid) || (!bound.empty() && bound != sh)) {
      _log(Translation::format("Clave incorrecta para un jugador existente (cliente %d)",
                               {std::to_string(c.id)}));
      _err(c, "auth", "Ese identificador ya pertenece a otro jugador.");
      return false;
    }
    if (bound.empty()) {
      _ranking.player(pid, c.name)["sh"] = sh;
      _ranking.changed = true;
    }
    c.pid = pid;
  }
  // Checked on every path, so a ban given after login takes effect the next time _auth runs.
  std::string ban = _moderation.ban_text(c.pid);
  if (!ban.empty()) {
    _err(c, "banned", ban);
    return false;
  }
  return true;
}
