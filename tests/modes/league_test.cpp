// League ranks, titles, results, promotions, season closes over the fake clock, weekly
// missions and rivals.
#include "modes/league.h"

#include "modes/missions.h"
#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

using LeagueMode = ModesEnv;

namespace {
// A day in the middle of season s.
int64_t day_in(int64_t s) {
  // Seasons are 28 days long and start on multiples of 28, so season 100 gives day 2810, clear of
  // both ends.
  return s * 28 + 10;
}
}  // namespace

TEST_F(LeagueMode, RanksTitlesAndGains) {
  use();
  // The pairs sit on both sides of a threshold: 299 is still rank 0 and 300 is rank 1. Rank 6
  // starts at 3500 and has no upper end.
  const std::pair<int64_t, int> ranks[] = {{0, 0},    {299, 0},  {300, 1},
                                           {3499, 5}, {3500, 6}, {9000, 6}};
  for (auto [p, r] : ranks) EXPECT_EQ(League::rank_of(p), r) << p;
  const std::pair<int64_t, const char*> titles[] = {
      {0, "Bronce III"}, {299, "Bronce I"}, {700, "Oro III"}, {1199, "Oro I"}, {3600, "Leyenda"}};
  for (auto [p, t] : titles) EXPECT_EQ(League::title_of(p), t) << p;
  // A win gives 25 plus 3 for each step of the streak, held at 40: a streak of 5 reaches 40 and a
  // streak of 6 stays there instead of giving 43.
  const int64_t gains[] = {25, 28, 31, 34, 37, 40, 40};
  for (int s = 0; s < 7; ++s) EXPECT_EQ(League::win_gain(s), gains[s]);
  EXPECT_EQ(League::title(), "");  // never played
  EXPECT_EQ(League::data()["claimed"], Record({0}));
  EXPECT_EQ(League::season(), League::season_of(20000));
}

// The reported gain is the change really applied, not the nominal loss of 20: from 12 points it is
// -12, and from 0 it is 0.
TEST_F(LeagueMode, LossesNeverGoBelowZero) {
  use();
  League::data()["pl"] = 12;
  Record r = League::record(false);
  EXPECT_EQ(r["gain"], -12);
  EXPECT_EQ(r["pl"], 0);
  r = League::record(false);
  EXPECT_EQ(r["gain"], 0);
  EXPECT_EQ(League::title(), "Bronce III");  // played now
}

// "claimed" holds the ranks already paid this season. 690 + 25 = 715 crosses the 700 of rank 2,
// which is not in the list yet, so it pays 300.
TEST_F(LeagueMode, PromotionPaysOncePerSeason) {
  use();
  League::data()["pl"] = 690;
  League::data()["claimed"] = {0, 1};
  host.points = 0;
  Record r = League::record(true);
  EXPECT_EQ(r["pl"], 715);
  EXPECT_EQ(r["promoted"], 2);
  EXPECT_EQ(r["dp"], 300);
  EXPECT_EQ(host.points, 300);
  EXPECT_TRUE(r["new_best"]);
  r = League::record(false);
  EXPECT_TRUE(r["demoted"]);
  EXPECT_EQ(r["pl"], 695);
  // The loss took 715 down to 695, so this win crosses 700 again. Rank 2 is now claimed, so
  // nothing is paid and "promoted" is -1.
  r = League::record(true);
  EXPECT_EQ(r["promoted"], -1);
  EXPECT_EQ(r["dp"], 0);
  EXPECT_EQ(host.points, 300);
  // The counter holds the rank plus one: rank 2 is stored as 3.
  EXPECT_EQ(host.stat("league_rank"), 3);
  EXPECT_EQ(host.stat("league_duels"), 3);
}

TEST_F(LeagueMode, SeasonClosePlayed) {
  use();
  // The clock is set before the league data is first touched, so the stored season is 100 and the
  // move to day_in(101) is what closes it.
  set_day(day_in(100));
  League::data()["pl"] = 1250;
  League::data()["wins"] = 4;
  League::data()["losses"] = 1;
  League::data()["claimed"] = {0, 1, 2, 3};
  EXPECT_FALSE(League::sync());
  set_day(day_in(101));
  host.points = 0;
  host.saves = 0;
  EXPECT_TRUE(League::sync());
  EXPECT_EQ(host.saves, 1);
  const Record& d = League::data();
  EXPECT_EQ(d["last"]["dp"], 700);
  EXPECT_EQ(d["last"]["season"], 100);
  EXPECT_NE(d["last"]["card"], "");
  EXPECT_EQ(host.owned_copies(d["last"]["card"].get<std::string>()), 1);
  EXPECT_EQ(host.points, 700);
  // The close halves the points, 1250 to 625. That is rank 1, so "claimed" shrinks to ranks 0 and
  // 1 and the higher ranks can pay again in the new season.
  EXPECT_EQ(d["pl"], 625);
  EXPECT_EQ(d["claimed"], Record({0, 1}));
  EXPECT_EQ(d["seen"], false);
  EXPECT_EQ(d["season"], 101);
  EXPECT_EQ(League::history().size(), 1u);
  // Stored as rank plus one, like "league_rank": 1250 points are rank 3.
  EXPECT_EQ(host.stat("league_final"), 4);
  EXPECT_FALSE(League::sync());
  // Reaching rank 2 again pays its promotion again.
  League::data()["pl"] = 690;
  EXPECT_EQ(League::record(true)["dp"], 300);
}

// With no wins or losses recorded, a season closes without points, card or history entry, and is
// marked as seen at once.
TEST_F(LeagueMode, SeasonCloseUnplayedAndSeveralMissed) {
  use();
  set_day(day_in(50));
  League::data()["pl"] = 800;
  set_day(day_in(53));  // three seasons later
  host.points = 0;
  EXPECT_TRUE(League::sync());
  const Record& d = League::data();
  EXPECT_EQ(d["last"]["season"], 50);
  EXPECT_EQ(d["last"]["dp"], 0);
  EXPECT_EQ(d["last"]["card"], "");
  EXPECT_EQ(d["seen"], true);  // silently
  EXPECT_FALSE(d.contains("history"));
  // Halved once for the whole gap, not once for each missed season: 800 becomes 400, not 100.
  EXPECT_EQ(d["pl"], 400);
  EXPECT_EQ(d["season"], 53);
  EXPECT_EQ(host.points, 0);
  EXPECT_FALSE(League::sync());
  // A duel after the season's end counts in the new season.
  League::data()["wins"] = 2;
  set_day(day_in(54));
  // record() closes the old season before it counts the duel. The two stored wins move to "last"
  // and the new season starts with this one.
  League::record(true);
  EXPECT_EQ(League::data()["wins"], 1);
  EXPECT_EQ(League::data()["last"]["wins"], 2);
}

TEST_F(LeagueMode, QuestsProgressAndClaims) {
  use();
  // The counters start above zero, so a mission that forgot to subtract its base would show
  // progress at once.
  host.stats["league_duels"] = 5;
  host.stats["league_wins"] = 3;
  host.stats["league_pl_gain"] = 100;
  const Record list = League::quests();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(League::quests(), list);  // kept for the week
  for (const Record& q : list) {
    EXPECT_EQ(q["prog"], 0);
    // "base" is the counter's value when the mission was drawn. The streak mission keeps base 0
    // because its progress is stored in "prog" instead.
    EXPECT_EQ(q["base"], q["id"] == "l_streak" ? 0 : host.stat(League::quest_def(q["id"])["stat"]));
    EXPECT_EQ(League::quest_progress(q), 0);
  }
  EXPECT_EQ(League::quest_claim(3), "Misión inexistente.");
  EXPECT_EQ(League::quest_claim(0), "Aún no la has completado.");
  // Six wins in a row complete the whole list, whose goals for this week are 3 duels, a streak of
  // 2 and 2 wins in the golden table.
  for (int i = 0; i < 6; ++i) League::record(true);
  host.points = 0;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(League::quest_claim(i), "") << i;
  EXPECT_EQ(League::quest_claim(0), "Ya cobraste esta misión.");
  int64_t paid = 0;
  for (const Record& q : League::quests()) paid += League::quest_dp(q);
  EXPECT_EQ(host.points, paid);
  EXPECT_EQ(host.stat("league_quests"), 3);
  // A new week draws new missions.
  set_day(20000 + 7);
  EXPECT_FALSE(League::quests()[0]["claimed"]);
}

TEST_F(LeagueMode, QuestRewards) {
  use();
  // The reward does not simply grow with the goal: a streak of 9 pays 260, less than the 440 for a
  // streak of 3.
  const std::tuple<const char*, int, int64_t> rows[] = {{"l_play", 3, 250},   {"l_play", 5, 310},
                                                        {"l_win", 4, 380},    {"l_pl", 150, 380},
                                                        {"l_streak", 3, 440}, {"l_streak", 9, 260}};
  for (auto [id, goal, dp] : rows)
    EXPECT_EQ(League::quest_dp({{"id", id}, {"goal", goal}}), dp) << id << goal;
}

TEST_F(LeagueMode, StreakQuestCountsTheBestStreak) {
  use();
  // The stored week matches the clock's, so quests() keeps this list instead of drawing another.
  League::data()["quests"] = {
      {"week", Missions::week_of(20000)},
      {"list", {{{"id", "l_streak"}, {"goal", 3}, {"base", 0}, {"prog", 0}, {"claimed", false}}}}};
  League::record(true);
  League::record(true);
  League::record(false);
  // The loss ends the streak but not the progress: the best run of 2 stays, one short of the goal.
  EXPECT_EQ(League::quests()[0]["prog"], 2);
  EXPECT_FALSE(League::quest_done(League::quests()[0]));
}

TEST_F(LeagueMode, RivalsByRank) {
  use();
  next_seed(77);
  const Record a = League::next_rival();
  // The drawn 77 is stored as 78, and the second next_rival() rebuilds the same rival from it.
  // Recording the duel sets the field back to 0, so a later call draws anew.
  EXPECT_EQ(League::data()["seed"], 78);
  EXPECT_EQ(League::next_rival(), a);
  EXPECT_EQ(a["id"], "league0");
  EXPECT_EQ(a["league"], 1);
  EXPECT_EQ(a["music"], "duel_kael");
  EXPECT_EQ(a["reward_win"], 60);
  EXPECT_EQ(a["name"].get<std::string>().back(), '0');  // Bronze: tier 0, no drop draw
  const Record top = League::rival(6, 5, 4000);
  EXPECT_EQ(top["music"], "duel_nefer");
  EXPECT_EQ(top["skill"], 1.0);
  EXPECT_EQ(top["reward_win"], 180);
  // Skill rises within a rank: 950 is halfway from 700 to 1200, so half of the 0.08 span is added
  // to 0.6.
  EXPECT_NEAR(League::rival(2, 5, 950)["skill"].get<double>(), 0.6 + 0.08 * 0.5, 1e-12);
  League::record(true);
  EXPECT_EQ(League::data()["seed"], 0);
  // Closes the environment by hand to open another one. The framework calls TearDown() again when
  // the test ends, so each use() still has its own.
  TearDown();
  use("fixture", "");
  EXPECT_TRUE(League::rival(3, 5, 0).empty());
}

TEST_F(LeagueMode, ProgressDaysLeftAndBestRank) {
  use();
  League::data()["pl"] = 150;
  EXPECT_EQ(League::to_next(), 150);
  EXPECT_DOUBLE_EQ(League::progress(), 0.5);
  League::data()["pl"] = 4000;
  EXPECT_EQ(League::to_next(), 0);
  EXPECT_DOUBLE_EQ(League::progress(), 1.0);
  // The current day is counted, so the first day of a season gives 28 and the last gives 1, not 0.
  set_day(28 * 700);
  EXPECT_EQ(League::days_left(), 28);
  set_day(28 * 700 + 27);
  EXPECT_EQ(League::days_left(), 1);
  League::data()["pl"] = 100;
  League::data()["best_pl"] = 800;
  League::data()["history"] = {{{"season", 1}, {"rank", 4}}, {{"season", 2}, {"rank", 1}}};
  // 100 points are rank 0 and a best of 800 is rank 2, so the 4 can only come from the history.
  EXPECT_EQ(League::best_rank(), 4);
  EXPECT_EQ(League::history()[0]["season"], 2);  // newest first
}
