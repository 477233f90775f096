/*
 * Checks the code that keeps a player's duel history, counters, achievements and identity, mostly
 * on a ProfileState built in each test. Duels recorded through DuelRecords feed both a capped
 * history and win, loss and draw tallies. Achievements are worked out from counters and totals,
 * and PlayerIdentity reads the same tallies and unlocked achievements to decide which titles and
 * avatars are on offer. Only the identity tests use the fixture, for its card database.
 */
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "core/duel_records.h"
#include "core/player_identity.h"
#include "game_fixture.h"

namespace {
// The history holds the newest 60 duels, latest first, but the tallies have no such window: R0 has
// left the history and still counts in rival_stats and in the deck's 61 results.
TEST(DuelRecords, HistoryAndTallies) {
  ProfileState p;
  for (int i = 0; i < 61; ++i)
    DuelRecords::record_duel(p, std::string("R").append(std::to_string(i)), "free", "Deck",
                             i == 0 ? 3 : 0, 5, 100);
  ASSERT_EQ(p.history.size(), 60u);
  EXPECT_EQ(p.history[0]["opp"], "R60");
  EXPECT_EQ(p.history[59]["opp"], "R1");                                  // the oldest fell off
  EXPECT_EQ(DuelRecords::tally(p.rival_stats, "R0"), (Record{0, 0, 1}));  // 3 counts as a draw
  EXPECT_EQ(DuelRecords::tally(p.deck_stats, "Deck"), (Record{60, 0, 1}));

  ProfileState q;
  // Deck names are cut to 40 characters before they become keys. A duel with an empty deck name
  // adds no deck entry, yet it still counts against the rival, hence two losses there and one
  // here.
  const std::string long_deck(45, 'd');
  DuelRecords::record_duel(q, "Rival", "story", long_deck, 1, 9, 0);
  DuelRecords::record_duel(q, "Rival", "story", "", 1, 9, 0);
  EXPECT_EQ(DuelRecords::tally(q.deck_stats, std::string(40, 'd')), (Record{0, 1, 0}));
  EXPECT_EQ(q.deck_stats.size(), 1u);
  EXPECT_EQ(DuelRecords::tally(q.rival_stats, "Rival"), (Record{0, 2, 0}));
}

TEST(DuelRecords, FullTableOnlyCountsKnownNames) {
  ProfileState p;
  // Fills the table to 300 names, where it stops taking new ones; a name already in it goes on
  // counting.
  for (int i = 0; i < 300; ++i)
    p.rival_stats[std::string("r").append(std::to_string(i))] = {0, 0, 0};
  DuelRecords::record_duel(p, "new", "free", "", 0, 1, 1);
  DuelRecords::record_duel(p, "r5", "free", "", 0, 1, 1);
  EXPECT_FALSE(p.rival_stats.contains("new"));
  EXPECT_EQ(p.rival_stats["r5"], (Record{1, 0, 0}));
}

TEST(DuelRecords, Counters) {
  ProfileState p;
  // Without an amount, stat_add adds 1, so the two calls make 5.
  DuelRecords::stat_add(p, "duels");
  DuelRecords::stat_add(p, "duels", 4);
  DuelRecords::stat_max(p, "best", 3);
  DuelRecords::stat_max(p, "best", 2);
  EXPECT_EQ(DuelRecords::stat(p, "duels"), 5);
  EXPECT_EQ(DuelRecords::stat(p, "best"), 3);
  EXPECT_EQ(DuelRecords::stat(p, "missing"), 0);
}

TEST(Achievements, Tables) {
  EXPECT_EQ(Achievements::LIST().size(), 41u);
  const Record active = Achievements::active();
  // Stops the test on a wrong size, since the lines below index up to 18.
  ASSERT_EQ(active.size(), 19u);
  EXPECT_EQ(active[13]["id"], "pack_10");
  EXPECT_EQ(active[14]["id"], "tutorial");
  EXPECT_EQ(active[18]["id"], "collector");
  struct Case {
    const char* path;
    bool locked;
  };
  // The match is on the whole name: "story" is locked, "story2" is not.
  for (const Case& c :
       {Case{"story", true}, Case{"reto", true}, Case{"expedicion", true}, Case{"main_menu", false},
        Case{"duel_select", false}, Case{"story2", false}, Case{"", false}}) {
    EXPECT_EQ(Achievements::scene_locked(c.path), c.locked) << c.path;
  }
  EXPECT_EQ(Achievements::mode_of(Achievements::find("liga_gold")), "league");
  EXPECT_EQ(Achievements::mode_of(Achievements::find("first_win")), "");
}

// Wins and collection size are passed apart from the counters. Every threshold reached is reported
// at once, so 5 wins give both "first_win" and "win_5", while ids already unlocked are left out.
// The collector limit is tested on both sides, at 99 and 100. Results are compared as lists, so
// their order counts too.
TEST(Achievements, NewlyDone) {
  struct Case {
    Record counters;
    int64_t wins, collection;
    std::vector<std::string> unlocked;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {Record::object(), 0, 0, {}, {}},
      {{{"duels", 1}}, 1, 0, {}, {"first_duel", "first_win"}},
      {{{"duels", 1}}, 5, 0, {"first_duel"}, {"first_win", "win_5"}},
      {{{"story_done", 4}, {"league_rank", 2}}, 0, 0, {}, {"story_1", "liga_silver"}},
      {Record::object(), 0, 100, {}, {"collector"}},
      {Record::object(), 0, 99, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const Record& r : Achievements::newly_done(c.counters, c.wins, c.collection, c.unlocked))
      got.push_back(r["id"]);
    EXPECT_EQ(got, c.expected);
  }
}

class IdentityTest : public GameFixture {};

TEST_F(IdentityTest, NameTitleAccent) {
  ProfileState p;
  EXPECT_EQ(PlayerIdentity::set_player_name(p, "   "), "DUELISTA");
  // Trimming comes before the cut to 16 characters, so the leading blanks use up none of them: A
  // to T becomes A to P.
  EXPECT_EQ(PlayerIdentity::set_player_name(p, "  ABCDEFGHIJKLMNOPQRST "), "ABCDEFGHIJKLMNOP");
  p.profile_ext = {{"accent", 9}, {"title", "Cenizas"}};
  EXPECT_EQ(PlayerIdentity::accent_color(p).name().toStdString(), "#ecf0f1");
  p.achievements = {"story_1", "win_20", "tour_1", "first_win"};
  EXPECT_EQ(PlayerIdentity::current_title(p), "Novato");  // a disabled mode's achievement
  EXPECT_EQ(PlayerIdentity::available_titles(p),
            (std::vector<std::string>{"Novato", "Primera victoria", "Campeón"}));
  // A chosen title counts only while it is among the available ones; otherwise the current title
  // is "Novato", as above.
  p.profile_ext["title"] = "Campeón";
  EXPECT_EQ(PlayerIdentity::current_title(p), "Campeón");
}

TEST_F(IdentityTest, Avatars) {
  ProfileState p;
  EXPECT_EQ(PlayerIdentity::avatar_slot(""), "portrait_player");
  EXPECT_EQ(PlayerIdentity::avatar_slot("velkar"), "avatar_velkar");
  EXPECT_EQ(PlayerIdentity::avatar_slot("rival_kael"), "portrait_kael");
  EXPECT_TRUE(PlayerIdentity::is_valid_avatar(*db, "rival_sera"));
  EXPECT_FALSE(PlayerIdentity::is_valid_avatar(*db, "rival_nobody"));
  EXPECT_EQ(PlayerIdentity::avatar_name(*db, "rival_kael"), "Kael");
  // Tallies are wins, losses, draws, keyed by the rival's shown name and not by the avatar id. The
  // avatar "rival_kael" opens at 30 wins: 29 is not enough, and the losses do not matter.
  p.rival_stats["Kael"] = {29, 3, 0};
  EXPECT_EQ(PlayerIdentity::avatar_options(p, *db), (std::vector<std::string>{"", "velkar"}));
  p.rival_stats["Kael"] = {30, 3, 0};
  EXPECT_EQ(PlayerIdentity::avatar_options(p, *db),
            (std::vector<std::string>{"", "velkar", "rival_kael"}));
  EXPECT_EQ(PlayerIdentity::avatar_wins(p, *db, "velkar"), 0);
  p.profile_ext = {{"fav_card", "10000003"}};
  ASSERT_NE(PlayerIdentity::fav_card(p, *db), nullptr);
  // An id that the database lacks gives null, so callers must check the pointer.
  p.profile_ext = {{"fav_card", "99999999"}};
  EXPECT_EQ(PlayerIdentity::fav_card(p, *db), nullptr);
}
}  // namespace
