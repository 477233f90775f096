#pragma once
// AccountLink: what the game's screens and the game service need of the online account
// client: whether an account is required and signed in, the automatic and the typed sign-in
// and account creation (coroutines on the frame loop that answer a result record), the
// remember flag, the last connection error, the mailbox's unread count with its change
// signal, and the note that the profile changed (uploaded later). The account client
// implements it and installs itself; until then `get` answers the no-account stand-in
// (NoAccount), so nothing is required, nobody is signed in and there is no mail.
#include <QObject>
#include <cstdint>
#include <string>

#include "engine/base/record.h"
#include "engine/base/task.h"

class AccountLink : public QObject {
  Q_OBJECT
 public:
  ~AccountLink() override = default;
  /// The installed account client, else the no-account stand-in (never nullptr).
  static AccountLink* get();
  /// Installs a client (not owned); nullptr goes back to the stand-in.
  static void install(AccountLink* account);

  /// True while a user name and a session are held.
  virtual bool logged_in() const = 0;
  /// The profile changed: upload it after the quiet period.
  virtual void mark_dirty() = 0;
  /// True only when the packaged server configuration requires an account and names a server.
  virtual bool required() const = 0;
  /// True after a successful sign-in, creation or automatic sign-in in this run.
  virtual bool verified() const = 0;
  /// The error code of the last failed connection or session ("no_server", "offline",
  /// "session"), "" when none.
  virtual std::string status() const = 0;
  /// Whether a successful sign-in is kept for the automatic sign-in (default true).
  virtual bool remember() const = 0;
  virtual void set_remember(bool on) = 0;
  /// Restores the saved session; false when nothing is saved or it cannot be opened.
  virtual Task<bool> auto_login() = 0;
  /// Signs in: {"ok": true, "new", "sync"} or {"ok": false, "err", "wait"}. The password is
  /// only passed on, never kept.
  virtual Task<Record> login(std::string user, std::string password) = 0;
  /// Creates an account; the same answers as login.
  virtual Task<Record> register_account(std::string user, std::string password) = 0;
  /// Mailbox messages that are unread or hold an unclaimed gift.
  virtual int64_t mail_unread() const = 0;
  /// Asks the server for the mail list when signed in; the answer emits mail_changed.
  virtual void refresh_mail() = 0;

 signals:
  /// The mail list or the unread count changed.
  void mail_changed();
};
