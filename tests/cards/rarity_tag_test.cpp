/*
 * Checks the short text for rarity numbers, then how GameAccess::get() behaves with its default
 * service and with one a test installs. Service and locale are shared by the whole process, so
 * both GameAccess tests put back what they changed.
 */
#include "cards/rarity_tag.h"

#include <gtest/gtest.h>

#include "cards/game_access.h"
#include "cards/null_game_access.h"
#include "engine/base/translation.h"

TEST(RarityTag, EveryRarityAndOutOfRange) {
  const char* tags[] = {"N", "R", "SR", "UR", "SCR", "GR", "STR"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RarityTag::tag(static_cast<Rarity>(i)), tags[i]);
  // -1 and 7 lie just outside the range 0 to 6, and both give the tag of number 0.
  EXPECT_EQ(RarityTag::tag(-1), "N");
  EXPECT_EQ(RarityTag::tag(7), "N");
}

TEST(GameAccessDefault, KeepsHoldingsAndSetsTheLocale) {
  GameAccess& g = GameAccess::get();
  g.variants()["10000001"] = Record{{"use", ""}};
  EXPECT_TRUE(GameAccess::get().variants().contains("10000001"));
  g.stat_add("variants_found");
  g.set_language("en");
  EXPECT_EQ(Translation::locale(), "en");
  g.set_language("xx");
  EXPECT_EQ(Translation::locale(), "es");
  g.set_language("auto");
  EXPECT_EQ(Translation::locale(), "es");
  EXPECT_EQ(GameAccess::AI_LEVEL, 3);
  Translation::reset();
}

TEST(GameAccessDefault, InstalledServiceIsUsed) {
  struct Counting : NullGameAccess {
    int added = 0;
    void stat_add(const std::string&, int amount) override { added += amount; }
  } game;
  GameAccess::install(&game);
  GameAccess::get().stat_add("x", 2);
  // The installed service is a local object, so it is taken out before the test returns and
  // destroys it.
  GameAccess::install(nullptr);
  EXPECT_EQ(game.added, 2);
}
