// Story progress over a two-by-two fixture story with a mirror boss, a reward card and a
// cosmetic.
#include "modes/story.h"

#include "tests/modes/modes_test_kit.h"

using StoryProgress = ModesEnv;

// Only the first node is open at the start, and each win opens the next one, across the chapter
// border too. Unknown ids count as locked.
TEST_F(StoryProgress, UnlocksFollowTheNodeOrder) {
  use("fixture", "pool_18.json", "story_2x2.json");
  ASSERT_EQ(Story::nodes().size(), 4u);
  EXPECT_TRUE(Story::is_unlocked("c0n0"));
  EXPECT_FALSE(Story::is_unlocked("c0n1"));
  EXPECT_FALSE(Story::is_unlocked("nope"));
  EXPECT_EQ(Story::next_node()["id"], "c0n0");
  Story::record_win("c0n0");
  EXPECT_TRUE(Story::is_unlocked("c0n1"));
  EXPECT_FALSE(Story::is_unlocked("c1n0"));
  EXPECT_FALSE(Story::chapter_done(0));
  Story::record_win("c0n1");
  // The first node of chapter 2 opens when the last of chapter 1 is done.
  EXPECT_TRUE(Story::is_unlocked("c1n0"));
  EXPECT_TRUE(Story::chapter_done(0));
  // A chapter index beyond the story's two chapters is answered with "not done".
  EXPECT_FALSE(Story::chapter_done(5));
  EXPECT_EQ(Story::completed(), 2);
  EXPECT_FALSE(Story::cleared());
  Story::record_win("c1n0");
  Story::record_win("c1n1");
  EXPECT_TRUE(Story::cleared());
  EXPECT_TRUE(Story::next_node().empty());
}

TEST_F(StoryProgress, RewardsAndRepeatWins) {
  use("fixture", "pool_18.json", "story_2x2.json");
  // The host's catalogue decides which cosmetics exist. Here it knows one sleeve, so any other
  // item the node lists cannot be granted.
  host.catalogue = [](const std::string& kind, const std::string& id) {
    return kind == "sleeve" && id == "ember";
  };
  const Record first = Story::rival_dict(Story::node("c0n0"));
  EXPECT_EQ(first["reward_win"], 150);
  EXPECT_EQ(first["reward_lose"], 15);
  Story::record_win("c0n0");
  // After the first win a node pays a quarter of its reward: 150 / 4 = 37.5, rounded up to 38.
  EXPECT_EQ(Story::rival_dict(Story::node("c0n0"))["reward_win"], 38);  // ceil(37.5)

  const Record win = Story::record_win("c0n1");
  EXPECT_TRUE(win["first"]);
  EXPECT_EQ(win["card"], "10000228");
  // Only the well-formed, catalogued, unowned item is granted.
  EXPECT_EQ(win["cosmetics"], Record({"sleeve:ember"}));
  EXPECT_EQ(host.cosmetics, std::vector<std::string>{"sleeve:ember"});
  const Record again = Story::record_win("c0n1");
  EXPECT_FALSE(again["first"]);
  EXPECT_EQ(again["card"], "");
  // `done` counts wins, so the repeat raises it to 2, while the card stays at one copy because it
  // is given on the first win only.
  EXPECT_EQ(host.section(ModeSection::STORY)["done"]["c0n1"], 2);
  EXPECT_EQ(host.owned_copies("10000228"), 1);
  // A reward card the database lacks is skipped; an unknown node changes nothing.
  EXPECT_EQ(Story::record_win("c1n0")["card"], "");
  // The result for an unknown id still has all three keys, so a caller can read them without
  // checking first.
  EXPECT_EQ(Story::record_win("zzz"),
            Record({{"first", false}, {"card", ""}, {"cosmetics", Record::array()}}));
  EXPECT_FALSE(host.section(ModeSection::STORY)["done"].contains("zzz"));
  EXPECT_EQ(host.saves, 0);  // the end-of-duel step saves
}

TEST_F(StoryProgress, RivalDictCarriesMirrorColourAndTitle) {
  use("fixture", "pool_18.json", "story_2x2.json");
  const Record r = Story::rival_dict(Story::node("c0n1"));
  EXPECT_EQ(r["id"], "c0n1");
  EXPECT_EQ(r["story_id"], "c0n1");
  EXPECT_EQ(r["name"], "Sombra");
  EXPECT_EQ(r["lp"], 9000);
  EXPECT_EQ(r["music"], "duel_nefer");
  EXPECT_EQ(r["mirror"], true);
  EXPECT_EQ(r["color"], "#222222");
  EXPECT_EQ(r["title"], "Tu reflejo");
  const Record plain = Story::rival_dict(Story::node("c0n0"));
  EXPECT_EQ(plain["mirror"], false);
  EXPECT_EQ(plain["title"]["en"], "Warden 00");
  // A title may be a record of texts by language or a plain string. `txt` picks one text from the
  // record and returns a plain string as it is.
  EXPECT_EQ(Story::txt(plain["title"]), "Guardián 00");
  EXPECT_EQ(Story::txt(Record("plano")), "plano");
}

// With no nodes there is nothing left to win, so `cleared` is true. It takes a look at `nodes` to
// tell a finished story from an absent one.
TEST_F(StoryProgress, MissingFileHasNothingAndIsCleared) {
  use("fixture", "pool_18.json", "");
  EXPECT_TRUE(Story::nodes().empty());
  EXPECT_TRUE(Story::next_node().empty());
  EXPECT_TRUE(Story::cleared());
}
