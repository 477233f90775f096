#pragma once
// OnlineStanding: the player's online rating and record on each server, kept by address in
// the profile's "online_servers" ({address: {"rating", "won", "lost"}}, at most MAX_SERVERS
// addresses). What a server said (its rating in every answer, its record in the ranking)
// replaces the local figures for that address; a duel this game saw end adds to the record
// until the server says otherwise. The single figures older profiles kept in "stats"
// ("online_rating", "online_won", "online_lost") are read under the "" address, which
// `settle_legacy` gives to the address they came from.
#include <cstdint>
#include <string>

#include "engine/base/record.h"

class ProfileState;

class OnlineStanding {
 public:
  static constexpr size_t MAX_SERVERS = 32;
  static constexpr size_t MAX_ADDRESS = 512;
  static constexpr const char* KEY = "online_servers";

  struct Figures {
    int rating = 0;  // 0: none known
    int64_t won = 0, lost = 0;
  };

  /// The figures for an address (zeros when none are known).
  static Figures of(const ProfileState& p, const std::string& url);
  /// The server's rating for the address (ignored when not above 0).
  static void set_rating(ProfileState& p, const std::string& url, int rating);
  /// The server's record for the address.
  static void set_record(ProfileState& p, const std::string& url, int64_t won, int64_t lost);
  /// A duel on the address ended: won (true) or lost (false).
  static void count(ProfileState& p, const std::string& url, bool won);
  /// Gives the older single figures (under "") to `home` unless it has figures of its own.
  static void settle_legacy(ProfileState& p, const std::string& home);
  /// The stored value cleaned (a missing one takes the older "stats" figures under "").
  static Record read(const Record* stored, const Record& stats);

 private:
  static Record& _entry(ProfileState& p, const std::string& url);
  static Record _clean(const Record& e);
};
