#pragma once
// NoAccount: the account client of a build without one. No account is required, nobody is
// signed in or verified, every request answers "no_server" at once and there is no mail; so
// the title never leads to sign-in and the hub offers neither market nor mailbox.
#include "core/account_link.h"

class NoAccount : public AccountLink {
  Q_OBJECT
 public:
  static constexpr const char* NO_SERVER = "no_server";
  bool logged_in() const override { return false; }
  void mark_dirty() override {}
  bool required() const override { return false; }
  bool verified() const override { return false; }
  std::string status() const override { return NO_SERVER; }
  bool remember() const override { return _remember; }
  void set_remember(bool on) override { _remember = on; }
  Task<bool> auto_login() override;
  Task<Record> login(std::string user, std::string password) override;
  Task<Record> register_account(std::string user, std::string password) override;
  int64_t mail_unread() const override { return 0; }
  void refresh_mail() override {}
  /// The refusal every request gets.
  static Record refusal();

 private:
  bool _remember = true;
};
