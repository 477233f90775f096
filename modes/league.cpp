/*
 * Runs a ranked ladder on one profile record that data() hands out by reference. Rank is not
 * stored as live state but worked out from the points, so changing the points is enough to promote
 * or demote. A duel goes from next_rival(), which holds a rival through its seed, to record(),
 * which settles the points, quests and rank rewards and then drops that seed. sync() closes a
 * finished season and has to run before a result is added, which record() takes care of. Weekly
 * quests mostly measure the host's counters against a starting value.
 */
#include "modes/league.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"
#include "modes/fresh_seed.h"
#include "modes/missions.h"
#include "modes/mode_host.h"
#include "modes/reward_card.h"
#include "modes/survival.h"

namespace {

// Rounds towards minus infinity, where plain division rounds towards zero. For -1 / 7 the quotient
// is 0 with a remainder and differing signs, so the result is -1. Negative days thus fall into the
// season before 0.
int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Has a lower bound of zero, which suits points and counters. The season number can be negative
// and is read with get_int() and the full range instead.
int64_t num(const Record& r, const char* key) {
  return get_int(r, key, 0, 0, INT64_MAX);
}

int64_t lowest(int rank) {
  return League::RANKS()[std::clamp(rank, 0, League::RANK_COUNT - 1)]["pl"].get<int64_t>();
}

// The host's counters are given an int, so larger values are pinned to its limits before the cast.
int clamp_stat(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Rows must stay in rising order of "pl", since rank_of() keeps the last row whose threshold is
// met. There must be at least RANK_COUNT rows. "tier" picks the rival's deck strength in rival(),
// and "dp" is the reward record() pays for reaching the rank.
const Record& League::RANKS() {
  static const Record rows = *parse_record(R"([
    {"name": "Bronce", "pl": 0, "dp": 0, "tier": 0, "skill": 0.4, "color": "#b0763a"},
    {"name": "Plata", "pl": 300, "dp": 150, "tier": 1, "skill": 0.5, "color": "#b8c0c8"},
    {"name": "Oro", "pl": 700, "dp": 300, "tier": 3, "skill": 0.6, "color": "#e3b836"},
    {"name": "Platino", "pl": 1200, "dp": 500, "tier": 4, "skill": 0.72, "color": "#6fd6d0"},
    {"name": "Diamante", "pl": 1800, "dp": 800, "tier": 6, "skill": 0.82, "color": "#6fa8ff"},
    {"name": "Maestro", "pl": 2500, "dp": 1200, "tier": 7, "skill": 0.92, "color": "#c07dff"},
    {"name": "Leyenda", "pl": 3500, "dp": 2000, "tier": 8, "skill": 1.0, "color": "#ff7a59"}
  ])");
  return rows;
}

// An empty "stat" means that progress is kept in the quest's own "prog"; the others name a host
// counter. Goals run from easy to hard because quest_dp() pays by position. A new row must also be
// added to the index list in quests().
const Record& League::QUESTS() {
  static const Record rows = *parse_record(R"([
    {"id": "l_play", "text": "Juega %d duelos de Liga", "stat": "league_duels", "goals": [3, 5], "dp": 250},
    {"id": "l_win", "text": "Gana %d duelos de Liga", "stat": "league_wins", "goals": [2, 4], "dp": 300},
    {"id": "l_pl", "text": "Gana %d PL en total", "stat": "league_pl_gain", "goals": [75, 150], "dp": 300},
    {"id": "l_streak", "text": "Encadena %d victorias seguidas", "stat": "", "goals": [2, 3], "dp": 350}
  ])");
  return rows;
}

Record League::quest_def(const std::string& id) {
  for (const Record& q : QUESTS())
    if (q["id"] == id) return q;
  return Record::object();
}

// Thresholds are inclusive: 699 points give rank 1 and 700 give rank 2.
int League::rank_of(int64_t pl) {
  int rank = 0;
  for (int i = 0; i < RANK_COUNT; ++i)
    if (pl >= RANKS()[i]["pl"].get<int64_t>()) rank = i;
  return rank;
}

std::string League::rank_name(int index) {
  return tr(RANKS()[std::clamp(index, 0, RANK_COUNT - 1)]["name"].get<std::string>());
}

std::string League::rank_color(int index) {
  return RANKS()[std::clamp(index, 0, RANK_COUNT - 1)]["color"].get<std::string>();
}

// Fills in a new profile on first use. "claimed" starts with rank 0, and a "seed" of 0 means that
// no rival has been drawn.
Record& League::data() {
  Record& d = ModeHost::get().section(ModeSection::LEAGUE);
  if (d.empty())
    d = {{"season", season_of(today())},
         {"pl", 0},
         {"best_pl", 0},
         {"wins", 0},
         {"losses", 0},
         {"streak", 0},
         {"claimed", {0}},
         {"seed", 0},
         {"last", Record::object()},
         {"seen", true},
         {"total_wins", 0}};
  return d;
}

int64_t League::pl() {
  return num(data(), "pl");
}

// The top rank has no next threshold, so it reports 0. At 250 points the answer is 50.
int64_t League::to_next() {
  const int r = rank();
  return r >= RANK_COUNT - 1 ? 0 : lowest(r + 1) - pl();
}

// Measures the share of the current rank's span, not of the whole ladder: 500 points lie 200 into
// the 400 between 300 and 700, giving 0.5.
double League::progress() {
  const int r = rank();
  if (r >= RANK_COUNT - 1) return 1.0;
  const double span = static_cast<double>(lowest(r + 1) - lowest(r));
  return std::clamp(static_cast<double>(pl() - lowest(r)) / span, 0.0, 1.0);
}

int64_t League::today() {
  return Missions::today();
}

int64_t League::season_of(int64_t day) {
  return floor_div(day, SEASON_DAYS);
}

// Counts today as well, so the first day of a season gives SEASON_DAYS and the last gives 1.
int64_t League::days_left() {
  return SEASON_DAYS - (today() - season_of(today()) * SEASON_DAYS);
}

int64_t League::season() {
  return get_int(data(), "season", 0, INT64_MIN, INT64_MAX);
}

// Expects the streak before the win being paid. The bonus stops growing at STREAK_MAX.
int64_t League::win_gain(int64_t streak) {
  return WIN_PL + STREAK_PL * std::min<int64_t>(std::max<int64_t>(streak, 0), STREAK_MAX);
}

// Closes the stored season if a newer one has begun and returns whether it did. However many
// seasons have passed, there is one rollover and one halving of the points.
bool League::sync() {
  Record& d = data();
  const int64_t cur = season_of(today());
  const int64_t old = season();
  // Also covers a date that has moved backwards: the stored season stays in place.
  if (old >= cur) return false;
  ModeHost& host = ModeHost::get();
  const int64_t final_pl = num(d, "pl");
  const int rk = rank_of(final_pl);
  // Must be read before the counters are reset below. A season without duels earns no reward and
  // no history entry.
  const bool was_played = num(d, "wins") + num(d, "losses") > 0;
  Record rec = {{"season", old},
                {"rank", rk},
                {"pl", final_pl},
                {"wins", num(d, "wins")},
                {"losses", num(d, "losses")},
                {"dp", 0},
                {"card", ""}};
  if (was_played) {
    host.stat_max("league_final", rk + 1);
    const int64_t dp = SEASON_DP_PER_RANK * rk + 100;
    rec["dp"] = dp;
    host.add_dp(dp);
    // Cards start at rank 2, the third row of the ladder.
    if (rk >= 2) {
      const std::string card = season_card(old, rk);
      rec["card"] = card;
      if (!card.empty()) host.add_to_collection(card);
    }
  }
  d["last"] = rec;
  if (was_played) {
    Record hist = get_arr(d, "history", 100000);
    hist.push_back(rec);
    while (hist.size() > static_cast<size_t>(HISTORY_MAX)) hist.erase(hist.begin());
    d["history"] = hist;
  }
  // Only a season that was played is flagged as still to be shown.
  d["seen"] = !was_played;
  d["season"] = cur;
  // Half the points carry over: 1500 becomes 750, which is rank 2.
  const int64_t kept = final_pl / 2;
  d["pl"] = kept;
  for (const char* key : {"wins", "losses", "streak", "seed"}) d[key] = 0;
  // Marks the ranks still held as already paid, so carried points earn nothing again. From 750
  // points the list is 0, 1, 2, while rank 3 can pay once more this season.
  Record claimed = Record::array();
  for (int i = 0; i <= rank_of(kept); ++i) claimed.push_back(i);
  d["claimed"] = claimed;
  host.save_profile();
  return true;
}

std::string League::season_card(int64_t s, int rk) {
  if (Survival::decks().empty()) return "";
  const int64_t themes = Survival::theme_mod();
  // Keeps the theme in range for negative seasons too: with five themes, season -1 gives (-1 + 5)
  // % 5 = 4.
  const int64_t theme = ((s % themes) + themes) % themes;
  // Tiers of a theme lie side by side, so this index is the theme's last tier.
  const Record deck = Survival::entry(theme * Survival::TIERS + Survival::TIERS - 1);
  return RewardCard::pick(
      get_obj(deck, "main"),
      {rk >= 5 ? Rarity::ULTRA : Rarity::SUPER, Rarity::SUPER, Rarity::RARE, Rarity::COMMON},
      s * 5 + rk);
}

// Checks lifetime wins, this season and the history, because a season change clears the current
// counters.
bool League::played() {
  const Record& d = data();
  return num(d, "total_wins") > 0 || num(d, "wins") + num(d, "losses") > 0 ||
         !get_arr(d, "history", 1).empty();
}

// Splits a rank into thirds, numbered 0 to 2, and returns -1 for the top rank, which has no upper
// end. For 900 points, 200 / 500 * 3 = 1.2 gives 1.
int League::tier_of(int64_t p) {
  const int r = rank_of(p);
  if (r >= RANK_COUNT - 1) return -1;
  const double span = static_cast<double>(lowest(r + 1) - lowest(r));
  const double fraction = static_cast<double>(p - lowest(r)) / span;
  return std::clamp(static_cast<int>(fraction * 3), 0, 2);
}

std::string League::title_of(int64_t p) {
  const int t = tier_of(p);
  const std::string name = rank_name(rank_of(p));
  return t < 0 ? name : name + " " + TIER_NAMES[static_cast<size_t>(t)];
}

std::string League::title() {
  return played() ? title_of(pl()) : "";
}

// sync() appends new seasons at the end, so the copy is reversed to put the latest first.
Record League::history() {
  Record h = get_arr(data(), "history", HISTORY_MAX);
  std::reverse(h.begin(), h.end());
  return h;
}

int League::best_rank() {
  int best = rank_of(num(data(), "best_pl"));
  for (const Record& e : get_arr(data(), "history", HISTORY_MAX))
    best = std::max(best, static_cast<int>(get_int(e, "rank", 0, 0, RANK_COUNT - 1)));
  return best;
}

// Returns this week's quests, drawing them on the first call of a new week. The week number seeds
// the draw, so the same week gives the same quests and goals. The old list is replaced, including
// rewards left unclaimed.
Record League::quests() {
  Record& d = data();
  const int64_t w = Missions::week_of(today());
  const Record stored = get_obj(d, "quests");
  if (get_int(stored, "week", -1, INT64_MIN, INT64_MAX) == w &&
      !get_arr(stored, "list", 16).empty())
    return get_arr(stored, "list", 16);
  Rng rng(static_cast<uint64_t>(w + 7919) * 2654435761ULL);
  std::vector<size_t> order = {0, 1, 2, 3};
  // Shuffles the rows so that taking the first QUEST_COUNT entries cannot repeat a quest.
  for (size_t i = 3; i >= 1; --i) std::swap(order[i], order[rng.next_u32() % (i + 1)]);
  Record list = Record::array();
  ModeHost& host = ModeHost::get();
  for (int k = 0; k < QUEST_COUNT; ++k) {
    const Record& row = QUESTS()[order[static_cast<size_t>(k)]];
    const Record& goals = row["goals"];
    const int64_t goal = goals[rng.next_u32() % goals.size()];
    // The counter's present value becomes the quest's "base", so earlier duels do not count
    // towards it.
    const std::string stat = row["stat"];
    list.push_back({{"id", row["id"]},
                    {"goal", goal},
                    {"base", stat.empty() ? 0 : host.stat(stat)},
                    {"prog", 0},
                    {"claimed", false}});
  }
  d["quests"] = {{"week", w}, {"list", list}};
  host.save_profile();
  return list;
}

// With a base of 12 and a counter now at 15, progress is 3. Clamping stops it from showing more
// than the goal or less than zero.
int64_t League::quest_progress(const Record& q) {
  const Record def = quest_def(get_str(q, "id"));
  const int64_t goal = get_int(q, "goal", 1, 1, INT64_MAX);
  const std::string stat = get_str(def, "stat");
  const int64_t done = stat.empty() ? num(q, "prog") : ModeHost::get().stat(stat) - num(q, "base");
  return std::clamp<int64_t>(done, 0, goal);
}

bool League::quest_done(const Record& q) {
  return quest_progress(q) >= get_int(q, "goal", 1, 1, INT64_MAX);
}

std::string League::quest_text(const Record& q) {
  return trf(get_str(quest_def(get_str(q, "id")), "text"), get_int(q, "goal", 1, 1, INT64_MAX));
}

// The first goal pays the base amount and the last pays a quarter more, rounded to tens. For
// "l_win" with goal 4, 300 * 1.25 = 375, which rounds to 380.
int64_t League::quest_dp(const Record& q) {
  const Record def = quest_def(get_str(q, "id"));
  const Record goals = get_arr(def, "goals", 8);
  const int64_t goal = get_int(q, "goal", 1, 1, INT64_MAX);
  int64_t g = -1;
  for (size_t i = 0; i < goals.size(); ++i)
    if (goals[i] == goal) g = static_cast<int64_t>(i);
  const double mult = 1.0 + 0.25 * static_cast<double>(g) /
                                std::max<double>(1, static_cast<double>(goals.size()) - 1);
  return static_cast<int64_t>(std::round(num(def, "dp") * mult / 10.0)) * 10;
}

// Returns an empty string on success and a translated message when the claim is refused.
std::string League::quest_claim(int64_t index) {
  Record list = quests();
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return tr("Misión inexistente.");
  Record& q = list[static_cast<size_t>(index)];
  if (get_bool(q, "claimed", false)) return tr("Ya cobraste esta misión.");
  if (!quest_done(q)) return tr("Aún no la has completado.");
  q["claimed"] = true;
  // The list is a copy, so the claimed mark has to be written back before saving, or the reward
  // could be collected again.
  data()["quests"]["list"] = list;
  ModeHost& host = ModeHost::get();
  host.add_dp(quest_dp(q));
  host.stat_add("missions_done", 1);
  host.stat_add("league_quests", 1);
  host.save_profile();
  return "";
}

// Keeps returning the same rival until record() or a season change resets the seed. Drawn seeds
// start at 1 because 0 stands for none.
Record League::next_rival() {
  Record& d = data();
  if (get_int(d, "seed", 0, INT64_MIN, INT64_MAX) <= 0)
    d["seed"] = 1 + static_cast<int64_t>(FreshSeed::next() % 1000000);
  return rival(rank(), num(d, "seed"), pl());
}

// Builds the opponent from rank, seed and points alone, with no state of its own. Returns an empty
// object when there is no deck to use.
Record League::rival(int rk, int64_t seed, int64_t p) {
  if (Survival::decks().empty()) return Record::object();
  const int r = std::clamp(rk, 0, RANK_COUNT - 1);
  Rng rng(static_cast<uint64_t>(seed * 17 + rk));
  const Record& info = RANKS()[r];
  int tier = info["tier"];
  // Above tier 0, about three rivals in ten play a deck one tier weaker.
  if (tier > 0 && rng.real() < 0.3) --tier;
  const int64_t theme = rng.next_u32() % static_cast<uint32_t>(Survival::theme_mod());
  const Record deck = Survival::entry(theme * Survival::TIERS + tier);
  if (deck.empty()) return Record::object();
  const int64_t lo = lowest(r);
  // The top rank has no next threshold, so 1000 points stand in for its span.
  const int64_t hi = r >= RANK_COUNT - 1 ? lo + 1000 : lowest(r + 1);
  // Skill grows by up to 0.08 within a rank. At 950 points, halfway through rank 2, it is 0.6 +
  // 0.04 = 0.64.
  const double fraction = std::clamp(
      static_cast<double>(p - lo) / static_cast<double>(std::max<int64_t>(1, hi - lo)), 0.0, 1.0);
  const char* music = r >= 5 ? "duel_nefer" : r >= 2 ? "duel_sera" : "duel_kael";
  return {{"id", "league" + std::to_string(r)},
          {"name", get_str(deck, "name")},
          {"skill", std::min(1.0, info["skill"].get<double>() + 0.08 * fraction)},
          {"lp", 8000},
          {"sleeve", get_str(deck, "sleeve")},
          {"music", music},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"league", r + 1},
          {"theme", get_str(deck, "theme")},
          {"color", get_str(deck, "color")},
          {"title", deck.value("title", Record(""))},
          {"reward_win", 60 + 20 * r},
          {"reward_lose", 15}};
}

Record League::record(bool won) {
  // Must come first: a season change halves the points and resets the counters, and this duel
  // belongs to the new season.
  sync();
  ModeHost& host = ModeHost::get();
  Record& d = data();
  const int64_t before = num(d, "pl");
  const int rk0 = rank_of(before);
  Record result = {{"gain", 0}, {"pl", before}, {"rank", rk0},       {"promoted", -1},
                   {"dp", 0},   {"streak", 0},  {"new_best", false}, {"demoted", false}};
  int64_t gain = 0;
  if (won) {
    d["wins"] = num(d, "wins") + 1;
    d["total_wins"] = num(d, "total_wins") + 1;
    d["streak"] = num(d, "streak") + 1;
    // The streak already includes this win, so one is taken off and the first win of a streak gets
    // no bonus.
    gain = win_gain(num(d, "streak") - 1);
    host.stat_add("league_wins", 1);
    host.stat_max("league_streak", clamp_stat(num(d, "streak")));
  } else {
    d["losses"] = num(d, "losses") + 1;
    d["streak"] = 0;
    // A loss takes no more than the player has, so the points stop at zero and the reported gain
    // matches the real change.
    gain = -std::min<int64_t>(LOSS_PL, before);
  }
  host.stat_add("league_duels", 1);
  // Only gains are counted, so a loss does not undo quest progress.
  if (gain > 0) host.stat_add("league_pl_gain", clamp_stat(gain));
  Record list = quests();
  // Keeps the best streak reached, so a later defeat does not lower the quest's progress.
  for (Record& q : list)
    if (get_str(q, "id") == "l_streak") q["prog"] = std::max(num(q, "prog"), num(d, "streak"));
  d["quests"]["list"] = list;
  const int64_t after = std::max<int64_t>(0, before + gain);
  const int rk = rank_of(after);
  d["pl"] = after;
  result["gain"] = gain;
  result["pl"] = after;
  result["streak"] = num(d, "streak");
  result["rank"] = rk;
  result["demoted"] = rk < rk0;
  if (after > num(d, "best_pl")) {
    d["best_pl"] = after;
    result["new_best"] = true;
  }
  host.stat_max("league_pl", clamp_stat(after));
  host.stat_max("league_rank", rk + 1);
  Record claimed = get_arr(d, "claimed", 64);
  int64_t dp = 0;
  // Pays for each rank reached that is not yet in "claimed", so a jump over several ranks pays for
  // them all and "promoted" ends on the highest. Falling back and climbing again pays nothing,
  // because the entry remains until the season changes.
  for (int i = 1; i <= rk; ++i) {
    if (std::find(claimed.begin(), claimed.end(), Record(i)) != claimed.end()) continue;
    claimed.push_back(i);
    result["promoted"] = i;
    dp += RANKS()[i]["dp"].get<int64_t>();
  }
  d["claimed"] = claimed;
  result["dp"] = dp;
  if (dp > 0) host.add_dp(dp);
  // Releases the rival just played, so next_rival() draws a new one.
  d["seed"] = 0;
  host.save_profile();
  return result;
}
