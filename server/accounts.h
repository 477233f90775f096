#pragma once
// Player accounts: user names with an Argon2id password hash, up to five device tokens
// each (stored only as their salted SHA-256 hash), a lock after repeated wrong passwords,
// and the cloud copy of each player's profile with revisions and upload validation.
// The accounts file cuentas.json lives in the accounts folder; with no folder everything
// stays in memory. Results are {"ok", "err", ...} records; a write that fails is an error,
// never an answer of success.
#include <map>
#include <string>

#include "engine/base/record.h"
#include "server/cloud_profiles.h"
#include "server/store_cards.h"

class Accounts {
 public:
  static constexpr int ITER = 4000;
  static constexpr size_t MAX_USERS = 20000;
  static constexpr size_t MAX_PROFILE = 900000;
  static constexpr size_t MAX_DEVICES = 5;
  static constexpr int FAIL_LIMIT = 5;
  static constexpr double LOCK_SECS = 60.0;
  static constexpr size_t PART_SIZE = 40000;
  static constexpr int MAX_PARTS = 40;
  static constexpr unsigned long long PWHASH_OPS = 2;
  static constexpr size_t PWHASH_MEM = 19u << 20;

  /// Points the store at the accounts folder ("" = memory only) and the card facts.
  void set_dir(const std::string& dir);
  /// The accounts folder.
  const std::string& dir() const { return _dir; }
  /// The card facts used to count collections (must outlive the store).
  void set_cards(const StoreCards* cards) { _cards = cards; }

  /// The name trimmed and in lower case.
  static std::string clean_user(const std::string& u);
  /// True for 3 to 16 characters of a-z, 0-9 and "_".
  static bool valid_user(const std::string& u);
  /// Iterated salted SHA-256 (device tokens): 64 hex digits.
  static std::string hash_secret(const std::string& secret, const std::string& salt);
  /// Argon2id of a password with a 16-hex-digit salt: 64 hex digits ("" if it fails).
  static std::string hash_password(const std::string& pass, const std::string& salt);

  /// Registers an account; {"ok": true, "pid", "rt"} or {"ok": false, "err"}. ip_hash
  /// (when not empty) is stored as the account's address in the same write.
  Record register_user(const std::string& user, const std::string& pass, double now,
                       const std::string& ip_hash = "");
  /// Password sign-in; {"ok": true, "pid", "rt"} or {"ok": false, "err", "wait"}.
  Record login(const std::string& user, const std::string& pass, double now);
  /// Device-token sign-in; {"ok": true, "pid"} or {"ok": false}.
  Record login_rt(const std::string& user, const std::string& rt);
  /// Forgets one device token of an account; "" or the reason the write failed.
  std::string close_device(const std::string& user, const std::string& rt);

  /// {"data", "rev"} of a player's cloud profile.
  Record get_profile(const std::string& pid);
  /// Stores an upload based on revision base: {"ok": true, "rev"} or {"ok": false, "err",
  /// "rev", "reason"} ("big", "conflict", "invalid", "disk", "no_account").
  Record set_profile(const std::string& pid, const std::string& blob, int64_t base, double now);
  /// A server-side edit of the stored profile (see CloudProfiles::edit).
  Record edit_profile(const std::string& pid, const CloudProfiles::Edit& fn,
                      const std::string& key = "");
  /// Adds cards (CardCounts) and DP to the stored profile. A gift that would take a card
  /// above 99 copies or DP above the cap is refused whole with "nocap", so nothing is cut.
  Record apply_gift(const std::string& pid, const Record& cards, int64_t dp,
                    const std::string& key = "");
  /// True when an edit with this key has reached the player's profile.
  bool has_op(const std::string& pid, const std::string& key) { return _profiles.has_op(pid, key); }

  /// Number of accounts registered from this salted address hash.
  int count_ip(const std::string& ip_hash) const;
  /// Writes the accounts file; "" or the reason (nothing to do without a folder).
  std::string save_users();
  /// Reads the accounts file; an unreadable one is moved aside (when even that fails, every
  /// later write is refused so it is never overwritten). "" or the reason.
  std::string load_users();

  /// The account record of a (cleaned) name, nullptr when none.
  const Record* account(const std::string& user) const;
  /// The account name of a player id, "" when it is not an account.
  std::string user_of(const std::string& pid) const;
  /// Every account, by name.
  const std::map<std::string, Record>& users() const { return _users; }
  /// The cloud profile store.
  CloudProfiles& profiles() { return _profiles; }

 private:
  std::string add_device(Record& acc);
  bool token_matches(const Record& acc, const std::string& token_hash) const;
  const StoreCards& cards() const;

  std::string _dir;
  std::map<std::string, Record> _users;
  std::map<std::string, std::string> _pid_user;
  CloudProfiles _profiles;
  const StoreCards* _cards = nullptr;
  bool _frozen = false;  // the file on disk could not be read nor moved aside
};
