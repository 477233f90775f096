// duelsim's computer-player and opponent-deck options, read the way the program reads them:
// the command line first, then each side's AI text as a player description, then the deck sources.
#include <gtest/gtest.h>

#include "cards/deck_data.h"
#include "cards/rivals_file.h"
#include "duel/ai/ai_duel.h"
#include "duel/ai/ai_player_spec.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "tests/duel/kit/test_card_root.h"
#include "tools/duelsim/deck_source.h"
#include "tools/duelsim/duelsim_options.h"

namespace {

// The refusal expected when the first part is neither a lone digit 0 to 3 nor the word rule. The
// tests compare whole messages, so a change of wording in the parser has to be made here too.
const std::string AI_PROBLEM =
    "an AI is a level 0-3 or \"rule\" (\"3\", \"2:agresivo\", \"rule:0.7:defensivo\")";
// Expected once the text has begun with "rule:" and the second part is not wholly a number in
// range: "rule:0.5x" and "rule:nan" both end here, and so does a style put in the skill's place.
const std::string SKILL_PROBLEM = "the skill of \"rule\" is a number from 0 to 1";

// The parser stores the AI texts without judging them, so a wrong level passes here and is refused
// only when the text is read as a player. A repeated option keeps its last value: "--ai-a 1 --ai-a
// 2" leaves "2".
TEST(DuelsimAiOptions, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
    std::string ai_a, ai_b, deck0, deck1;
  } cases[] = {
      // Absent: both sides are the simple player, the second deck is the first.
      {{}, "", "", "", "data/starter_deck.json", ""},
      {{"--ai-a", "3"}, "", "3", "", "data/starter_deck.json", ""},
      {{"--ai-b", "rule:0.5:defensivo"},
       "",
       "",
       "rule:0.5:defensivo",
       "data/starter_deck.json",
       ""},
      {{"--ai-a", "0", "--ai-b", "2:agresivo", "-n", "4"},
       "",
       "0",
       "2:agresivo",
       "data/starter_deck.json",
       ""},
      {{"--ai-a", "1", "--ai-a", "2"}, "", "2", "", "data/starter_deck.json", ""},
      {{"opponents:rival_a", "opponents:3", "--ai-b", "rule"},
       "",
       "",
       "rule",
       "opponents:rival_a",
       "opponents:3"},
      {{"--ai-a", "rule", "opponents:0"}, "", "rule", "", "opponents:0", ""},
      // The value is taken as it stands: a following option becomes the AI text (refused later).
      {{"--ai-a", "--ai-b", "3"}, "", "--ai-b", "", "3", ""},
      {{"--ai-a"}, "--ai-a needs a level 0-3 or \"rule\"", "", "", "", ""},
      {{"--ai-b"}, "--ai-b needs a level 0-3 or \"rule\"", "", "", "", ""},
      {{"--ai-a", ""}, "--ai-a needs a level 0-3 or \"rule\"", "", "", "", ""},
      {{"--ai-b", "", "--ai-a", "3"}, "--ai-b needs a level 0-3 or \"rule\"", "", "", "", ""},
      {{"--ai-c", "3"}, "unknown option --ai-c", "", "", "", ""},
      {{"--ai", "3"}, "unknown option --ai", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // A new object for each row, so that a row without options shows the defaults and nothing is
    // left over from the row before.
    DuelsimOptions o;
    const std::string where = ::testing::PrintToString(c.args);
    EXPECT_EQ(o.parse(c.args), c.err) << where;
    // After a refusal the fields are not compared, so the last four columns of a refused row are
    // only filler.
    if (!c.err.empty()) continue;
    EXPECT_EQ(o.ai_a, c.ai_a) << where;
    EXPECT_EQ(o.ai_b, c.ai_b) << where;
    EXPECT_EQ(o.deck0, c.deck0) << where;
    EXPECT_EQ(o.deck1, c.deck1) << where;
  }
}

// Checks the reading of one side's text into a player. Missing parts take defaults: "rule" alone
// becomes skill 0.70 with the style equilibrado. Digits, the word rule and the styles must match
// exactly, so "03", "Rule" and "Agresivo" are refused.
TEST(DuelsimAiOptions, PlayerSpecs) {
  struct Case {
    std::string text;
    std::string err;
    std::string described;  // the player in its full text form when accepted
  } cases[] = {
      {"3", "", "3:equilibrado"},
      {"0", "", "0:equilibrado"},
      {"2:agresivo", "", "2:agresivo"},
      {"1:estratega", "", "1:estratega"},
      {"rule", "", "rule:0.70:equilibrado"},
      {"rule:0", "", "rule:0.00:equilibrado"},
      {"rule:1", "", "rule:1.00:equilibrado"},
      {"rule:0.25:defensivo", "", "rule:0.25:defensivo"},
      {"rule:1e-1", "", "rule:0.10:equilibrado"},
      {"4", AI_PROBLEM, ""},
      {"03", AI_PROBLEM, ""},
      {"-1", AI_PROBLEM, ""},
      {"Rule", AI_PROBLEM, ""},
      {" 3", AI_PROBLEM, ""},
      {"--ai-b", AI_PROBLEM, ""},
      {"", AI_PROBLEM, ""},
      {"rule:", SKILL_PROBLEM, ""},
      {"rule:1.5", SKILL_PROBLEM, ""},
      {"rule:-0.1", SKILL_PROBLEM, ""},
      {"rule:nan", SKILL_PROBLEM, ""},
      {"rule:0.5x", SKILL_PROBLEM, ""},
      {"rule:agresivo", SKILL_PROBLEM, ""},
      {"3:", "unknown style \"\"", ""},
      {"2:furioso", "unknown style \"furioso\"", ""},
      {"rule:0.5:Agresivo", "unknown style \"Agresivo\"", ""},
      {"2:agresivo:x", "too many parts in \"2:agresivo:x\"", ""},
      {"rule:0.5:agresivo:x", "too many parts in \"rule:0.5:agresivo:x\"", ""},
  };
  for (const Case& c : cases) {
    AiPlayerSpec player;
    player.level = 9;  // a refused text leaves the player as it was
    EXPECT_EQ(AiPlayerSpec::parse(c.text, player), c.err) << c.text;
    if (c.err.empty()) {
      EXPECT_EQ(player.describe(), c.described) << c.text;
      // The full form has to be valid input and describe itself again unchanged. "rule:1e-1" is
      // described as "rule:0.10:equilibrado", and that text must come back the same after a second
      // reading.
      AiPlayerSpec again;
      EXPECT_EQ(AiPlayerSpec::parse(player.describe(), again), "") << "the text form reads back";
      EXPECT_EQ(again.describe(), c.described);
    } else {
      // 9 lies outside the accepted levels, so finding it still there shows that the refusal did
      // not write the level. Only this field is checked.
      EXPECT_EQ(player.level, 9) << c.text;
    }
  }
}

// Opponent decks over a temporary resource root with a two-entry opponents file.
class DuelsimOpponentDecks : public ::testing::Test {
 protected:
  // The only card in the temporary root. The JSON texts below repeat the id by hand, so both must
  // change together; 99999999 in them serves as a card that does not exist.
  static constexpr const char* CARD = "12000001";

  // Installs the one-card root before each test. No opponents file is written here: each test
  // writes the one it needs.
  void SetUp() override {
    const Record card{{"id", CARD},        {"name", "Prueba"},
                      {"kind", "monster"}, {"text", "Un monstruo de prueba."},
                      {"frame", "normal"}, {"attribute", "earth"},
                      {"race", "warrior"}, {"level", 4},
                      {"atk", 1500},       {"def", 1000}};
    _root = TestCardRoot::install("duelsim", Record::array({card}));
  }
  void TearDown() override { TestCardRoot::remove(_root); }
  // A failed ASSERT leaves only this helper, not the calling test, which would go on with the file
  // as it was.
  void write_opponents(const std::string& text) {
    ASSERT_EQ(AtomicFile::write(Files::join(_root, RivalsFile::PATH), text), "");
  }

  // The path that install returned; file paths are joined to it, and TearDown removes it.
  std::string _root;
};

// The first opponent has no id. If a missing id counted as empty text, the bare "opponents:" would
// pick that entry; it has to be refused, while index 0 still reaches the entry and gives its 3
// cards.
TEST_F(DuelsimOpponentDecks, AnEmptyKeyNeverMatchesAnOpponentWithoutId) {
  write_opponents(
      R"({"opponents": [{"main": {"12000001": 3}}, {"id": "b", "main": {"12000001": 2}}]})");
  DeckData deck;
  EXPECT_NE(AiDuel::load_deck("opponents:", deck), "");
  EXPECT_EQ(AiDuel::load_deck("opponents:0", deck), "");
  EXPECT_EQ(deck.main.size(), 3u);
}

// The key after the colon may be an id or a position counted from 0. Ids are case-sensitive, and a
// position may have leading zeros: "01" gives the second deck, with 2 cards. With two entries, 2
// is the first position past the end.
TEST_F(DuelsimOpponentDecks, ByIdOrIndex) {
  write_opponents(R"({"opponents": [
      {"id": "rival_a", "main": {"12000001": 3}},
      {"id": "rival_b", "main": {"12000001": 2}}]})");
  struct Case {
    const char* source;
    bool ok;
    size_t cards;
  } cases[] = {
      {"opponents:rival_a", true, 3},  {"opponents:rival_b", true, 2}, {"opponents:0", true, 3},
      {"opponents:1", true, 2},        {"opponents:01", true, 2},      {"opponents:2", false, 0},
      {"opponents:-1", false, 0},      {"opponents:1x", false, 0},     {"opponents:", false, 0},
      {"opponents:RIVAL_A", false, 0}, {"opponents:nobody", false, 0},
  };
  for (const Case& c : cases) {
    DeckData deck;
    const std::string err = AiDuel::load_deck(c.source, deck);
    EXPECT_EQ(err.empty(), c.ok) << c.source << ": " << err;
    if (c.ok) {
      // The two decks differ in size, so the count also proves which entry was loaded.
      EXPECT_EQ(deck.main.size(), c.cards) << c.source;
    }
  }
}

// The first rows break the file's structure; the last two have a proper entry "x" whose deck names
// an unknown card or holds no cards. Asking by position and by id makes sure neither way round
// skips the checks.
TEST_F(DuelsimOpponentDecks, BadFilesAreRefused) {
  const char* files[] = {"",
                         "{",
                         "[]",
                         R"({"opponents": {}})",
                         R"({"opponents": [{"id": "x", "main": {"99999999": 1}}]})",
                         R"({"opponents": [{"id": "x", "main": {}}]})"};
  for (const char* text : files) {
    // An empty text removes the file instead of writing an empty one, so that row tests a missing
    // file.
    if (*text)
      write_opponents(text);
    else
      Files::remove(Files::join(_root, RivalsFile::PATH));
    DeckData deck;
    EXPECT_NE(AiDuel::load_deck("opponents:0", deck), "") << text;
    EXPECT_NE(AiDuel::load_deck("opponents:x", deck), "") << text;
  }
}

// Rival pool decks ("survival:<index>") over the same root; other sources pass on.
TEST_F(DuelsimOpponentDecks, PoolDecksByIndex) {
  // Four entries for four outcomes: 3 cards, 2 cards, an unknown card, and a number where a deck
  // should be. So "survival:2" and "survival:3" fail on their content, and "survival:4" fails
  // because it is past the end.
  ASSERT_EQ(AtomicFile::write(Files::join(_root, DeckSource::POOL_PATH),
                              R"({"decks": [{"main": {"12000001": 3}}, {"main": {"12000001": 2}},
                                            {"main": {"99999999": 1}}, 7]})"),
            "");
  // One card only, a size no pool deck has, so "opponents:a" giving 1 shows that the source was
  // passed on to the opponents file.
  write_opponents(R"({"opponents": [{"id": "a", "main": {"12000001": 1}}]})");
  struct Case {
    const char* source;
    bool ok;
    size_t cards;
  } cases[] = {
      {"survival:0", true, 3},   {"survival:1", true, 2},   {"survival:01", true, 2},
      {"survival:2", false, 0},  {"survival:3", false, 0},  {"survival:4", false, 0},
      {"survival:-1", false, 0}, {"survival:1x", false, 0}, {"survival:", false, 0},
      {"survival: 1", false, 0}, {"opponents:a", true, 1},  {"Survival:0", false, 0},
  };
  for (const Case& c : cases) {
    DeckData deck;
    const std::string err = DeckSource::load(c.source, deck);
    EXPECT_EQ(err.empty(), c.ok) << c.source << ": " << err;
    if (c.ok) {
      EXPECT_EQ(deck.main.size(), c.cards) << c.source;
    }
  }
  // The good pool file is replaced only now, after the lookups above have used it. Every broken or
  // missing pool must give an error for index 0, which was valid before.
  for (const char* text : {"", "{", "[]", R"({"decks": {}})"}) {
    if (*text)
      ASSERT_EQ(AtomicFile::write(Files::join(_root, DeckSource::POOL_PATH), text), "");
    else
      Files::remove(Files::join(_root, DeckSource::POOL_PATH));
    DeckData deck;
    EXPECT_NE(DeckSource::load("survival:0", deck), "") << text;
  }
}

}  // namespace
