// The rival deck pool and the survival run over fixture pools and an in-memory profile.
#include "modes/survival.h"

#include <set>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/rng.h"
#include "modes/reward_card.h"
#include "tests/modes/modes_test_kit.h"

namespace {

// The tier and theme the rival rule must pick, drawn here in the same order.
std::pair<int, int> expected_pick(int64_t round, int64_t seed, int themes) {
  // The seed is mixed with the round, so each round of a run has its own generator and its rival
  // can be rebuilt without replaying the earlier rounds.
  Rng rng(static_cast<uint64_t>(seed * 131 + round));
  const bool boss = round % 5 == 0;
  // Round 10 is a boss round: 9 * 0.6 + 1 = 6.4, cut to tier 6. Round 16 gives 15 * 0.6 = 9, which
  // the clamp holds at 8.
  int tier = std::clamp(static_cast<int>((round - 1) * 0.6 + (boss ? 1 : 0)), 0, 8);
  // The order of the conditions is part of the rule. Round 1 and boss rounds stop before
  // `rng.real()`, so their theme comes from the generator's first draw; drawing the real number
  // there as well would shift the theme.
  if (round > 1 && !boss && rng.real() < 0.25) tier = std::max(0, tier - 1);
  return {tier, static_cast<int>(rng.next_u32() % themes)};
}

}  // namespace

using SurvivalPool = ModesEnv;

TEST_F(SurvivalPool, RoundsTable) {
  use();
  struct Row {
    int64_t round;
    bool boss;
    int64_t lp;
    const char* music;
    int64_t dp;
    double skill;
  };
  // The rows follow simple steps. The win reward is 150 + 30 * (round - 1), plus 200 for a boss:
  // round 5 gives 150 + 120 + 200 = 470. Skill is 0.45 + 0.055 * (round - 1), held at 1.0, so
  // round 13's 1.11 becomes 1.0. Life points start at 8000, or 10000 for a boss, and gain 500 for
  // each round past 12: round 15 gives 10000 + 3 * 500 = 11500.
  const Row rows[] = {
      {1, false, 8000, "duel_kael", 150, 0.45},    {4, false, 8000, "duel_kael", 240, 0.615},
      {5, true, 10000, "duel_nefer", 470, 0.67},   {6, false, 8000, "duel_sera", 300, 0.725},
      {10, true, 10000, "duel_nefer", 620, 0.945}, {13, false, 8500, "duel_sera", 510, 1.0},
      {15, true, 11500, "duel_nefer", 770, 1.0},   {20, true, 14000, "duel_nefer", 920, 1.0},
  };
  for (const Row& r : rows) {
    const Record rv = Survival::rival(r.round, 77);
    SCOPED_TRACE(r.round);
    EXPECT_EQ(rv["id"], "surv" + std::to_string(r.round));
    EXPECT_EQ(rv["boss"], r.boss);
    EXPECT_EQ(rv["lp"], r.lp);
    EXPECT_EQ(rv["music"], r.music);
    EXPECT_EQ(rv["reward_win"], r.dp);
    EXPECT_EQ(rv["reward_lose"], 20);
    EXPECT_EQ(rv["survival"], r.round);
    EXPECT_NEAR(rv["skill"].get<double>(), r.skill, 1e-9);
  }
}

TEST_F(SurvivalPool, DeckFollowsTheDrawOrder) {
  use();
  for (int64_t seed = 0; seed < 200; ++seed)
    for (int64_t round : {1, 2, 3, 5, 7, 10, 14, 16, 17, 25}) {
      const auto [tier, theme] = expected_pick(round, seed, 2);
      const Record rv = Survival::rival(round, seed);
      // The pool is stored theme by theme with nine tiers each, so theme 1 at tier 6 is entry 1 *
      // 9 + 6 = 15.
      const Record deck = Survival::entry(theme * 9 + tier);
      ASSERT_EQ(rv["name"], deck["name"]) << round << " " << seed;
      EXPECT_EQ(rv["main"], deck["main"]);
      EXPECT_EQ(rv["title"], deck["title"]);
      EXPECT_EQ(rv["color"], deck["color"]);
      // The rival depends on round and seed alone; asking twice must give the same record.
      EXPECT_EQ(rv, Survival::rival(round, seed));
    }
}

// From round 16 the formula gives tier 8, but a non-boss round may still drop to 7.
TEST_F(SurvivalPool, LateRoundsHoldTierEightOrDropToSeven) {
  use();
  std::set<std::string> names;
  for (int64_t seed = 0; seed < 300; ++seed) {
    names.insert(Survival::rival(16, seed)["name"].get<std::string>());
    const std::string boss = Survival::rival(20, seed)["name"].get<std::string>();
    // The deck names end in their tier digit. Round 20 is a boss round and skips the random drop,
    // so its tier is 8 for every seed.
    EXPECT_EQ(boss.back(), '8');
  }
  EXPECT_TRUE(names.count("Rival fuego 8") && names.count("Rival fuego 7"));
}

TEST_F(SurvivalPool, TwentyEntriesNeverReachTheLastTwo) {
  use("fixture", "pool_20.json");
  // Only whole blocks of nine count as themes: 20 / 9 gives 2, so the highest index in reach is 1
  // * 9 + 8 = 17 and entries 18 and 19 are never drawn.
  EXPECT_EQ(Survival::themes(), 2);
  for (int64_t seed = 0; seed < 300; ++seed)
    for (int64_t round = 1; round <= 20; ++round) {
      const std::string name = Survival::rival(round, seed)["name"].get<std::string>();
      // `rfind` with position 0 tests for a prefix: a result of 0 would mean that the name starts
      // with it.
      ASSERT_NE(name.rfind("Rival tierra", 0), 0u) << name;
    }
}

TEST_F(SurvivalPool, ShortOrMissingPoolGivesNoRival) {
  use("fixture", "pool_8.json");
  EXPECT_EQ(Survival::decks().size(), 8u);
  // Eight decks do not fill one block of nine, so there is no theme to choose from and the rival
  // is an empty record.
  EXPECT_TRUE(Survival::rival(1, 5).empty());
  // Ends the first world by hand, which resets the survival data read from it and deletes its
  // root. The framework's own call at the end of the test then cleans up after the second `use`.
  TearDown();
  use("fixture", "");
  EXPECT_TRUE(Survival::decks().empty());
  EXPECT_TRUE(Survival::rival(3, 5).empty());
  // An empty read is not final: the file appearing later is read at the next call.
  std::string text;
  Files::read(std::string(ORVANDE_TEST_SOURCE_DIR) + "/tests/fixture_data/modes/pool_18.json",
              text);
  AtomicFile::write(root + "/data/survival.json", text);
  EXPECT_EQ(Survival::decks().size(), 18u);
  EXPECT_FALSE(Survival::rival(3, 5).empty());
}

using SurvivalRun = ModesEnv;

TEST_F(SurvivalRun, StartUsesTheFreshSeedAndSaves) {
  use();
  next_seed(3123456);
  Survival::start();
  // The run keeps the fresh seed modulo 1000000, so 3123456 is stored as 123456.
  EXPECT_EQ(Survival::run(), Record({{"round", 1}, {"lives", 3}, {"seed", 123456}, {"wins", 0}}));
  EXPECT_EQ(host.section(ModeSection::SURVIVAL)["runs"], 1);
  EXPECT_EQ(host.saves, 1);
  Survival::abandon();
  EXPECT_FALSE(Survival::active());
  EXPECT_EQ(host.saves, 2);
}

TEST_F(SurvivalRun, RecordTable) {
  use();
  struct Row {
    int64_t round, lives, wins;
    bool won;
    bool over, card, life;
    int64_t lives_after, round_after;
  };
  const Row rows[] = {
      {5, 3, 4, true, false, true, true, 4, 6},      // boss win: a card and a life
      {10, 5, 9, true, false, true, false, 5, 11},   // boss win at 5 lives: no life
      {7, 2, 6, false, false, false, false, 1, 7},   // loss: same round, one life less
      {4, 3, 3, true, false, false, false, 3, 5},    // ordinary win
      {12, 1, 11, false, true, false, false, 0, 0},  // last life: the run ends
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.round);
    // Saves, owned copies and stats add up in the host, so each row starts from a cleared one.
    host.clear();
    host.section(ModeSection::SURVIVAL) = {
        {"best", 8},
        {"runs", 2},
        {"run", {{"round", r.round}, {"lives", r.lives}, {"seed", 31}, {"wins", r.wins}}}};
    const Record res = Survival::record(r.won);
    EXPECT_EQ(res["round"], r.round);
    EXPECT_EQ(res["over"], r.over);
    EXPECT_EQ(res["card"] != "", r.card);
    EXPECT_EQ(res["life"], r.life);
    // The stored best is 8, so of the rows only the win in round 10 sets a new one.
    EXPECT_EQ(res["new_best"], r.won && r.round > 8);
    const Record& s = host.section(ModeSection::SURVIVAL);
    if (r.over) {
      EXPECT_TRUE(s["run"].empty());
      EXPECT_EQ(s["last"], Record({{"round", r.round}, {"wins", r.wins}}));
      // Best counts rounds won, not rounds reached: losing the last life in round 12 leaves it at
      // 8.
      EXPECT_EQ(s["best"], 8);
      // The end of a run is saved at once by `record` itself, unlike an ordinary advance.
      EXPECT_EQ(host.saves, 1);
    } else {
      EXPECT_EQ(s["run"]["lives"], r.lives_after);
      EXPECT_EQ(s["run"]["round"], r.round_after);
      EXPECT_EQ(s["run"]["wins"], r.wins + (r.won ? 1 : 0));
      EXPECT_EQ(host.saves, 0);  // the end-of-duel step saves
    }
    if (r.card) {
      EXPECT_EQ(host.owned_copies(res["card"].get<std::string>()), 1);
    }
    if (r.won) {
      EXPECT_EQ(host.stat("survival_best"), r.round);
    }
  }
}

TEST_F(SurvivalRun, BossCardComesFromTheDeckJustBeaten) {
  use();
  for (int64_t seed : {0, 1, 2, 3, 50, 999999}) {
    host.clear();
    host.section(ModeSection::SURVIVAL)["run"] = {
        {"round", 10}, {"lives", 2}, {"seed", seed}, {"wins", 9}};
    const Record beaten = Survival::rival(10, seed);
    const Record res = Survival::record(true);
    const std::string card = res["card"].get<std::string>();
    ASSERT_TRUE(beaten["main"].contains(card)) << seed;
    const std::vector<std::string> supers =
        RewardCard::candidates(beaten["main"], Rarity::SUPER, true);
    // The card is chosen by index, (round * 7 + seed) modulo the number of candidates; seed 3
    // gives 73 before the modulo. Lives and wins play no part, so the second run below gets the
    // same card.
    EXPECT_EQ(card, supers[(10 * 7 + seed) % supers.size()]);
    // The same round and seed in another run gives the same card.
    host.section(ModeSection::SURVIVAL)["run"] = {
        {"round", 10}, {"lives", 1}, {"seed", seed}, {"wins", 0}};
    EXPECT_EQ(Survival::record(true)["card"], card);
  }
}

TEST_F(SurvivalRun, NoRunAndBestRules) {
  use();
  // Without a run the result still carries each key with a default value, and nothing is saved.
  EXPECT_EQ(
      Survival::record(true),
      Record({{"over", false}, {"round", 0}, {"card", ""}, {"life", false}, {"new_best", false}}));
  EXPECT_EQ(host.saves, 0);
  // A run ending in round 1 leaves best unchanged; a boss win on an empty pool gives a life.
  host.section(ModeSection::SURVIVAL) = {
      {"best", 0}, {"run", {{"round", 1}, {"lives", 1}, {"seed", 1}, {"wins", 0}}}};
  EXPECT_TRUE(Survival::record(false)["over"]);
  EXPECT_EQ(Survival::best(), 0);
}

TEST_F(SurvivalRun, BossWinOnAnEmptyPoolStillGivesTheLife) {
  use("fixture", "");
  host.section(ModeSection::SURVIVAL)["run"] = {
      {"round", 5}, {"lives", 3}, {"seed", 1}, {"wins", 4}};
  // The life does not depend on finding a card: with no deck to draw from the card is empty, and 3
  // lives are still below the limit of 5.
  const Record res = Survival::record(true);
  EXPECT_EQ(res["card"], "");
  EXPECT_TRUE(res["life"]);
}
