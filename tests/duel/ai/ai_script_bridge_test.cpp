// The script queries the computer player reads: the script itself, triggers, continuous
// keys, selections by zone and "@" word, and aura reach by side and condition.
#include <gtest/gtest.h>

#include "duel/ai/ai_script_bridge.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

// The board is seen from side 1, which owns the source card: for its script "me" means m1 and h1,
// and "foe" means m0. The source stands on the field next to m1.
class AiBridgeTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  CardRef src, m0, m1, h1;
  void SetUp() override {
    b.decks(3);
    b.at(3, 1, Phase::MAIN1);
    m0 = b.monster(0, ac::KNIGHT);
    m1 = b.monster(1, ac::SOLDIER);
    h1 = b.hand(1, ac::GUARD);
    // The card is made in no zone and placed by hand below. It comes after m1, so the free slot it
    // asks for is not the one m1 took.
    src = scripted(d, 1, Record{{"trig", Record::array({"flip", "summon"})}, {"cont", Record{{"fromhand", true}}}},
                   "monster", Zone::NONE);
    d._place_monster(src, d.free_monster_slot(1), true, false);
  }
};

// The trigger entry may be a list or a single text; both come back as a list.
TEST_F(AiBridgeTest, ScriptData) {
  EXPECT_EQ(AiScriptBridge::trigs(d, src), (std::vector<std::string>{"flip", "summon"}));
  EXPECT_TRUE(AiScriptBridge::has_cont(d, src, "fromhand"));
  EXPECT_FALSE(AiScriptBridge::has_cont(d, src, "other"));
  EXPECT_TRUE(AiScriptBridge::script(d, m0).empty()) << "not scripted";
  CardRef one = scripted(d, 1, Record{{"trig", "ign"}}, "spell", Zone::NONE);
  EXPECT_EQ(AiScriptBridge::trigs(d, one), std::vector<std::string>{"ign"});
}

// The source is left out of zone selections: "me.monster" gives only m1 although src is on the
// same field, and "@self" is the word that names it. Joined zones follow the written order, so
// "me.monster+hand" gives m1 and then h1. Unknown zones, text without a dot and a link that is not
// set give an empty list, not an error.
TEST_F(AiBridgeTest, Selections) {
  struct Case {
    const char* selector;
    std::vector<CardRef> want;
  } cases[] = {
      {"me.monster", {m1}},
      {"foe.monster", {m0}},
      {"all.monster", {m0, m1}},
      {"@self", {src}},
      {"me.hand", {h1}},
      {"me.monster+hand", {m1, h1}},
      {"me.nowhere", {}},
      {"nodot", {}},
      {"@link", {}},
      {"@attacker", {m0}},
  };
  for (const Case& c : cases) {
    TriggerContext ctx;
    ctx.attacker = m0;
    EXPECT_EQ(AiScriptBridge::select(d, src, c.selector, ctx), c.want) << c.selector;
  }
  TriggerContext self_attack;
  self_attack.attacker = src;
  EXPECT_TRUE(AiScriptBridge::select(d, src, "@attacker", self_attack).empty()) << "the source drops out";
}

// The first word of an entry sets its reach as seen from the source's side, and "self" excludes
// even a neighbour like m1. The table runs in MAIN1, where the "bmine" condition keeps an "all"
// entry from reaching m0.
TEST_F(AiBridgeTest, AuraReach) {
  struct Case {
    Record entry;
    CardRef monster;
    bool want;
  } cases[] = {
      {Record::array({"me", "", 100, 0}), m1, true},  {Record::array({"me", "", 100, 0}), m0, false},
      {Record::array({"foe", "", 100, 0}), m0, true}, {Record::array({"self", "", 100, 0}), src, true},
      {Record::array({"self", "", 100, 0}), m1, false}, {Record::array({"all", "", 100, 0}), m0, true},
      {Record::array({"all", "", 100, 0, "bmine"}), m0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(AiScriptBridge::aura_hits(d, src, c.entry, c.monster), c.want) << c.entry.dump();
  // Only the phase changes: the "bmine" entry that missed m0 above now reaches it, and "bfoe"
  // still does not.
  d.phase = Phase::BATTLE;
  EXPECT_TRUE(AiScriptBridge::aura_hits(d, src, Record::array({"all", "", 100, 0, "bmine"}), m0));
  EXPECT_FALSE(AiScriptBridge::aura_hits(d, src, Record::array({"all", "", 100, 0, "bfoe"}), m0));
}

// A fraction is dropped, so 12.9 gives 12. Text must be a number as a whole: "4x" gives 0, not 4.
// A list or a null pointer also gives 0.
TEST(AiBridgeNumbers, ScriptNumbers) {
  const Record n = 12.9, t = "-40", bad = "4x", list = Record::array({1});
  EXPECT_EQ(AiScriptBridge::num(&n), 12);
  EXPECT_EQ(AiScriptBridge::num(&t), -40);
  EXPECT_EQ(AiScriptBridge::num(&bad), 0);
  EXPECT_EQ(AiScriptBridge::num(&list), 0);
  EXPECT_EQ(AiScriptBridge::num(nullptr), 0);
}

}  // namespace
