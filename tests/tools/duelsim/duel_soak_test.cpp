// The short soak of CI: seeded duels of random decks over the packaged cards between every
// computer-player level; every card stays in one place at every event and every duel ends.
#include "tools/duelsim/duel_soak.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/card_db.h"
#include "tests/duel/kit/test_card_root.h"
#include "engine/base/rng.h"

namespace {

class PackagedSoak : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _user = TestCardRoot::install_packaged("soak", ORVANDE_TEST_SOURCE_DIR);
  }
  static void TearDownTestSuite() { TestCardRoot::remove(_user); }
  static inline std::string _user;
};

TEST_F(PackagedSoak, EveryLevelKeepsEveryCardInOnePlaceAndEnds) {
  ASSERT_TRUE(CardDB::get().has_data());
  DuelSoak soak;
  soak.seed = 2026;
  soak.duels = 5;  // each level once on each side (slow under the sanitizers: kept short)
  DuelSoakReport r = soak.run();
  EXPECT_EQ(r.duels, 5);
  for (const std::string& p : r.problems) ADD_FAILURE() << p;
  EXPECT_GT(r.events, 1000);
  EXPECT_EQ(r.results[0] + r.results[1] + r.results[2], 5);
}

TEST_F(PackagedSoak, RandomDecksKeepTheCopyLimits) {
  Rng rng(5);
  for (int i = 0; i < 20; ++i) {
    DeckData d = DuelSoak::random_deck(rng);
    EXPECT_EQ(d.main.size(), 40u);
    EXPECT_LE(d.extra.size(), 5u);
    for (const std::string& id : d.main) {
      const CardData* c = CardDB::get().get_card(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_FALSE(c->is_extra_deck()) << id;
      EXPECT_LE(d.count(id), std::min(3, c->limit)) << id;
    }
  }
}

TEST(DuelSoakPairs, EveryFiveDuelsSeatEachLevelOnBothSidesAndTwentyFiveMeetEveryPairing) {
  const size_t n = DuelSoak::levels().size();
  std::set<std::pair<size_t, size_t>> met;
  for (int i = 0; i < 25; ++i) {
    auto p = DuelSoak::pair_of(i);
    met.insert({p[0], p[1]});
    if (i % 5 != 4) continue;
    std::set<size_t> a, b;
    for (int j = i - 4; j <= i; ++j) {
      a.insert(DuelSoak::pair_of(j)[0]);
      b.insert(DuelSoak::pair_of(j)[1]);
    }
    EXPECT_EQ(a.size(), n) << i;
    EXPECT_EQ(b.size(), n) << i;
  }
  EXPECT_EQ(met.size(), n * n);
}

}  // namespace
