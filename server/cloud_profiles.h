#pragma once
// The cloud copies of players' profiles: one CloudProfileFile per player id in the folder
// perfiles/ ({"data": ProfileBlob, "rev": revision, "ops": keys of applied server edits}),
// or a map in memory when the folder is empty. Every write replaces the file atomically.
// "ops" remembers the last server-side edits (mailbox claims, market steps) by key, so an
// edit that is run again after a crash is recognised and not applied twice.
#include <functional>
#include <map>
#include <string>

#include "engine/base/record.h"

class CloudProfiles {
 public:
  static constexpr size_t MAX_OPS = 512;
  using Edit = std::function<std::string(Record& profile)>;

  /// Points the store at its folder ("" keeps profiles in memory only).
  void set_dir(const std::string& dir);
  /// The folder of the profile files ("" in memory).
  const std::string& dir() const { return _dir; }
  /// True when pid is a well-formed player id (16 lower-case hex digits).
  static bool valid_pid(const std::string& pid);
  /// {"data", "rev", "ops"} of a player; {"data": "", "rev": 0} when missing or unreadable.
  Record read(const std::string& pid);
  /// Stores a whole record; "" or the reason the write failed.
  std::string write(const std::string& pid, const Record& rec);
  /// True when an edit with this key has been applied to the player's profile.
  bool has_op(const std::string& pid, const std::string& key);
  /// Decodes the stored profile, runs fn and stores it with the next revision and key in
  /// "ops". {"ok": true, "rev", "again": true when key was already applied (nothing done)}
  /// or {"ok": false, "err": "no_profile" | "disk" | the edit's own code}.
  Record edit(const std::string& pid, const Edit& fn, const std::string& key = "");
  /// Path of a player's file ("" in memory or for a malformed id).
  std::string path_of(const std::string& pid) const;

 private:
  std::string _dir;
  std::map<std::string, Record> _memory;
};
