#include "core/profile_sections.h"

#include <gtest/gtest.h>

#include "modes/expedition.h"

namespace {
// Accepts an id when it starts with "1": rfind with position 0 can only match at the front. So
// "111" is a known card and "999" is not.
bool known(const std::string& id) {
  return id.rfind("1", 0) == 0;
}

// Text that does not parse reaches the reader as a null pointer, the same as a section that is
// absent.
Record read(const char* key, const char* json) {
  const std::optional<Record> v = parse_record(json);
  return ProfileSections::read(key, v ? &*v : nullptr, known);
}

struct SectionCase {
  const char* key;
  const char* stored;
  const char* expected;
};

TEST(ProfileSections, StoredSectionsAreCleaned) {
  // Numbers are brought into range and wrong types fall back to defaults: league "claimed" [9, -1]
  // becomes [6, 0], and a "seen" of 3 in story becomes []. What a non-object yields depends on the
  // section: league gives {}, while draft gives its full set of defaults.
  const SectionCase cases[] = {
      {"story", R"([1])", R"({})"},
      {"story", R"({"done": {"a": 2.5, "b": "x"}, "seen": 3})",
       R"({"done": {"a": 2, "b": 0}, "prologue": false, "seen": []})"},
      {"survival", R"({"run": {"round": 4}})",
       R"({"best": 0, "runs": 0, "run": {"round": 4, "lives": 3, "seed": 1, "wins": 0}, "last": {}})"},
      {"league", R"({})", R"({})"},
      {"league", R"("nope")", R"({})"},
      {"league", R"({"pl": -5, "claimed": [9, -1], "quests": {"list": [{"id": "zzz"}]}})",
       R"({"season": 0, "pl": 0, "best_pl": 0, "wins": 0, "losses": 0, "streak": 0, "seed": 0, "total_wins": 0,
           "claimed": [6, 0], "last": {}, "seen": true, "history": [], "quests": {}})"},
      {"tournament", R"({"titles": {"bronze": 2, "gold": 0, "tin": 4}, "run": {"cup": "tin"}})",
       R"({"titles": {"bronze": 2}, "played": 0, "run": {}, "last": {}})"},
      {"tournament", R"({"run": {"cup": "silver", "round": 5}})",
       R"({"titles": {}, "played": 0, "run": {"cup": "silver", "seed": 1, "round": 2}, "last": {}})"},
      {"bosses", R"({"defeated": {"ignarok": 1, "nadie": 3, "zenith": 0}, "tries": -2})",
       R"({"defeated": {"ignarok": 1}, "tries": 0})"},
      {"daily", R"({"today": {"day": 9}, "claimed": [1, "x", 2.9]})",
       R"({"streak": 0, "best": 0, "last_win": -100, "wins": 0, "tries": 0, "today": {"day": 9, "tries": 0, "won": false},
           "claimed": [1, 2], "done": []})"},
      {"missions", R"({"daily": [{"id": "win", "goal": 0}, {"id": "bogus"}, 4], "weekly": "x"})",
       R"({"daily": [{"id": "win", "goal": 1, "base": 0, "claimed": false}], "weekly": [], "day": -1, "week": -1, "bonus": false})"},
      {"missions", R"(7)", R"({})"},
      {"draft", R"(null)", R"({"best": 0, "runs": 0, "last": {}, "run": {}})"},
  };
  // The expected text is dereferenced unchecked, so each entry in that column must be valid JSON.
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    EXPECT_EQ(read(c.key, c.stored), *parse_record(c.expected));
  }
}

TEST(ProfileSections, LeagueHistoryKeepsTheLast40) {
  Record league = {{"pl", 1}, {"history", Record::array()}};
  // Seasons 0 to 54 go in; dropping the oldest 15 leaves 15 first. The rank of 9 also comes back
  // lowered to 6.
  for (int i = 0; i < 55; ++i) league["history"].push_back({{"season", i}, {"rank", 9}});
  const Record out = ProfileSections::read("league", &league, known);
  ASSERT_EQ(out["history"].size(), 40u);
  EXPECT_EQ(out["history"][0]["season"], 15);
  EXPECT_EQ(out["history"][0]["rank"], 6);
}

TEST(ProfileSections, DailyListsKeepTheFirst80Numbers) {
  Record daily = {{"done", Record::array()}};
  for (int i = 0; i < 100; ++i) daily["done"].push_back(i);
  // The text in front shows that filtering comes before the cap: cutting to 80 entries first would
  // leave only 79 numbers.
  daily["done"].insert(daily["done"].begin(), "text");
  const Record out = ProfileSections::read("daily", &daily, known);
  ASSERT_EQ(out["done"].size(), 80u);
  EXPECT_EQ(out["done"][0], 0);
}

TEST(ProfileSections, DraftRunKeepsKnownCardsUpToTheCap) {
  Record draft = {{"run", {{"main", Record::array()}, {"wins", 7}}}};
  for (int i = 0; i < 70; ++i)
    draft["run"]["main"].push_back(std::string("1").append(std::to_string(i)));
  // The 70 ids "10" to "169" all pass known(), so the cap alone brings them to 60. "999" is
  // dropped, which puts "10" first.
  draft["run"]["main"].insert(draft["run"]["main"].begin(), "999");
  const Record out = ProfileSections::read("draft", &draft, known);
  EXPECT_EQ(out["run"]["main"].size(), 60u);
  EXPECT_EQ(out["run"]["main"][0], "10");
  EXPECT_EQ(out["run"]["wins"], 3);
}

// Builds eight floors: two duel nodes on each of floors 0 to 6 and a single boss on floor 7. Every
// node also links to index 5, which no floor has, so the sanitizer has something to trim.
Record valid_map() {
  Record map = Record::array();
  for (int f = 0; f < 8; ++f) {
    Record floor = Record::array();
    const int n = f == 7 ? 1 : 2;
    for (int i = 0; i < n; ++i)
      floor.push_back({{"t", f == 7 ? "boss" : "duel"}, {"l", {0, 1, 5}}});
    map.push_back(floor);
  }
  return map;
}

TEST(ExpeditionSanitize, DamagedMapDropsOnlyTheRun) {
  Record bad = valid_map();
  bad.erase(bad.end() - 1);  // seven floors
  // Besides the short map, "best" is above its limit of 8, and "done" holds a duplicate and a boss
  // that is not accepted.
  Record section = {{"best", 12},
                    {"runs", 3},
                    {"wins", 1},
                    {"done", {"volthar", "volthar", "zenith"}},
                    {"run", {{"map", bad}}}};
  EXPECT_EQ(Expedition::sanitize(section, known),
            *parse_record(R"({"run": {}, "best": 8, "runs": 3, "wins": 1, "done": ["volthar"]})"));
  EXPECT_EQ(Expedition::sanitize(Record("x"), known), Expedition::empty_section());
}

TEST(ExpeditionSanitize, RunFieldsAreRebuilt) {
  Record run = {{"map", valid_map()},
                {"floor", 2},
                {"lives", 0},
                {"boss", "zenith"},
                {"cards", {"111", "999"}},
                {"relics", {"filo", "filo", "nada"}},
                {"path", {1, 0, 7, 0}},
                {"cur", {{"floor", 2}, {"idx", 1}}},
                {"pending", {{"kind", "cards"}, {"choices", {"999"}}}}};
  const Record out = Expedition::sanitize({{"run", run}}, known)["run"];
  EXPECT_EQ(out["lives"], 1);
  EXPECT_EQ(out["boss"], "ignarok");
  EXPECT_EQ(out["cards"], (Record{"111"}));
  EXPECT_EQ(out["relics"], (Record{"filo"}));
  EXPECT_EQ(out["path"], (Record{1, 0}));
  // Links are checked against the size of the next floor: floor 1 has two nodes, so 0 and 1 stay,
  // while floor 7 has one, so only 0 does.
  EXPECT_EQ(out["map"][0][0]["l"], (Record{0, 1}));
  EXPECT_EQ(out["map"][6][0]["l"], (Record{0}));
  EXPECT_EQ(out["state"], "node");
  EXPECT_EQ(out["pending"], (Record{{"kind", "duel"}, {"type", "duel"}}));
  // The run has no "state" of its own; it follows from "cur". A position on the run's floor 2 gave
  // "node", and one on floor 3 does not match, so the state is "map".
  run["cur"] = {{"floor", 3}, {"idx", 0}};
  EXPECT_EQ(Expedition::sanitize({{"run", run}}, known)["run"]["state"], "map");
}
}  // namespace
