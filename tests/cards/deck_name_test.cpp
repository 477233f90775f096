#include "cards/deck_name.h"

#include <gtest/gtest.h>

#include "engine/base/translation.h"

// A stored default name shows in the player's language; the stored text stays Spanish.
TEST(DeckName, DefaultNamesShowInThePlayersLanguage) {
  Translation::reset();
  Translation::add_table("en", {{"Mazo %d", "Deck %d"}, {"Mazo de Aprendiz", "Apprentice Deck"}});
  Translation::set_locale("en");
  struct Case {
    const char* stored;
    int number;
    const char* shown;
  } cases[] = {
      {"Mazo 2", 2, "Deck 2"},
      {"Mazo 7", 7, "Deck 7"},  // every number, not only those with an entry of their own
      {"Mazo 1234", 1234, "Deck 1234"},
      {"Mazo de Aprendiz", 0, "Apprentice Deck"},
      {"Mazo 07", 0, "Mazo 07"},  // typed by the player: shown as typed
      {"Mazo 12345", 0, "Mazo 12345"},
      {"Mazo 3b", 0, "Mazo 3b"},
      {"Mazo ", 0, "Mazo "},
      {"Mis dragones", 0, "Mis dragones"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeckName::number_of(c.stored), c.number) << c.stored;
    EXPECT_EQ(DeckName::shown(c.stored), c.shown) << c.stored;
  }
  EXPECT_EQ(DeckName::numbered(4), "Mazo 4");  // stored in Spanish whatever the language
  Translation::set_locale("es");
  EXPECT_EQ(DeckName::shown("Mazo 7"), "Mazo 7");
  Translation::reset();
}
