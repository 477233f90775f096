/*
 * Checks the deck advice, the win tallies and the card counts that DeckStats produces. The tip and
 * tally tests feed hand-built records and need no database, so they use plain TEST. The analysis
 * tests look cards up by id and therefore run on the fixture's small database. The tip texts are
 * repeated here in full, so a change of wording must be made in both places.
 */
#include "cards/deck_stats.h"

#include "cards/deck_data.h"
#include "periphery_fixture.h"

namespace {

using periphery::Fixture;

class DeckStatsTest : public Fixture {};

// Fills the keys the tips are worked out from, under the names analyze() uses, so a threshold can
// be tested without building a deck.
Record analysis(int main, int monsters, int spells, int traps, int high) {
  return {
      {"main", main}, {"monsters", monsters}, {"spells", spells}, {"traps", traps}, {"high", high}};
}

constexpr const char* FEW = "Pocos monstruos: con menos de 12 te costará defenderte y atacar.";
constexpr const char* ALL_MON =
    "Casi todo son monstruos: añade algunas Mágicas o Trampas para apoyarte.";
constexpr const char* MANY_ST =
    "Demasiadas Mágicas/Trampas: te pueden faltar monstruos para ganar el campo.";
constexpr const char* MANY_HIGH =
    "Muchos monstruos de nivel 5 o más (necesitan tributo): tu mano puede atascarse.";
constexpr const char* NO_HIGH =
    "Sin monstruos de nivel 5 o más: te faltan cartas fuertes para cerrar el duelo.";
constexpr const char* BIG =
    "Tu mazo tiene más de 45 cartas: con 40 robas tus mejores cartas más a menudo.";
constexpr const char* BALANCED = "Tu mazo está equilibrado.";

// Looks for one tip and ignores the others, since a record can earn several. With 11 monsters and
// 29 spells and traps out of 40, both FEW and MANY_ST apply.
bool has_tip(const std::vector<std::string>& tips, const char* tip) {
  return std::find(tips.begin(), tips.end(), tip) != tips.end();
}

// Rows sit close to each limit where they can: 30 monsters of 40 (0.75) pass and 31 (0.775) do
// not; 45 cards pass and 46 do not. BALANCED must be absent as soon as another tip applies.
TEST(DeckStatsTips, ThresholdsAreStrict) {
  struct Case {
    Record a;
    const char* tip;
    bool expected;
  } cases[] = {
      {analysis(40, 11, 15, 14, 3), FEW, true},
      {analysis(40, 11, 15, 14, 3), ALL_MON, false},
      {analysis(40, 31, 5, 4, 5), ALL_MON, true},
      {analysis(40, 30, 5, 5, 5), ALL_MON, false},
      {analysis(40, 16, 12, 12, 4), MANY_ST, false},  // 24 is not above 0.6 × 40
      {analysis(40, 15, 13, 12, 4), MANY_ST, true},
      {analysis(40, 20, 10, 10, 9), MANY_HIGH, false},  // 9 / 20 = 0.45
      {analysis(40, 20, 10, 10, 10), MANY_HIGH, true},
      {analysis(40, 20, 10, 10, 0), NO_HIGH, true},
      {analysis(46, 20, 13, 13, 4), BIG, true},
      {analysis(45, 20, 13, 12, 4), BIG, false},
      {analysis(40, 20, 10, 10, 4), BALANCED, true},
      {analysis(40, 11, 15, 14, 3), BALANCED, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(has_tip(DeckStats::tips(c.a), c.tip), c.expected) << c.a.dump() << " " << c.tip;
}

TEST(DeckStatsTips, EmptyDeckHasNoTips) {
  // Zero monsters is below 12, yet an empty deck must not earn that tip or any other.
  EXPECT_TRUE(DeckStats::tips(analysis(0, 0, 0, 0, 0)).empty());
}

TEST(DeckStatsTips, OrderFollowsTheRules) {
  // Four rules apply at once: 5 monsters are under 12, 45 of 50 cards are spells or traps, all 5
  // monsters are high, and 50 is over 45.
  const auto tips = DeckStats::tips(analysis(50, 5, 30, 15, 5));
  ASSERT_EQ(tips.size(), 4u);
  EXPECT_EQ(tips[0], FEW);
  EXPECT_EQ(tips[1], MANY_ST);
  EXPECT_EQ(tips[2], MANY_HIGH);
  EXPECT_EQ(tips[3], BIG);
}

// The rate is the first number over the sum, rounded to a whole percent: 1 of 3 gives 33 and 2 of
// 3 gives 67. A missing third number counts as zero, and no games or a value that is not a list
// gives 0 and not a division by zero.
TEST(DeckStatsTally, RatesAndRecords) {
  struct Case {
    Record tally;
    int games, rate;
  } cases[] = {
      {{1, 1, 1}, 3, 33}, {{1, 0, 1}, 2, 50}, {{2, 1, 0}, 3, 67},
      {{0, 0, 0}, 0, 0},  {{1, 1}, 2, 50},    {"x", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeckStats::games(c.tally), c.games) << c.tally.dump();
    EXPECT_EQ(DeckStats::rate(c.tally), c.rate) << c.tally.dump();
  }
  const Record map = {{"Mazo", {3, 1, 0}}};
  EXPECT_EQ(DeckStats::record(map, "Mazo"), Record({3, 1, 0}));
  EXPECT_EQ(DeckStats::record(map, "Otro"), Record({0, 0, 0}));
}

TEST_F(DeckStatsTest, AnalyzeCountsKnownCardsOnly) {
  DeckData deck;
  // The unknown 99999999 counts towards "main" (6) but towards nothing else. The fusion monster in
  // the extra deck does not add to the 3 monsters, the levels or the averages.
  deck.main = {"00000123", "10000001", "10000001", "10000003", "10000005", "99999999"};
  deck.extra = {"10000006"};
  const Record a = DeckStats::analyze(deck);
  EXPECT_EQ(a["main"], 6);
  EXPECT_EQ(a["extra"], 1);
  EXPECT_EQ(a["monsters"], 3);
  EXPECT_EQ(a["spells"], 1);
  EXPECT_EQ(a["traps"], 1);
  EXPECT_EQ(a["levels"], Record({{"4", 1}, {"7", 2}}));
  EXPECT_EQ(a["attrs"], Record({{"2", 1}, {"5", 2}}));  // LIGHT 2, FIRE 5
  EXPECT_EQ(a["rarity"], Record({{"0", 2}, {"1", 1}, {"2", 2}}));
  EXPECT_EQ(a["avg_atk"], (1500 + 2400 + 2400) / 3);
  // Averages divide by the 3 monsters, not the 6 cards, and drop the fraction: 5200 / 3 gives
  // 1733.
  EXPECT_EQ(a["avg_def"], (1200 + 2000 + 2000) / 3);
  EXPECT_EQ(a["high"], 2);
  EXPECT_TRUE(a["tips"].is_array());
}

TEST_F(DeckStatsTest, EmptyDeckHasZeroAverages) {
  // With no monsters the divisor would be zero, so the averages must fall back to 0.
  const Record a = DeckStats::analyze(DeckData());
  EXPECT_EQ(a["avg_atk"], 0);
  EXPECT_EQ(a["avg_def"], 0);
  EXPECT_TRUE(a["tips"].empty());
}

}  // namespace
