/*
 * Checks the fixed tables behind the game modes: play modes, league ranks and quests, cups,
 * bosses, missions and the local calendar. The tests pin boundary values and table sizes, and what
 * a lookup with an unknown id gives back, so a changed row shows up here.
 */
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "engine/base/clock.h"
#include "modes/bosses.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "modes/play_modes.h"
#include "modes/tournament.h"

namespace {
// The shipped switch reads its modes, scenes and achievement prefixes off the one mode table:
// every mode's scene is locked, and an achievement is its mode's exactly when its id carries
// that mode's prefix.
TEST(ModeTables, PlayModesDriveTheSwitchAndTheAchievements) {
  for (const PlayModes::Row& r : PlayModes::ALL) {
    SCOPED_TRACE(std::string(r.mode));
    EXPECT_TRUE(Achievements::mode_disabled(r.mode));
    EXPECT_TRUE(Achievements::scene_locked(r.scene));
    EXPECT_EQ(PlayModes::of_mode(r.mode)->scene, r.scene);
  }
  // Missions have no row in the mode table, and the hub stays open while the scenes of the modes
  // are locked.
  EXPECT_FALSE(PlayModes::of_mode("missions").has_value());
  EXPECT_FALSE(Achievements::scene_locked(PlayModes::HUB_SCENE));
  int moded = 0;
  for (const Record& row : Achievements::LIST()) {
    const std::string id = get_str(row, "id");
    const std::string mode = Achievements::mode_of(row);
    const auto r = PlayModes::of_mode(mode);
    EXPECT_EQ(r.has_value(), !mode.empty()) << id;
    if (!r) continue;
    ++moded;
    EXPECT_FALSE(r->achievement_prefix.empty()) << id;
    EXPECT_TRUE(id.starts_with(r->achievement_prefix)) << id;
  }
  // Without this count the loop would also pass if no achievement belonged to a mode.
  EXPECT_GT(moded, 0);
}

TEST(ModeTables, LeagueRanksAndQuests) {
  struct Case {
    int64_t pl;
    int rank;
  };
  // Each pair sits on both sides of a threshold: 299 points are still rank 0, 300 are rank 1.
  for (const Case& c : {Case{0, 0}, Case{299, 0}, Case{300, 1}, Case{699, 1}, Case{700, 2},
                        Case{3499, 5}, Case{3500, 6}, Case{99999, 6}})
    EXPECT_EQ(League::rank_of(c.pl), c.rank) << c.pl;
  // Ranks out of range take the nearest end: -3 reads as the lowest, 9 as the highest.
  EXPECT_EQ(League::rank_name(-3), "Bronce");
  EXPECT_EQ(League::rank_name(9), "Leyenda");
  EXPECT_EQ(League::rank_color(3), "#6fd6d0");
  EXPECT_EQ(League::quest_def("l_pl")["stat"], "league_pl_gain");
  EXPECT_TRUE(League::quest_def("l_nope").empty());
}

TEST(ModeTables, TournamentCups) {
  EXPECT_EQ(Tournament::CUPS().size(), 3u);
  EXPECT_EQ(Tournament::cup("silver")["name"], "Copa de Plata");
  // An unknown cup id falls back to bronze, so only is_cup() tells a real id from a wrong one.
  EXPECT_EQ(Tournament::cup("tin")["id"], "bronze");
  EXPECT_TRUE(Tournament::is_cup("gold"));
  EXPECT_FALSE(Tournament::is_cup("tin"));
  EXPECT_EQ(Tournament::ROUND_NAMES()[2], "La final");
}

TEST(ModeTables, BossesAndMissions) {
  EXPECT_EQ(Bosses::LIST().size(), 5u);
  EXPECT_EQ(Bosses::index_of("volthar"), 2);
  EXPECT_EQ(Bosses::get_boss("zenith")["lp"], 25000);
  EXPECT_EQ(Bosses::get_boss("zenith")["phases"].size(), 2u);
  EXPECT_TRUE(Bosses::get_boss("nadie").empty());
  EXPECT_EQ(Missions::DAILY().size(), 11u);
  EXPECT_EQ(Missions::WEEKLY().size(), 9u);
  EXPECT_EQ(Missions::def("w_packs")["stat"], "packs");
  EXPECT_EQ(Missions::def("trap")["dp"], 110);
  EXPECT_TRUE(Missions::def("zzz").empty());
}

TEST(ModeTables, LocalCalendar) {
  // Day 0 is a Thursday, so week 0 has only days 0 to 3 on this side of the epoch. Day -4 is a
  // Sunday and must round down to week -1, not towards zero.
  for (int64_t d = 0; d <= 3; ++d) EXPECT_EQ(Missions::week_of(d), 0) << d;
  EXPECT_EQ(Missions::week_of(4), 1);  // Monday 5 January 1970
  EXPECT_EQ(Missions::week_of(10), 1);
  EXPECT_EQ(Missions::week_of(11), 2);
  EXPECT_EQ(Missions::week_of(-4), -1);
  setenv("TZ", "UTC", 1);
  tzset();
  // Five seconds into day 20; with the zone set to UTC the local day is 20 too.
  Clock::set_fake_fixed(86400LL * 1000 * 20 + 5000);
  EXPECT_EQ(Missions::today(), 20);
  Clock::set_fake(nullptr);
}
}  // namespace
