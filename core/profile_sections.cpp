/*
 * Supplies the starting value of each mode section and rebuilds stored sections field by field.
 * read() chooses a reader by key; each reader here copies the fields it names into a new object,
 * so other keys disappear. Tournament, draft, bosses and daily begin from their fresh() value and
 * overwrite it, while story, survival, league and missions return an empty object when the stored
 * value is not an object. The expedition section is handed to its own module for both jobs. No
 * state is kept between calls.
 */
#include "core/profile_sections.h"

#include "engine/base/object_builder.h"
#include "modes/bosses.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "modes/tournament.h"

namespace {
constexpr int64_t BIG = INT64_MAX;
// Together with BIG this spans the whole int64_t range, so a field read with both bounds keeps
// negative numbers.
constexpr int64_t SMALL = INT64_MIN;
Record obj_or_empty(const Record& v, const char* key) {
  return get_obj(v, key);
}
}  // namespace

// Sections without a branch here, such as story and league, start as an empty object, as does an
// unknown key.
Record ProfileSections::fresh(std::string_view key) {
  if (key == "tournament")
    return {{"titles", Record::object()},
            {"played", 0},
            {"run", Record::object()},
            {"last", Record::object()}};
  if (key == "draft")
    return {{"best", 0}, {"runs", 0}, {"last", Record::object()}, {"run", Record::object()}};
  if (key == "bosses") return {{"defeated", Record::object()}, {"tries", 0}};
  if (key == "daily")
    return {{"streak", 0},
            {"best", 0},
            {"last_win", -100},
            {"wins", 0},
            {"tries", 0},
            {"today", Record::object()},
            {"claimed", Record::array()},
            {"done", Record::array()}};
  if (key == "expedition") return Expedition::empty_section();
  return Record::object();
}

// The card check is passed on only for draft and expedition, the two sections whose cleaning here
// takes it.
Record ProfileSections::read(std::string_view key, const Record* stored, const CardCheck& known) {
  // A missing section becomes a null value; the readers see that it is not an object and fall back
  // to their defaults.
  const Record v = stored ? *stored : Record();
  if (key == "story") return read_story(v);
  if (key == "survival") return read_survival(v);
  if (key == "league") return read_league(v);
  if (key == "tournament") return read_tournament(v);
  if (key == "draft") return read_draft(v, known);
  if (key == "bosses") return read_bosses(v);
  if (key == "daily") return read_daily(v);
  if (key == "expedition") return Expedition::sanitize(v, known);
  if (key == "missions") return read_missions(v);
  return Record::object();
}

Record ProfileSections::read_story(const Record& v) {
  if (!v.is_object()) return Record::object();
  ObjectBuilder done_ids;  // through an index: linear in the number of ids
  const Record stored = get_obj(v, "done");
  for (const auto& [id, n] : stored.items()) done_ids.set(id, as_int(n, 0, SMALL, BIG));
  const Record done = done_ids.take();
  // The list is copied whole when it is an array; its elements are not looked at.
  const Record* seen = find_key(v, "seen");
  return {{"done", done},
          {"prologue", get_bool(v, "prologue", false)},
          {"seen", seen && seen->is_array() ? *seen : Record::array()}};
}

Record ProfileSections::read_survival(const Record& v) {
  if (!v.is_object()) return Record::object();
  Record out = {{"best", get_int(v, "best", 0, SMALL, BIG)},
                {"runs", get_int(v, "runs", 0, SMALL, BIG)}};
  const Record run = get_obj(v, "run");
  // An empty run stays empty, so no run is invented. A partial one is completed: a run holding
  // just round 4 becomes round 4, lives 3, seed 1, wins 0.
  out["run"] = run.empty() ? Record::object()
                           : Record{{"round", get_int(run, "round", 1, SMALL, BIG)},
                                    {"lives", get_int(run, "lives", 3, SMALL, BIG)},
                                    {"seed", get_int(run, "seed", 1, SMALL, BIG)},
                                    {"wins", get_int(run, "wins", 0, SMALL, BIG)}};
  const Record* last = find_key(v, "last");
  // Copied as stored, whatever its type, with an empty object standing in when the key is missing.
  out["last"] = last ? *last : Record::object();
  return out;
}

Record ProfileSections::read_league(const Record& v) {
  // An empty section must stay empty; filling in defaults would turn it into a league at season 0.
  if (!v.is_object() || v.empty()) return Record::object();
  Record out = {{"season", get_int(v, "season", 0, SMALL, BIG)}};
  for (const char* k : {"pl", "best_pl", "wins", "losses", "streak", "seed", "total_wins"})
    out[k] = get_int(v, k, 0, 0, BIG);
  const Record* claimed = find_key(v, "claimed");
  // An array that is present but empty stays empty. The list holding 0 is used when the key is
  // missing or is not an array.
  if (claimed && claimed->is_array()) {
    out["claimed"] = Record::array();
    for (const Record& c : *claimed)
      out["claimed"].push_back(as_int(c, 0, 0, League::RANK_COUNT - 1));
  } else {
    out["claimed"] = {0};
  }
  out["last"] = obj_or_empty(v, "last");
  out["seen"] = get_bool(v, "seen", true);
  out["history"] = league_history(v.value("history", Record()));
  out["quests"] = league_quests(v.value("quests", Record()));
  return out;
}

// Reads all entries first and then removes from the front, so the last HISTORY_MAX entries
// survive: with two too many, the first two go. Duel history in ProfileFile keeps the first ones
// instead.
Record ProfileSections::league_history(const Record& v) {
  Record out = Record::array();
  if (!v.is_array()) return out;
  for (const Record& e : v) {
    if (!e.is_object()) continue;
    out.push_back({{"season", get_int(e, "season", 0, 0, BIG)},
                   {"rank", get_int(e, "rank", 0, 0, League::RANK_COUNT - 1)},
                   {"pl", get_int(e, "pl", 0, 0, BIG)},
                   {"wins", get_int(e, "wins", 0, 0, BIG)},
                   {"losses", get_int(e, "losses", 0, 0, BIG)},
                   {"dp", get_int(e, "dp", 0, 0, BIG)},
                   {"card", get_str(e, "card", "", 64)}});
  }
  while (out.size() > static_cast<size_t>(League::HISTORY_MAX)) out.erase(out.begin());
  return out;
}

Record ProfileSections::league_quests(const Record& v) {
  if (!v.is_object()) return Record::object();
  Record list = Record::array();
  for (const Record& q : get_arr(v, "list", 64)) {
    if (!q.is_object()) continue;
    const std::string id = get_str(q, "id", "", 64);
    // An empty definition means the id is not a known quest, and the entry is dropped.
    if (League::quest_def(id).empty()) continue;
    // The goal is at least 1, so a damaged entry cannot carry a goal of zero.
    list.push_back({{"id", id},
                    {"goal", get_int(q, "goal", 1, 1, BIG)},
                    {"base", get_int(q, "base", 0, 0, BIG)},
                    {"prog", get_int(q, "prog", 0, 0, BIG)},
                    {"claimed", get_bool(q, "claimed", false)}});
  }
  // When no quest survives, the week is dropped too and the result equals a section without
  // quests.
  if (list.empty()) return Record::object();
  return {{"week", get_int(v, "week", -1, SMALL, BIG)}, {"list", list}};
}

// Walks the known ids instead of the stored keys, which drops unknown keys and limits the size to
// the id list. Counts of zero or less are left out: stored a 2, b 0 and x 5 with known ids a and b
// give just a 2.
Record ProfileSections::counts_for(const Record& stored, const std::vector<std::string>& ids) {
  Record out = Record::object();
  for (const std::string& id : ids) {
    const int64_t n = get_int(stored, id, 0, SMALL, BIG);
    if (n > 0) out[id] = n;
  }
  return out;
}

Record ProfileSections::read_tournament(const Record& v) {
  Record out = fresh("tournament");
  if (!v.is_object()) return out;
  // The allowed title keys come from the cup table, so a title for a cup that is not in it is not
  // carried over.
  std::vector<std::string> cups;
  for (const Record& c : Tournament::CUPS()) cups.push_back(c["id"].get<std::string>());
  out["titles"] = counts_for(get_obj(v, "titles"), cups);
  out["played"] = get_int(v, "played", 0, SMALL, BIG);
  out["last"] = obj_or_empty(v, "last");
  const Record run = get_obj(v, "run");
  const std::string cup = get_str(run, "cup", "", 64);
  // A run is kept only if its cup is known; otherwise the empty run from fresh() remains while
  // titles and played are still read.
  if (!run.empty() && Tournament::is_cup(cup))
    out["run"] = {{"cup", cup},
                  {"seed", get_int(run, "seed", 1, SMALL, BIG)},
                  {"round", get_int(run, "round", 0, 0, 2)}};
  return out;
}

// Order and repeated ids are preserved, and the limit counts accepted ids: rejected ones do not
// take up room.
Record ProfileSections::known_ids(const Record& list, size_t max_items, const CardCheck& known) {
  Record out = Record::array();
  if (!list.is_array()) return out;
  for (const Record& id : list) {
    if (out.size() >= max_items) break;
    if (id.is_string() && known(id.get<std::string>())) out.push_back(id);
  }
  return out;
}

Record ProfileSections::read_draft(const Record& v, const CardCheck& known) {
  Record out = fresh("draft");
  if (!v.is_object()) return out;
  out["best"] = get_int(v, "best", 0, 0, 3);
  out["runs"] = get_int(v, "runs", 0, 0, BIG);
  out["last"] = obj_or_empty(v, "last");
  // An empty or missing run leaves the empty object from fresh(). Otherwise all six fields are
  // written, with the main list limited to 60 ids and the extra list to 15.
  const Record run = get_obj(v, "run");
  if (!run.empty())
    out["run"] = {{"seed", get_int(run, "seed", 1, SMALL, BIG)},
                  {"pick", get_int(run, "pick", 0, 0, BIG)},
                  {"main", known_ids(run.value("main", Record()), 60, known)},
                  {"extra", known_ids(run.value("extra", Record()), 15, known)},
                  {"wins", get_int(run, "wins", 0, 0, 3)},
                  {"losses", get_int(run, "losses", 0, 0, 2)}};
  return out;
}

Record ProfileSections::read_bosses(const Record& v) {
  Record out = fresh("bosses");
  if (!v.is_object()) return out;
  // As with cups, the boss table decides which defeat counts are carried over.
  std::vector<std::string> ids;
  for (const Record& b : Bosses::LIST()) ids.push_back(b["id"].get<std::string>());
  out["defeated"] = counts_for(get_obj(v, "defeated"), ids);
  out["tries"] = get_int(v, "tries", 0, 0, BIG);
  return out;
}

// Skips anything that is not a number instead of reading it as 0, so 3, "4", 5 becomes 3, 5.
// Skipped elements do not count towards the limit.
Record ProfileSections::number_list(const Record& list, size_t max_items) {
  Record out = Record::array();
  if (!list.is_array()) return out;
  for (const Record& n : list) {
    if (out.size() >= max_items) break;
    if (n.is_number()) out.push_back(as_int(n, 0, SMALL, BIG));
  }
  return out;
}

Record ProfileSections::read_daily(const Record& v) {
  Record out = fresh("daily");
  if (!v.is_object()) return out;
  for (const char* k : {"streak", "best", "wins", "tries"}) out[k] = get_int(v, k, 0, 0, BIG);
  // The default repeats the one in fresh(), so a missing field reads the same as in a new profile;
  // change both together.
  out["last_win"] = get_int(v, "last_win", -100, SMALL, BIG);
  const Record today = get_obj(v, "today");
  // An object with at least one key gets all three fields, with day -1 if it has no day of its
  // own.
  if (!today.empty())
    out["today"] = {{"day", get_int(today, "day", -1, SMALL, BIG)},
                    {"tries", get_int(today, "tries", 0, 0, BIG)},
                    {"won", get_bool(today, "won", false)}};
  out["claimed"] = number_list(v.value("claimed", Record()), 80);
  out["done"] = number_list(v.value("done", Record()), 80);
  return out;
}

// Drops entries whose id has no mission definition. Unlike league quests, a negative base is kept
// here.
Record ProfileSections::mission_list(const Record& v) {
  Record out = Record::array();
  if (!v.is_array()) return out;
  for (const Record& m : v) {
    if (!m.is_object()) continue;
    const std::string id = get_str(m, "id", "", 64);
    if (Missions::def(id).empty()) continue;
    out.push_back({{"id", id},
                   {"goal", get_int(m, "goal", 1, 1, BIG)},
                   {"base", get_int(m, "base", 0, SMALL, BIG)},
                   {"claimed", get_bool(m, "claimed", false)}});
  }
  return out;
}

// The day, week and bonus fields are kept even when both lists come out empty, unlike
// league_quests(), which then drops everything.
Record ProfileSections::read_missions(const Record& v) {
  if (!v.is_object()) return Record::object();
  return {{"daily", mission_list(v.value("daily", Record()))},
          {"weekly", mission_list(v.value("weekly", Record()))},
          {"day", get_int(v, "day", -1, SMALL, BIG)},
          {"week", get_int(v, "week", -1, SMALL, BIG)},
          {"bonus", get_bool(v, "bonus", false)}};
}
