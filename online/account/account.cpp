/*
 * Carries the sign-in, the stored credentials and the timing of uploads over a single socket. An
 * exchange takes one path: _ensure opens the connection, _send tags a request and registers the
 * tag, _on_text queues the reply, and _take polls that queue frame by frame. _inbox and _awaiting
 * are shared by the running coroutines, so requests can wait side by side, each finding its reply
 * by type and tag. _drop_connection empties the queue, and with _ws null a waiting _take gives up
 * with an empty record. frame turns the dirty flag into uploads.
 */
#include "online/account/account.h"

#include <QUrl>

#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/ui/await.h"
#include "engine/ui/frame_loop.h"
#include "online/account/profile_owner.h"

namespace {
// The settings keys of the stored sign-in.
constexpr const char* K_USER = "acct_user";
constexpr const char* K_RT = "acct_rt";
constexpr const char* K_PID = "acct_pid";
constexpr const char* K_REV = "acct_rev";
constexpr const char* K_URL = "acct_url";
constexpr const char* K_DIRTY = "acct_dirty";

// Without a frame loop the step falls back to 1/60, so a wait that adds it up still advances
// towards its timeout.
double frame_dt() {
  FrameLoop* loop = FrameLoop::instance();
  return loop ? loop->delta() : 1.0 / 60;
}
}  // namespace

Account::Account(Game& game) : _game(game) {
  std::string text;
  // Files::read returns an error text, so an empty result means success. With an unreadable or
  // unparsable file _config stays an empty object, and server_url falls back to the setting.
  if (Files::read(Files::join(game.resource_root(), CONFIG_PATH), text).empty())
    if (auto cfg = parse_object(text)) _config = *cfg;
  const Record& s = game.settings.values;
  user = get_str(s, K_USER);
  rt = get_str(s, K_RT);
  pid = get_str(s, K_PID);
  rev = get_int(s, K_REV, 0, 0, INT64_MAX);
  _url = get_str(s, K_URL);
  // A sign-in stored before the address was kept with it belongs to the packaged server.
  if (_url.empty() && logged_in()) _url = get_str(_config, "url");
  // A change left unsent at the last close is pending again: frame uploads it after PUSH_DELAY
  // unless a sign-in sync gets there first.
  if (get_bool(s, K_DIRTY, false)) _dirty = true;
  // A profile signed in before its owner was noted is that account's save.
  if (logged_in() && rev > 0 && !pid.empty() && ProfileOwner::owner(game).empty())
    ProfileOwner::set_owner(game, pid);
  if (FrameLoop* loop = FrameLoop::instance())
    _frame_conn = connect(loop, &FrameLoop::frame_done, this, [this](double dt) { frame(dt); });
}

// The frame signal is unhooked before the jobs go, and the jobs are cleared here, while the
// members their coroutines use still exist.
Account::~Account() {
  disconnect(_frame_conn);
  _jobs.clear();
  if (_ws) _ws->deleteLater();
}

bool Account::required() const {
  return get_bool(_config, "required", false) && !get_str(_config, "url").empty();
}

std::string Account::server_url() const {
  const std::string url = get_str(_config, "url", "", 2048);
  return url.empty() ? get_str(_game.settings.values, "online_url", "", 2048) : url;
}

std::string Account::account_url() const {
  return logged_in() ? _url : "";
}

// The address is compared as plain text, so even a trailing slash makes it another server and
// gives a guest.
Record Account::credentials_for(const std::string& url) const {
  if (!logged_in() || _url.empty() || url != _url) return Record::object();
  return Record{{"user", user}, {"rt", rt}};
}

// ---- credentials ----

void Account::_save_creds() {
  Record& s = _game.settings.values;
  // Not remembering also erases what an earlier sign-in stored, so that token does not come back
  // at the next start. The dirty flag is left alone in both cases.
  if (_remember) {
    s[K_USER] = user;
    s[K_RT] = rt;
    s[K_PID] = pid;
    s[K_REV] = rev;
    s[K_URL] = _url;
  } else {
    for (const char* k : {K_USER, K_RT, K_PID, K_REV, K_URL}) s.erase(k);
  }
  _game.save_settings();
}

void Account::_erase_creds() {
  Record& s = _game.settings.values;
  for (const char* k : {K_USER, K_RT, K_PID, K_REV, K_URL, K_DIRTY}) s.erase(k);
  _game.save_settings();
}

// With user and rt empty logged_in() turns false, so frame starts no upload and mark_dirty ignores
// changes.
void Account::_clear_creds() {
  user.clear();
  rt.clear();
  pid.clear();
  rev = 0;
  _url.clear();
  _erase_creds();
}

void Account::_store_rev() {
  _game.settings.values[K_REV] = rev;
  _game.save_settings();
}

// The stored flag is separate from _dirty in memory. When it already has the wanted value, nothing
// is written, which spares a settings save on each upload.
void Account::_set_dirty_flag(bool on) {
  Record& s = _game.settings.values;
  if (on == get_bool(s, K_DIRTY, false)) return;
  if (on)
    s[K_DIRTY] = true;
  else
    s.erase(K_DIRTY);
  _game.save_settings();
}

// ---- the connection ----

void Account::_drop_connection() {
  // The sign-in and the queued replies belong to this one connection, so they go with it. _ws is
  // emptied and the slots are disconnected before abort(), so its disconnected signal cannot come
  // back in here; deleteLater allows a call from inside one of the socket's own signals.
  _signed = false;
  _inbox.clear();
  if (!_ws) return;
  QWebSocket* ws = _ws;
  _ws = nullptr;
  ws->disconnect(this);
  ws->abort();
  ws->deleteLater();
}

void Account::_on_text(const QString& text) {
  auto m = parse_object(text.toStdString());
  if (!m) return;
  // This notice answers no request, so it is handled before the tag test, which would drop it.
  // Without "n" the count stays as it was.
  if (get_str(*m, "t") == "mail_new") {
    _mail_unread = get_int(*m, "n", _mail_unread, 0, 1'000'000);
    emit mail_changed();
    return;
  }
  // Only replies a running request waits for are kept; stale and untagged ones go.
  if (!_awaiting.count(get_str(*m, "tag", "", 64))) return;
  // A full inbox gives up its oldest reply: the 257th pushes out the first.
  _inbox.push_back(std::move(*m));
  while (_inbox.size() > INBOX_CAP) _inbox.pop_front();
}

// Reuses the socket only when it is connected to this same address; otherwise it is dropped and a
// new one opened. On failure _status holds the reason for the caller to report.
Task<bool> Account::_ensure(std::string url) {
  if (_ws && _ws->state() == QAbstractSocket::ConnectedState && _conn_url == url) co_return true;
  if (url.empty()) {
    _status = "no_server";
    co_return false;
  }
  _drop_connection();
  QUrl qurl(QString::fromStdString(url));
  if (!qurl.isValid() || (qurl.scheme() != "ws" && qurl.scheme() != "wss")) {
    _status = "offline";
    co_return false;
  }
  auto* ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  ws->setMaxAllowedIncomingMessageSize(BUFFER);
  ws->setReadBufferSize(BUFFER);
  connect(ws, &QWebSocket::textMessageReceived, this, &Account::_on_text);
  connect(ws, &QWebSocket::disconnected, this, [this, ws] {
    if (_ws == ws) _drop_connection();
  });
  _ws = ws;
  _conn_url = url;
  ws->open(qurl);
  double waited = 0;
  // Other code runs during each wait and may drop or replace the socket. Testing _ws == ws first
  // keeps a deleted ws from being read, and a newer connection from being closed below.
  while (_ws == ws && ws->state() != QAbstractSocket::ConnectedState && waited < TIMEOUT) {
    co_await Await::next_frame();
    waited += frame_dt();
  }
  if (_ws == ws && ws->state() == QAbstractSocket::ConnectedState) co_return true;
  Log::warn("Cuenta: ", "no se pudo conectar con " + url + " (" +
                            (_ws == ws ? ws->errorString().toStdString() : std::string("cerrada")) +
                            ")");
  if (_ws == ws) _drop_connection();
  _status = "offline";
  co_return false;
}

// The counter is not reset with the connection, so tags ("a1", "a2") do not repeat during the
// object's life. The tag is returned even when nothing could be sent; _take then ends empty.
std::string Account::_send(Record m) {
  std::string tag = "a";
  tag += std::to_string(++_next_tag);
  _send_with(std::move(m), tag);
  return tag;
}

// Takes the tag from the caller so that several messages can share one, as the parts of an upload
// do. It is registered here, so a reply that arrives before _take starts is kept.
void Account::_send_with(Record m, const std::string& tag) {
  if (!_ws || _ws->state() != QAbstractSocket::ConnectedState) return;
  if (send_tags) m["tag"] = tag;
  _awaiting.insert(tag);
  _ws->sendTextMessage(QString::fromStdString(dump_record(m)));
}

// A found reply leaves its tag registered, because more may follow under it (profile parts, or a
// claim and its mail list); the caller erases it after the last one. The inbox is searched before
// the timeout is tested, so a reply from the final frame still counts.
Task<Record> Account::_take(std::string type, std::string tag, double timeout) {
  _awaiting.insert(tag);
  double waited = 0;
  for (;;) {
    for (auto it = _inbox.begin(); it != _inbox.end(); ++it)
      if (get_str(*it, "t") == type && get_str(*it, "tag", "", 64) == tag) {
        Record r = std::move(*it);
        _inbox.erase(it);
        co_return r;
      }
    if (waited >= timeout || !_ws) break;
    co_await Await::next_frame();
    waited += frame_dt();
  }
  // No answer in time: a late one must not feed the next request, so the connection goes.
  _awaiting.erase(tag);
  if (_ws) {
    Log::warn("Cuenta: ", "sin respuesta \"" + type + "\"; se cierra la conexión");
    _drop_connection();
  }
  co_return Record::object();
}

Task<bool> Account::_sign_in() {
  // The device token goes only to the address the account signed in on.
  const std::string url = logged_in() ? _url : std::string();
  const bool open = co_await _ensure(url);
  if (!open) co_return false;
  // _signed lasts as long as the connection, so the token is sent once per connection and not
  // before each request.
  if (_signed) co_return true;
  const std::string tag = _send(Record{{"t", "session"}, {"user", user}, {"rt", rt}});
  Record r = co_await _take("account", tag);
  _awaiting.erase(tag);
  // Silence and refusal differ: without an answer the stored token is kept for a later try, while
  // a refusal erases it and the player has to sign in again.
  if (r.empty()) {
    _status = "offline";
    co_return false;
  }
  if (!get_bool(r, "ok", false)) {
    _status = "session";
    _clear_creds();
    co_return false;
  }
  _signed = true;
  co_return true;
}

// ---- sign-in ----

Task<Record> Account::_account(std::string type, std::string name, std::string pass) {
  // The password goes only to the server this sign-in is for.
  const std::string url = server_url();
  const bool open = co_await _ensure(url);
  if (!open) co_return Record{{"ok", false}, {"err", _status}};
  // A reused connection may still be signed in from before, so it counts as unsigned until this
  // answer arrives.
  _signed = false;
  const std::string tag = _send(Record{{"t", type}, {"user", name}, {"pass", pass}});
  // The parameter would otherwise hold the password through all the waits below.
  pass.assign(pass.size(), '\0');
  Record r = co_await _take("account", tag);
  _awaiting.erase(tag);
  if (r.empty()) co_return Record{{"ok", false}, {"err", "offline"}};
  if (!get_bool(r, "ok", false))
    co_return Record{{"ok", false},
                     {"err", get_str(r, "err", "bad_login", 64)},
                     {"wait", get_int(r, "wait", 0, 0, 86400)}};
  const Record& s = _game.settings.values;
  user = get_str(r, "user", "", 64);
  pid = get_str(r, "pid", "", 128);
  rt = get_str(r, "rt", "", 512);
  _url = url;
  // Read before _save_creds overwrites the stored values. The same user on the same address keeps
  // the stored revision, say 7, so the sync can tell whether the cloud has moved; anyone else gets
  // 0, which makes an existing cloud copy win.
  rev = get_str(s, K_USER) == user && get_str(s, K_URL, get_str(_config, "url")) == url
            ? get_int(s, K_REV, 0, 0, INT64_MAX)
            : 0;
  _signed = true;
  _verified = true;
  _save_creds();
  std::string sync = co_await _sync_after_login();
  // Sent after the sync has ended, so listeners do not read a profile that is about to be
  // replaced. A failed sync does not undo the sign-in; its outcome travels in "sync".
  emit changed();
  refresh_mail();
  co_return Record{{"ok", true}, {"new", get_bool(r, "new", false)}, {"sync", sync}};
}

Task<Record> Account::login(std::string name, std::string password) {
  co_return co_await _account("login", std::move(name), std::move(password));
}

Task<Record> Account::register_account(std::string name, std::string password) {
  co_return co_await _account("register", std::move(name), std::move(password));
}

Task<bool> Account::auto_login() {
  if (!logged_in()) co_return false;
  const bool signed_in = co_await _sign_in();
  if (!signed_in) co_return false;
  _verified = true;
  std::string sync = co_await _sync_after_login();
  (void)sync;
  emit changed();
  refresh_mail();
  co_return true;
}

// The upload and the goodbye need user and rt, so both come before the credentials are cleared.
Task<> Account::logout() {
  // A change not uploaded yet goes up first when the server is there (the account's save
  // leaves this profile file; without a connection it stays among the profile backups).
  if (_dirty && logged_in() && !_busy && _ws && _ws->state() == QAbstractSocket::ConnectedState) {
    const bool pushed = co_await push();
    (void)pushed;
  }
  if (_ws && _ws->state() == QAbstractSocket::ConnectedState)
    _send(Record{{"t", "logout"}, {"user", user}, {"rt", rt}});
  _clear_creds();
  _signed = false;
  _verified = false;
  _mail = Record::array();
  _mail_unread = 0;
  _dirty = false;
  _drop_connection();
  _leave_account_profile();
  emit changed();
  emit mail_changed();
}

void Account::_leave_account_profile() {
  // The account's save stays with the account (and among the profile backups); this
  // computer goes back to the player's own profile, or a new one.
  if (ProfileOwner::owner(_game).empty()) return;
  if (const std::string err = ProfileOwner::restore_offline(_game, _uploaded); !err.empty())
    Log::warn("Cuenta: ", "no se pudo volver al perfil propio: " + err);
  // This text was the account's copy and says nothing about the profile now in place.
  _uploaded.clear();
}

// ---- frames ----

void Account::_spawn(Task<> t) {
  // A task still running stays in _jobs until frame finds it done; one that finished without
  // waiting is not kept.
  if (!t.done()) _jobs.push_back(std::move(t));
}

void Account::frame(double dt) {
  std::erase_if(_jobs, [](const Task<>& t) { return t.done(); });
  // The clock stands still while an upload runs, so a change made meanwhile waits for its own
  // turn.
  if (!_dirty || !logged_in() || _busy) return;
  _dirty_t += dt;
  if (_dirty_t >= _delay) _spawn(_push_job());
}

Task<> Account::_push_job() {
  bool ok = co_await push();
  (void)ok;
}

// Each change restarts the wait, so a burst goes up once: changes at 0, 3 and 6 seconds upload at
// about 14. Changes reported while a cloud copy is being loaded are ignored, or every download
// would cause an upload.
void Account::mark_dirty() {
  if (_applying || !logged_in()) return;
  _dirty = true;
  _dirty_t = 0;
  _delay = PUSH_DELAY;
}

// push cleared _dirty when it began, so it is set again here. Failures in a row wait 8, 16, 32,
// 64, 128, 256 and then 300 seconds; an accepted upload goes back to 8.
void Account::_push_failed() {
  // Waits before the next try, doubling up to five minutes.
  _dirty = true;
  _dirty_t = 0;
  _delay = _backoff;
  _backoff = std::min(MAX_BACKOFF, _backoff * 2);
}

// The flag is stored before the upload starts, so a close in the middle of it is still remembered;
// push clears it on success.
void Account::close_request() {
  if (!_dirty || !logged_in()) return;
  _set_dirty_flag(true);
  if (!_busy) _spawn(_push_job());
}
