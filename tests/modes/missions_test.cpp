// Daily and weekly missions over counters, a fake clock and a fixed time zone.
#include "modes/missions.h"

#include <cstdlib>
#include <ctime>
#include <set>

#include "engine/base/clock.h"
#include "tests/modes/modes_test_kit.h"

using MissionsMode = ModesEnv;

// Weeks start on Monday and day 0 was a Thursday, so week 0 covers days -3 to 3. Day -4 must give
// -1: the division has to round down, as truncation would put it in week 0.
TEST_F(MissionsMode, CalendarEdges) {
  use();
  for (int64_t d = 0; d <= 3; ++d) EXPECT_EQ(Missions::week_of(d), 0) << d;
  EXPECT_EQ(Missions::week_of(4), 1);
  EXPECT_EQ(Missions::week_of(10), 1);
  EXPECT_EQ(Missions::week_of(11), 2);
  EXPECT_EQ(Missions::week_of(-4), -1);
  // The day changes at local midnight: 23:30 UTC is already the next day two hours east.
  Clock::set_fake_fixed(20000 * 86400000LL + 23 * 3600000LL + 1800000LL);
  EXPECT_EQ(Missions::today(), 20000);
  // POSIX zone strings count hours west of UTC, so "-2" means two hours east. tzset() makes the C
  // library read the changed variable.
  setenv("TZ", "XST-2", 1);
  tzset();
  EXPECT_EQ(Missions::today(), 20001);
  // The zone belongs to the whole process, so it is put back for the tests that follow.
  setenv("TZ", "UTC", 1);
  tzset();
}

TEST_F(MissionsMode, SameDaySameMissions) {
  use();
  host.stats["won"] = 4;
  const Record daily = Missions::list(false);
  const Record weekly = Missions::list(true);
  ASSERT_EQ(daily.size(), 3u);
  ASSERT_EQ(weekly.size(), 2u);
  // Both lists were stale, yet the first call refreshed them together with a single save.
  EXPECT_EQ(host.saves, 1);
  Missions::refresh();
  EXPECT_EQ(host.saves, 1);  // nothing stale, nothing saved
  // Emptying the section forces a new draw on the same day. Ids and goals must repeat, while a
  // base may differ because "won" has changed, so the daily bases are not compared.
  host.section(ModeSection::MISSIONS) = Record::object();
  host.stats["won"] = 9;
  const Record again = Missions::list(false);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(again[i]["id"], daily[i]["id"]);
    EXPECT_EQ(again[i]["goal"], daily[i]["goal"]);
  }
  EXPECT_EQ(Missions::list(true), weekly);  // weekly bases: counters other than "won"
  std::set<std::string> ids;
  for (const Record& e : daily) ids.insert(e["id"].get<std::string>());
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(MissionsMode, ProgressClaimsAndBonus) {
  use();
  // The stored day and week match the clock, so the next refresh keeps these hand-made entries.
  host.section(ModeSection::MISSIONS) = {
      {"day", 20000},
      {"week", Missions::week_of(20000)},
      {"daily",
       {{{"id", "win"}, {"goal", 2}, {"base", 5}, {"claimed", false}},
        {{"id", "play"}, {"goal", 3}, {"base", 0}, {"claimed", false}},
        {{"id", "trap"}, {"goal", 1}, {"base", 0}, {"claimed", false}}}},
      {"weekly",
       {{{"id", "w_packs"}, {"goal", 5}, {"base", 0}, {"claimed", false}},
        {{"id", "w_win"}, {"goal", 8}, {"base", 0}, {"claimed", false}}}},
      {"bonus", false}};
  host.stats["won"] = 3;  // below the base: no negative progress
  EXPECT_EQ(Missions::progress(Missions::list(false)[0]), 0);
  host.stats["won"] = 50;
  host.stats["duels"] = 50;
  host.stats["traps"] = 1;
  EXPECT_EQ(Missions::progress(Missions::list(false)[0]), 2);  // held at the goal
  EXPECT_EQ(Missions::claimable(), 4);                         // 3 daily + w_win
  EXPECT_EQ(Missions::claim(false, 7), "Misión inexistente.");
  EXPECT_EQ(Missions::claim(true, 0), "Aún no la has completado.");
  EXPECT_EQ(Missions::claim_bonus(), "Cobra primero las tres misiones del día.");
  host.points = 0;
  EXPECT_EQ(Missions::claim(false, 0), "");
  EXPECT_EQ(Missions::claim(false, 0), "Ya cobraste esta misión.");
  EXPECT_EQ(host.points, 150);
  EXPECT_EQ(Missions::claim(false, 1), "");
  // Two of the three daily missions are claimed; the bonus needs all three, and being complete is
  // not enough.
  EXPECT_FALSE(Missions::bonus_ready());
  EXPECT_EQ(Missions::claim(false, 2), "");
  EXPECT_TRUE(Missions::bonus_ready());
  EXPECT_EQ(Missions::claimable(), 2);  // w_win and the bonus
  EXPECT_EQ(Missions::claim_bonus(), "");
  // A second bonus claim is refused with the same message as one made too early.
  EXPECT_EQ(Missions::claim_bonus(), "Cobra primero las tres misiones del día.");
  // In order: win, play, trap and the bonus. The bonus adds points but does not count in
  // "missions_done".
  EXPECT_EQ(host.points, 150 + 100 + 110 + 100);
  EXPECT_EQ(host.stat("missions_done"), 3);
  // After midnight a claim acts on the new day's list.
  set_day(20001);
  // claim() refreshes before it looks at the entry. On the old list index 0 would answer that it
  // was already claimed; the new entry has a fresh base and no progress.
  EXPECT_EQ(Missions::claim(false, 0), "Aún no la has completado.");
  EXPECT_EQ(host.section(ModeSection::MISSIONS)["day"], 20001);
  EXPECT_FALSE(host.section(ModeSection::MISSIONS)["bonus"]);
}

TEST_F(MissionsMode, RewardsByGoal) {
  use();
  // A goal of 7 for "play" pays 60, less than the 80 for a goal of 2, and an unknown id pays 0
  // instead of failing.
  const std::tuple<const char*, int, int64_t> rows[] = {
      {"play", 2, 80},         {"play", 3, 100},     {"win", 2, 150},   {"damage", 8000, 130},
      {"trap", 2, 140},        {"fusion", 2, 160},   {"w_win", 8, 630}, {"w_damage", 45000, 560},
      {"w_activate", 30, 530}, {"w_ritual", 3, 630}, {"play", 7, 60},   {"nope", 1, 0}};
  for (auto [id, goal, dp] : rows)
    EXPECT_EQ(Missions::reward_dp({{"id", id}, {"goal", goal}}), dp) << id << goal;
}

// One entry whose id has no definition makes the whole daily list be drawn again. The weekly list
// is left as it was, so its bases and claims are not lost.
TEST_F(MissionsMode, UndefinedEntryRepicksItsList) {
  use();
  Missions::refresh();
  const Record weekly = host.section(ModeSection::MISSIONS)["weekly"];
  host.section(ModeSection::MISSIONS)["daily"][1]["id"] = "gone";
  host.saves = 0;
  Missions::refresh();
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.section(ModeSection::MISSIONS)["daily"].size(), 3u);
  EXPECT_EQ(host.section(ModeSection::MISSIONS)["weekly"], weekly);
}

// Adding to INT64_MAX would be signed overflow, which is undefined in C++, so the test profile
// must stop at the limit for both counters and points.
TEST_F(MissionsMode, TestProfileCountersSaturate) {
  use();
  host.stats["wins"] = INT64_MAX;
  host.stat_add("wins", 1);
  EXPECT_EQ(host.stat("wins"), INT64_MAX);
  host.points = INT64_MAX;
  host.add_dp(5);
  EXPECT_EQ(host.dp(), INT64_MAX);
}
