// Selectors, filters and conditions over one fixed board, as tables of cases.
#include <gtest/gtest.h>

#include "tests/duel/kit/script_board.h"

namespace {

// Side 0: Ash Drake (fire dragon 1800, face-up atk), Moss Wall (face-up def), a set Hidden Mole;
// hand: Quick Note (spell), Low Imp; grave: Old Bones. Side 1: Iron Brute (2400), Sea Witch.
class SelectBoard : public ::testing::Test {
 protected:
  ScriptBoard b;
  CardRef src, drake, wall, mole, note, imp, bones, brute, witch;
  // gtest builds a new fixture for each test, so changes to a card or to LP in one test never
  // reach the next.
  void SetUp() override {
    // The source stands on the field as a fourth monster of side 0. Its 1000 atk is the figure
    // that atk_gt_self compares against.
    src = b.monster(0, b.mon("Script Source", 4, 1000, 1000, R"({"trig": "ign"})"));
    drake = b.monster(0, b.mon("Ash Drake", 5, 1800, 1200, "", "fire", "dragon"));
    // The two flags are face-up and defence position: true, true is a face-up defender, and false,
    // true on the next line a set one.
    wall = b.monster(0, b.mon("Moss Wall", 3, 300, 2000, "", "earth", "plant"), true, true);
    mole = b.monster(0, b.mon("Hidden Mole", 2, 800, 600, "", "earth", "beast"), false, true);
    note = b.hand(0, b.st("Quick Note", "spell", "quick_play"));
    imp = b.hand(0, b.mon("Low Imp", 1, 100, 100, "", "dark", "fiend"));
    bones = b.grave(0, b.mon("Old Bones", 3, 1200, 0, "", "dark", "zombie"));
    brute = b.monster(1, b.mon("Iron Brute", 6, 2400, 1000, "", "earth", "machine"));
    witch = b.monster(1, b.mon("Sea Witch", 4, 1500, 1400, "", "water", "spellcaster"));
  }
};

// A selector and the names it should give, in board order; the vectors are compared element by
// element.
struct SelCase {
  const char* sel;
  std::vector<std::string> want;
};

// Joining the board fixture with the parameter interface lets every table row run on the board
// that SetUp lays out.
class Selectors : public SelectBoard, public ::testing::WithParamInterface<SelCase> {};

TEST_P(Selectors, NameTheCardsInOrder) {
  // Sides are read from the source's point of view: src belongs to side 0, so "me" is side 0 and
  // "foe" is side 1.
  EXPECT_EQ(b.names(DuelScript::select(b.d, src, GetParam().sel)), GetParam().want) << GetParam().sel;
}

// Commas join filters that must all hold, "|" lists alternatives and "+" joins zones. The source
// is left out unless "self" or "@self" asks for it. An unknown or empty filter is ignored, while
// an unknown zone or name selects nothing. The "@" references other than "@self" are empty because
// no event is under way.
INSTANTIATE_TEST_SUITE_P(
    Table, Selectors,
    ::testing::Values(
        SelCase{"me.monster", {"Ash Drake", "Moss Wall", "Hidden Mole"}},
        SelCase{"me.monster:self", {"Script Source", "Ash Drake", "Moss Wall", "Hidden Mole"}},
        SelCase{"@self", {"Script Source"}},
        SelCase{"all.monster:atk_ge=1500", {"Ash Drake", "Iron Brute", "Sea Witch"}},
        SelCase{"foe.monster:atk_le=1500", {"Sea Witch"}},
        SelCase{"me.monster:up", {"Ash Drake", "Moss Wall"}},
        SelCase{"me.monster:down", {"Hidden Mole"}},
        SelCase{"me.monster:defpos", {"Moss Wall", "Hidden Mole"}},
        SelCase{"me.monster:atkpos", {"Ash Drake"}},
        SelCase{"me.hand", {"Quick Note", "Low Imp"}},
        SelCase{"me.hand:spell,type=quick_play", {"Quick Note"}},
        SelCase{"me.hand:type=normal", {"Low Imp"}},
        SelCase{"me.hand+grave:monster", {"Low Imp", "Old Bones"}},
        SelCase{"me.grave:race=zombie", {"Old Bones"}},
        SelCase{"all.monster:race_in=dragon|machine", {"Ash Drake", "Iron Brute"}},
        SelCase{"all.monster:attr=water", {"Sea Witch"}},
        SelCase{"all.monster:notattr=earth", {"Ash Drake", "Sea Witch"}},
        SelCase{"all.monster:lv_ge=5", {"Ash Drake", "Iron Brute"}},
        SelCase{"all.monster:has=dra", {"Ash Drake"}},
        SelCase{"all.monster:name=Sea Witch", {"Sea Witch"}},
        SelCase{"all.monster:name_in=Moss Wall|Iron Brute", {"Moss Wall", "Iron Brute"}},
        SelCase{"all.monster:atk_gt_self", {"Ash Drake", "Iron Brute", "Sea Witch"}},
        SelCase{"me.monster:up,,monster", {"Ash Drake", "Moss Wall"}},
        SelCase{"me.monster:foo", {"Ash Drake", "Moss Wall", "Hidden Mole"}},
        SelCase{"me.monsters", {}},
        SelCase{"nobody", {}},
        SelCase{"@attacker", {}},
        SelCase{"@link", {}},
        SelCase{"@mat", {}},
        SelCase{"me.monster:frame=normal", {"Ash Drake", "Moss Wall", "Hidden Mole"}}));

TEST_F(SelectBoard, TheStatFilterReadsComputedAtkOnTheFieldAndPrintedElsewhere) {
  b.d.card(drake).temp_atk = -500;  // 1300 on the field
  // Ash Drake counts as 1800 - 500 = 1300 and passes; its printed 1800 would fail. Hidden Mole has
  // 800 but is face-down, so "up" removes it.
  EXPECT_EQ(b.names(DuelScript::select(b.d, src, "me.monster:atk_le=1500,up")),
            (std::vector<std::string>{"Ash Drake", "Moss Wall"}));
  // In the grave the printed 1200 is read, and a value equal to the limit passes.
  EXPECT_EQ(b.names(DuelScript::select(b.d, src, "me.grave:atk_le=1200")), std::vector<std::string>{"Old Bones"});
}

TEST_F(SelectBoard, CostFiguresBoundTheFilterOnlyAfterAPass) {
  // With no cost paid there is no limit yet, so all five monsters besides the source pass.
  EXPECT_EQ(DuelScript::select(b.d, src, "all.monster:atk_le_cost").size(), 5u);
  // At 1500 the Drake (1800) and the Brute (2400) drop out, while the Witch at exactly 1500 stays.
  b.d._cost_atk = 1500;
  EXPECT_EQ(b.names(DuelScript::select(b.d, src, "all.monster:atk_le_cost")),
            (std::vector<std::string>{"Moss Wall", "Hidden Mole", "Sea Witch"}));
}

TEST_F(SelectBoard, ReadOnlyChecksLeaveTheSelectionSourceAlone) {
  // A card other than src serves as a marker, so any overwrite by the three calls below would
  // show.
  b.d._sel_src = witch;
  (void)DuelScript::select(b.d, src, "me.monster");
  (void)DuelScript::can_do(b.d, src, TriggerContext{});
  (void)DuelScript::cond_ok(b.d, src, "me.monster#>=2");
  EXPECT_EQ(b.d._sel_src, witch);
  (void)DuelScript::select_now(b.d, src, "me.monster");
  // select_now, unlike select, does record its source.
  EXPECT_EQ(b.d._sel_src, src);
}

struct CondCase {
  const char* cond;
  bool want;
};

class Conditions : public SelectBoard, public ::testing::WithParamInterface<CondCase> {};

TEST_P(Conditions, Hold) {
  // The LP values put the rows right at their limits: the gap is 7000 - 3000 = 4000, so
  // lpdiff>=4000 holds and lpdiff>=4001 does not.
  b.d.sides[0].lp = 3000;
  b.d.sides[1].lp = 7000;
  EXPECT_EQ(DuelScript::cond_ok(b.d, src, GetParam().cond), GetParam().want) << GetParam().cond;
}

// A bare selector holds when it finds at least one card, so foe.hand fails on an empty hand. "#"
// compares the number found, again without the source: me.monster gives 3 and all.monster gives 5.
INSTANTIATE_TEST_SUITE_P(Table, Conditions,
                         ::testing::Values(CondCase{"lp>=3000", true}, CondCase{"lp>=3001", false},
                                           CondCase{"lp<=3000", true}, CondCase{"foelp>=7000", true},
                                           CondCase{"foelp<=6999", false}, CondCase{"lpdiff>=4000", true},
                                           CondCase{"lpdiff>=4001", false}, CondCase{"hand>=2", true},
                                           CondCase{"hand>=3", false}, CondCase{"foehand<=0", true},
                                           CondCase{"deck<=0", true}, CondCase{"counters>=1", false},
                                           CondCase{"my_turn", true}, CondCase{"foe_turn", false},
                                           CondCase{"main1", true}, CondCase{"battle", false},
                                           CondCase{"foemore", false}, CondCase{"nopos", true},
                                           CondCase{"me.monster", true}, CondCase{"foe.hand", false},
                                           CondCase{"all.monster#==5", true}, CondCase{"foe.monster#>=3", false},
                                           CondCase{"me.monster#<=3", true}, CondCase{"me.monster#>3", false}));

TEST(Conditions, HandDoesNotCountTheSourceInTheHand) {
  ScriptBoard b;
  CardRef m = b.hand(0, b.mon("Counting Imp", 3, 1000, 1000, R"({"cond": ["hand>=2"], "trig": "ign"})"));
  b.hand(0, b.mon("A", 1, 0, 0));
  // The hand holds two cards, but one is the card asking, so the count is 1.
  EXPECT_FALSE(DuelScript::cond_ok(b.d, m, "hand>=2"));
  b.hand(0, b.mon("B", 1, 0, 0));
  // With a third card in hand the count without the source reaches 2.
  EXPECT_TRUE(DuelScript::cond_ok(b.d, m, "hand>=2"));
}

}  // namespace
