// Operations, one small board per case: the card "Op Source" (a face-up monster of side 0
// carrying the case's ops) resolves once, outside the chain, and the case checks the board.
#include <functional>

#include <gtest/gtest.h>

#include "duel/rules/script_program.h"
#include "tests/duel/kit/script_board.h"

namespace {

struct Ctx {
  // The board is held by reference, so a context must not outlive the test body that owns the
  // board.
  ScriptBoard& b;
  CardRef src;
  // The check reads these by index, so it depends on setup pushing them in the same order.
  std::vector<CardRef> cards;  // what setup placed, in order
};

struct OpCase {
  const char* name;
  // This is the bare JSON list of operations; the test body wraps it into a full script.
  const char* ops;
  std::function<void(Ctx&)> setup;
  std::function<void(Ctx&)> check;
};

// Cases with nothing to prepare pass this and not an empty std::function, because calling an empty
// one throws.
void none(Ctx&) {}

// Level 4 and DEF 1000 are fixed for cases that care about ATK or about the number of cards.
const CardData* plain(ScriptBoard& b, const char* n, int atk, int lv = 4) { return b.mon(n, lv, atk, 1000); }

class Ops : public ::testing::TestWithParam<OpCase> {};

TEST_P(Ops, Resolve) {
  ScriptBoard b;
  b.decks(10);
  // The trigger written here has to match the one given to run below.
  const std::string script = std::string("{\"trig\": \"ign\", \"ops\": ") + GetParam().ops + "}";
  // The source goes down before setup runs. It takes up one of side 0's five monster slots and is
  // counted wherever a case looks at "all.monster" or the side's size.
  CardRef src = b.monster(0, b.mon("Op Source", 4, 1000, 1000, script));
  Ctx c{b, src, {}};
  GetParam().setup(c);
  b.run(src, "ign");
  GetParam().check(c);
}

// GoogleTest builds the test name from this, so a case name must be unique and hold just letters,
// digits and underscores.
std::string name_of(const OpCase& c) { return c.name; }

INSTANTIATE_TEST_SUITE_P(
    Table, Ops,
    ::testing::Values(
        OpCase{"dmg_number", R"([["dmg", "foe", 700]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.lp(1), 7300); }},
        OpCase{"count_then_dmg_per_card", R"([["count", "foe.monster"], ["dmg", "foe", "x300"]])",
               [](Ctx& c) {
                 // The count is remembered for later operations: two monsters make "x300" worth
                 // 600, and 8000 - 600 = 7400.
                 c.b.monster(1, plain(c.b, "F1", 100));
                 c.b.monster(1, plain(c.b, "F2", 100));
               },
               [](Ctx& c) { EXPECT_EQ(c.b.lp(1), 7400); }},
        OpCase{"count_nothing_deals_nothing", R"([["count", "foe.monster"], ["dmg", "foe", "x300"]])", none,
               [](Ctx& c) {
                 EXPECT_EQ(c.b.lp(1), 8000);
                 // A product of zero is dropped before the log, so no line about losing LP
                 // appears.
                 EXPECT_EQ(c.b.log().find("pierde"), std::string::npos);
               }},
        OpCase{"dmg_blocked", R"([["nofxdmg", "foe"], ["dmg", "foe", 500]])", none,
               [](Ctx& c) {
                 EXPECT_EQ(c.b.lp(1), 8000);
                 // Blocked damage differs from zero damage: it is announced in the log, so the
                 // player sees why nothing was lost.
                 EXPECT_NE(c.b.log().find("el daño de efecto es 0"), std::string::npos);
               }},
        OpCase{"gain_and_halflp", R"([["gain", "me", 1000], ["dmg", "foe", "halflp"]])", none,
               [](Ctx& c) {
                 EXPECT_EQ(c.b.lp(0), 9000);
                 // The half is taken from the LP of the player who is hit, 8000 to 4000, not from
                 // the 9000 the source's side has by then.
                 EXPECT_EQ(c.b.lp(1), 4000);
               }},
        OpCase{"draw_capped_by_deck", R"([["draw", "me", 3]])",
               [](Ctx& c) { c.b.d.sides[0].deck.resize(2); },
               [](Ctx& c) {
                 EXPECT_EQ(c.b.d.sides[0].hand.size(), 2u);
                 // A winner below zero means the duel goes on. Drawing by effect stops at the two
                 // cards left and does not lose the duel.
                 EXPECT_LT(c.b.d.winner, 0);
               }},
        OpCase{"mill_then_gain_per_card", R"([["mill", "foe", 3], ["gain", "me", "x100"]])",
               [](Ctx& c) { c.b.d.sides[1].deck.resize(1); },
               [](Ctx& c) { EXPECT_EQ(c.b.lp(0), 8100); }},
        OpCase{"discard_random_short_hand", R"([["discard", "foe", 2, "rand"]])",
               [](Ctx& c) { c.b.hand(1, plain(c.b, "Lone Card", 100)); },
               [](Ctx& c) {
                 // Two are asked for and one is there: the discard takes what it can and does not
                 // fail.
                 EXPECT_TRUE(c.b.d.sides[1].hand.empty());
                 EXPECT_EQ(c.b.d.sides[1].grave.size(), 1u);
               }},
        OpCase{"destroy_weak_takes_first_on_tie", R"([["destroy", "all.monster", "weak"]])",
               [](Ctx& c) {
                 c.cards.push_back(c.b.monster(0, plain(c.b, "Weak A", 500)));
                 c.cards.push_back(c.b.monster(1, plain(c.b, "Weak B", 500)));
               },
               [](Ctx& c) {
                 // Both have 500 ATK, below the source's 1000. The tie goes to the first in board
                 // order, and side 0 comes before side 1.
                 EXPECT_EQ(c.b.d.card(c.cards[0]).zone, Zone::GRAVE);
                 EXPECT_EQ(c.b.d.card(c.cards[1]).zone, Zone::MONSTER);
               }},
        OpCase{"atk_half", R"([["atk", "foe.monster", "all", "half"]])",
               [](Ctx& c) { c.cards.push_back(c.b.monster(1, plain(c.b, "Half Me", 1550))); },
               [](Ctx& c) { EXPECT_EQ(c.b.d.atk_of(c.cards[0]), 775); }},
        OpCase{"atk_k_after_count", R"([["count", "foe.monster"], ["atk", "@self", "all", "k200"]])",
               [](Ctx& c) {
                 for (int i = 0; i < 3; ++i) c.b.monster(1, plain(c.b, "Counted", 100));
               },
               [](Ctx& c) { EXPECT_EQ(c.b.d.atk_of(c.src), 1600); }},
        OpCase{"ssummon_stops_without_slots", R"([["ssummon", "me.grave", "all", "me", "atk"]])",
               [](Ctx& c) {
                 // The source and two blockers leave two of the five slots free, so two of the
                 // three cards are summoned and the third stays in the Graveyard.
                 for (int i = 0; i < 2; ++i) c.b.monster(0, plain(c.b, "Blocker", 100));
                 for (int i = 0; i < 3; ++i) c.cards.push_back(c.b.grave(0, plain(c.b, "Risen", 100)));
               },
               [](Ctx& c) {
                 EXPECT_EQ(c.b.d.monsters_of(0).size(), 5u);
                 EXPECT_EQ(c.b.d.sides[0].grave.size(), 1u);
               }},
        OpCase{"ssummon_down_is_a_set_monster", R"([["ssummon", "me.grave", "all", "me", "down"]])",
               [](Ctx& c) { c.cards.push_back(c.b.grave(0, plain(c.b, "Buried", 100))); },
               [](Ctx& c) {
                 const DuelCard& x = c.b.d.card(c.cards[0]);
                 EXPECT_EQ(x.zone, Zone::MONSTER);
                 EXPECT_FALSE(x.face_up);
                 EXPECT_TRUE(x.defense);
                 EXPECT_TRUE(x.special);
                 // The log speaks of a monster without its name, since naming it would reveal a
                 // face-down card to the opponent.
                 EXPECT_NE(c.b.log().find("un monstruo"), std::string::npos);
               }},
        OpCase{"pos_flipdown_skips_changed", R"([["pos", "foe.monster", "all", "flipdown"]])",
               [](Ctx& c) {
                 c.cards.push_back(c.b.monster(1, plain(c.b, "Changed", 100)));
                 // A monster that has already changed position this turn is passed over and stays
                 // face-up. The log line of the operation is written all the same.
                 c.b.d.card(c.cards[0]).pos_changed = true;
               },
               [](Ctx& c) {
                 EXPECT_TRUE(c.b.d.card(c.cards[0]).face_up);
                 EXPECT_NE(c.b.log().find("cambia la posición"), std::string::npos);
               }},
        OpCase{"control_needs_a_free_slot", R"([["control", "foe.monster", "all"]])",
               [](Ctx& c) {
                 // Four monsters and the source fill the row. The foe's monster then keeps its
                 // owner, and the log must not claim that control was taken.
                 for (int i = 0; i < 4; ++i) c.b.monster(0, plain(c.b, "Mine", 100));
                 c.cards.push_back(c.b.monster(1, plain(c.b, "Theirs", 100)));
               },
               [](Ctx& c) {
                 EXPECT_EQ(c.b.d.card(c.cards[0]).owner, 1);
                 EXPECT_EQ(c.b.log().find("toma el control"), std::string::npos);
               }},
        OpCase{"todeck_bottom_fusion_goes_extra", R"([["todeck", "foe.monster", "all", "bottom"]])",
               [](Ctx& c) {
                 // A fusion monster has no place in the main deck, so it goes to the Extra Deck
                 // even when the bottom of the deck is asked for.
                 c.cards.push_back(c.b.monster(1, c.b.mon("Fused One", 7, 2500, 2000, "", "dark", "fiend", "fusion")));
               },
               [](Ctx& c) { EXPECT_EQ(c.b.d.card(c.cards[0]).zone, Zone::EXTRA); }},
        OpCase{"banish_logs_and_banishes", R"([["banish", "foe.grave", "all"]])",
               [](Ctx& c) { c.cards.push_back(c.b.grave(1, plain(c.b, "Dust", 100))); },
               [](Ctx& c) { EXPECT_EQ(c.b.d.card(c.cards[0]).zone, Zone::BANISHED); }},
        OpCase{"token_with_leave_damage", R"([["token", "me", 2, "Spark Seed", "plant", "fire", 1, 0, 0, "def", ["dmg300"]]])",
               none,
               [](Ctx& c) {
                 auto ms = c.b.d.monsters_of(0);
                 ASSERT_EQ(ms.size(), 3u);
                 // The source comes first in the list, so index 1 is the first of the two tokens.
                 // The tag "dmg300" is stored on the card as a number, for use when the token
                 // leaves.
                 EXPECT_TRUE(c.b.d.card(ms[1]).token);
                 EXPECT_EQ(c.b.d.card(ms[1]).leave_dmg, 300);
                 EXPECT_TRUE(c.b.d.card(ms[1]).defense);
               }},
        OpCase{"noatk_turns_foe_in_own_turn", R"([["noatk_turns", "foe", 1]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.d.sides[1].no_attack_until, 4); }},
        OpCase{"noatk_turns_me_in_own_turn", R"([["noatk_turns", "me", 1]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.d.sides[0].no_attack_until, 3); }},
        OpCase{"matchcount_with_no_monsters", R"([["tograve", "@self", "all"], ["matchcount"]])",
               [](Ctx& c) {
                 // The source sends itself away first, which leaves side 0 with no monsters. The
                 // match is then made against zero, so both of these must go; the rest of the
                 // script still runs after its card has left.
                 c.b.monster(1, plain(c.b, "M1", 100));
                 c.b.monster(1, plain(c.b, "M2", 100));
               },
               [](Ctx& c) { EXPECT_TRUE(c.b.d.monsters_of(1).empty()); }},
        OpCase{"coin_empty_branch_is_fine", R"([["coin", [], []], ["gain", "me", 10]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.lp(0), 8010); }},
        OpCase{"negate_without_target_link", R"([["negate"]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.log().find("anula"), std::string::npos); }},
        OpCase{"skips_and_locks", R"([["skipdraw", "foe"], ["skipturn", "me"], ["skipstandby", "foe"],
                                     ["nosummon", "foe", "faceup"], ["nospell", "foe", 2], ["shield", "me"], ["notraps"]])",
               none,
               [](Ctx& c) {
                 // Skips are counters that are used up one by one, while the locks below hold turn
                 // numbers. The board is in turn 3, so a lock for this turn reads 3 and "nospell"
                 // with 2 reads 3 + 2 = 5.
                 EXPECT_EQ(c.b.d.sides[1].skip_draws, 1);
                 EXPECT_EQ(c.b.d.sides[0].skip_turns, 1);
                 EXPECT_EQ(c.b.d.sides[1].skip_standby, 1);
                 EXPECT_EQ(c.b.d.sides[1].no_faceup_turn, 3);
                 EXPECT_EQ(c.b.d.sides[1].no_spell_until, 5);
                 EXPECT_EQ(c.b.d.sides[0].shield_turn, 3);
                 EXPECT_EQ(c.b.d.no_trap_turn, 3);
               }},
        OpCase{"counters_and_attribute", R"([["addcounter", 3], ["setattr", "water"], ["doubleatk"]])", none,
               [](Ctx& c) {
                 EXPECT_EQ(c.b.d.card(c.src).counters, 3);
                 EXPECT_EQ(c.b.d.card(c.src).attribute(), enum_value(Attribute::WATER));
                 // The extra attack is stored as the turn it is good for, so it lapses by itself
                 // when the turn number moves on.
                 EXPECT_EQ(c.b.d.card(c.src).extra_atk_turn, 3);
               }},
        OpCase{"blockzones_centre_first", R"([["blockzones", 2]])", none,
               [](Ctx& c) {
                 // From a monster the blocks are made but hold only while a spell/trap keeps them.
                 ASSERT_EQ(c.b.d.zone_blocks.size(), 2u);
                 // Slots run from 0 to 4. The middle one, 2, is blocked first and then its
                 // neighbour 1, so the order of the entries matters here.
                 EXPECT_EQ(c.b.d.zone_blocks[0].slot, 2);
                 EXPECT_EQ(c.b.d.zone_blocks[1].slot, 1);
               }},
        OpCase{"swapstats_exchanges", R"([["swapstats"]])",
               [](Ctx& c) { c.cards.push_back(c.b.monster(1, c.b.mon("Tall", 4, 500, 2000))); },
               [](Ctx& c) {
                 // An uneven monster is needed to see the swap, because the source has 1000 in
                 // both stats and would look the same before and after.
                 EXPECT_EQ(c.b.d.atk_of(c.cards[0]), 2000);
                 EXPECT_EQ(c.b.d.def_of(c.cards[0]), 500);
               }},
        OpCase{"dumphand_both", R"([["dumphand", "all"]])",
               [](Ctx& c) {
                 c.b.hand(0, plain(c.b, "H0", 1));
                 c.b.hand(1, plain(c.b, "H1", 1));
               },
               [](Ctx& c) {
                 EXPECT_TRUE(c.b.d.sides[0].hand.empty());
                 EXPECT_TRUE(c.b.d.sides[1].hand.empty());
               }},
        OpCase{"malformed_entry_is_inert", R"([["dmg", "foe"], ["gain", "me", 5]])", none,
               [](Ctx& c) {
                 // The damage entry has no amount. It is skipped alone and the next entry still
                 // runs, so one bad entry does not stop a script.
                 EXPECT_EQ(c.b.lp(1), 8000);
                 EXPECT_EQ(c.b.lp(0), 8005);
               }},
        OpCase{"unknown_op_is_inert", R"([["wobble"], ["gain", "me", 5]])", none,
               [](Ctx& c) { EXPECT_EQ(c.b.lp(0), 8005); }}),
    [](const ::testing::TestParamInfo<OpCase>& i) { return name_of(i.param); });

TEST(Die, SubstitutionRewritesLaterOpsOnly) {
  ScriptOp op;
  op.name = "dmg";
  // The number after "die" is a factor and the sign is kept: a roll of 3 makes "-die200" into
  // -600.
  op.args = {Record("foe"), Record("-die200")};
  EXPECT_EQ(DuelScript::_subst_die(op, 3).args[1], -600);
  // In capitals inside a filter, the word is replaced by the roll itself, so the result is still
  // text and not a number.
  op.args = {Record("me.grave:lv_le=DIE")};
  EXPECT_EQ(DuelScript::_subst_die(op, 3).args[0], "me.grave:lv_le=3");
  // With no factor after it, the lower-case form comes out as 0 whatever the roll.
  op.args = {Record("die")};
  EXPECT_EQ(DuelScript::_subst_die(op, 5).args[0], 0);
  // A nested list is a branch with operations of its own, so it is passed through as written.
  op.args = {Record(Record::array({"die300"}))};
  EXPECT_EQ(DuelScript::_subst_die(op, 5).args[0], Record::array({"die300"}));  // nested lists stay
}

TEST(Die, RollFeedsTheRestOfThePassAndBranches) {
  ScriptBoard b;
  // The branch covers 1 to 6 and therefore runs on any roll. It uses the roll inside the branch,
  // and the damage entry uses the same roll after it.
  CardRef s = b.monster(0, b.mon("Dice Mage", 4, 1000, 1000,
                                 R"({"ops": [["die", [1, 6, [["gain", "me", "die10"]]]], ["dmg", "foe", "die100"]]})"));
  b.run(s);
  // The die is not fixed, so the roll is read back from the damage. A roll of 4 leaves 7600, which
  // gives 400 / 100 = 4, and side 0 must then hold 8040.
  const int roll = (8000 - b.lp(1)) / 100;
  ASSERT_GE(roll, 1);
  ASSERT_LE(roll, 6);
  EXPECT_EQ(b.lp(0), 8000 + 10 * roll);
}

TEST(Choose, DeclinedFirstAcceptedSecondRunsOnlyTheSecond) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Chooser", 4, 1000, 1000,
                                 R"({"ops": [["choose", ["Ganar", [["gain", "me", 500]]], ["Dañar", [["dmg", "foe", 500]]]]]})"));
  // Choices are offered one at a time as yes-or-no questions. An empty answer declines, and naming
  // the source card accepts.
  b.answer(0, {});
  b.answer(0, {s});
  b.run(s);
  // The declined branch must leave no trace, so side 0 stays at 8000 while side 1 loses 500.
  EXPECT_EQ(b.lp(0), 8000);
  EXPECT_EQ(b.lp(1), 7500);
  ASSERT_EQ(b.asked.size(), 2u);
  EXPECT_EQ(b.asked[0].purpose, "choose");
}

TEST(Choose, NestedCoinInsideChooseSeesTheLastList) {
  ScriptBoard b;
  // The count is made outside the choice and read two levels further in. Both sides of the coin
  // deal the same damage, so the result is 8000 - 2 x 100 = 7800 however it falls.
  CardRef s = b.monster(0, b.mon("Gambler", 4, 1000, 1000,
                                 R"({"ops": [["count", "foe.monster"],
                                             ["choose", ["Lanzar", [["coin", [["dmg", "foe", "x100"]], [["dmg", "foe", "x100"]]]]]]]})"));
  b.monster(1, b.mon("Target A", 4, 100, 100));
  b.monster(1, b.mon("Target B", 4, 100, 100));
  b.answer(0, {s});
  b.run(s);
  EXPECT_EQ(b.lp(1), 7800);
  EXPECT_EQ(b.d.log_lines.size() >= 2, true);
}

TEST(Gather, WallCostPaysToTopTheStrongestFoe) {
  ScriptBoard b;
  CardRef w = b.spell(0, b.st("Rampart Vow", "trap", "continuous", R"({"cost": [["lpwall"]], "cont": {"wall": 1}})"));
  b.monster(1, b.mon("Big", 6, 2500, 1000));
  b.run(w);
  // LP are paid in steps of 1000, with one counter for each step. Against 2500 ATK two steps are
  // too few, so three are paid and 8000 - 3000 = 5000 is left.
  EXPECT_EQ(b.d.card(w).counters, 3);
  EXPECT_EQ(b.lp(0), 5000);
  ScriptBoard low;
  CardRef w2 = low.spell(0, low.st("Rampart Vow", "trap", "continuous", R"({"cost": [["lpwall"]]})"));
  low.monster(1, low.mon("Big", 6, 2500, 1000));
  // With 2500 LP a third step would be more than the player has. Two are paid, which leaves 500
  // although the wall does not top the 2500 ATK.
  low.d.sides[0].lp = 2500;
  low.run(w2);
  EXPECT_EQ(low.lp(0), 500);
}

struct CostCase {
  const char* cost;
  int lp;
  int hand;
  // This is the exact refusal shown to the player; an empty string means the cost can be paid.
  const char* err;
};

class Costs : public ::testing::TestWithParam<CostCase> {};

TEST_P(Costs, ActivationTest) {
  ScriptBoard b;
  // The script holds a cost and no operations, so a refusal can come from the cost alone. The
  // payer stands on the field and is therefore not one of the hand cards.
  CardRef s = b.monster(0, b.mon("Payer", 4, 1000, 1000, std::string("{\"cost\": ") + GetParam().cost + "}"));
  b.d.sides[0].lp = GetParam().lp;
  for (int i = 0; i < GetParam().hand; ++i) b.hand(0, b.mon("Card", 1, 0, 0));
  // can_do just asks whether the card may be used; the table does not check any payment.
  EXPECT_EQ(DuelScript::can_do(b.d, s, TriggerContext{}), GetParam().err) << GetParam().cost;
}

// An LP cost must leave at least 1, so 1000 is refused at 1000 LP and allowed at 1001; for the
// same reason half of 1 LP and the first 1000 step of the wall are refused. The payer may tribute
// itself, so one tribute works on an otherwise empty field and two do not.
INSTANTIATE_TEST_SUITE_P(Table, Costs,
                         ::testing::Values(CostCase{R"([["lp", 1000]])", 1000, 0, "No tienes LP suficientes"},
                                           CostCase{R"([["lp", 1000]])", 1001, 0, ""},
                                           CostCase{R"([["lphalf"]])", 1, 0, "No tienes LP suficientes"},
                                           CostCase{R"([["lpwall"]])", 1000, 0, "No tienes LP suficientes"},
                                           CostCase{R"([["discard", 1]])", 8000, 0,
                                                    "Necesitas otra carta en la mano para descartar"},
                                           CostCase{R"([["discard", 1]])", 8000, 1, ""},
                                           CostCase{R"([["send", "me.hand", 2]])", 8000, 1,
                                                    "No tienes cartas para pagar el coste"},
                                           CostCase{R"([["counter", 1]])", 8000, 0, "No tiene Contadores"},
                                           CostCase{R"([["tribute", 2]])", 8000, 0, "No tienes monstruos que tributar"},
                                           CostCase{R"([["tribute", 1]])", 8000, 0, ""}));

TEST(Gather, TwoCardCostsNeverShareACardAndCancelPaysNothing) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Greedy", 4, 1000, 1000,
                                 R"({"cost": [["lp", 500], ["discard", 1], ["send", "me.hand", 1]], "ops": [["draw", "me", 1]]})"));
  b.hand(0, b.mon("Only Card", 1, 0, 0));
  b.decks(3);
  // can_do looks at each cost separately, and the one card in hand satisfies either of them. The
  // clash is found later, in gather.
  EXPECT_EQ(DuelScript::can_do(b.d, s, TriggerContext{}), "");
  ActivationContext ctx = now(DuelScript::gather(b.d, s, TriggerContext{}));
  // The card set aside for the discard is not offered again for the send, which then has nothing
  // to take. The LP cost is listed first but still unpaid, because nothing is paid until every
  // pick is settled.
  EXPECT_TRUE(ctx.cancel);
  EXPECT_EQ(b.lp(0), 8000);
  EXPECT_EQ(b.d.sides[0].hand.size(), 1u);
}

TEST(Gather, PickedTargetThatMovedIsNotReplaced) {
  ScriptBoard b;
  CardRef s = b.monster(0, b.mon("Reaper", 4, 1000, 1000,
                                 R"({"ops": [["banish", "foe.grave", "1"], ["dmg", "foe", "x500"]]})"));
  CardRef g1 = b.grave(1, b.mon("Ghost A", 4, 0, 0));
  b.grave(1, b.mon("Ghost B", 4, 0, 0));
  b.answer(0, {g1});
  ActivationContext ctx = now(DuelScript::gather(b.d, s, TriggerContext{}));
  ASSERT_EQ(ctx.picks[0], std::vector<CardRef>{g1});
  // The target leaves the Graveyard between activation and resolution, as a chained card could
  // make it do.
  now(b.d._banish(g1));
  now(DuelScript::resolve(b.d, s, ctx, nullptr));
  // Ghost B would fit the selector but was never chosen, so it stays. The operation handled no
  // card, and "x500" therefore deals 0.
  EXPECT_EQ(b.lp(1), 8000);
  EXPECT_EQ(b.d.sides[1].banished.size(), 1u);
}

TEST(Resolve, TohandFoeChooserAtResolution) {
  ScriptBoard b;
  // The fourth field hands the choice to the opponent, and "~" delays it to resolution, so the
  // question has to go to side 1 although side 0 owns the effect.
  CardRef s = b.monster(0, b.mon("Returner", 4, 1000, 1000, R"({"ops": [["tohand", "foe.monster", "~1", "foe"]]})"));
  b.monster(1, b.mon("Back Home", 4, 0, 0));
  b.run(s);
  ASSERT_FALSE(b.asked.empty());
  EXPECT_EQ(b.asked.back().player, 1);
  EXPECT_EQ(b.d.sides[1].hand.size(), 1u);
}

}  // namespace
