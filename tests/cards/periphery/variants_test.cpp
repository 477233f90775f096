/*
 * Checks the card variants: rolling one, granting copies, choosing which is shown, and cleaning
 * saved holdings. Holdings map a card id to "have" (variants owned), "n" (copies of each) and
 * "use" (the one shown). Tests plant or inspect that record through the installed game service,
 * the same one Variants works on. Lookup, roll and material tests need neither cards nor holdings
 * and run without the fixture.
 */
#include <map>

#include "cards/variants_data.h"
#include "periphery_fixture.h"

namespace {

// Counts the statistics the variants raise.
class CountingGame : public NullGameAccess {
 public:
  // Reading a missing key through stats[...] also creates it, so a test that expects no statistics
  // must check empty() instead.
  void stat_add(const std::string& key, int amount) override { stats[key] += amount; }
  void stat_max(const std::string& key, int value) override {
    stats[key] = std::max(stats[key], value);
  }
  std::map<std::string, int> stats;
};

class VariantsTest : public periphery::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Must follow the base SetUp, which installs its own plain game and would otherwise replace
    // this one. The base TearDown clears the pointer before this member is destroyed.
    GameAccess::install(&counting);
  }
  // A reference to the live record, so tests can write holdings directly without going through
  // grant().
  Record& holdings() { return counting.variants(); }
  CountingGame counting;
};

TEST(VariantsList, LookupsAndDefaults) {
  EXPECT_EQ(Variants::LIST.size(), 8u);
  EXPECT_EQ(Variants::def("frost")["mode"], 2);
  // Unknown ids do not fail: they give an empty record, an empty name and white.
  EXPECT_TRUE(Variants::def("nope").empty());
  EXPECT_EQ(Variants::name_of("cosmic"), "Cósmica");
  EXPECT_EQ(Variants::name_of("nope"), "");
  EXPECT_EQ(Variants::color_of("storm"), "6fa8ff");
  EXPECT_EQ(Variants::color_of("nope"), "ffffff");
}

// A chance below 0.005 wins, and 0.005 itself does not. The pick wraps around the eight variants,
// so 9 selects the same entry as 1.
TEST(VariantsRoll, ChanceAndPick) {
  struct Case {
    double chance;
    uint32_t pick;
    const char* expected;
  } cases[] = {
      {0.0, 0, "crimson"}, {0.0049, 7, "storm"}, {0.001, 9, "eclipse"},
      {0.005, 3, ""},      {0.9, 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Variants::roll_from(c.chance, c.pick), c.expected) << c.chance;
}

TEST(VariantsRoll, RoughlyOneInTwoHundred) {
  int hits = 0;
  for (int i = 0; i < 20000; ++i)
    if (!Variants::roll().empty()) ++hits;
  // Expected 100; a band of many standard deviations keeps this from ever flaking.
  EXPECT_GT(hits, 40);
  // The standard deviation is about 10, so the limits lie some 6 below and 8 above the mean.
  EXPECT_LT(hits, 180);
}

// True means the card did not have that variant yet, and only then do the statistics rise. A
// repeat still adds a copy and makes that variant the one shown, as the last frost grant does. The
// total counts card and variant pairs, so 3 frost and 1 storm give 2.
TEST_F(VariantsTest, GrantNewThenRepeat) {
  EXPECT_TRUE(Variants::grant("00000123", "frost"));
  EXPECT_EQ(counting.stats["variants_found"], 1);
  EXPECT_EQ(counting.stats["variants_kinds"], 1);
  EXPECT_FALSE(Variants::grant("00000123", "frost"));
  EXPECT_EQ(counting.stats["variants_found"], 1);
  EXPECT_EQ(Variants::count("00000123", "frost"), 2);
  EXPECT_TRUE(Variants::grant("00000123", "storm"));
  EXPECT_EQ(Variants::current("00000123"), "storm");
  EXPECT_FALSE(Variants::grant("00000123", "frost"));
  EXPECT_EQ(Variants::current("00000123"), "frost");
  EXPECT_EQ(Variants::count("00000123", "frost"), 3);
  EXPECT_EQ(Variants::total_found(), 2);
  EXPECT_EQ(Variants::kinds_found(), 2);
}

TEST_F(VariantsTest, GrantRefusesUnknownIds) {
  EXPECT_FALSE(Variants::grant("00000123", "plaid"));
  EXPECT_FALSE(Variants::grant("99999999", "frost"));
  // A refused grant must not leave an empty entry behind.
  EXPECT_TRUE(holdings().empty());
  EXPECT_TRUE(counting.stats.empty());
}

TEST_F(VariantsTest, CopiesAndCurrent) {
  holdings() = {{"10000001", {{"have", {"frost"}}, {"use", "frost"}}},
                {"10000002", {{"have", {"storm"}}, {"n", {{"storm", 2}}}, {"use", "ghost"}}}};
  EXPECT_EQ(Variants::count("10000001", "frost"), 1);  // no "n": one copy
  EXPECT_EQ(Variants::current_for("10000001", 0), "frost");
  // The second argument numbers the copies from zero. One frost copy covers index 0, and index 1
  // has none left.
  EXPECT_EQ(Variants::current_for("10000001", 1), "");
  EXPECT_EQ(Variants::current("10000002"), "");  // "use" not owned
  EXPECT_EQ(Variants::count("10000002", "storm"), 2);
  EXPECT_EQ(Variants::count("10000002", "frost"), 0);
  EXPECT_TRUE(Variants::have("99999999").empty());
}

// The choices form a ring of three: none, frost, storm. Starting from storm, a step of 1 wraps to
// none and -1 goes back to storm. Larger steps wrap too: 4 from storm is (2 + 4) mod 3 = 0, which
// is none. Each step starts where the one before ended, so the order of the rows matters.
TEST_F(VariantsTest, CycleAndSetUse) {
  holdings() = {
      {"10000001",
       {{"have", {"frost", "storm"}}, {"n", {{"frost", 1}, {"storm", 1}}}, {"use", "storm"}}}};
  struct Step {
    int step;
    const char* expected;
  } steps[] = {{1, ""},      {-1, "storm"}, {-1, "frost"}, {-1, ""},
               {2, "storm"}, {4, ""},       {5, "storm"}};
  for (const Step& s : steps) EXPECT_EQ(Variants::cycle("10000001", s.step), s.expected);
  // Cycling a card without variants returns none and must not create an entry. The set_use call at
  // the end of this test keeps the same rule.
  EXPECT_EQ(Variants::cycle("10000002"), "");
  EXPECT_FALSE(holdings().contains("10000002"));
  // Choosing a variant that is not owned clears the choice; it does not keep the old one.
  Variants::set_use("10000001", "ghost");
  EXPECT_EQ(holdings()["10000001"]["use"], "");
  Variants::set_use("10000001", "storm");
  EXPECT_EQ(holdings()["10000001"]["use"], "storm");
  Variants::set_use("10000003", "storm");
  EXPECT_FALSE(holdings().contains("10000003"));
}

TEST_F(VariantsTest, SanitizeCleans) {
  // The first entry mixes a repeat, an unknown variant, a number and a zero count. Owned variants
  // end with at least one copy, so frost goes from 0 to 1 and storm, which had no count, gets 1.
  // The next three entries vanish: nothing owned, unknown card, not a record. The last keeps its
  // variant but loses the unusable counts and the extra key.
  const Record raw = {
      {"10000001",
       {{"have", {"frost", "plaid", "frost", 5, "storm"}},
        {"n", {{"frost", 0}, {"plaid", 4}}},
        {"use", "ghost"}}},
      {"10000003", {{"have", Record::array()}, {"use", ""}}},
      {"99999999", {{"have", {"frost"}}}},
      {"10000004", "not an entry"},
      {"10000005", {{"have", {"cosmic"}}, {"n", "x"}, {"use", "cosmic"}, {"extra", 1}}},
  };
  const Record clean = Variants::sanitize(raw);
  const Record expected = {
      {"10000001",
       {{"have", {"frost", "storm"}}, {"n", {{"frost", 1}, {"storm", 1}}}, {"use", ""}}},
      {"10000005", {{"have", {"cosmic"}}, {"n", {{"cosmic", 1}}}, {"use", "cosmic"}}},
  };
  EXPECT_EQ(clean, expected);
  EXPECT_EQ(Variants::sanitize("x"), Record::object());
}

TEST_F(VariantsTest, SanitizeFollowsIdMigration) {
  // "old-777" became "10000002": its copies join those already held under the new id.
  const Record raw = {
      {"10000002", {{"have", {"storm"}}, {"n", {{"storm", 2}}}, {"use", ""}}},
      {"old-777",
       {{"have", {"storm", "frost"}}, {"n", {{"storm", 1}, {"frost", 3}}}, {"use", "frost"}}},
  };
  const Record clean = Variants::sanitize(raw);
  // Copies add up per variant, so storm becomes 2 + 1 = 3. The new id had no choice of its own, so
  // the old id's frost is kept.
  const Record expected = {
      {"10000002",
       {{"have", {"storm", "frost"}}, {"n", {{"storm", 3}, {"frost", 3}}}, {"use", "frost"}}},
  };
  EXPECT_EQ(clean, expected);
}

TEST(VariantsMaterial, DescribesTheOverlay) {
  const Record m = Variants::material("crimson");
  EXPECT_EQ(m["mode"], 0);
  EXPECT_NEAR(m["color"][0].get<double>(), 1.0, 1e-9);
  // Colours are hex pairs scaled to 0..1, so 3b is 59 / 255, about 0.23.
  EXPECT_NEAR(m["color"][1].get<double>(), 0x3b / 255.0, 1e-9);
  EXPECT_TRUE(m["additive"].get<bool>());
  const double phase = m["phase"].get<double>();
  // Only the range is checked, with 1 excluded.
  EXPECT_GE(phase, 0.0);
  EXPECT_LT(phase, 1.0);
  const Record unknown = Variants::material("plaid");
  // Mode 0 is also crimson's, so it is the white colour that shows the fallback was used.
  EXPECT_EQ(unknown["mode"], 0);
  EXPECT_EQ(unknown["color"], Record({1.0, 1.0, 1.0}));
  EXPECT_EQ(Variants::material("storm")["mode"], 7);
}

}  // namespace
