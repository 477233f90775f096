/*
 * Checks which cards a filter lets through, how it orders them and how it describes itself. The
 * tables hold small functions that set up a filter; each case starts from a new CardFilter, so no
 * criterion carries over to the next. The second argument of matches is the number of copies
 * already in the deck, which only the availability criteria use here. Expected results rest on the
 * names, levels and values of the periphery fixture's cards, so editing those cards can change
 * outcomes here.
 */
#include "cards/card_filter.h"

#include "cards/card_data.h"
#include "periphery_fixture.h"

namespace {

class CardFilterTest : public periphery::Fixture {
 protected:
  // Dereferences the lookup directly, so the id must be one of the fixture's cards.
  const CardData& card(const char* id) { return *CardDB::get().get_card(id); }
};

TEST_F(CardFilterTest, FreshFilterPassesEverything) {
  CardFilter f;
  for (const CardData* c : CardDB::get().all()) EXPECT_TRUE(f.matches(*c, 0)) << c->id;
  EXPECT_EQ(f.active_count(), 0);
  EXPECT_EQ(f.summary(), "");
}

TEST_F(CardFilterTest, Criteria) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they can
    // change is the filter they are given.
    void (*set)(CardFilter&);
    const char* id;
    int n;
    bool passes;
  } cases[] = {
      {"name", [](CardFilter& f) { f.text = "búho"; }, "00000123", 0, true},
      {"no accent folding", [](CardFilter& f) { f.text = "buho"; }, "00000123", 0, false},
      {"blank text", [](CardFilter& f) { f.text = "   "; }, "10000003", 0, true},
      {"card text off", [](CardFilter& f) { f.text = "fuego"; }, "10000001", 0, false},
      {"card text on",
       [](CardFilter& f) {
         // The word stands in the card's text and not in its name: the case before fails with
         // text_too off. Upper case shows that case is ignored, while accents do count, as "buho"
         // shows.
         f.text = "FUEGO";
         f.text_too = true;
       },
       "10000001", 0, true},
      {"rarity", [](CardFilter& f) { f.rarity = 2; }, "10000001", 0, true},
      {"rarity other", [](CardFilter& f) { f.rarity = 2; }, "10000002", 0, false},
      {"monster criterion rejects spell", [](CardFilter& f) { f.atk_min = 0; }, "10000003", 0,
       false},
      {"attribute", [](CardFilter& f) { f.attribute = enum_value(Attribute::FIRE); }, "10000001", 0,
       true},
      {"race", [](CardFilter& f) { f.race = enum_value(Race::WARRIOR); }, "10000001", 0, false},
      {"level inclusive",
       [](CardFilter& f) {
         f.level_min = 4;
         f.level_max = 4;
       },
       "10000002", 0, true},
      {"inverted bounds",
       [](CardFilter& f) {
         // Bounds are used as given and not swapped. No level is both at least 8 and at most 4, so
         // nothing can match.
         f.level_min = 8;
         f.level_max = 4;
       },
       "10000006", 0, false},
      {"atk max", [](CardFilter& f) { f.atk_max = 2000; }, "10000001", 0, false},
      {"def min", [](CardFilter& f) { f.def_min = 2000; }, "10000001", 0, true},
      {"continuous spell", [](CardFilter& f) { f.spell_type = 1; }, "10000004", 0, true},
      {"continuous trap", [](CardFilter& f) { f.spell_type = 1; }, "10000005", 0, true},
      {"subtype rejects monster", [](CardFilter& f) { f.spell_type = 1; }, "10000001", 0, false},
      {"subtype and monster criterion",
       [](CardFilter& f) {
         // A minimum of 0 is a real bound, unlike the unset -1, and it excludes cards that are not
         // monsters. A subtype excludes monsters, so the two together leave nothing.
         f.spell_type = 1;
         f.atk_min = 0;
       },
       "10000004", 0, false},
      {"in deck", [](CardFilter& f) { f.avail = "in_deck"; }, "10000001", 1, true},
      {"in deck none", [](CardFilter& f) { f.avail = "in_deck"; }, "10000001", 0, false},
      {"not in deck", [](CardFilter& f) { f.avail = "not_in_deck"; }, "10000001", 0, true},
      {"spare at 2", [](CardFilter& f) { f.avail = "spare"; }, "10000001", 2, true},
      {"spare at 3", [](CardFilter& f) { f.avail = "spare"; }, "10000001", 3, false},
      {"unknown avail", [](CardFilter& f) { f.avail = "odd"; }, "10000001", 9, true},
  };
  for (const Case& c : cases) {
    CardFilter f;
    c.set(f);
    EXPECT_EQ(f.matches(card(c.id), c.n), c.passes) << c.what;
  }
}

TEST_F(CardFilterTest, SortOrder) {
  CardFilter f;
  f.sort_key = "atk";
  f.descending = true;
  // Equal ATK: ascending name order whatever the direction.
  EXPECT_TRUE(f.less(card("00000123"), card("10000002")));
  // The reverse comparison must be false, since a sort needs one fixed order for two cards with
  // equal ATK.
  EXPECT_FALSE(f.less(card("10000002"), card("00000123")));
  EXPECT_TRUE(f.less(card("10000001"), card("10000002")));
  EXPECT_TRUE(f.less(card("10000002"), card("10000003")));  // a spell sorts as -1
  f.descending = false;
  EXPECT_TRUE(f.less(card("10000003"), card("10000002")));
  f.sort_key = "name";
  EXPECT_TRUE(f.less(card("00000123"), card("10000001")));
  f.descending = true;
  // With "name" as the key the direction does apply; ascending names are fixed only when they
  // break a tie.
  EXPECT_FALSE(f.less(card("00000123"), card("10000001")));
  f.sort_key = "rarity";
  // Descending order is still on from the name check, so the rarer card comes first.
  EXPECT_TRUE(f.less(card("10000006"), card("10000001")));
}

TEST_F(CardFilterTest, SummaryAndCount) {
  struct Case {
    void (*set)(CardFilter&);
    int count;
    const char* summary;
  } cases[] = {
      {[](CardFilter& f) {
         // The sort counts as one criterion as soon as key or direction differs from the default;
         // here the key is the default "cat" and only the direction changed.
         f.sort_key = "cat";
         f.descending = true;
       },
       1, "orden: categoría ↓"},
      {[](CardFilter& f) {
         // Each bound counts by itself, giving 2, though the summary joins them into one range.
         f.level_min = 8;
         f.level_max = 4;
       },
       2, "Nv 8–4"},
      {[](CardFilter& f) { f.atk_min = 1000; }, 1, "ATK ≥1000"},
      {[](CardFilter& f) { f.def_max = 500; }, 1, "DEF ≤500"},
      {[](CardFilter& f) { f.rarity = 2; }, 1, "SR Súper Rara"},
      {[](CardFilter& f) {
         f.race = enum_value(Race::SPELLCASTER);
         f.spell_type = 3;
       },
       2, "Lanzador de Conjuros  ·  Juego Rápido"},
      {[](CardFilter& f) {
         // The count of 5 is one for the attribute, two for the level bounds, one for availability
         // and one for the sort. Equal bounds are shown as the single number 4.
         f.attribute = enum_value(Attribute::DARK);
         f.level_min = 4;
         f.level_max = 4;
         f.avail = "spare";
         f.sort_key = "atk";
         f.descending = true;
       },
       5, "Oscuridad  ·  Nv 4  ·  con copias libres para añadir  ·  orden: atk ↓"},
      {[](CardFilter& f) {
         // The search text and its switch are neither counted nor summarised.
         f.text = "x";
         f.text_too = true;
       },
       0, ""},
  };
  for (const Case& c : cases) {
    CardFilter f;
    c.set(f);
    EXPECT_EQ(f.active_count(), c.count) << c.summary;
    EXPECT_EQ(f.summary(), c.summary);
  }
}

TEST_F(CardFilterTest, ResetKeepsText) {
  CardFilter f;
  f.text = "dragón";
  f.text_too = true;
  f.attribute = 1;
  f.avail = "spare";
  f.sort_key = "name";
  f.descending = true;
  // Only the typed text outlives a reset; the switch that extends the search to card texts goes
  // back to off with the rest.
  f.reset();
  EXPECT_EQ(f.text, "dragón");
  EXPECT_FALSE(f.text_too);
  EXPECT_EQ(f.attribute, -1);
  EXPECT_EQ(f.avail, "all");
  EXPECT_EQ(f.sort_key, "cat");
  EXPECT_FALSE(f.descending);
  // -1 stands for an unset bound, so two of them give no text at all.
  EXPECT_EQ(CardFilter::_range(-1, -1), "");
  EXPECT_EQ(CardFilter::_range(3, 3), "3");
}

}  // namespace
