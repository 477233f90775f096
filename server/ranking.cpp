/*
 * Keeps ratings, win and loss counts and past-season entries, and works out Elo gains and season
 * dates for them. load() fills the maps, edits made here set changed, and save() clears it.
 * roll_season() copies ratings into past, where unclaimed_for() finds them and claim() marks them
 * taken.
 */
#include "server/ranking.h"

#include <cmath>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

void Ranking::load() {
  // Cleared first, so a missing or unreadable file leaves an empty ranking with season 0.
  players = Record::object();
  past = Record::object();
  season = 0;
  if (path.empty() || !Files::exists(path)) return;
  std::string text;
  auto rec = Files::read(path, text).empty() ? parse_object(text) : std::nullopt;
  if (!rec) {
    // Keep the damaged file for a person to look at; the next save must not replace it.
    std::string moved = AtomicFile::move_aside(path);
    Log::info("[servidor] Ranking ilegible, apartado como " + moved);
    return;
  }
  if (rec->contains("players")) {
    players = get_obj(*rec, "players");
    past = get_obj(*rec, "past");
    season = static_cast<int>(get_int(*rec, "season", 0, 0, 999912));
  } else {
    players = *rec;  // older form: the whole object is the players map
  }
  // roll_season() writes fields into each player value, so entries that are not objects are
  // dropped here.
  for (auto it = players.begin(); it != players.end();) {
    if (!it->is_object()) it = players.erase(it);
    else ++it;
  }
}

std::string Ranking::save() {
  if (path.empty()) {
    changed = false;
    return "";
  }
  Record out = Record::object();
  out["season"] = season;
  out["players"] = players;
  out["past"] = past;
  std::string err = AtomicFile::write(path, dump_record(out));
  if (err.empty()) changed = false;  // a failed write stays marked and is tried again
  return err;
}

// An existing record keeps its own name. changed is set on creation only, so a caller that edits
// the returned record must set it too.
Record& Ranking::player(const std::string& pid, const std::string& name) {
  auto it = players.find(pid);
  if (it != players.end() && it->is_object()) return *it;
  Record r = Record::object();
  r["name"] = name;
  r["rating"] = ELO_START;
  r["w"] = 0;
  r["l"] = 0;
  players[pid] = r;
  changed = true;
  return players[pid];
}

const Record* Ranking::find(const std::string& pid) const {
  auto it = players.find(pid);
  return it != players.end() && it->is_object() ? &*it : nullptr;
}

int Ranking::rating_of(const std::string& pid) const {
  const Record* r = find(pid);
  return r ? static_cast<int>(get_int(*r, "rating", ELO_START, 0, 1000000000)) : ELO_START;
}

int Ranking::elo_delta(double winner, double loser) {
  double expected = 1.0 / (1.0 + std::pow(10.0, (loser - winner) / 400.0));
  // Equal ratings give expected 0.5 and a gain of 16; a 1000 beating a 1400 gains 29, the reverse
  // 3. A heavy favourite's gain can round to 0, hence the floor of 1.
  long gain = std::lround(ELO_K * (1.0 - expected));
  return gain < 1 ? 1 : static_cast<int>(gain);
}

int Ranking::season_of(int64_t unix_seconds) {
  Clock::Date d = Clock::utc_date(unix_seconds);
  return d.year * 100 + d.month;
}

int Ranking::days_left_in_month(int64_t unix_seconds) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Clock::Date d = Clock::utc_date(unix_seconds);
  bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  int days = DAYS[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  // Today counts: 10 February 2024 gives 29 - 10 + 1 = 20, and a month's last day gives 1.
  return days - d.day + 1;
}

bool Ranking::roll_season(int now_season) {
  if (now_season == season) return false;
  for (auto it = players.begin(); it != players.end(); ++it) {
    Record& r = it.value();
    int rating = static_cast<int>(get_int(r, "rating", ELO_START, 0, 1000000000));
    // Must run before w and l are cleared below. A player without games gets no new entry and
    // keeps an older one.
    if (get_int(r, "w", 0, 0, INT32_MAX) + get_int(r, "l", 0, 0, INT32_MAX) > 0)
      past[it.key()] = Record{{"season", season}, {"rating", rating}, {"claimed", false}};
    // Halves the distance to 1000: 1300 becomes 1150, and 901 becomes 1000 - 49 = 951.
    r["rating"] = ELO_START + (rating - ELO_START) / 2;  // integer division cuts toward zero
    r["w"] = 0;
    r["l"] = 0;
  }
  Log::info("[servidor] " + std::string("Nueva temporada ") + std::to_string(now_season) +
            " (la anterior: " + std::to_string(season) + ")");
  season = now_season;
  changed = true;
  return true;
}

Record Ranking::unclaimed_for(const std::string& pid) const {
  auto it = past.find(pid);
  if (it == past.end() || !it->is_object() || get_bool(*it, "claimed", false))
    return Record::object();
  return Record{{"season", get_int(*it, "season", 0, 0, 999912)},
                {"rating", get_int(*it, "rating", ELO_START, 0, 1000000000)}};
}

Record Ranking::claim(const std::string& pid) {
  Record r = unclaimed_for(pid);
  if (r.empty()) return r;
  // A non-empty r proves that past holds an object for pid, so this index creates nothing.
  past[pid]["claimed"] = true;
  changed = true;
  return r;
}
