/*
 * Walks one marker table to decide which modes hear about a finished duel. `record` and
 * `history_mode` share `has_marker`, so both agree on what counts as present; `_call` then runs
 * the mode's own function and stores its result in Game.
 */
#include "duel/screen/duel_mode_records.h"

#include <string_view>

#include "core/game.h"
#include "modes/bosses.h"
#include "modes/daily.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"

// Order matters: `history_mode` stops at the first marker present. The mode names must match the
// comparisons in `_call`, whose last line takes whatever is left as an expedition.
const DuelModeRecords::Marker DuelModeRecords::MARKERS[8] = {
    {"story_id", "story", "story"}, {"survival", "survival", "survival"},
    {"league", "league", "league"}, {"tournament", "tournament", "tournament"},
    {"draft", "draft", "draft"},    {"boss_id", "boss", "boss"},
    {"daily", "daily", "daily"},    {"exp", "expedition", "expedition"}};

// Empty text, false, 0, negative numbers and other kinds of value count as absent.
bool DuelModeRecords::has_marker(const Record& opponent, const Marker& m) {
  const Record* v = find_key(opponent, m.key);
  if (!v) return false;
  if (v->is_string()) return !v->get<std::string>().empty();
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() > 0;
  return false;
}

std::string DuelModeRecords::history_mode(const Record& opponent) {
  for (const Marker& m : MARKERS)
    if (has_marker(opponent, m)) return m.history;
  return "free";
}

Record DuelModeRecords::record(Game& game, const Record& opponent, bool won) {
  Record out = Record::object();
  for (const Marker& m : MARKERS) {
    if (!has_marker(opponent, m)) continue;
    Record r = _call(game, m, opponent, won);
    // A lost story duel still goes through `_call`, which sets `story_after`, but its empty result
    // stays out of the summary.
    if (std::string_view(m.mode) == "story" && !won) continue;
    out[m.mode] = std::move(r);
  }
  return out;
}

Record DuelModeRecords::_call(Game& game, const Marker& m, const Record& opponent, bool won) {
  const std::string_view mode = m.mode;
  if (mode == "story") {
    const std::string id = get_str(opponent, "story_id");
    game.story_after = Record{{"id", id}, {"won", won}};
    if (!won) return Record::object();
    Record r = Story::record_win(id);
    // Read after `record_win`, so that the count can include this win.
    game.stat_max("story_done", static_cast<int>(Story::completed()));
    return r;
  }
  if (mode == "survival") return game.survival_after = Survival::record(won);
  if (mode == "league") return game.league_after = League::record(won);
  if (mode == "tournament") return game.tournament_after = Tournament::record(won);
  if (mode == "draft") return game.draft_after = Draft::record(won);
  if (mode == "boss") return game.bosses_after = Bosses::record(get_str(opponent, "boss_id"), won);
  if (mode == "daily") return game.daily_after = Daily::record(won);
  return Expedition::record_duel(won);
}
