// The packaged rival content in play: every deck of the rival pool, the story and the
// free-duel rivals plays a whole seeded duel between rule-based computer players, and in
// every theme the strongest pool deck beats the weakest in most of twenty seeded duels
// between players of equal skill, seats taken in turn.
#include <gtest/gtest.h>

#include "cards/card_db.h"
#include "duel/ai/ai_duel.h"
#include "tests/duel/kit/test_card_root.h"
#include "tools/duelsim/deck_source.h"

namespace {

constexpr int MAX_TURNS = 200;
constexpr int TIERS = 9;

class ContentDuels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _user = TestCardRoot::install_packaged("content", ORVANDE_TEST_SOURCE_DIR);
  }
  static void TearDownTestSuite() { TestCardRoot::remove(_user); }
  // Every deck record of a packaged list, with a label for the failure messages.
  static std::vector<std::pair<std::string, Record>> decks_of(const char* path, const char* list) {
    std::vector<std::pair<std::string, Record>> out;
    const std::optional<Record> file = CardDB::get().read_json(path);
    EXPECT_TRUE(file && file->is_object()) << path;
    if (!file || !file->is_object()) return out;
    const Record& items = (*file)[list];
    for (size_t i = 0; i < items.size(); ++i)
      out.push_back({std::string(path) + " " + std::to_string(i), items[i]});
    return out;
  }
  // The story's decks sit in its nodes.
  static std::vector<std::pair<std::string, Record>> story_decks() {
    std::vector<std::pair<std::string, Record>> out;
    const std::optional<Record> file = CardDB::get().read_json("data/story.json");
    EXPECT_TRUE(file && file->is_object());
    if (!file || !file->is_object()) return out;
    for (const Record& c : (*file)["chapters"])
      for (const Record& n : c["nodes"]) out.push_back({get_str(n, "id"), n});
    return out;
  }
  static AiPlayerSpec rule() {
    AiPlayerSpec p;
    EXPECT_EQ(AiPlayerSpec::parse("rule", p), "");
    return p;
  }
  static inline std::string _user;
};

TEST_F(ContentDuels, EveryPackagedDeckPlaysAWholeDuel) {
  std::vector<std::pair<std::string, Record>> all = decks_of("data/survival.json", "decks");
  EXPECT_EQ(all.size(), 72u);
  for (auto& d : decks_of("data/opponents.json", "opponents")) all.push_back(d);
  for (auto& d : story_decks()) all.push_back(d);
  EXPECT_EQ(all.size(), 72u + 12u + 20u);
  const std::array<std::optional<AiPlayerSpec>, 2> players = {rule(), rule()};
  for (size_t i = 0; i < all.size(); ++i) {
    // Each deck meets the next one of the whole list, so every deck plays on both seats.
    const auto& [label, record] = all[i];
    const auto& [next_label, next] = all[(i + 1) % all.size()];
    DeckData a, b;
    ASSERT_EQ(DuelSim::deck_from_record(record, a), "") << label;
    ASSERT_EQ(DuelSim::deck_from_record(next, b), "") << next_label;
    std::string err;
    const DuelSimResult r =
        AiDuel::run(a, b, 1000 + static_cast<int64_t>(i), players, MAX_TURNS, &err);
    EXPECT_EQ(err, "") << label;
    EXPECT_TRUE(r.winner == 0 || r.winner == 1)
        << label << " against " << next_label << " ended with " << r.winner;
    EXPECT_GT(r.turns, 1) << label;
  }
}

TEST_F(ContentDuels, TheStrongestTierBeatsTheWeakestInEveryTheme) {
  const std::array<std::optional<AiPlayerSpec>, 2> players = {rule(), rule()};
  for (int theme = 0; theme < 8; ++theme) {
    DeckData weak, strong;
    ASSERT_EQ(DeckSource::load("survival:" + std::to_string(theme * TIERS), weak), "");
    ASSERT_EQ(DeckSource::load("survival:" + std::to_string(theme * TIERS + TIERS - 1), strong),
              "");
    int wins = 0;
    for (int i = 0; i < 20; ++i) {
      const bool strong_first = i % 2 == 0;
      std::string err;
      const DuelSimResult r =
          AiDuel::run(strong_first ? strong : weak, strong_first ? weak : strong, 77 + i, players,
                      MAX_TURNS, &err);
      ASSERT_EQ(err, "");
      if (r.winner == (strong_first ? 0 : 1)) ++wins;
    }
    EXPECT_GE(wins, 12) << "theme " << theme << ": tier 8 won " << wins << " of 20";
  }
}

}  // namespace
