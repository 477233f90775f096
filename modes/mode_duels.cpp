/*
 * Links a duel to its mode through one marker table, which the history text, the summary line, the
 * win counters and the recording all walk. record() goes through the markers present and hands
 * each to _call(), the one place that knows which mode class to run. Results go two ways: onto the
 * host for the mode's screen, and back to the caller keyed by mode name, where line() picks them
 * up.
 */
#include "modes/mode_duels.h"

#include <string_view>
#include <vector>

#include "engine/base/translation.h"
#include "modes/bosses.h"
#include "modes/daily.h"
#include "modes/draft.h"
#include "modes/duel_outcome.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/mode_host.h"
#include "modes/mode_result_texts.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"

// Row order decides the calling order and the history text, while the last column separately ranks
// the summary line. A record marked both "league" and "daily" would go into the history as
// "league" but show the "daily" line, since 2 is below 6. Keep the numbers distinct.
const ModeDuels::Marker ModeDuels::MARKERS[8] = {
    {"story_id", "story", "story", "story_wins", 0},
    {"survival", "survival", "survival", "surv_wins", 7},
    {"league", "league", "league", "", 6},
    {"tournament", "tournament", "tournament", "tour_wins", 1},
    {"draft", "draft", "draft", "", 4},
    {"boss_id", "boss", "boss", "", 5},
    {"daily", "daily", "daily", "", 2},
    {"exp", "expedition", "expedition", "", 3}};

// An empty text, false, zero, a negative number or another type counts as no marker, so a record
// may carry the key with a neutral value.
bool ModeDuels::has_marker(const Record& opponent, const Marker& m) {
  const Record* v = find_key(opponent, m.key);
  if (!v) return false;
  if (v->is_string()) return !v->get<std::string>().empty();
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() > 0;
  return false;
}

std::string ModeDuels::history_mode(const Record& opponent) {
  for (const Marker& m : MARKERS)
    if (has_marker(opponent, m)) return m.history;
  return "free";
}

std::string ModeDuels::shown_mode(const Record& opponent) {
  const Marker* best = nullptr;
  for (const Marker& m : MARKERS)
    if (has_marker(opponent, m) && (!best || m.shown < best->shown)) best = &m;
  return best ? best->mode : "";
}

std::vector<std::string> ModeDuels::win_stats(const Record& opponent) {
  std::vector<std::string> out;
  for (const Marker& m : MARKERS)
    if (*m.win_stat && has_marker(opponent, m)) out.emplace_back(m.win_stat);
  return out;
}

Record ModeDuels::record(ModeHost& host, const DuelOutcome& outcome) {
  const bool won = outcome.won();
  Record out = Record::object();
  for (const Marker& m : MARKERS) {
    if (!has_marker(outcome.opponent, m)) continue;
    Record r = _call(host, m, outcome.opponent, won);
    // The call above still has to run on a lost story duel, because it leaves the loss on the host
    // for the story screen; just the summary entry is skipped.
    if (std::string_view(m.mode) == "story" && !won) continue;
    out[m.mode] = std::move(r);
  }
  return out;
}

std::string ModeDuels::line(const std::string& mode, const Record& results) {
  if (mode.empty()) return "";
  return ModeResultTexts::for_mode(mode, get_obj(results, mode));
}

ModeDuels::LeagueStanding ModeDuels::league_standing(int64_t rival_league) {
  LeagueStanding s;
  const int rank = League::rank();
  s.rank = ::tr(League::rank_name(rank));
  s.pl = League::pl();
  s.color = League::rank_color(rank);
  // The marker holds the rank index plus one, because has_marker() reads 0 as absent: 1 names rank
  // 0, and 7 names the top rank, 6.
  s.rival_rank = ::tr(League::rank_name(static_cast<int>(rival_league - 1)));
  return s;
}

std::string ModeDuels::rival_text(const Record& value) {
  return Story::txt(value);
}

Record ModeDuels::_call(ModeHost& host, const Marker& m, const Record& opponent, bool won) {
  const std::string_view mode = m.mode;
  if (mode == "story") {
    const std::string id = get_str(opponent, "story_id");
    // Set before the win check so that a defeat reaches the story screen too.
    host.story_after = Record{{"id", id}, {"won", won}};
    if (!won) return Record::object();
    Record r = Story::record_win(id);
    // Read after record_win() so the count can include this win; stat_max leaves a higher stored
    // value as it is.
    host.stat_max("story_done", static_cast<int>(Story::completed()));
    return r;
  }
  // The assignment's value is returned, so the same result stays on the host and goes to the
  // caller.
  if (mode == "survival") return host.survival_after = Survival::record(won);
  if (mode == "league") return host.league_after = League::record(won);
  if (mode == "tournament") return host.tournament_after = Tournament::record(won);
  if (mode == "draft") return host.draft_after = Draft::record(won);
  if (mode == "boss") return host.bosses_after = Bosses::record(get_str(opponent, "boss_id"), won);
  if (mode == "daily") return host.daily_after = Daily::record(won);
  // The host has no after-duel field for the expedition, so its result travels in the return value
  // alone.
  return Expedition::record_duel(won);
}
