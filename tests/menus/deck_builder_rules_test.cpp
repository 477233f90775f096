// The deck builder's tables: category and card order, the nearest card row, the limit tag
// and text, the problems text at 0, 1, 4 and 5 errors, the summary, new deck names and the
// duplicate's 24-character cut.
#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/profile_state.h"
#include "engine/base/atomic_file.h"
#include "engine/base/utf8.h"
#include "menus/deck_builder_cats.h"
#include "menus/deck_builder_rows.h"
#include "menus/deck_manager.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/menus/deck_cards_kit.h"

namespace {

// Runs the deck builder's sorting, row and naming functions directly, with no screen or Game
// behind them. Each test gets its own temporary folder and a card database loaded into it, and
// looks cards up by id where real card data is needed. Row positions, limits, error lists and deck
// names are passed in as plain values, so their edges can be set exactly. If the load fails in
// SetUp the test body is not run, and TearDown clears the installed database so that the next test
// starts without one.
class DeckRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = deck_kit::load(dir.path().toStdString());
    ASSERT_TRUE(db);
  }
  void TearDown() override { CardDB::install(nullptr); }
  // Dereferences the lookup directly, so the id must be one the loaded cards contain.
  const CardData& c(const char* id) { return *db->get_card(id); }

  QTemporaryDir dir;
  std::shared_ptr<CardDB> db;
};

TEST_F(DeckRulesTest, CategoryOfEachKindAndFrame) {
  const std::pair<const char*, const char*> cases[] = {
      {"90000001", "normal"}, {"90000003", "effect"}, {"90000005", "ritual"},
      {"90000006", "fusion"}, {"90000007", "spell"},  {"90000009", "trap"},
  };
  for (const auto& [id, cat] : cases) EXPECT_EQ(DeckBuilderCats::category(c(id)), cat) << id;
  EXPECT_EQ(DeckBuilderCats::index_of("trap"), 5);
  // A name outside the table gives 6, one past "trap", rather than a negative index.
  EXPECT_EQ(DeckBuilderCats::index_of("nope"), 6);
  // Lower-casing has to reach accented letters, Á and Ó here, which a plain ASCII conversion would
  // leave in capitals.
  EXPECT_EQ(DeckBuilderCats::capitalised("MÁGICAS"), "Mágicas");
  EXPECT_EQ(DeckBuilderCats::capitalised("FUSIÓN"), "Fusión");
}

TEST_F(DeckRulesTest, CardOrderIsCategoryThenLevelDownThenTypeThenName) {
  std::vector<const CardData*> cards = db->all();
  // Reversed first, so that an order the database already had cannot pass for the work of less().
  std::reverse(cards.begin(), cards.end());
  std::sort(cards.begin(), cards.end(),
            [](const CardData* a, const CardData* b) { return DeckBuilderCats::less(*a, *b); });
  std::vector<std::string> names;
  for (const CardData* x : cards) names.push_back(x->card_name());
  // Normals: level 7 first, then level 4 ("Brasa Menor", "Soldado D", "Soldado H", ...).
  EXPECT_EQ(names.front(), "Gigante Gris");
  EXPECT_EQ(names[1], "Brasa Menor");
  EXPECT_EQ(names[2], "Soldado D");
  // The tail: effect 4 before effect 3, ritual, fusion, spells by type, traps by type.
  const std::vector<std::string> tail(names.end() - 8, names.end());
  // "Red Oculta" before "Negación" shows that type outranks name, as the alphabet alone would swap
  // them.
  EXPECT_EQ(tail, (std::vector<std::string>{"Eco Veloz", "Sombra Vetada", "Guardián del Rito",
                                            "Quimera Doble", "Chispa Arcana", "Lanza Ligada",
                                            "Red Oculta", "Negación"}));
}

TEST_F(DeckRulesTest, NearestCardRowPrefersTheRowBelow) {
  // true = card row, false = header.
  const std::vector<bool> rows = {false, true, true, false, true, false};
  struct Case {
    int r, expect;
  } cases[] = {{0, 1}, {1, 1}, {3, 4}, {5, 4}, {9, 4}, {-3, 1}};
  // Row 3 is a header with cards at 2 and 4, both one step away, and gives 4. Positions outside
  // the list are accepted: 9 falls back to the last card row, 4, and -3 to the first, 1.
  for (const Case& x : cases) EXPECT_EQ(DeckBuilderRows::nearest(rows, x.r), x.expect) << x.r;
  EXPECT_EQ(DeckBuilderRows::nearest({true, false, true}, 1), 2) << "equal distance: below wins";
  EXPECT_EQ(DeckBuilderRows::nearest({false, false}, 0), -1);
  EXPECT_EQ(DeckBuilderRows::nearest({}, 0), -1);
}

TEST_F(DeckRulesTest, LimitTagAndText) {
  struct Case {
    int limit;
    const char* tag;
    const char* text;
  } cases[] = {
      {3, "", "Máximo 3 copias por mazo"},
      {2, "  ⚠2", "Máximo 2 copias por mazo"},
      {1, "  ⚠1", "Máximo 1 copia por mazo"},
      {0, "  ⚠0", "Carta prohibida: no se puede usar en el mazo"},
      {-2, "  ⚠0", "Carta prohibida: no se puede usar en el mazo"},
  };
  // A limit below zero reads as forbidden and its tag is clamped, so -2 shows ⚠0.
  for (const Case& x : cases) {
    EXPECT_EQ(DeckBuilderCats::limit_tag(x.limit), x.tag) << x.limit;
    EXPECT_EQ(DeckBuilderCats::limit_text(x.limit), x.text) << x.limit;
  }
  // The numbers are copies in the deck, then copies owned.
  EXPECT_EQ(DeckBuilderRows::pool_text(c("90000003"), 1, 2), "Eco Veloz   1/2  ⚠1");
  EXPECT_EQ(DeckBuilderRows::deck_text(c("90000001"), 3), "×3   Brasa Menor");
  // A card is spent at the smaller of copies owned and its limit: 1 of 3 owned is enough when the
  // limit is 1.
  EXPECT_TRUE(DeckBuilderRows::spent(c("90000001"), 2, 2)) << "owned copies reached";
  EXPECT_TRUE(DeckBuilderRows::spent(c("90000003"), 1, 3)) << "limit reached";
  EXPECT_FALSE(DeckBuilderRows::spent(c("90000001"), 2, 3));
  EXPECT_NE(DeckBuilderRows::type_text(c("90000003")).find("\n⚠ Máximo 1 copia por mazo"),
            std::string::npos);
  EXPECT_EQ(DeckBuilderRows::stats_text(c("90000007")), "");
}

TEST_F(DeckRulesTest, ProblemsAtZeroOneFourAndFiveErrors) {
  EXPECT_EQ(DeckBuilderRows::problems({}), "Mazo válido: ya puedes duelar con él.");
  EXPECT_EQ(DeckBuilderRows::problems({"a"}), "• a");
  // Three errors are listed and the rest only counted, so the fourth already becomes "+1 más".
  EXPECT_EQ(DeckBuilderRows::problems({"a", "b", "c", "d"}), "• a\n• b\n• c\n(+1 más)");
  EXPECT_EQ(DeckBuilderRows::problems({"a", "b", "c", "d", "e"}), "• a\n• b\n• c\n(+2 más)");
}

TEST_F(DeckRulesTest, SummaryCountsCopiesPerCategoryAndSkipsUnknownIds) {
  DeckData d;
  d.main = {"90000001", "90000001", "90000003", "90000007", "99999999"};
  d.extra = {"90000006"};
  // Six ids go in and five are counted. Empty categories still print their 0.
  EXPECT_EQ(DeckBuilderRows::summary(d),
            "Normales 2  ·  Efecto 1  ·  Ritual 0  ·  Fusión 1  ·  Mágicas 1  ·  Trampas 0");
}

TEST_F(DeckRulesTest, NewDeckNamesAndTheDuplicateCut) {
  ProfileState p;
  p.decks.resize(2);
  p.decks[0].deck_name = "Mazo 1";
  p.decks[1].deck_name = "Mazo 3";
  // Numbering starts at the deck count plus one, here 3, and climbs past taken names. It doesn't
  // fill gaps: "Mazo 2" is free throughout and is not offered.
  EXPECT_EQ(p.new_deck_name(), "Mazo 4") << "3, the first candidate, is taken";
  p.decks[1].deck_name = "Otro";
  EXPECT_EQ(p.new_deck_name(), "Mazo 3");
  const std::string name24 = "Dragones del Norte Alto!";
  ASSERT_EQ(Utf8::length(name24), 24u);
  // At 24 characters the whole suffix is cut, so the copy has the same name as its source.
  EXPECT_EQ(DeckManager::copy_name(name24), name24);
  EXPECT_EQ(DeckManager::copy_name("Mazo 1"), "Mazo 1 (copia)");
  // 21 characters leave room for three of the suffix. The cut counts characters, not bytes, or the
  // accented letters would shorten it further.
  EXPECT_EQ(DeckManager::copy_name("Ñandúes y más ñandúes"), "Ñandúes y más ñandúes (c");
  EXPECT_EQ(Utf8::length(DeckManager::copy_name("Ñandúes y más ñandúes")), 24u);
}

}  // namespace
