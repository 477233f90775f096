// A golden table of fixed days: the missions, league missions, daily twists and daily decks
// they give. Any change of generator, seed formula or draw order changes these lines.
#include "modes/daily.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "tests/modes/modes_test_kit.h"

using GoldenDays = ModesEnv;

namespace {

// Joins the entries as "id:goal" with single spaces, in list order, so a changed order fails the
// comparison just as a changed id or goal does. An empty list gives an empty string.
std::string picks(const Record& list) {
  std::string out;
  for (const Record& e : list) {
    if (!out.empty()) out += ' ';
    out += e["id"].get<std::string>();
    out += ':';
    out += std::to_string(e["goal"].get<int64_t>());
  }
  return out;
}

// The weekly draw is keyed by the week plus 100000. Day 20000 lies in week 2857, so its weekly key
// is 102857, well apart from the day numbers used for the daily draw.
std::string day_line(int64_t day) {
  return picks(Missions::pick(Missions::DAILY(), 3, day)) + " | " +
         picks(Missions::pick(Missions::WEEKLY(), 2, Missions::week_of(day) + 100000)) + " | " +
         Daily::mod_of(day)["id"].get<std::string>() + " | " +
         Daily::deck_of(day)["name"].get<std::string>();
}

}  // namespace

TEST_F(GoldenDays, FixedDays) {
  use();
  const std::pair<int64_t, const char*> rows[] = {
      {0, "win:1 fusion:2 trap:1 | w_ritual:2 w_damage:45000 | underdog | Rival agua 3"},
      {4, "win:2 trap:2 play:3 | w_fusion:5 w_win:8 | glass | Rival agua 0"},
      {19000, "activate:5 summon:4 destroy:6 | w_win:8 w_packs:3 | giant | Rival agua 5"},
      {20000, "negate:1 activate:5 trap:1 | w_play:14 w_destroy:45 | armor | Rival agua 4"},
      {20003, "activate:5 fusion:2 damage:5000 | w_fusion:3 w_win:5 | spring | Rival fuego 0"},
      {20454, "damage:8000 play:2 chain:4 | w_activate:30 w_win:8 | venom | Rival agua 3"},
  };
  for (auto [day, want] : rows) EXPECT_EQ(day_line(day), want) << day;
}

TEST_F(GoldenDays, LeagueMissionsOfFixedWeeks) {
  use();
  const std::pair<int64_t, const char*> rows[] = {{0, "l_play:5 l_pl:150 l_streak:3"},
                                                  {2857, "l_play:3 l_streak:2 l_win:2"},
                                                  {2922, "l_pl:150 l_play:3 l_win:4"}};
  for (auto [week, want] : rows) {
    // Week w starts on day 7w - 3: week 2857 starts on day 19996 and this sets 19998. Week 0 gives
    // day -1, so a negative day is covered too.
    set_day(week * 7 - 3 + 2);  // a Wednesday of that week
    // An empty section makes quests() draw afresh, with nothing left from the previous row.
    host.section(ModeSection::LEAGUE) = Record::object();
    EXPECT_EQ(picks(League::quests()), want) << week;
  }
}
