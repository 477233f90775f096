/*
 * Keeps figures per server address in the profile's online_servers record. read() builds a clean
 * table from stored data, of() looks up without creating, and the writers go through _entry(),
 * which adds a zeroed entry and makes room in a full table. The "" address is reserved for older
 * figures until settle_legacy() moves them.
 */
#include "core/online_standing.h"

#include <algorithm>

#include "core/profile_state.h"
#include "engine/base/utf8.h"

namespace {
constexpr int64_t MAX_RATING = 100000;
constexpr int64_t MAX_COUNT = 1000000000;
}  // namespace

// Builds a new record with just these three fields, so anything else in the entry is dropped; an
// empty object gives zeros.
Record OnlineStanding::_clean(const Record& e) {
  return Record{{"rating", get_int(e, "rating", 0, 0, MAX_RATING)},
                {"won", get_int(e, "won", 0, 0, MAX_COUNT)},
                {"lost", get_int(e, "lost", 0, 0, MAX_COUNT)}};
}

Record OnlineStanding::read(const Record* stored, const Record& stats) {
  Record out = Record::object();
  if (!stored) {
    const Record old{{"rating", get_int(stats, "online_rating", 0, 0, MAX_RATING)},
                     {"won", get_int(stats, "online_won", 0, 0, MAX_COUNT)},
                     {"lost", get_int(stats, "online_lost", 0, 0, MAX_COUNT)}};
    // All-zero older figures add no "" entry, so there is nothing to settle later.
    if (old["rating"] != 0 || old["won"] != 0 || old["lost"] != 0) out[""] = old;
    return out;
  }
  if (!stored->is_object()) return out;
  // Only accepted entries count towards the limit; malformed ones and overlong addresses are
  // skipped.
  for (auto it = stored->begin(); it != stored->end() && out.size() < MAX_SERVERS; ++it)
    if (it.value().is_object() && Utf8::length(it.key()) <= MAX_ADDRESS)
      out[it.key()] = _clean(it.value());
  return out;
}

OnlineStanding::Figures OnlineStanding::of(const ProfileState& p, const std::string& url) {
  const Record* e = find_key(p.online_servers, url);
  if (!e || !e->is_object()) return {};
  return {static_cast<int>(get_int(*e, "rating", 0, 0, MAX_RATING)),
          get_int(*e, "won", 0, 0, MAX_COUNT), get_int(*e, "lost", 0, 0, MAX_COUNT)};
}

Record& OnlineStanding::_entry(ProfileState& p, const std::string& url) {
  if (!p.online_servers.is_object()) p.online_servers = Record::object();
  if (!p.online_servers.contains(url)) {
    // The first address stored goes; the older figures ("") stay until they are settled.
    while (p.online_servers.size() >= MAX_SERVERS) {
      auto it = p.online_servers.begin();
      // Steps over "" unless it is the only entry. A full table of 32 drops to 31, then the new
      // address makes 32 again.
      if (it.key().empty() && p.online_servers.size() > 1) ++it;
      p.online_servers.erase(it);
    }
    p.online_servers[url] = _clean(Record::object());
  }
  // The reference points into the profile's record, so use it before the table changes again.
  return p.online_servers[url];
}

void OnlineStanding::set_rating(ProfileState& p, const std::string& url, int rating) {
  // A rating of 0 stands for none known, so it must not replace a known one.
  if (rating <= 0 || url.empty()) return;
  _entry(p, url)["rating"] = std::min<int64_t>(rating, MAX_RATING);
}

void OnlineStanding::set_record(ProfileState& p, const std::string& url, int64_t won,
                                int64_t lost) {
  if (url.empty()) return;
  Record& e = _entry(p, url);
  e["won"] = std::clamp<int64_t>(won, 0, MAX_COUNT);
  e["lost"] = std::clamp<int64_t>(lost, 0, MAX_COUNT);
}

void OnlineStanding::count(ProfileState& p, const std::string& url, bool won) {
  if (url.empty()) return;
  Record& e = _entry(p, url);
  const char* key = won ? "won" : "lost";
  // The stored count is bounded before adding 1, so the sum can't overflow and stays at MAX_COUNT
  // once there.
  e[key] = std::min<int64_t>(get_int(e, key, 0, 0, MAX_COUNT) + 1, MAX_COUNT);
}

void OnlineStanding::settle_legacy(ProfileState& p, const std::string& home) {
  if (home.empty() || !p.online_servers.is_object() || !p.online_servers.contains("")) return;
  const Record old = p.online_servers[""];
  // Erased after the copy and before _entry(), so the freed slot spares another server from being
  // dropped in a full table.
  p.online_servers.erase("");
  if (!p.online_servers.contains(home)) _entry(p, home) = _clean(old);
}
