// The account family: register, login, session, logout, load and save_part.
#include <algorithm>

#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "server/online_server.h"
#include "server/server_stores.h"
#include "server/wire_clean.h"

namespace {


// Builds the negative "account" reply. The wait field is present only when with_wait is true, and
// then even if it is 0, so a client can tell "no wait" from "not stated".
Record refusal(const std::string& err, bool with_wait, int64_t wait = 0) {
  Record r{{"t", "account"}, {"ok", false}, {"err", err}};
  if (with_wait) r["wait"] = wait;
  return r;
}

}  // namespace

// Shared end of every successful sign-in: it ties the connection to the account and makes sure the
// player has a ranking row. An existing row keeps its name; a new one takes the connection's name
// or, failing that, the account's.
void ServerStores::signed_in(ServerClient& c, const std::string& user, const std::string& pid) {
  c.account = user;
  c.pid = pid;
  if (!_server._ranking.find(pid)) {
    _server._ranking.player(pid, c.name.empty() ? user : c.name);
    _server._ranking.changed = true;
  }
}

void ServerStores::on_sign_in(ServerClient& c, const Record& m, bool is_register) {
  // Every attempt counts, successful or not, and nothing here resets the count. Ten attempts are
  // handled and the eleventh drops the connection.
  c.login_tries += 1;
  if (c.login_tries > MAX_SIGN_IN_TRIES) {
    OnlineServer::_log(fmt("Cliente %d cortado: demasiados intentos de sesión", c.id));
    _server._drop(c, OnlineServer::CLOSE_SIGN_IN_TRIES);
    return;
  }
  std::string user = WireClean::text_of(m, "user"), pass = WireClean::text_of(m, "pass");
  double now = _server._wall();
  bool guarded = _server.ip_limits && !c.ip.empty();
  // Two values come from the address: the key feeds the timed guard, and the hash is stored with a
  // new account so that count_ip() can find it later. Both stay empty when limits are off or the
  // address is unknown.
  std::string key = guarded ? OnlineServer::ip_key(c.ip) : "";
  std::string hash = guarded ? _server.ip_hash(c.ip) : "";
  if (guarded) {
    if (guard_blocked(is_register ? "reg" : "login", key)) return _server._send(c, refusal("blocked", false));
    // Registering adds a guard hit on each attempt that gets this far, before its outcome is
    // known. Logins add one only after a failure, further down.
    if (is_register && guard_fail("reg", key)) {
      _server._event(fmt("Registro: conexión bloqueada 1 h por crear demasiadas cuentas (%s)", hash.substr(0, 6)));
      return _server._send(c, refusal("blocked", false));
    }
    int have = _accounts.count_ip(hash);
    if (is_register && have >= _server.max_accounts_per_ip) {
      _server._event(fmt("Cuenta rechazada: ya hay %d desde la misma conexión (%s)", have, hash.substr(0, 6)));
      return _server._send(c, refusal("ip_limit", false));
    }
  }
  Record res = is_register ? _accounts.register_user(user, pass, now, hash) : _accounts.login(user, pass, now);
  if (!res["ok"].get<bool>()) {
    std::string err = get_str(res, "err", "bad_login", 32);
    // Only wrong credentials and locked accounts count towards the login block; other errors leave
    // the guard untouched.
    if (guarded && !is_register && (err == "bad_login" || err == "locked")) guard_fail("login", key);
    return _server._send(c, refusal(err, true, get_int(res, "wait", 0, 0, 3600)));
  }
  // The reply and the connection carry the cleaned form of the name, not the text the client
  // typed.
  std::string name = Accounts::clean_user(user), pid = res["pid"];
  signed_in(c, name, pid);
  _server._send(c, Record{{"t", "account"}, {"ok", true}, {"user", name}, {"pid", pid}, {"rt", res["rt"]},
                          {"rev", _accounts.get_profile(pid)["rev"]}, {"new", is_register}});
}

void ServerStores::on_session(ServerClient& c, const Record& m) {
  std::string user = WireClean::text_of(m, "user");
  std::string pid = session(user, WireClean::text_of(m, "rt"));
  // A refused token gets no wait field and leaves the connection's current account as it was.
  if (pid.empty()) return _server._send(c, refusal("session", false));
  std::string name = Accounts::clean_user(user);
  signed_in(c, name, pid);
  // Unlike the sign-in reply this one has no "rt", because the client has just presented its own.
  _server._send(c, Record{{"t", "account"}, {"ok", true}, {"user", name}, {"pid", pid},
                          {"rev", _accounts.get_profile(pid)["rev"]}, {"new", false}});
}

void ServerStores::on_logout(ServerClient& c, const Record& m) {
  if (std::string why = _accounts.close_device(WireClean::text_of(m, "user"), WireClean::text_of(m, "rt"));
      !why.empty())
    OnlineServer::_log("No se pudo guardar cuentas.json: " + why);
  // The connection is signed out even if the file could not be saved. Dropping the parts keeps a
  // half-sent profile from continuing under the next account.
  c.account.clear();
  c.pid.clear();
  c.parts.clear();
}

void ServerStores::on_load(ServerClient& c, const Record&) {
  if (c.account.empty()) return;
  Record p = _accounts.get_profile(c.pid);
  const std::string& data = p["data"].get_ref<const std::string&>();
  // Rounds up to whole parts and sends at least one, so an empty profile still gets an answer.
  // With S as PART_SIZE, S bytes make one part and S + 1 bytes make two.
  size_t n = std::max<size_t>(1, (data.size() + Accounts::PART_SIZE - 1) / Accounts::PART_SIZE);
  for (size_t i = 0; i < n; ++i)
    _server._send(c, Record{{"t", "profile_part"}, {"i", i}, {"n", n}, {"rev", p["rev"]},
                            {"data", data.substr(std::min(data.size(), i * Accounts::PART_SIZE), Accounts::PART_SIZE)}});
}

void ServerStores::on_save_part(ServerClient& c, const Record& m) {
  if (c.account.empty()) return;
  int64_t i = WireClean::int_of(m, "i"), n = WireClean::int_of(m, "n");
  // Part 0 always starts a new upload, so a client can restart after a broken one.
  if (i == 0) c.parts.clear();
  // Parts must arrive in order: with two stored, only i = 2 is accepted. A gap, a repeat or a bad
  // n discards the whole upload, and the client has to begin again at 0.
  if (i != static_cast<int64_t>(c.parts.size()) || n < 1 || n > Accounts::MAX_PARTS) {
    c.parts.clear();
    return _server._send(c, Record{{"t", "saved"}, {"ok", false}, {"err", "parts"}});
  }
  c.parts.push_back(WireClean::text_of(m, "data"));
  // Nothing is answered until the last part is in; the single "saved" reply covers the whole
  // upload.
  if (static_cast<int64_t>(c.parts.size()) < n) return;
  std::string joined;
  for (const auto& part : c.parts) joined += part;
  c.parts.clear();
  // The client's "base" goes along with the joined text, and set_profile() decides whether to
  // accept it. The reply carries "rev" on refusal too.
  Record res = _accounts.set_profile(c.pid, joined, WireClean::int_of(m, "base"), _server._wall());
  std::string err = get_str(res, "err", "", 32);
  if (err == "invalid") OnlineServer::_log(fmt("Perfil rechazado de %s: %s", c.account, get_str(res, "reason")));
  _server._send(c, Record{{"t", "saved"}, {"ok", res["ok"]}, {"err", err}, {"rev", get_int(res, "rev", 0, 0, INT64_MAX)}});
}
