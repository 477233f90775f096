// Tournament brackets, rivals and results over fixture pools.
#include "modes/tournament.h"

#include <cmath>

#include "engine/base/rng.h"
#include "modes/reward_card.h"
#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

using TournamentMode = ModesEnv;

TEST_F(TournamentMode, BracketIsPureAndPairingsHold) {
  use();
  for (const char* cup : {"bronze", "silver", "gold"})
    for (int64_t seed = 0; seed < 150; ++seed) {
      const Record b = Tournament::bracket(cup, seed);
      ASSERT_EQ(b, Tournament::bracket(cup, seed));
      ASSERT_EQ(b["people"].size(), 8u);
      EXPECT_EQ(b["people"][0]["player"], true);
      // The eight seats pair up as 0-1, 2-3, 4-5 and 6-7. The three quarter-final winners without
      // the player are settled in the bracket itself, and `w_sf2` is the winner of the semi-final
      // between seats 4 to 7.
      const int w23 = b["w23"], w45 = b["w45"], w67 = b["w67"], sf2 = b["w_sf2"];
      EXPECT_TRUE(w23 == 2 || w23 == 3);
      EXPECT_TRUE(w45 == 4 || w45 == 5);
      EXPECT_TRUE(w67 == 6 || w67 == 7);
      EXPECT_TRUE(sf2 == w45 || sf2 == w67);
      // Seat 0 is the player, so the opponents are seat 1, then the winner of 2-3, then the winner
      // of the other half. The values are indices into `people`.
      EXPECT_EQ(b["opp"], Record({1, w23, sf2}));
      const Record& c = Tournament::cup(cup);
      for (int k = 1; k < 8; ++k) {
        const Record& e = b["people"][k];
        const double s = e["strength"];
        // Strength runs along the cup's skill range: 0 gives the lower end, 1 the upper end and
        // 0.5 the middle.
        EXPECT_NEAR(e["skill"].get<double>(),
                    c["skill"][0].get<double>() +
                        (c["skill"][1].get<double>() - c["skill"][0].get<double>()) * s,
                    1e-12);
      }
      for (int64_t round = 0; round < 3; ++round) {
        const Record rv = Tournament::rival(cup, seed, round);
        // The rival of a round has to be the same person the bracket shows in that seat, with the
        // same deck and skill.
        const Record& e = b["people"][b["opp"][round].get<size_t>()];
        EXPECT_EQ(rv["name"], e["name"]);
        EXPECT_EQ(rv["main"], e["deck"]["main"]);
        EXPECT_EQ(rv["skill"], e["skill"]);
      }
    }
}

TEST_F(TournamentMode, BracketDrawOrder) {
  use();
  for (int64_t seed : {0, 7, 123456}) {
    // Two themes: one shuffle draw, then a strength per rival.
    Rng rng(static_cast<uint64_t>(seed * 7919 + 13));
    int order[2] = {0, 1};
    // With two themes the shuffle is a single step. An even draw swaps them and an odd one swaps
    // entry 1 with itself, but one number is used up either way, so the strengths that follow keep
    // their place in the sequence.
    std::swap(order[1], order[rng.next_u32() % 2]);
    const Record b = Tournament::bracket("gold", seed);
    for (int k = 0; k < 7; ++k) {
      const double s = rng.real();
      // Gold spreads strength over tiers 4 to 8: a strength of 0.2 gives 4.8, rounded to tier 5,
      // and 0.5 gives tier 6.
      const int tier = std::clamp(static_cast<int>(std::round(4 + 4 * s)), 0, 8);
      const Record& e = b["people"][k + 1];
      // Compared exactly, since the strength is the raw draw. One draw more or less earlier in the
      // bracket would change every rival after it.
      EXPECT_EQ(e["strength"], s);
      // The seven rivals take the shuffled themes in turn, so `k % 2` picks the theme and the tier
      // picks the deck inside its block of nine.
      EXPECT_EQ(e["name"], Survival::entry(order[k % 2] * 9 + tier)["name"]);
    }
  }
}

TEST_F(TournamentMode, RivalLpDpAndMusicByCupAndRound) {
  use();
  struct Row {
    const char* cup;
    int64_t round, lp, dp;
    const char* music;
  };
  const Row rows[] = {
      {"bronze", 0, 8000, 100, "duel_sera"}, {"bronze", 2, 8000, 300, "duel_nefer"},
      {"silver", 1, 8000, 320, "duel_sera"}, {"silver", 2, 9000, 550, "duel_nefer"},
      {"gold", 0, 9000, 320, "duel_sera"},   {"gold", 2, 10000, 900, "duel_nefer"},
      {"gold", 7, 10000, 900, "duel_nefer"},  // the round is held in 0..2
  };
  for (const Row& r : rows) {
    const Record rv = Tournament::rival(r.cup, 11, r.round);
    SCOPED_TRACE(std::string(r.cup) + std::to_string(r.round));
    EXPECT_EQ(rv["lp"], r.lp);
    EXPECT_EQ(rv["reward_win"], r.dp);
    EXPECT_EQ(rv["music"], r.music);
    // The final, round 2, is the cup's only boss duel. Rounds above 2 are treated as the final, so
    // round 7 also gets the id "tour2".
    EXPECT_EQ(rv["boss"], r.round >= 2);
    EXPECT_EQ(rv["tournament"], r.cup);
    EXPECT_EQ(rv["reward_lose"], 20);
    EXPECT_EQ(rv["id"], "tour" + std::to_string(std::min<int64_t>(r.round, 2)));
  }
}

TEST_F(TournamentMode, RunToTitleAndAgain) {
  use();
  next_seed(2000321);
  EXPECT_TRUE(Tournament::unlocked("bronze"));
  EXPECT_FALSE(Tournament::unlocked("silver"));
  EXPECT_FALSE(Tournament::unlocked("nope"));
  EXPECT_EQ(Tournament::record(true)["round"], 0);  // no run: defaults, nothing changes
  EXPECT_EQ(host.saves, 0);
  Tournament::start("bronze");
  // The seed is stored modulo 1000000, so 2000321 becomes 321.
  EXPECT_EQ(Tournament::run(), Record({{"cup", "bronze"}, {"seed", 321}, {"round", 0}}));
  EXPECT_EQ(host.saves, 1);
  // `record` returns the round just played, not the one that comes next, so the first two wins
  // report 0 and 1.
  EXPECT_EQ(Tournament::record(true)["round"], 0);
  EXPECT_EQ(Tournament::record(true)["round"], 1);
  EXPECT_EQ(host.saves, 1);  // the end-of-duel step saves the advances
  // The bracket is rebuilt from cup and seed alone, which gives the final's opponent without
  // reading the stored run. `deck` refers into `b`, so `b` has to stay alive while it is used.
  const Record b = Tournament::bracket("bronze", 321);
  const Record& deck = b["people"][b["opp"][2].get<size_t>()]["deck"];
  const Record fin = Tournament::record(true);
  EXPECT_TRUE(fin["champion"]);
  EXPECT_TRUE(fin["first_title"]);
  // The card for a first title comes from the deck beaten in the final, and the run's seed settles
  // the choice, so it can be predicted here.
  EXPECT_EQ(fin["card"],
            RewardCard::pick(deck["main"],
                             {Rarity::RARE, Rarity::SUPER, Rarity::RARE, Rarity::COMMON}, 321));
  EXPECT_NE(fin["card"], "");
  // Winning the final ends the run, and that is saved at once: one save for the start and one for
  // the end.
  EXPECT_EQ(host.saves, 2);
  EXPECT_EQ(Tournament::titles("bronze"), 1);
  EXPECT_TRUE(Tournament::unlocked("silver"));
  EXPECT_EQ(host.stat("tournament_cups"), 1);
  EXPECT_EQ(host.section(ModeSection::TOURNAMENT)["last"],
            Record({{"cup", "bronze"}, {"round", 2}, {"champion", true}}));
  // A second title gives no card; the count still grows.
  host.section(ModeSection::TOURNAMENT)["run"] = {{"cup", "bronze"}, {"seed", 321}, {"round", 2}};
  const Record again = Tournament::record(true);
  EXPECT_FALSE(again["first_title"]);
  EXPECT_EQ(again["card"], "");
  EXPECT_EQ(Tournament::titles("bronze"), 2);
  EXPECT_EQ(host.stat("tournament_titles"), 2);
}

TEST_F(TournamentMode, LossEndsTheRun) {
  use();
  host.section(ModeSection::TOURNAMENT)["run"] = {{"cup", "silver"}, {"seed", 5}, {"round", 1}};
  const Record r = Tournament::record(false);
  EXPECT_TRUE(r["over"]);
  EXPECT_EQ(r["round"], 1);
  EXPECT_EQ(r["cup"], "silver");
  EXPECT_TRUE(Tournament::run().empty());
  // The run is gone after a loss, so `last` is what keeps the cup and the round reached. This
  // ending is saved immediately as well.
  EXPECT_EQ(host.section(ModeSection::TOURNAMENT)["last"],
            Record({{"cup", "silver"}, {"round", 1}, {"champion", false}}));
  EXPECT_EQ(host.saves, 1);
}

TEST_F(TournamentMode, EmptyPoolOrUnknownCardsGiveNothing) {
  use("fixture", "");
  EXPECT_TRUE(Tournament::rival("gold", 3, 0).empty());
  // Without a pool the bracket still fills its seats, with numbered names in place of deck names,
  // while `rival` gives an empty record because there is no deck to play.
  EXPECT_EQ(Tournament::bracket("gold", 3)["people"][1]["name"], "Rival 1");
  host.section(ModeSection::TOURNAMENT)["run"] = {{"cup", "gold"}, {"seed", 3}, {"round", 2}};
  EXPECT_EQ(Tournament::record(true)["card"], "");
  // Ends the first world before a second `use`, so that the pool and the card database are both
  // read again from the new root.
  TearDown();
  use("small", "pool_18.json");  // the pool's cards are not in this database
  host.section(ModeSection::TOURNAMENT)["run"] = {{"cup", "gold"}, {"seed", 3}, {"round", 2}};
  const Record r = Tournament::record(true);
  // A title counts even when no card can be given for it: the pool's deck is found here, but none
  // of its cards can be looked up.
  EXPECT_TRUE(r["champion"]);
  EXPECT_EQ(r["card"], "");
}
