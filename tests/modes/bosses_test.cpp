// Boss unlocks, rivals, rewards and results.
#include "modes/bosses.h"

#include "engine/base/atomic_file.h"
#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

using BossMode = ModesEnv;

// Follows one profile through its tries, so the order matters: the counts and rewards checked
// later build on the records made earlier in the test.
TEST_F(BossMode, UnlocksAndResults) {
  use();
  EXPECT_TRUE(Bosses::unlocked("ignarok"));
  EXPECT_FALSE(Bosses::unlocked("thalassa"));
  EXPECT_FALSE(Bosses::unlocked("nadie"));
  const Record loss = Bosses::record("ignarok", false);
  EXPECT_FALSE(loss["first"]);
  EXPECT_EQ(host.section(ModeSection::BOSSES)["tries"], 1);
  EXPECT_EQ(Bosses::kills("ignarok"), 0);
  Bosses::record("nadie", true);  // no boss: not even a try
  EXPECT_EQ(host.section(ModeSection::BOSSES)["tries"], 1);
  Bosses::record("ignarok", true);
  // Thalassa was locked above and opens with ignarok's first win; the loss recorded before had not
  // opened it.
  EXPECT_TRUE(Bosses::unlocked("thalassa"));
  EXPECT_EQ(host.stat("bosses_defeated"), 1);

  const Record volthar = Bosses::get_boss("volthar");
  // The win reward is read before and after the first kill: 900 while volthar is unbeaten, then
  // 315, which is 35 % of it.
  EXPECT_EQ(Bosses::rival("volthar")["reward_win"], 900);
  const Record first = Bosses::record("volthar", true);
  EXPECT_TRUE(first["first"]);
  EXPECT_EQ(first["card"], Bosses::reward_card(volthar));
  EXPECT_NE(first["card"], "");
  EXPECT_EQ(first["dp"], 0);
  EXPECT_EQ(Bosses::rival("volthar")["reward_win"], 315);
  const Record second = Bosses::record("volthar", true);
  EXPECT_FALSE(second["first"]);
  EXPECT_EQ(second["card"], "");
  EXPECT_EQ(Bosses::kills("volthar"), 2);
  // Two wins leave one copy, since only the first win hands over the card.
  EXPECT_EQ(host.owned_copies(first["card"].get<std::string>()), 1);
  EXPECT_EQ(host.saves, 4);  // every try saves; the unknown id does not
}

TEST_F(BossMode, RivalRecord) {
  use();
  const Record r = Bosses::rival("zenith");
  // The rival's own id carries a "boss_" prefix, while boss_id keeps the plain id that
  // Bosses::record and the other lookups take.
  EXPECT_EQ(r["id"], "boss_zenith");
  EXPECT_EQ(r["name"], "Zenith, Dragón del Fin");
  EXPECT_EQ(r["short_name"], "Zenith");
  EXPECT_EQ(r["lp"], 25000);
  EXPECT_EQ(r["boss_id"], "zenith");
  EXPECT_EQ(r["boss_phases"].size(), 2u);
  EXPECT_EQ(r["reward_lose"], 25);
  EXPECT_EQ(r["color"], "#e0b030");
  // zenith: theme 7 of two themes = 1, tier 8.
  EXPECT_EQ(r["main"], Survival::entry(1 * 9 + 8)["main"]);
  EXPECT_TRUE(Bosses::rival("nadie").empty());
  // use() is called a second time in one test, so the first setup is taken down by hand. With the
  // new setup even a known boss has no rival and no reward card.
  TearDown();
  use("fixture", "");
  EXPECT_TRUE(Bosses::rival("zenith").empty());
  EXPECT_EQ(Bosses::reward_card(Bosses::get_boss("zenith")), "");
}

TEST_F(BossMode, RewardCardTieGoesToTheFirstId) {
  use();
  Record decks = Record::array();
  // Nine decks are written so that index 6, the one ignarok's reward is read from here, exists;
  // the others stay without cards.
  for (int i = 0; i < 9; ++i)
    decks.push_back({{"name", std::string("T").append(std::to_string(i))}, {"main", {}}});
  // Two common monsters of ATK 1200, a spell and a weaker monster.
  decks[6]["main"] = {{"10000206", 2}, {"20000005", 3}, {"10000200", 1}, {"10000003", 3}};
  AtomicFile::write(root + "/data/survival.json", dump_record({{"decks", decks}}));
  // Makes Survival read the rewritten file; without the reset the decks loaded earlier could still
  // be used.
  Survival::reset();
  // 10000206 has two copies and 10000200 only one, but copies do not count: with equal rarity and
  // ATK the lower id wins.
  EXPECT_EQ(Bosses::reward_card(Bosses::get_boss("ignarok")), "10000200");
  decks[6]["main"]["10000177"] = 1;  // a rare one wins on rarity
  AtomicFile::write(root + "/data/survival.json", dump_record({{"decks", decks}}));
  Survival::reset();
  EXPECT_EQ(Bosses::reward_card(Bosses::get_boss("ignarok")), "10000177");
}
