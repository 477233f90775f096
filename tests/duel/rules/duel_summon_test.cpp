// Normal summons, tributes, sets, position changes, special summons and the pools.
#include <functional>

#include <gtest/gtest.h>

#include "engine/base/translation.h"
#include "tests/duel/rules/duel_test_env.h"

namespace {

// Turn 3, side 0's MAIN1, ten cards in both decks and every monster row empty. d has to be
// declared before b, which is built from it.
class SummonTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  Recorder rec;
  void SetUp() override {
    b.decks(10);
    b.at(3, 0, Phase::MAIN1);
    rec.attach(d);
  }
};

// Each case builds its own position and returns the card to try. The check and the action must
// give the same text, so a menu that asks first cannot disagree with the move itself.
TEST_F(SummonTest, Refusals) {
  struct Case {
    const char* name;
    std::function<CardRef(DuelState&, Board&)> build;
    bool set_down;
    std::string reason;
  } cases[] = {
      {"level 6 without tributes", [](DuelState&, Board& b) { return b.hand(0, tc::GIANT); }, false,
       "Necesitas 1 tributo(s)"},
      {"level 8 with one tribute", [](DuelState&, Board& b) { b.monster(0, tc::SMALL); return b.hand(0, tc::TITAN); },
       false, "Necesitas 2 tributo(s)"},
      {"ritual monster", [](DuelState&, Board& b) { return b.hand(0, tc::RITUAL); }, false,
       "Solo se Invoca por Fusión/Ritual"},
      {"rival's card", [](DuelState&, Board& b) { return b.hand(1, tc::WARRIOR); }, false,
       "Solo en tus Fases Principales"},
      {"battle phase", [](DuelState& d, Board& b) { d.phase = Phase::BATTLE; return b.hand(0, tc::WARRIOR); }, false,
       "Solo en tus Fases Principales"},
      {"from the deck", [](DuelState&, Board& b) { return b.deck(0, tc::WARRIOR); }, false,
       "Solo puedes invocar monstruos de tu mano"},
      {"a spell, set", [](DuelState&, Board& b) { return b.hand(0, tc::SPELL); }, true,
       "Solo puedes colocar monstruos de tu mano"},
      {"second summon", [](DuelState& d, Board& b) { d.sides[0].normal_summoned = true; return b.hand(0, tc::WARRIOR); },
       false, "Ya usaste tu Invocación Normal"},
      {"no summon this turn", [](DuelState& d, Board& b) { d.sides[0].no_summon_turn = 3; return b.hand(0, tc::WARRIOR); },
       true, "Un efecto impide invocar monstruos este turno"},
      {"full row", [](DuelState&, Board& b) { for (int i = 0; i < 5; ++i) b.monster(0, tc::SMALL); return b.hand(0, tc::WARRIOR); },
       false, "No tienes casillas libres"},
      {"after the end", [](DuelState& d, Board& b) { d.winner = 0; return b.hand(0, tc::WARRIOR); }, false,
       "El duelo terminó"},
  };
  for (const Case& c : cases) {
    // A fresh duel for each case, because some builders change flags or fill the row and would
    // affect the cases after them.
    DuelState fresh;
    Board fb(fresh);
    fb.at(3, 0, Phase::MAIN1);
    CardRef card = c.build(fresh, fb);
    EXPECT_EQ(fresh.can_normal_summon(card, c.set_down), c.reason) << c.name;
    EXPECT_EQ(now(fresh.normal_summon(card, c.set_down)), c.reason) << c.name;
  }
}

// The hand-only refusal is one sentence per verb, so a translated game shows no Spanish word in it.
TEST_F(SummonTest, HandOnlyRefusalIsOneTranslatedSentencePerVerb) {
  // The tables are shared by the whole program, so they are cleared before and after. The checks
  // in between are EXPECT and not ASSERT, so a failure still reaches the last reset and other
  // tests keep their Spanish texts.
  Translation::reset();
  Translation::add_table("en", {{"Solo puedes invocar monstruos de tu mano", "You can only summon monsters from your hand"},
                                {"Solo puedes colocar monstruos de tu mano", "You can only set monsters from your hand"}});
  Translation::set_locale("en");
  CardRef in_deck = b.deck(0, tc::WARRIOR);
  EXPECT_EQ(d.can_normal_summon(in_deck, false), "You can only summon monsters from your hand");
  EXPECT_EQ(d.can_normal_summon(in_deck, true), "You can only set monsters from your hand");
  Translation::reset();
}

// A level 8 monster needs two tributes. They go to the graveyard in the order of the answer, and
// the first one named is kept in trib_mat.
TEST_F(SummonTest, TributeSummonAsksAndPays) {
  CardRef small = b.monster(0, tc::SMALL);
  CardRef wall = b.monster(0, tc::WALL);
  CardRef titan = b.hand(0, tc::TITAN);
  ScriptedChooser ch;
  ch.answers = {{wall, small}};
  ch.attach(d, 0);
  EXPECT_EQ(now(d.normal_summon(titan)), "");
  ASSERT_EQ(ch.asked.size(), 1u);
  EXPECT_EQ(ch.asked[0].purpose, "tribute");
  EXPECT_EQ(ch.asked[0].prompt, "Elige 2 monstruo(s) para tributar");
  EXPECT_EQ(ch.asked[0].count, 2);
  EXPECT_TRUE(ch.asked[0].optional);
  EXPECT_EQ(ch.asked[0].source, titan);
  EXPECT_EQ(d.sides[0].grave, (std::vector<CardRef>{wall, small}));
  EXPECT_EQ(d.card(wall).grave_reason, "tribute");
  EXPECT_EQ(d.card(titan).zone, Zone::MONSTER);
  EXPECT_EQ(d.card(titan).slot, 2);  // the centre slot was freed first in slot order
  EXPECT_EQ(d.card(titan).trib_mat, wall);
  // spirit_turn holds the turn of the summon, which the position rules compare with the current
  // turn.
  EXPECT_EQ(d.card(titan).spirit_turn, 3);
  EXPECT_TRUE(d.sides[0].normal_summoned);
  EXPECT_EQ(d.log_lines.back(), "Tú invoca a Test Titan por Sacrificio.");
  // The tributes leave before the summon is logged and announced, and the chain window closes
  // last.
  std::vector<std::string> want = {"to_grave", "to_grave", "log", "summon", "chain_end"};
  EXPECT_EQ(rec.kinds(), want);
  EXPECT_EQ(rec.of("summon")[0].tributes, 2);
  EXPECT_FALSE(rec.of("summon")[0].special);
}

// An empty answer is a valid refusal because the question is optional. It must be settled before
// anything is paid, so no event at all is recorded.
TEST_F(SummonTest, DeclinedTributeChangesNothing) {
  CardRef small = b.monster(0, tc::SMALL);
  CardRef giant = b.hand(0, tc::GIANT);
  ScriptedChooser ch;
  ch.answers = {{}};
  ch.attach(d, 0);
  EXPECT_EQ(now(d.normal_summon(giant)), "Cancelado");
  EXPECT_EQ(d.card(small).zone, Zone::MONSTER);
  EXPECT_EQ(d.card(giant).zone, Zone::HAND);
  EXPECT_FALSE(d.sides[0].normal_summoned);
  EXPECT_TRUE(rec.events.empty());
}

// One card for a cost of two is neither a refusal nor enough, so the default replaces it as a
// whole.
TEST_F(SummonTest, WrongSizedTributeAnswerTakesTheFirstTributes) {
  CardRef a = b.monster(0, tc::SMALL);  // slot 2
  CardRef c = b.monster(0, tc::WALL);   // slot 1
  b.monster(0, tc::ZERO);               // slot 3
  CardRef titan = b.hand(0, tc::TITAN);
  ScriptedChooser ch;
  ch.answers = {{c}};
  ch.attach(d, 0);
  EXPECT_EQ(now(d.normal_summon(titan)), "");
  // tributable() lists slot order 0..4: the wall (slot 1) and the sprite (slot 2).
  EXPECT_EQ(d.sides[0].grave, (std::vector<CardRef>{c, a}));
}

// With no chooser attached, the single tribute is taken by default. A set hides the card's name in
// the log.
TEST_F(SummonTest, TributeSetIsHiddenAndCannotFlipTheSameTurn) {
  b.monster(0, tc::SMALL);
  CardRef giant = b.hand(0, tc::GIANT);
  EXPECT_EQ(now(d.normal_summon(giant, true)), "");
  EXPECT_FALSE(d.card(giant).face_up);
  EXPECT_TRUE(d.card(giant).defense);
  EXPECT_EQ(d.log_lines.back(), "Tú coloca un monstruo boca abajo.");
  std::vector<std::string> want = {"to_grave", "log", "set"};  // no summon event, no chain window
  EXPECT_EQ(rec.kinds(), want);
  EXPECT_EQ(d.can_change_position(giant), "Fue colocado este turno");
  b.at(5, 0, Phase::MAIN1);
  // Cleared by hand so that the check below can tell whether the flip sets it again.
  d.sides[0].normal_summoned = false;
  // For a face-down monster a position change means turning it face up into attack, and that uses
  // up its change for this turn.
  EXPECT_EQ(now(d.change_position(giant)), "");
  EXPECT_TRUE(d.card(giant).face_up);
  EXPECT_FALSE(d.card(giant).defense);
  EXPECT_EQ(d.card(giant).spirit_turn, 5);
  EXPECT_FALSE(d.sides[0].normal_summoned);  // a flip summon is not the normal summon
  EXPECT_EQ(d.log_lines.back(), "Tú Invoca de Volteo a Test Giant.");
  EXPECT_EQ(d.can_change_position(giant), "Ya cambió de posición este turno");
}

// Each case marks the card directly and then asks. A card placed this turn is told apart by its
// other fields: face down means set, spirit_turn or special means summoned, and with none of these
// only its control changed. Monsters made by the board count as placed earlier, so the free case
// passes.
TEST_F(SummonTest, PositionChanges) {
  CardRef m = b.monster(0, tc::WARRIOR);
  EXPECT_EQ(now(d.change_position(m)), "");
  EXPECT_TRUE(d.card(m).defense);
  EXPECT_EQ(d.log_lines.back(), "Test Warrior pasa a defensa.");
  EXPECT_EQ(rec.kinds_no_log().back(), "position");
  struct Case {
    const char* name;
    std::function<void(DuelCard&)> prep;
    std::string reason;
  } cases[] = {
      {"attacked", [](DuelCard& c) { c.attacked = true; }, "Ya atacó este turno"},
      {"locked", [](DuelCard& c) { c.pos_lock_until = 3; }, "Un efecto fija su posición de batalla"},
      {"set now", [](DuelCard& c) { c.turn_placed = 3, c.face_up = false, c.defense = true; },
       "Fue colocado este turno"},
      {"summoned now", [](DuelCard& c) { c.turn_placed = 3, c.spirit_turn = 3; },
       "Fue invocado este turno"},
      {"special now", [](DuelCard& c) { c.turn_placed = 3, c.special = true; },
       "Fue invocado este turno"},
      {"control came now", [](DuelCard& c) { c.turn_placed = 3; }, "Llegó a tu campo este turno"},
      {"free", [](DuelCard&) {}, ""},
  };
  for (const Case& c : cases) {
    CardRef x = b.monster(0, tc::WALL);
    c.prep(d.card(x));
    EXPECT_EQ(d.can_change_position(x), c.reason) << c.name;
    d._detach(x);  // the row has five zones: each case leaves its own
  }
  CardRef spell = b.hand(0, tc::SPELL);
  EXPECT_EQ(d.can_change_position(spell), "Solo monstruos en el campo");
}

// Each way onto the field this turn names its own cause, never another's.
TEST_F(SummonTest, PositionRefusalNamesHowTheMonsterArrived) {
  CardRef up = b.hand(0, tc::WARRIOR);
  ASSERT_EQ(now(d.normal_summon(up)), "");
  EXPECT_EQ(d.can_change_position(up), "Fue invocado este turno");
  // A set counts as the turn's normal summon, so the flag must be cleared for the second one.
  d.sides[0].normal_summoned = false;
  CardRef down = b.hand(0, tc::WARRIOR);
  ASSERT_EQ(now(d.normal_summon(down, true)), "");
  EXPECT_EQ(d.can_change_position(down), "Fue colocado este turno");
  CardRef special = b.grave(0, tc::WALL);
  ASSERT_TRUE(now(d.special_summon(special, 0, false, "effect")));
  EXPECT_EQ(d.can_change_position(special), "Fue invocado este turno");
  // The same monsters next turn: every one may change.
  b.at(5, 0, Phase::MAIN1);
  for (CardRef c : {up, down, special}) EXPECT_EQ(d.can_change_position(c), "");
}

// The centre goes first, then outwards with the lower slot before the higher. A full row gives -1,
// and the spell row is counted separately.
TEST_F(SummonTest, MonsterSlotsFillCentreFirst) {
  std::vector<int> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(d.card(b.monster(0, tc::SMALL)).slot);
  EXPECT_EQ(slots, (std::vector<int>{2, 1, 3, 0, 4}));
  EXPECT_EQ(d.free_monster_slot(0), -1);
  EXPECT_EQ(d.free_spell_slot(0), 2);
}

// Setting a spell or trap does not use up the normal summon. One spell and four traps fill the
// five slots, so the next trap is refused.
TEST_F(SummonTest, SetSpellsAndTraps) {
  CardRef spell = b.hand(0, tc::SPELL);
  CardRef field = b.hand(0, tc::FIRE_FIELD);
  CardRef mon = b.hand(0, tc::WARRIOR);
  EXPECT_EQ(d.can_set_spelltrap(field), "Las Mágicas de Campo se activan directamente");
  EXPECT_EQ(d.can_set_spelltrap(mon), "Solo Mágicas/Trampas de tu mano");
  EXPECT_EQ(now(d.set_spelltrap(spell)), "");
  EXPECT_EQ(d.card(spell).zone, Zone::SPELL);
  EXPECT_FALSE(d.card(spell).face_up);
  EXPECT_EQ(d.card(spell).turn_placed, 3);
  EXPECT_FALSE(d.sides[0].normal_summoned);
  EXPECT_EQ(d.log_lines.back(), "Tú coloca una carta boca abajo.");
  for (int i = 0; i < 4; ++i) now(d.set_spelltrap(b.hand(0, tc::TRAP)));
  EXPECT_EQ(d.can_set_spelltrap(b.hand(0, tc::TRAP)), "No tienes casillas de Mágica/Trampa libres");
}

TEST_F(SummonTest, SummonEffects) {
  CardRef drawer = b.hand(0, tc::DRAWER);
  // Counted with the monster still in hand, so playing it and drawing one card leaves the size
  // unchanged.
  size_t before = d.sides[0].hand.size();
  EXPECT_EQ(now(d.normal_summon(drawer)), "");
  EXPECT_EQ(d.sides[0].hand.size(), before);  // one out to the field, one drawn
  EXPECT_EQ(d.log_lines.back(), "Test Scholar: Tú roba 1 carta.");
  d.sides[0].normal_summoned = false;
  EXPECT_EQ(now(d.normal_summon(b.hand(0, tc::BURNER))), "");
  EXPECT_EQ(d.sides[1].lp, 7500);
  EXPECT_EQ(d.log_lines.back(), "Test Burner: Rival pierde 500 LP.");
}

// A card revived from the rival's graveyard is controlled by side 0 but keeps its real owner. That
// decides where it goes when it is destroyed, while the loss is marked on side 0.
TEST_F(SummonTest, SpecialSummonTakesControlOfTheRivalsCard) {
  CardRef foe = b.grave(1, tc::WARRIOR);
  EXPECT_TRUE(now(d.special_summon(foe, 0, true, "revive")));
  EXPECT_EQ(d.card(foe).owner, 0);
  EXPECT_EQ(d.card(foe).orig_owner, 1);
  EXPECT_TRUE(d.card(foe).special);
  EXPECT_TRUE(d.card(foe).defense);
  EXPECT_EQ(d.card(foe).ss_how, "revive");
  EXPECT_TRUE(d.sides[1].grave.empty());
  auto s = rec.of("summon");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(s[0].special);
  EXPECT_EQ(s[0].how, "revive");
  // Destroyed on side 0's field, it lands in its owner's graveyard.
  EXPECT_TRUE(now(d.destroy(foe)));
  EXPECT_EQ(d.sides[1].grave, std::vector<CardRef>{foe});
  EXPECT_EQ(d.sides[0].mon_lost_turn, 3);
  for (int i = 0; i < 5; ++i) b.monster(0, tc::SMALL);
  // With all five slots taken, the summon reports failure by returning false.
  EXPECT_FALSE(now(d.special_summon(b.grave(0, tc::WALL), 0)));
}

// The fusion needs the warrior and the wall. With free slots the hand supplies both. With a full
// row one material must come from the field, because its slot is the one the fusion monster will
// take.
TEST_F(SummonTest, FusionPlanPrefersTheFieldWhenFull) {
  // _new_card creates the card with its zone set, and the test adds it to the matching list
  // itself.
  CardRef f = d._new_card(tc::FUSION, 0, Zone::EXTRA);
  d.sides[0].extra.push_back(f);
  CardRef hw = b.hand(0, tc::WARRIOR);
  CardRef hwall = b.hand(0, tc::WALL);
  EXPECT_EQ(d._fusion_plan(0, f), (std::vector<CardRef>{hw, hwall}));
  EXPECT_EQ(d.fusion_options(0), std::vector<CardRef>{f});
  CardRef fw = b.monster(0, tc::WARRIOR);
  // Four more beside the warrior fill the row, so the plan has to change from the warrior in hand
  // to the one on the field.
  for (int i = 0; i < 4; ++i) b.monster(0, tc::SMALL);
  EXPECT_EQ(d._fusion_plan(0, f), (std::vector<CardRef>{fw, hwall}));
  DuelState e;
  Board eb(e);
  CardRef f2 = e._new_card(tc::FUSION, 0, Zone::EXTRA);
  e.sides[0].extra.push_back(f2);
  eb.hand(0, tc::WARRIOR);
  eb.hand(0, tc::WALL);
  // The row is filled with monsters that are not materials, so no plan could free a slot and the
  // fusion is not offered.
  for (int i = 0; i < 5; ++i) eb.monster(0, tc::SMALL);
  EXPECT_TRUE(e._fusion_plan(0, f2).empty());  // a full row with every material in the hand
  EXPECT_TRUE(e.fusion_options(0).empty());
}

}  // namespace
