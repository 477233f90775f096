/*
 * A day's twist, weekday, tier, skill and deck are computed from its day number, so none of them
 * is stored. The profile section holds results, such as the last winning day, the streak and a
 * "today" record that counts only while its day number matches the current day. rival() combines
 * both into the opponent and its prize, and record() then updates the section, pays the milestones
 * and saves.
 */
#include "modes/daily.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/rng.h"
#include "modes/cosmetic_grant.h"
#include "modes/missions.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

namespace {

// C++ % keeps the sign of the dividend, so -1 % 9 is -1; adding m and reducing again gives 8, a
// valid index. m must be positive.
int64_t mod_pos(int64_t a, int64_t m) {
  return ((a % m) + m) % m;
}

// Rounds down where plain division rounds towards zero: -1 and 9 give (-1 - 8) / 9 = -1, so days
// before 0 get their own cycle.
int64_t floor_div(int64_t a, int64_t b) {
  return (a - mod_pos(a, b)) / b;
}

bool in_list(const Record& list, int64_t v) {
  for (const Record& e : list)
    if (e.is_number() && e.get<int64_t>() == v) return true;
  return false;
}

}  // namespace

const Record& Daily::MODS() {
  static const Record rows = *parse_record(R"([
    {"id": "sudden", "name": "Muerte súbita", "desc": "Ambos empiezan con solo 2000 LP. Un error y se acabó.", "p_lp": 2000, "o_lp": 2000},
    {"id": "marathon", "name": "Maratón", "desc": "Ambos empiezan con 16000 LP: el duelo será largo.", "p_lp": 16000, "o_lp": 16000},
    {"id": "giant", "name": "Rival gigante", "desc": "El rival empieza con 14000 LP.", "o_lp": 14000},
    {"id": "armor", "name": "Monstruos acorazados", "desc": "Los monstruos del rival tienen +500 ATK.", "o_atk": 500},
    {"id": "swift", "name": "Rival veloz", "desc": "El rival roba 1 carta extra cada turno.", "o_draw": 1},
    {"id": "venom", "name": "Aura venenosa", "desc": "Pierdes 300 LP al final de cada turno del rival, pero empiezas con 12000 LP.", "p_lp": 12000, "p_burn": 300},
    {"id": "spring", "name": "Fuente vital", "desc": "El rival recupera 400 LP cada turno; tú empiezas con 10000 LP.", "p_lp": 10000, "o_regen": 400},
    {"id": "underdog", "name": "Contra todos", "desc": "El rival tiene 10000 LP, +300 ATK y roba 1 carta extra por turno.", "o_lp": 10000, "o_atk": 300, "o_draw": 1},
    {"id": "glass", "name": "Cristal", "desc": "Empiezas con 4000 LP; el rival, con 8000 y +300 ATK.", "p_lp": 4000, "o_atk": 300}
  ])");
  return rows;
}

const Record& Daily::MILESTONES() {
  static const Record rows =
      *parse_record(R"([[3, 150, ""], [7, 300, ""], [14, 500, ""], [30, 1000, ""]])");
  return rows;
}

Record& Daily::data() {
  return ModeHost::get().section(ModeSection::DAILY);
}

int64_t Daily::today() {
  return Missions::today();
}

int Daily::weekday(int64_t day) {
  // Day 0 of the Unix epoch was a Thursday; adding 3 makes it index 3 when Monday is 0.
  return static_cast<int>(mod_pos(day + 3, 7));
}

std::string Daily::date_text(int64_t day) {
  const Clock::Date d = Clock::utc_date(day * 86400);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%d", d.day, d.month, d.year);
  return text;
}

std::array<int, 9> Daily::cycle_order(int64_t cycle) {
  std::array<int, 9> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  Rng rng(static_cast<uint64_t>(cycle * 7919 + 101));
  // Fisher-Yates shuffle from the end. The seed depends only on the cycle, so the same cycle gives
  // the same order, and each twist appears once in it.
  for (size_t i = 8; i >= 1; --i) std::swap(order[i], order[rng.next_u32() % (i + 1)]);
  return order;
}

Record Daily::mod_of(int64_t day) {
  const int64_t cycle = floor_div(day, 9);
  std::array<int, 9> order = cycle_order(cycle);
  // The previous cycle's last twist must not open this one, or it would come up two days running.
  // The swap touches positions 0 and 1 only, so position 8 of the unswapped previous order is
  // already its final value and no recursion is needed.
  if (order[0] == cycle_order(cycle - 1)[8]) std::swap(order[0], order[1]);
  return MODS()[static_cast<size_t>(order[static_cast<size_t>(mod_pos(day, 9))])];
}

int Daily::tier_of(int64_t day) {
  return TIER_BY_DAY[static_cast<size_t>(weekday(day))];
}

double Daily::skill_of(int64_t day) {
  // Rises evenly over the week: Monday 0.45, Thursday 0.45 + 0.5 * 3 / 6 = 0.70, Sunday 0.95.
  return 0.45 + 0.5 * weekday(day) / 6.0;
}

Record Daily::deck_of(int64_t day) {
  Rng rng(static_cast<uint64_t>(day * 104729 + 3));
  const int64_t theme = rng.next_u32() % static_cast<uint32_t>(Survival::theme_mod());
  return Survival::entry(theme * Survival::TIERS +
                         std::clamp(tier_of(day), 0, Survival::TIERS - 1));
}

int64_t Daily::streak() {
  const Record& d = data();
  const int64_t last = get_int(d, "last_win", -100, INT64_MIN, INT64_MAX);
  // A last win yesterday still counts, because today can extend the streak; the stored number is
  // left as it is and merely read as 0 once the gap is longer.
  return last >= today() - 1 ? get_int(d, "streak", 0, 0, INT64_MAX) : 0;
}

int64_t Daily::best() {
  return get_int(data(), "best", 0, 0, INT64_MAX);
}

bool Daily::won_today() {
  const Record t = get_obj(data(), "today");
  return get_int(t, "day", -1, INT64_MIN, INT64_MAX) == today() && get_bool(t, "won", false);
}

int64_t Daily::tries_today() {
  const Record t = get_obj(data(), "today");
  return get_int(t, "day", -1, INT64_MIN, INT64_MAX) == today()
             ? get_int(t, "tries", 0, 0, INT64_MAX)
             : 0;
}

int64_t Daily::streak_after() {
  return won_today() ? streak() : streak() + 1;
}

bool Daily::did(int64_t day) {
  return in_list(get_arr(data(), "done", 100), day);
}

bool Daily::claimed(int64_t days) {
  return in_list(get_arr(data(), "claimed", 100), days);
}

int64_t Daily::reward_dp(int64_t day) {
  return reward_dp_for(day, streak_after());
}

int64_t Daily::reward_dp_for(int64_t day, int64_t s) {
  // Wednesday with a streak of 3 gives 120 + 40 * 2 + 25 * 3 = 275; from a streak of 7 on, the
  // last term stays at 175.
  return 120 + 40 * tier_of(day) + 25 * std::min<int64_t>(s, STREAK_CAP);
}

Record Daily::rival(int64_t day) {
  const Record deck = deck_of(day);
  if (deck.empty()) return Record::object();
  const Record m = mod_of(day);
  return {{"id", "daily"},
          {"name", get_str(deck, "name")},
          {"skill", skill_of(day)},
          {"lp", get_int(m, "o_lp", 8000, 1, 999999)},
          {"lp_player", get_int(m, "p_lp", 8000, 1, 999999)},
          {"sleeve", get_str(deck, "sleeve")},
          {"music", "duel_sera"},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"theme", get_str(deck, "theme")},
          {"color", get_str(deck, "color")},
          {"title", deck.value("title", Record(""))},
          {"daily", day},
          {"mods",
           {{"atk", get_int(m, "o_atk", 0, 0, 99999)},
            {"draw", get_int(m, "o_draw", 0, 0, 99)},
            {"regen", get_int(m, "o_regen", 0, 0, 99999)},
            {"burn", get_int(m, "p_burn", 0, 0, 99999)},
            {"id", m["id"]}}},
          {"reward_win", won_today() ? 0 : reward_dp(day)},
          {"reward_lose", 15}};
}

Record Daily::record(bool won) {
  const int64_t day = today();
  Record result = {{"won", won},
                   {"first", false},
                   {"again", false},
                   {"streak", streak()},
                   {"dp", 0},
                   {"milestones", Record::array()},
                   {"id", mod_of(day)["id"]}};
  ModeHost& host = ModeHost::get();
  Record& d = data();
  d["tries"] = get_int(d, "tries", 0, 0, INT64_MAX) + 1;
  Record t = get_obj(d, "today");
  // A record left from another day is replaced, which resets the daily tries and the won flag.
  if (get_int(t, "day", -1, INT64_MIN, INT64_MAX) != day)
    t = {{"day", day}, {"tries", 0}, {"won", false}};
  t["tries"] = get_int(t, "tries", 0, 0, INT64_MAX) + 1;
  // A repeated win on the same day changes only the try counters, so streak, DP and milestones are
  // given once a day.
  if (won && get_bool(t, "won", false)) {
    result["again"] = true;
  } else if (won) {
    result["first"] = true;
    const int64_t last = get_int(d, "last_win", -100, INT64_MIN, INT64_MAX);
    const int64_t s = last == day - 1 ? get_int(d, "streak", 0, 0, INT64_MAX) + 1 : 1;
    d["streak"] = s;
    d["last_win"] = day;
    d["best"] = std::max(best(), s);
    d["wins"] = get_int(d, "wins", 0, 0, INT64_MAX) + 1;
    Record done = get_arr(d, "done", 100000);
    done.push_back(day);
    while (done.size() > static_cast<size_t>(DONE_MAX)) done.erase(done.begin());
    d["done"] = done;
    t["won"] = true;
    result["streak"] = s;
    result["dp"] = reward_dp_for(day, s);
    Record claimed_list = get_arr(d, "claimed", 100000);
    for (const Record& row : MILESTONES()) {
      const int64_t days = row[0];
      // Paid milestones stay listed after the streak breaks, so reaching 3 again pays nothing. A
      // streak of 7 with only 3 listed skips that row, adds 300 DP for 7 and leaves 14 and 30.
      if (days > s || in_list(claimed_list, days)) continue;
      claimed_list.push_back(days);
      host.add_dp(row[1].get<int64_t>());
      const std::string cosmetic = row[2];
      const bool granted = CosmeticGrant::grant(cosmetic);
      result["milestones"].push_back(
          {{"days", days}, {"dp", row[1]}, {"cosmetic", granted ? cosmetic : ""}});
    }
    d["claimed"] = claimed_list;
    host.stat_add("daily_wins", 1);
    host.stat_max("daily_best", static_cast<int>(std::min<int64_t>(best(), INT32_MAX)));
  }
  // t is a copy, so it has to be written back, after a loss too, or the day's try would be lost.
  d["today"] = t;
  host.save_profile();
  return result;
}
