/*
 * Keeps bans, notes, suspicion counts and win streaks inside the players' own entries of the
 * shared ranking record. check_rated says whether a duel may count, and after_rated, meant for one
 * that did, updates the streaks and the winner's daily gain; both leave notes on what stands out.
 * Bans end by themselves, as ban_state drops an expired one when asked. find, describe and report
 * serve whoever looks into that data; the flags count is read here but not raised.
 */
#include "server/moderation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

Record& empty_players() {
  // Used when no ranking is set, so _record can still return a reference. What lands here is
  // invisible to ban_state, find and report, which do not look at it.
  static Record r = Record::object();
  return r;
}

}  // namespace

double Moderation::now() const {
  return wall ? wall() : static_cast<double>(Clock::unix_msec()) / 1000.0;
}

// Creates a missing or malformed entry with default values. The reference can go stale when
// another entry is created, so fetch it again after such a call.
Record& Moderation::_record(const std::string& pid) {
  Record& players = ranking ? *ranking : empty_players();
  auto it = players.find(pid);
  if (it != players.end() && it->is_object()) return *it;
  players[pid] = Record{{"name", ""}, {"rating", 1000}, {"w", 0}, {"l", 0}};
  return players[pid];
}

void Moderation::ban(const std::string& pid, int64_t minutes, const std::string& why) {
  Record& r = _record(pid);
  // 0 stands for a ban without end. 30 minutes given at 1000.7 end at 1000 + 1800 = 2800.
  int64_t until = minutes <= 0 ? 0 : static_cast<int64_t>(std::floor(now())) + minutes * 60;
  r["ban"] = Record{{"until", until}, {"why", Utf8::cut(why, 80)}};
}

bool Moderation::unban(const std::string& pid) {
  if (!ranking) return false;
  auto it = ranking->find(pid);
  if (it == ranking->end() || !it->is_object() || !it->contains("ban")) return false;
  it->erase("ban");
  return true;
}

Record Moderation::ban_state(const std::string& pid) {
  Record no{{"banned", false}};
  if (!ranking) return no;
  auto it = ranking->find(pid);
  if (it == ranking->end() || !it->is_object()) return no;
  const Record* b = find_key(*it, "ban");
  if (!b || !b->is_object()) return no;
  int64_t until = get_int(*b, "until", 0, 0, INT64_MAX / 2);
  if (until != 0 && static_cast<double>(until) <= now()) {
    // Asking clears the ended ban, so this lookup can change the ranking. b points into the erased
    // value and must not be used after this.
    it->erase("ban");
    return no;
  }
  return Record{{"banned", true}, {"until", until}, {"why", get_str(*b, "why", "", 80)}};
}

std::string Moderation::ban_text(const std::string& pid) {
  Record st = ban_state(pid);
  if (!get_bool(st, "banned", false)) return "";
  int64_t until = get_int(st, "until", 0, 0, INT64_MAX / 2);
  // Server texts are sent as written, never through the lookup: a server embedded in a game
  // whose language is English would otherwise send another player half-English text.
  std::string span;
  if (until == 0) {
    span = "para siempre";
  } else {
    // Rounded up, so 20 seconds left show as 1 minute rather than 0.
    auto mins = static_cast<int64_t>(std::ceil((static_cast<double>(until) - now()) / 60.0));
    span = fmt("durante %d min más", mins);
  }
  return fmt("Tu cuenta está suspendida %s. Motivo: %s", span, get_str(st, "why"));
}

void Moderation::note(const std::string& pid, const std::string& why, bool suspicious) {
  Record& r = _record(pid);
  if (suspicious) r["susp"] = get_int(r, "susp", 0, 0, INT64_MAX / 2) + 1;
  // A copy is edited and put back below. Old notes fall off the front, while susp keeps the full
  // count.
  Record notes = get_arr(r, "notes", 1000);
  notes.push_back(
      Record{{"t", static_cast<int64_t>(std::floor(now()))}, {"why", Utf8::cut(why, 90)}});
  while (notes.size() > static_cast<size_t>(MAX_NOTES)) notes.erase(notes.begin());
  r["notes"] = notes;
}

std::string Moderation::pair_key(const std::string& a, const std::string& b) {
  // Both orders give one key, so swapping winner and loser does not open a second allowance.
  return a < b ? a + "|" + b : b + "|" + a;
}

std::string Moderation::check_rated(const std::string& winner, const std::string& loser,
                                    const std::string& how, double secs) {
  // Only a "normal" ending is timed. Returning here keeps the duel out of _pairs, so it uses none
  // of the pair's daily allowance.
  if (how == "normal" && secs < min_rated_secs) {
    std::string why = Translation::format("duelo puntuado de %d s",
                                          {std::to_string(static_cast<int64_t>(std::floor(secs)))});
    note(winner, why);
    note(loser, why);
    return "demasiado rápido";
  }
  double t = now();
  auto& times = _pairs[pair_key(winner, loser)];
  // A rolling 24 hours, not a calendar day. Refused duels are not recorded, so with a limit of 3
  // the fourth waits until the first is 24 hours old.
  std::erase_if(times, [t](double x) { return !(x > t - 86400.0); });
  if (static_cast<int>(times.size()) >= max_pair_per_day) {
    note(winner, "muchos duelos puntuados contra la misma cuenta");
    note(loser, "muchos duelos puntuados contra la misma cuenta");
    return "los mismos jugadores demasiadas veces";
  }
  times.push_back(t);
  return "";
}

void Moderation::after_rated(const std::string& winner, const std::string& loser, int gained) {
  Record& w = _record(winner);
  int64_t streak = get_int(w, "streak", 0, 0, INT64_MAX / 2) + 1;
  w["streak"] = streak;
  _record(loser)["streak"] = 0;
  Record& w2 = _record(winner);  // the loser's creation may have moved the winner's record
  // Equality, not >=, leaves one note per streak.
  if (streak == STREAK_NOTE)
    note(winner, Translation::format("%d victorias seguidas", {std::to_string(STREAK_NOTE)}));
  int64_t day = static_cast<int64_t>(std::floor(now() / 86400.0));
  Record d = get_obj(w2, "day");
  // The default -1 matches no real day number, so a missing or older day starts again at 0 points.
  if (get_int(d, "d", -1, -1, INT64_MAX / 2) != day) d = Record{{"d", day}, {"g", 0}};
  int64_t before = get_int(d, "g", 0, 0, INT64_MAX / 2);
  d["g"] = before + gained;
  _record(winner)["day"] = d;
  // Notes just the win that crosses the line: for a limit of 100, going from 90 to 105 is noted
  // and from 105 to 120 is not.
  if (before <= DAY_GAIN_NOTE && before + gained > DAY_GAIN_NOTE)
    note(winner, Translation::format("más de %d puntos ganados en un día",
                                     {std::to_string(DAY_GAIN_NOTE)}));
}

std::string Moderation::find(const std::string& text, const Record& accounts) const {
  std::string q = Utf8::lower(Utf8::trim(text));
  if (q.empty()) return "";
  if (accounts.is_object()) {
    auto a = accounts.find(q);
    if (a != accounts.end() && a->is_object()) {
      std::string pid = get_str(*a, "pid");
      if (!pid.empty()) return pid;
    }
  }
  if (!ranking) return "";
  if (ranking->contains(q)) return q;
  if (Utf8::length(q) < 6) return "";
  std::string hit;
  for (auto it = ranking->begin(); it != ranking->end(); ++it) {
    if (it.key().rfind(q, 0) != 0) continue;
    // A prefix shared by two players is refused rather than resolved to the first.
    if (!hit.empty()) return "";
    hit = it.key();
  }
  return hit;
}

std::string Moderation::user_of(const std::string& pid, const Record& accounts) {
  if (!accounts.is_object() || pid.empty()) return "";
  for (auto it = accounts.begin(); it != accounts.end(); ++it)
    if (it->is_object() && get_str(*it, "pid") == pid) return it.key();
  return "";
}

std::string Moderation::iso_time(int64_t s) {
  Clock::Date d = Clock::utc_date(s);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                d.minute, d.second);
  return buf;
}

std::string Moderation::describe(const std::string& pid, const Record& accounts) {
  if (!ranking || !ranking->contains(pid) || !(*ranking)[pid].is_object()) return "(sin ficha)";
  // Asked before r is taken, because it may erase the ended ban from this same entry.
  Record st = ban_state(pid);
  const Record& r = (*ranking)[pid];
  auto num = [&](const char* k) {
    return std::to_string(get_int(r, k, 0, INT64_MIN / 2, INT64_MAX / 2));
  };
  std::string out =
      Translation::format("%s · cuenta %s · pid %s",
                          {get_str(r, "name", "?"), user_of(pid, accounts), pid.substr(0, 8)});
  out +=
      "\n  " + Translation::format("puntos %d · %dV %dD · avisos %d · sospechas %d",
                                   {num("rating"), num("w"), num("l"), num("flags"), num("susp")});
  if (get_bool(st, "banned", false)) {
    int64_t until = get_int(st, "until", 0, 0, INT64_MAX / 2);
    out += "\n  " +
           Translation::format("SUSPENDIDA: %s hasta %s",
                               {get_str(st, "why"), until == 0 ? "siempre" : iso_time(until)});
  }
  for (const Record& n : get_arr(r, "notes", MAX_NOTES))
    out += "\n  · " + iso_time(get_int(n, "t", 0, 0, INT64_MAX / 2)) + "  " + get_str(n, "why");
  return out;
}

int64_t Moderation::score(const Record& r) {
  // 2 flags and 1 suspicion give 5. The INT64_MAX / 8 bounds leave room for the doubling and the
  // sum.
  return get_int(r, "flags", 0, 0, INT64_MAX / 8) * 2 + get_int(r, "susp", 0, 0, INT64_MAX / 8);
}

std::string Moderation::report(const Record& accounts, int limit) {
  if (!ranking) return "Nadie con avisos ni sospechas.";
  std::vector<std::pair<int64_t, std::string>> kept;
  std::vector<std::string> ids;
  for (auto it = ranking->begin(); it != ranking->end(); ++it) ids.push_back(it.key());
  for (const std::string& pid : ids) {
    // A banned player is listed even with a score of 0; ban_state also clears ended bans on the
    // way.
    bool banned = get_bool(ban_state(pid), "banned", false);
    int64_t s = score((*ranking)[pid]);
    if (s > 0 || banned) kept.emplace_back(s, pid);
  }
  if (kept.empty()) return "Nadie con avisos ni sospechas.";
  // Stable, so equal scores keep the ranking's order; the limit cuts after sorting, so the highest
  // scores stay.
  std::stable_sort(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::string out;
  for (int i = 0; i < static_cast<int>(kept.size()) && i < limit; ++i) {
    if (i) out += "\n";
    out += describe(kept[static_cast<size_t>(i)].second, accounts);
  }
  return out;
}
