/*
 * Keeps the accounts in memory and rewrites the whole accounts file after a change that must last.
 * One map goes from name to record and a second from player id to name; registering and loading
 * change both together, and the other methods rely on them agreeing. Passwords and device tokens
 * are kept only as salted hashes, and a plain token leaves once, in the answer that created it.
 * Profiles live in a separate store, where uploads are checked against the stored copy and a
 * credit held in the account record. load_users has to run after set_dir.
 */
#include "server/accounts.h"

#include <sodium.h>

#include <cmath>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/object_builder.h"
#include "engine/base/sha256.h"
#include "engine/base/utf8.h"
#include "server/profile_check.h"
#include "protocol/secure_random.h"

namespace {

constexpr const char* ACCOUNTS_FILE = "cuentas.json";
// Hashed for a name that has no account, so a wrong name costs as long as a wrong password.
constexpr const char* DUMMY_SALT = "0f1e2d3c4b5a6978";

// Upper-case digits are refused, so a stored hash has a single accepted spelling.
bool is_hex(const std::string& s, size_t len) {
  if (s.size() != len) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

Record fail(const char* err) { return Record{{"ok", false}, {"err", err}}; }

// Every field of a stored account checked and clamped; malformed optional fields vanish.
Record clean_account(const Record& raw) {
  // The record is rebuilt from nothing, so a key not copied here is lost at the next save after
  // loading. A new account field must be added here too.
  Record out = Record::object();
  out["pid"] = get_str(raw, "pid", "", 16);
  out["salt"] = get_str(raw, "salt", "", 16);
  out["hash"] = get_str(raw, "hash", "", 64);
  Record rts = Record::array();
  // Malformed entries are dropped before the list is cut to size, so they take no place from good
  // ones. The cut is made at the front, where add_device leaves the oldest: of seven good hashes
  // the first two go.
  for (const std::string& h : get_str_list(raw, "rts", Accounts::MAX_DEVICES * 4, 64))
    if (is_hex(h, 64)) rts.push_back(h);
  while (rts.size() > Accounts::MAX_DEVICES) rts.erase(rts.begin());
  out["rts"] = rts;
  out["created"] = get_int(raw, "created", 0, 0, INT64_MAX / 2);
  // The ceiling is one below the limit because login resets the count when it reaches the limit,
  // so a loaded account always has at least one try left.
  out["fails"] = get_int(raw, "fails", 0, 0, Accounts::FAIL_LIMIT - 1);
  out["lock_until"] = get_num(raw, "lock_until", 0.0, 0.0, 1e12);
  std::string ip = get_str(raw, "ip", "", 24);
  if (is_hex(ip, 24)) out["ip"] = ip;
  if (const Record* c = find_key(raw, "credit"); c && c->is_object()) {
    out["credit"] = Record{{"dp", get_num(*c, "dp", 0, 0, 1e9)},
                           {"cards", get_num(*c, "cards", 0, 0, 1e9)},
                           {"games", get_num(*c, "games", 0, 0, 1e9)},
                           {"t", get_num(*c, "t", 0, 0, 1e12)}};
  }
  if (find_key(raw, "flags")) out["flags"] = get_int(raw, "flags", 0, 0, INT32_MAX);
  return out;
}

}  // namespace

void Accounts::set_dir(const std::string& dir) {
  _dir = dir;
  _profiles.set_dir(dir);
}

// Without a card table an empty one is used. It is static because the method returns a reference.
const StoreCards& Accounts::cards() const {
  static const StoreCards none = StoreCards::table({});
  return _cards ? *_cards : none;
}

std::string Accounts::clean_user(const std::string& u) { return Utf8::lower(Utf8::trim(u)); }

// Expects a name already passed through clean_user, since capitals fail here. Counting bytes is
// enough, as the accepted characters are one byte each.
bool Accounts::valid_user(const std::string& u) {
  if (u.size() < 3 || u.size() > 16) return false;
  for (char c : u)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::string Accounts::hash_secret(const std::string& secret, const std::string& salt) {
  // With ITER at 4000 this makes 4001 hashes in all. The count and the order of joining are part
  // of the stored format: changing either would make every saved device token stop matching.
  std::string h = Sha256::hex(salt + secret);
  for (int i = 0; i < ITER; ++i) h = Sha256::hex(h + salt);
  return h;
}

std::string Accounts::hash_password(const std::string& pass, const std::string& salt) {
  static_assert(crypto_pwhash_SALTBYTES == 16, "the 16 salt characters are the salt bytes");
  // sodium_init returns 1 when the library is already set up, so only a negative value is a
  // failure. The salt's characters are used directly as its bytes, not decoded from hexadecimal.
  if (sodium_init() < 0 || salt.size() != crypto_pwhash_SALTBYTES) return "";
  unsigned char out[32];
  // The cost settings are not stored with the hash, so changing PWHASH_OPS or PWHASH_MEM would
  // lock out existing passwords. The call can fail when the memory cannot be had, and callers must
  // test for the empty result.
  if (crypto_pwhash(out, sizeof out, pass.data(), pass.size(),
                    reinterpret_cast<const unsigned char*>(salt.data()), PWHASH_OPS, PWHASH_MEM,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return "";
  std::string hex = Sha256::to_hex(std::string(reinterpret_cast<char*>(out), sizeof out));
  // A plain memset on a buffer that is not read again may be optimised away; this call is not.
  sodium_memzero(out, sizeof out);
  return hex;
}

// The record must already hold its salt and its rts array. New hashes go to the end, so a sixth
// sign-in pushes out the oldest device. Nothing is written here: the caller saves.
std::string Accounts::add_device(Record& acc) {
  std::string token = SecureRandom::hex(32);
  acc["rts"].push_back(hash_secret(token, acc["salt"].get<std::string>()));
  while (acc["rts"].size() > MAX_DEVICES) acc["rts"].erase(acc["rts"].begin());
  return token;
}

bool Accounts::token_matches(const Record& acc, const std::string& token_hash) const {
  bool found = false;
  // Every entry is compared, so the time does not tell which device matched.
  for (const auto& h : acc["rts"])
    if (h.is_string() && SecureRandom::equal(h.get<std::string>(), token_hash)) found = true;
  return found;
}

Record Accounts::register_user(const std::string& user, const std::string& pass, double now,
                               const std::string& ip_hash) {
  std::string name = clean_user(user);
  if (!valid_user(name)) return fail("bad_user");
  // The limits count characters, not bytes, so accented letters count once.
  size_t len = Utf8::length(pass);
  if (len < 6 || len > 64) return fail("bad_pass");
  if (_users.count(name)) return fail("user_taken");
  if (_users.size() >= MAX_USERS) return fail("full");
  std::string pid;
  do pid = SecureRandom::hex(16);
  while (_pid_user.count(pid));
  Record acc = Record::object();
  acc["pid"] = pid;
  acc["salt"] = SecureRandom::hex(16);
  acc["hash"] = hash_password(pass, acc["salt"].get<std::string>());
  // An account stored with an empty hash could never be opened by password, so registration stops
  // here.
  if (acc["hash"].get<std::string>().empty()) return fail("disk");
  acc["rts"] = Record::array();
  acc["created"] = static_cast<int64_t>(std::floor(now));
  acc["fails"] = 0;
  acc["lock_until"] = 0.0;
  if (is_hex(ip_hash, 24)) acc["ip"] = ip_hash;
  std::string token = add_device(acc);
  _users[name] = acc;
  _pid_user[pid] = name;
  // If the write fails, both maps are put back, so the name stays free and the token is not handed
  // out.
  if (std::string why = save_users(); !why.empty()) {
    _users.erase(name);
    _pid_user.erase(pid);
    return fail("disk");
  }
  return Record{{"ok", true}, {"pid", pid}, {"rt", token}};
}

Record Accounts::login(const std::string& user, const std::string& pass, double now) {
  std::string name = clean_user(user);
  auto it = _users.find(name);
  if (it == _users.end()) {
    // The result is dropped; only the time matters. The dummy salt has 16 characters because
    // hash_password returns at once for other lengths.
    hash_password(pass, DUMMY_SALT);
    return Record{{"ok", false}, {"err", "bad_login"}, {"wait", 0}};
  }
  Record& acc = it->second;
  double lock = get_num(acc, "lock_until", 0.0, 0.0, 1e12);
  // The lock is tested before hashing, so even the right password is refused during it. Adding 1
  // after cutting the fraction keeps the wait above zero: 12.3 seconds left is reported as 13.
  if (now < lock) {
    int64_t wait = static_cast<int64_t>(lock - now) + 1;
    return Record{{"ok", false}, {"err", "locked"}, {"wait", wait}};
  }
  std::string hash = hash_password(pass, get_str(acc, "salt", "", 16));
  if (hash.empty() || !SecureRandom::equal(hash, get_str(acc, "hash", "", 64))) {
    int64_t fails = get_int(acc, "fails", 0, 0, FAIL_LIMIT) + 1;
    // The fifth wrong password sets the lock and clears the count, giving a fresh set of tries
    // afterwards. That attempt still answers "bad_login"; the next one sees "locked".
    if (fails >= FAIL_LIMIT) {
      fails = 0;
      acc["lock_until"] = now + LOCK_SECS;
    }
    acc["fails"] = fails;
    return Record{{"ok", false}, {"err", "bad_login"}, {"wait", 0}};
  }
  // The whole record is copied because add_device may also drop the oldest token. Restoring it
  // undoes the new token, that loss and the cleared count together.
  Record before = acc;
  acc["fails"] = 0;
  std::string token = add_device(acc);
  if (!save_users().empty()) {
    acc = before;
    return Record{{"ok", false}, {"err", "disk"}, {"wait", 0}};
  }
  return Record{{"ok", true}, {"pid", acc["pid"]}, {"rt", token}};
}

Record Accounts::login_rt(const std::string& user, const std::string& rt) {
  auto it = _users.find(clean_user(user));
  // Lengths are tested first, so an absurdly long token never reaches the 4001 hashes.
  if (it == _users.end() || rt.size() < 16 || rt.size() > 256) return Record{{"ok", false}};
  std::string h = hash_secret(rt, get_str(it->second, "salt", "", 16));
  if (!token_matches(it->second, h)) return Record{{"ok", false}};
  return Record{{"ok", true}, {"pid", it->second["pid"]}};
}

std::string Accounts::close_device(const std::string& user, const std::string& rt) {
  auto it = _users.find(clean_user(user));
  if (it == _users.end() || rt.size() > 256) return "";
  std::string h = hash_secret(rt, get_str(it->second, "salt", "", 16));
  // Rebuilding the list keeps the remaining tokens in order, which add_device needs to find the
  // oldest. An unknown name or token returns "" as well, since nothing is left to forget.
  Record kept = Record::array();
  bool removed = false;
  for (const auto& e : it->second["rts"]) {
    if (e.is_string() && SecureRandom::equal(e.get<std::string>(), h)) removed = true;
    else kept.push_back(e);
  }
  if (!removed) return "";
  it->second["rts"] = kept;
  return save_users();
}

Record Accounts::get_profile(const std::string& pid) {
  Record rec = _profiles.read(pid);
  return Record{{"data", rec["data"]}, {"rev", rec["rev"]}};
}

Record Accounts::set_profile(const std::string& pid, const std::string& blob, int64_t base,
                             double now) {
  if (blob.size() > MAX_PROFILE) return Record{{"ok", false}, {"err", "big"}, {"rev", 0}};
  auto uit = _pid_user.find(pid);
  if (uit == _pid_user.end()) return Record{{"ok", false}, {"err", "no_account"}, {"rev", 0}};
  Record& acc = _users[uit->second];
  Record stored = _profiles.read(pid);
  int64_t rev = stored["rev"];
  // A different revision means the profile changed since the client read it. With base 7 and a
  // stored 8, the upload is refused and 8 is sent back so the client can fetch and retry.
  if (rev != base) return Record{{"ok", false}, {"err", "conflict"}, {"rev", rev}};
  Record credit = get_obj(acc, "credit");
  Record verdict = ProfileCheck::check(ProfileCheck::decode(stored["data"].get<std::string>()),
                                       ProfileCheck::decode(blob), credit, now, cards());
  if (!verdict["ok"].get<bool>()) {
    // Refused uploads are counted in the account. The ceiling of INT32_MAX - 1 leaves room for the
    // added 1. A failed save is only logged, since the answer is a refusal either way.
    acc["flags"] = get_int(acc, "flags", 0, 0, INT32_MAX - 1) + 1;
    if (std::string why = save_users(); !why.empty())
      Log::info("[servidor] No se pudo guardar cuentas.json: " + why);
    return Record{{"ok", false}, {"err", "invalid"}, {"rev", rev}, {"reason", verdict["reason"]}};
  }
  // The profile first: its credit is spent only once the upload is really stored.
  Record next = stored;
  // next starts as a copy of the stored record, so its fields other than data and rev survive the
  // upload.
  next["data"] = blob;
  next["rev"] = rev + 1;
  if (std::string why = _profiles.write(pid, next); !why.empty()) {
    Log::info("[servidor] No se pudo guardar el perfil " + pid + ": " + why);
    return Record{{"ok", false}, {"err", "disk"}, {"rev", 0}};
  }
  acc["credit"] = verdict["credit"];
  // The profile is already on disk, so a failed save here does not turn the answer into an error;
  // the new credit stays in memory for a later save.
  if (std::string why = save_users(); !why.empty())
    Log::info("[servidor] No se pudo guardar cuentas.json: " + why);
  return Record{{"ok", true}, {"rev", rev + 1}};
}

Record Accounts::edit_profile(const std::string& pid, const CloudProfiles::Edit& fn,
                              const std::string& key) {
  return _profiles.edit(pid, fn, key);
}

Record Accounts::apply_gift(const std::string& pid, const Record& cards, int64_t dp,
                            const std::string& key) {
  return _profiles.edit(
      pid,
      [&](Record& profile) -> std::string {
        int64_t have = get_int(profile, "duel_points", 0, 0, ProfileCheck::MAX_DP);
        // A negative dp counts as 0, both here and when the points are added, so a gift never
        // takes points away.
        if (have + std::max<int64_t>(dp, 0) > ProfileCheck::MAX_DP) return "nocap";
        if (!profile.contains("collection") || !profile["collection"].is_object())
          profile["collection"] = Record::object();
        Record& col = profile["collection"];
        if (cards.is_object()) {
          // The first pass only checks and the second adds, so a refusal comes before any card has
          // changed. Holding 98 copies and getting 2 would make 100 and is refused.
          for (auto it = cards.begin(); it != cards.end(); ++it) {
            int64_t add = as_int(it.value(), 0, 0, ProfileCheck::MAX_COPIES);
            // The held count is read with a ceiling of 1000 rather than the copy cap, so a
            // collection already above the cap is seen as it is.
            if (add > 0 && get_int(col, it.key(), 0, 0, 1000) + add > ProfileCheck::MAX_COPIES)
              return "nocap";
          }
          for (auto it = cards.begin(); it != cards.end(); ++it) {
            int64_t add = as_int(it.value(), 0, 0, ProfileCheck::MAX_COPIES);
            if (add > 0) col[it.key()] = get_int(col, it.key(), 0, 0, 1000) + add;
          }
        }
        profile["duel_points"] = have + std::max<int64_t>(dp, 0);
        return "";
      },
      key);
}

int Accounts::count_ip(const std::string& ip_hash) const {
  int n = 0;
  for (const auto& [_, acc] : _users)
    if (get_str(acc, "ip", "", 24) == ip_hash) ++n;
  return n;
}

std::string Accounts::save_users() {
  // Without a folder this counts as success, so the callers that undo a change on failure keep it.
  // A frozen store returns a reason instead, and they roll back.
  if (_dir.empty()) return "";
  if (_frozen) return "the accounts file could not be read or moved aside";
  // The names are unique already; the builder keeps the save linear in the accounts.
  ObjectBuilder all;
  for (const auto& [name, acc] : _users) all.set(name, acc);
  return AtomicFile::write(Files::join(_dir, ACCOUNTS_FILE), dump_record(all.take()), 0600);
}

std::string Accounts::load_users() {
  _users.clear();
  _pid_user.clear();
  _frozen = false;
  if (_dir.empty()) return "";
  std::string path = Files::join(_dir, ACCOUNTS_FILE), text;
  // A missing file is a normal first start, with no accounts and no error.
  if (!Files::exists(path)) return "";
  std::string why = Files::read(path, text);
  auto rec = why.empty() ? parse_object(text) : std::nullopt;
  if (!rec) {
    // Kept aside before anything can replace it; if even that fails, nothing is written.
    if (AtomicFile::move_aside(path).empty()) _frozen = true;
    return why.empty() ? "unreadable" : why;
  }
  for (auto it = rec->begin(); it != rec->end(); ++it) {
    if (!valid_user(it.key()) || !it.value().is_object()) continue;
    Record acc = clean_account(it.value());
    std::string pid = acc["pid"];
    // Bad entries are skipped rather than failing the load, and the next save leaves them out of
    // the file. When two entries share a player id, the first one read keeps it.
    if (!is_hex(pid, 16) || _pid_user.count(pid) || _users.size() >= MAX_USERS) continue;
    _users[it.key()] = acc;
    _pid_user[pid] = it.key();
  }
  return "";
}

// Expects a cleaned name. The pointer stays valid while other accounts come and go, but not after
// this one is erased or load_users runs again.
const Record* Accounts::account(const std::string& user) const {
  auto it = _users.find(user);
  return it == _users.end() ? nullptr : &it->second;
}

std::string Accounts::user_of(const std::string& pid) const {
  auto it = _pid_user.find(pid);
  return it == _pid_user.end() ? "" : it->second;
}
