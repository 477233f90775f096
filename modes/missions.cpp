/*
 * Draws missions from two fixed tables, measures them against the profile counters and pays their
 * DP. A drawn entry stores the counter's value at that moment, so progress is a subtraction and
 * nothing has to be notified during a duel. Reading the lists, claiming and counting claimable
 * rewards pass through refresh(), which redraws a stale list first; progress(), done(), text() and
 * reward_dp() work on the entry they are given and look its row up by id. The lists, the day and
 * week they belong to and the bonus flag share one profile section.
 */
#include "modes/missions.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"
#include "modes/mode_host.h"

const Record& Missions::DAILY() {
  static const Record rows = *parse_record(R"([
    {"id": "play", "text": "Juega %d duelos", "stat": "duels", "goals": [2, 3], "dp": 80},
    {"id": "win", "text": "Gana %d duelos", "stat": "won", "goals": [1, 2], "dp": 120},
    {"id": "damage", "text": "Inflige %d de daño en total", "stat": "damage_dealt", "goals": [5000, 8000], "dp": 100},
    {"id": "destroy", "text": "Destruye %d cartas del rival", "stat": "cards_destroyed", "goals": [6, 10], "dp": 90},
    {"id": "chain", "text": "Añade %d eslabones a cadenas", "stat": "chains", "goals": [2, 4], "dp": 90},
    {"id": "negate", "text": "Anula %d cartas o ataques", "stat": "negates", "goals": [1, 2], "dp": 90},
    {"id": "heal", "text": "Recupera %d LP", "stat": "healed", "goals": [1000, 2000], "dp": 80},
    {"id": "summon", "text": "Invoca %d monstruos", "stat": "summons", "goals": [4, 6], "dp": 80},
    {"id": "activate", "text": "Activa %d cartas Mágicas o Trampas", "stat": "activations", "goals": [3, 5], "dp": 90},
    {"id": "trap", "text": "Activa %d Trampas", "stat": "traps", "goals": [1, 2], "dp": 110},
    {"id": "fusion", "text": "Haz %d Invocaciones por Fusión", "stat": "fusions", "goals": [1, 2], "dp": 130}
  ])");
  return rows;
}

const Record& Missions::WEEKLY() {
  static const Record rows = *parse_record(R"([
    {"id": "w_play", "text": "Juega %d duelos", "stat": "duels", "goals": [10, 14], "dp": 400},
    {"id": "w_win", "text": "Gana %d duelos", "stat": "won", "goals": [5, 8], "dp": 500},
    {"id": "w_damage", "text": "Inflige %d de daño en total", "stat": "damage_dealt", "goals": [30000, 45000], "dp": 450},
    {"id": "w_packs", "text": "Abre %d sobres", "stat": "packs", "goals": [3, 5], "dp": 400},
    {"id": "w_summon", "text": "Invoca %d monstruos", "stat": "summons", "goals": [25, 35], "dp": 400},
    {"id": "w_activate", "text": "Activa %d cartas Mágicas o Trampas", "stat": "activations", "goals": [20, 30], "dp": 420},
    {"id": "w_fusion", "text": "Haz %d Invocaciones por Fusión", "stat": "fusions", "goals": [3, 5], "dp": 480},
    {"id": "w_ritual", "text": "Haz %d Invocaciones por Ritual", "stat": "rituals", "goals": [2, 3], "dp": 500},
    {"id": "w_destroy", "text": "Destruye %d cartas del rival", "stat": "cards_destroyed", "goals": [30, 45], "dp": 420}
  ])");
  return rows;
}

Record Missions::def(const std::string& id) {
  // One lookup serves both tables because their ids do not overlap: the weekly ones carry the
  // prefix "w_".
  for (const Record* table : {&DAILY(), &WEEKLY()})
    for (const Record& row : *table)
      if (row["id"] == id) return row;
  return Record::object();
}

// C++ division truncates towards zero, which would merge the days around zero. Here -1 / 7 gives
// -1 instead of 0, so numbers before 1970 stay in order.
static int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t Missions::today() {
  const int64_t now = Clock::unix_time();
  // The zone offset of this moment, so the day changes at local midnight (summer time too).
  std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Adding the offset before dividing moves the day change to local midnight: at 23:30 UTC on day
  // 0 in a zone one hour ahead, 84600 + 3600 = 88200, which is already day 1.
  return floor_div(now + static_cast<int64_t>(local.tm_gmtoff), 86400);
}

int64_t Missions::week_of(int64_t day) {
  // Day 0 was a Thursday, so adding 3 makes the number change on Mondays: Sunday, day 3, gives 6 /
  // 7 = 0, and Monday, day 4, gives 7 / 7 = 1.
  return floor_div(day + 3, 7);
}

namespace {

Record& section() {
  return ModeHost::get().section(ModeSection::MISSIONS);
}

// Detects saved entries whose id is no longer in the tables; their text, counter and reward could
// not be looked up.
bool all_defined(const Record& list) {
  for (const Record& e : list)
    if (Missions::def(get_str(e, "id")).empty()) return false;
  return true;
}

}  // namespace

Record Missions::pick(const Record& table, int n, int64_t seed) {
  // The generator depends on the seed alone, so a seed repeats its draw. The shuffle consumes
  // numbers first and the goals follow, so reordering these steps or changing the table's length
  // changes what a given day offers.
  Rng rng(static_cast<uint64_t>(seed) * 2654435761ULL + 17);
  std::vector<size_t> order(table.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Fisher-Yates shuffle from the last position down to 1. Taking the first n of the shuffled
  // indices keeps a row from being drawn twice.
  for (size_t i = order.size(); i-- > 1;) std::swap(order[i], order[rng.next_u32() % (i + 1)]);
  Record out = Record::array();
  ModeHost& host = ModeHost::get();
  for (int k = 0; k < n && static_cast<size_t>(k) < order.size(); ++k) {
    const Record& row = table[order[static_cast<size_t>(k)]];
    const Record& goals = row["goals"];
    const int64_t goal = goals[rng.next_u32() % goals.size()];
    // "base" freezes the counter now: with a base of 40 and a goal of 3, the mission is done when
    // the counter reaches 43.
    out.push_back({{"id", row["id"]},
                   {"goal", goal},
                   {"base", host.stat(row["stat"].get<std::string>())},
                   {"claimed", false}});
  }
  return out;
}

void Missions::refresh() {
  Record& s = section();
  // A missing, malformed or outdated list is emptied here, and the emptiness makes the checks
  // below redraw it even within the same day or week.
  for (const char* key : {"daily", "weekly"})
    if (!s[key].is_array() || !all_defined(s[key])) s[key] = Record::array();
  const int64_t day = today();
  const int64_t week = week_of(day);
  bool picked = false;
  if (get_int(s, "day", -1, INT64_MIN, INT64_MAX) != day || s["daily"].empty()) {
    s["day"] = day;
    s["daily"] = pick(DAILY(), DAILY_COUNT, day);
    // The bonus belongs to the daily list, so a new list makes it payable again; the weekly draw
    // leaves it alone.
    s["bonus"] = false;
    picked = true;
  }
  if (get_int(s, "week", -1, INT64_MIN, INT64_MAX) != week || s["weekly"].empty()) {
    s["week"] = week;
    // The offset keeps small week numbers away from the seeds that day numbers use.
    s["weekly"] = pick(WEEKLY(), WEEKLY_COUNT, week + WEEKLY_SEED);
    picked = true;
  }
  if (picked) ModeHost::get().save_profile();
}

// Hands out the stored array itself, so claim() can set a flag in place. Don't hold an entry
// across a later refresh, which may replace the array's contents.
Record& Missions::list(bool weekly) {
  refresh();
  return section()[weekly ? "weekly" : "daily"];
}

int64_t Missions::progress(const Record& entry) {
  const int64_t goal = get_int(entry, "goal", 1, 1, INT64_MAX);
  const std::string stat = get_str(def(get_str(entry, "id")), "stat");
  const int64_t grown =
      ModeHost::get().stat(stat) - get_int(entry, "base", 0, INT64_MIN, INT64_MAX);
  // Growth beyond the goal is cut, so a goal of 5 with a growth of 7 reads 5; a counter below its
  // base reads 0.
  return std::clamp<int64_t>(grown, 0, goal);
}

bool Missions::done(const Record& entry) {
  return progress(entry) >= get_int(entry, "goal", 1, 1, INT64_MAX);
}

std::string Missions::text(const Record& entry) {
  return trf(get_str(def(get_str(entry, "id")), "text"), get_int(entry, "goal", 1, 1, INT64_MAX));
}

// The position of the goal in its row raises the pay by up to 25%, rounded to tens. For "damage",
// goal 5000 pays 100, while 8000 gives 100 × 1.25 = 125, then 12.5 rounds to 13 and pays 130. The
// lower bound of 1.0 on the divisor covers a row with a single goal.
int64_t Missions::reward_dp(const Record& entry, bool) {
  const Record d = def(get_str(entry, "id"));
  const Record goals = get_arr(d, "goals", 8);
  const int64_t goal = get_int(entry, "goal", 1, 1, INT64_MAX);
  int64_t g = -1;
  for (size_t i = 0; i < goals.size(); ++i)
    if (goals[i] == goal) g = static_cast<int64_t>(i);
  const double mult =
      1.0 + 0.25 * static_cast<double>(g) / std::max(1.0, static_cast<double>(goals.size()) - 1.0);
  return static_cast<int64_t>(
             std::round(static_cast<double>(get_int(d, "dp", 0, 0, INT64_MAX)) * mult / 10.0)) *
         10;
}

std::string Missions::claim(bool weekly, int64_t index) {
  Record& l = list(weekly);
  if (index < 0 || index >= static_cast<int64_t>(l.size())) return tr("Misión inexistente.");
  Record& e = l[static_cast<size_t>(index)];
  if (get_bool(e, "claimed", false)) return tr("Ya cobraste esta misión.");
  if (!done(e)) return tr("Aún no la has completado.");
  // The flag, the DP and the counter change together before the one save, so the file written
  // holds both the payment and the mark that prevents a second one.
  e["claimed"] = true;
  ModeHost& host = ModeHost::get();
  host.add_dp(reward_dp(e, weekly));
  host.stat_add("missions_done", 1);
  host.save_profile();
  return "";
}

bool Missions::bonus_ready() {
  refresh();
  const Record& s = section();
  if (get_bool(s, "bonus", false)) return false;
  for (const Record& e : s["daily"])
    if (!get_bool(e, "claimed", false)) return false;
  return true;
}

std::string Missions::claim_bonus() {
  if (!bonus_ready()) return tr("Cobra primero las tres misiones del día.");
  section()["bonus"] = true;
  ModeHost::get().add_dp(BONUS_DP);
  ModeHost::get().save_profile();
  return "";
}

int64_t Missions::claimable() {
  refresh();
  int64_t n = 0;
  for (const char* key : {"daily", "weekly"})
    for (const Record& e : section()[key])
      if (done(e) && !get_bool(e, "claimed", false)) ++n;
  // The bonus requires the daily missions to be claimed, so it is not counted alongside an
  // unclaimed daily one: the sum is at most 3 daily plus 2 weekly.
  return n + (bonus_ready() ? 1 : 0);
}
