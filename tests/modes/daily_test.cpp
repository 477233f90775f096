// The daily challenge: twists, decks, rewards by weekday and streak, lapses and milestones.
#include "modes/daily.h"

#include <set>

#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

using DailyMode = ModesEnv;

namespace {
// A Monday: (day + 3) mod 7 = 0.
constexpr int64_t MONDAY = 20003;
}  // namespace

TEST_F(DailyMode, CyclesHoldEveryTwistAndNeverRepeatAcrossTheBoundary) {
  use();
  // Starts at cycle -20 so that negative day numbers, where a plain remainder would be negative,
  // are covered too. A cycle is nine days, for example days 9 to 17 for cycle 1.
  for (int64_t cycle = -20; cycle < 600; ++cycle) {
    std::set<std::string> ids;
    for (int64_t d = cycle * 9; d < cycle * 9 + 9; ++d)
      ids.insert(Daily::mod_of(d)["id"].get<std::string>());
    ASSERT_EQ(ids.size(), 9u) << cycle;
    ASSERT_NE(Daily::mod_of(cycle * 9 - 1)["id"], Daily::mod_of(cycle * 9)["id"]) << cycle;
  }
  // The swap happens exactly where the raw orders meet.
  int swapped = 0;
  // When a cycle's raw order starts with the twist that ended the previous one, the first day must
  // take the entry at position 1 instead, or the same twist would fall on two days running.
  for (int64_t cycle = 1; cycle < 600; ++cycle)
    if (Daily::cycle_order(cycle)[0] == Daily::cycle_order(cycle - 1)[8]) {
      ++swapped;
      EXPECT_EQ(Daily::mod_of(cycle * 9)["id"], Daily::MODS()[Daily::cycle_order(cycle)[1]]["id"]);
    }
  // Proves that the loop met at least one such boundary; otherwise the check inside it would pass
  // without having run.
  EXPECT_GT(swapped, 0);
}

TEST_F(DailyMode, DayFacts) {
  use();
  // Weekdays run from 0 for Monday to 6 for Sunday, and day numbers count from 1 January 1970.
  EXPECT_EQ(Daily::weekday(MONDAY), 0);
  EXPECT_EQ(Daily::weekday(MONDAY + 6), 6);
  EXPECT_EQ(Daily::date_text(0), "01/01/1970");
  EXPECT_EQ(Daily::date_text(20003), "07/10/2024");
  EXPECT_DOUBLE_EQ(Daily::skill_of(MONDAY), 0.45);
  EXPECT_DOUBLE_EQ(Daily::skill_of(MONDAY + 6), 0.95);
  for (int64_t d = MONDAY; d < MONDAY + 7; ++d) {
    const Record deck = Daily::deck_of(d);
    // The last character of a fixture deck's name is its tier digit, so this ties the deck chosen
    // to the day's tier.
    EXPECT_EQ(deck["name"].get<std::string>().back(), '0' + Daily::tier_of(d));
    EXPECT_EQ(Daily::deck_of(d), deck);
  }
  const Record r = Daily::rival(MONDAY);
  const Record m = Daily::mod_of(MONDAY);
  EXPECT_EQ(r["daily"], MONDAY);
  // A twist may leave out o_lp or p_lp, and then 8000 applies to that side.
  EXPECT_EQ(r["lp"], m.value("o_lp", 8000));
  EXPECT_EQ(r["lp_player"], m.value("p_lp", 8000));
  EXPECT_EQ(r["mods"]["id"], m["id"]);
  EXPECT_EQ(r["reward_lose"], 15);
  EXPECT_FALSE(r.contains("pmods"));
  TearDown();
  use("fixture", "");
  EXPECT_TRUE(Daily::rival(MONDAY).empty());
}

TEST_F(DailyMode, RewardsStreaksAndLapses) {
  use();
  set_day(MONDAY);
  EXPECT_EQ(Daily::rival()["reward_win"], 145);
  Record r = Daily::record(true);
  EXPECT_TRUE(r["first"]);
  EXPECT_EQ(r["streak"], 1);
  EXPECT_EQ(r["dp"], 145);
  EXPECT_EQ(Daily::rival()["reward_win"], 0);  // already won today
  // A second win on the same day counts as a try but not as a win: tries goes to 2 while wins and
  // the streak stay at 1.
  r = Daily::record(true);
  EXPECT_TRUE(r["again"]);
  EXPECT_FALSE(r["first"]);
  EXPECT_EQ(Daily::data()["wins"], 1);
  EXPECT_EQ(Daily::data()["tries"], 2);
  EXPECT_EQ(Daily::tries_today(), 2);
  // A loss after the win does not take the day's win back.
  Daily::record(false);
  EXPECT_TRUE(Daily::won_today());
  set_day(MONDAY + 1);
  // Yesterday's win still holds the streak before today's duel is played.
  EXPECT_EQ(Daily::streak(), 1);
  EXPECT_EQ(Daily::record(true)["streak"], 2);
  // The last win was on MONDAY + 1, so MONDAY + 2 is the missed day. The streak reads 0 at once,
  // before any new record, and the next win starts again at 1 while best keeps 2.
  set_day(MONDAY + 3);  // a whole day without a win
  EXPECT_EQ(Daily::streak(), 0);
  EXPECT_EQ(Daily::record(true)["streak"], 1);
  EXPECT_EQ(Daily::best(), 2);
  EXPECT_TRUE(Daily::did(MONDAY + 1));
  EXPECT_FALSE(Daily::did(MONDAY + 2));
  // Sunday with a streak already at 7.
  host.section(ModeSection::DAILY) = {{"streak", 7}, {"last_win", MONDAY + 5}, {"best", 7}};
  // The last win lies on the day before, so the streak of 7 is still alive when the reward is
  // worked out.
  set_day(MONDAY + 6);
  EXPECT_EQ(Daily::rival()["reward_win"], 535);
}

TEST_F(DailyMode, MilestonesPayOnceEver) {
  use();
  host.catalogue = [](const std::string&, const std::string&) { return true; };
  host.points = 0;
  for (int64_t d = 0; d < 3; ++d) {
    set_day(MONDAY + d);
    Daily::record(true);
  }
  // Just the milestone of 3 days is paid here. The dp of the daily wins themselves, 145 for the
  // Monday, is only reported by record and not added to the host's points.
  EXPECT_EQ(host.points, 150);
  EXPECT_TRUE(Daily::claimed(3));
  EXPECT_EQ(Daily::data()["claimed"], Record({3}));
  // The gap since MONDAY + 2 breaks the streak, so it climbs to 3 a second time; the claimed list
  // is what stops a second payment.
  set_day(MONDAY + 10);
  for (int64_t d = 0; d < 3; ++d) {
    set_day(MONDAY + 10 + d);
    EXPECT_TRUE(Daily::record(true)["milestones"].empty());
  }
  EXPECT_EQ(host.points, 150);
  // A streak that jumps past several milestones pays each in table order.
  host.section(ModeSection::DAILY) = {{"streak", 13}, {"last_win", MONDAY + 19}, {"claimed", {3}}};
  // The win makes 13 into 14. Both 7 and 14 are reached and unclaimed, so both are paid, while 3
  // is skipped as claimed.
  set_day(MONDAY + 20);
  const Record r = Daily::record(true);
  EXPECT_EQ(r["milestones"], Record::parse(R"([{"days": 7, "dp": 300, "cosmetic": ""},
                                               {"days": 14, "dp": 500, "cosmetic": ""}])"));
  EXPECT_EQ(host.stat("daily_best"), 14);
}

TEST_F(DailyMode, DoneKeepsTheLastSixty) {
  use();
  for (int64_t d = 0; d < 65; ++d) {
    set_day(1000 + d);
    Daily::record(true);
  }
  // Days 1000 to 1064 were won; dropping the five oldest leaves 1005 in front. The streak is a
  // number of its own and is not cut to 60.
  const Record done = Daily::data()["done"];
  ASSERT_EQ(done.size(), 60u);
  EXPECT_EQ(done[0], 1005);
  EXPECT_EQ(Daily::data()["streak"], 65);
}
