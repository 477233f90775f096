#pragma once
// ProfileOwner: which account the local profile file is the save of, and the player's own
// offline profile kept beside it. A profile that has been an account's save (uploaded to it
// or downloaded from it) carries that account's player id in the settings ("acct_owner",
// kept through a sign-out) and is never uploaded to another account. The first sign-in with
// a profile that is nobody's keeps a copy of it aside (profile_offline.json in the user
// root); it stays the player's own until it becomes an account's first cloud copy. A
// sign-out puts the account's save away among the profile backups and brings the offline
// profile back, or a new profile when none is kept.
#include <string>

class Game;

class ProfileOwner {
 public:
  static constexpr const char* KEY = "acct_owner";
  static constexpr const char* OFFLINE_NAME = "profile_offline.json";

  /// The player id whose save the local profile is ("" = the player's own).
  static std::string owner(const Game& g);
  /// Marks the local profile as the save of `pid` ("" = nobody's); saves the settings.
  static void set_owner(Game& g, const std::string& pid);
  /// Whether the local profile may go up as the cloud copy of account `pid`.
  static bool may_upload(const Game& g, const std::string& pid);
  /// The kept offline profile's path.
  static std::string offline_path(const Game& g);
  /// Keeps a copy of the local profile as the offline profile when it is nobody's.
  static void keep_offline(Game& g);
  /// The kept offline profile became an account's save: it is no longer kept.
  static void forget_offline(Game& g);
  /// Replaces the local profile (kept among the backups unless it equals `uploaded`) by the
  /// kept offline profile, else by a new profile, and loads it; the owner becomes "".
  /// "" or the reason (then the local profile and its owner stay as they were).
  static std::string restore_offline(Game& g, const std::string& uploaded);
};
