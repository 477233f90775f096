// Attacks: permission, targets, face-down and equal-ATK battles, piercing, LP reaching 0.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "tests/duel/rules/duel_test_env.h"

namespace {

// Runs attacks on a small hand-built board and compares the outcome, the LP, the log and the exact
// order of events. The fixture puts side 0 in the Battle Phase of turn 3, past the first turn, on
// which attacks are refused. Tests that walk through a table of cases build a new duel per case
// instead, so that no damage or attack count carries over. An attack returns an empty string when
// it was carried out and the reason for the refusal otherwise.
class BattleTest : public ::testing::Test {
 protected:
  // d has to be declared before b, because members are constructed in declaration order and the
  // board is bound to the duel.
  DuelState d;
  Board b{d};
  Recorder rec;
  void SetUp() override {
    b.decks(10);
    b.at(3, 0, Phase::BATTLE);
    // The recorder is attached last, so the events it holds come from the test body and not from
    // the preparation.
    rec.attach(d);
  }
};

TEST_F(BattleTest, DamageCalculation) {
  struct Case {
    const char* name;
    std::string attacker;
    std::string target;
    bool face_up;
    bool defense;
    bool attacker_dies;
    bool target_dies;
    int lp0;  // attacker's side
    int lp1;  // defender's side
  } cases[] = {
      {"stronger vs attack", tc::WARRIOR, tc::WALL, true, false, false, true, 8000, 7700},
      {"weaker vs attack", tc::WALL, tc::WARRIOR, true, false, true, false, 7700, 8000},
      {"equal ATK", tc::WARRIOR, tc::TWIN, true, false, true, true, 8000, 8000},
      {"both zero", tc::ZERO, tc::ZERO, true, false, true, true, 8000, 8000},
      {"beats defence", tc::WARRIOR, tc::SMALL, true, true, false, true, 8000, 8000},
      {"below defence", tc::WALL, tc::WALL, true, true, false, false, 7700, 8000},
      {"equal defence", tc::WALL, tc::WARRIOR, true, true, false, false, 8000, 8000},
      {"face-down wall", tc::WALL, tc::WALL, false, true, false, false, 7700, 8000},
      {"piercing", tc::PIERCER, tc::SMALL, true, true, false, true, 8000, 6500},
      {"piercing into immune", tc::PIERCER, tc::IMMUNE, true, true, false, false, 8000, 6500},
  };
  // Damage is the difference between the two values compared. WARRIOR (1500) against WALL in
  // attack (1200) costs side 1 300 LP, while WALL against WALL in defence (1500) costs the
  // attacker's side 300 and destroys nothing. Two monsters with 0 ATK still destroy each other.
  // PIERCER deals the excess over DEF, 1500 here, even to a target that cannot be destroyed.
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.decks(5);
    sb.at(3, 0, Phase::BATTLE);
    CardRef a = sb.monster(0, c.attacker);
    CardRef t = sb.monster(1, c.target, c.face_up, c.defense);
    EXPECT_EQ(now(s.attack(a, t)), "") << c.name;
    EXPECT_EQ(s.card(a).zone == Zone::GRAVE, c.attacker_dies) << c.name;
    EXPECT_EQ(s.card(t).zone == Zone::GRAVE, c.target_dies) << c.name;
    EXPECT_EQ(s.sides[0].lp, c.lp0) << c.name;
    EXPECT_EQ(s.sides[1].lp, c.lp1) << c.name;
    // The reason is checked only for a destroyed target, since a survivor never went to the
    // graveyard.
    if (c.target_dies) {
      EXPECT_EQ(s.card(t).grave_reason, "battle") << c.name;
    }
    EXPECT_EQ(s.card(a).attacks, c.attacker_dies ? 0 : 1) << c.name;  // the graveyard clears the count
  }
}

TEST_F(BattleTest, FaceDownTargetIsFlippedAndStaysInDefence) {
  CardRef a = b.monster(0, tc::WALL);
  CardRef t = b.monster(1, tc::WALL, false, true);
  EXPECT_EQ(now(d.attack(a, t)), "");
  EXPECT_TRUE(d.card(t).face_up);
  EXPECT_TRUE(d.card(t).defense);
  EXPECT_EQ(d.card(t).battle_flip_turn, 3);
  // The log line is written before the flip, so it must not give away the name of the hidden
  // monster.
  EXPECT_EQ(d.log_lines[0], "Test Wall ataca a un monstruo boca abajo.");
  // The attack closes with its own "chain_end" before the flip, and the damage is worked out only
  // after that.
  std::vector<std::string> want = {"attack", "chain_end", "flip", "damage", "lp", "chain_end"};
  EXPECT_EQ(rec.kinds_no_log(), want);
  auto dmg = rec.of("damage");
  EXPECT_EQ(dmg[0].player, 0);
  // WALL's 1200 ATK against 1500 DEF: the attacker's side pays the 300 difference.
  EXPECT_EQ(dmg[0].amount, 300);
}

TEST_F(BattleTest, FlipEffectRunsBeforeTheCalculation) {
  CardRef a = b.monster(0, tc::WARRIOR);
  CardRef other = b.monster(0, tc::SMALL);
  CardRef t = b.monster(1, tc::FLIPPER, false, true);
  ScriptedChooser ch;
  ch.attach(d, 1);
  EXPECT_EQ(now(d.attack(a, t)), "");
  ASSERT_EQ(ch.asked.size(), 1u);
  EXPECT_EQ(ch.asked[0].purpose, "destroy_monster");
  EXPECT_EQ(ch.asked[0].prompt, "VOLTEO: destruye 1 monstruo del campo");
  // The flipped monster is on the field too but is not among its own options. The attacker was
  // placed first and still comes second, so do not expect placement order here.
  EXPECT_EQ(ch.asked[0].options, (std::vector<CardRef>{other, a}));  // slot order
  EXPECT_FALSE(ch.asked[0].optional);
  auto kinds = rec.kinds_no_log();
  auto flip = std::find(kinds.begin(), kinds.end(), "flip");
  // This guard is needed because the next lines step forward from the iterator, which must not be
  // the end.
  ASSERT_NE(flip, kinds.end());
  EXPECT_EQ(*(flip + 1), "ignite");
  EXPECT_EQ(*(flip + 2), "chain_add");
}

TEST_F(BattleTest, EqualAttackEventsInOrder) {
  CardRef a = b.monster(0, tc::WARRIOR);
  CardRef t = b.monster(1, tc::TWIN);
  now(d.attack(a, t));
  // The attacker reaches the graveyard before the target's "destroy" is sent, so the two
  // destructions do not interleave.
  std::vector<std::string> want = {"attack", "chain_end", "destroy", "to_grave", "chain_end",
                                   "destroy", "to_grave", "chain_end"};
  EXPECT_EQ(rec.kinds_no_log(), want);
  EXPECT_EQ(rec.of("destroy")[0].card, a);
  EXPECT_EQ(rec.of("destroy")[1].card, t);
  EXPECT_TRUE(rec.of("damage").empty());
}

TEST_F(BattleTest, DirectAttackToZeroEndsTheDuel) {
  CardRef a = b.monster(0, tc::WARRIOR);
  d.sides[1].lp = 1000;
  EXPECT_EQ(now(d.attack(a)), "");
  EXPECT_EQ(d.sides[1].lp, 0);
  EXPECT_EQ(d.winner, 0);
  EXPECT_EQ(d.win_reason, "LP a cero");
  EXPECT_EQ(d.log_lines[0], "Test Warrior ataca directamente.");
  auto lp = rec.of("lp");
  ASSERT_EQ(lp.size(), 1u);
  // The event reports the full loss of 1500 although only 1000 LP were left; the total itself
  // stops at 0.
  EXPECT_EQ(lp[0].delta, -1500);
  EXPECT_EQ(lp[0].lp, 0);
  EXPECT_EQ(rec.events.back().kind, "end");
  EXPECT_TRUE(d.card(a).direct_hit);
  // The end of the duel outranks the other checks: a fresh monster that has not attacked is
  // refused as well.
  EXPECT_EQ(d.can_attack(b.monster(0, tc::WALL)), "El duelo terminó");
}

TEST_F(BattleTest, AttackRefusals) {
  struct Case {
    const char* name;
    // Returns the attacker and its target, with NO_CARD standing for a direct attack. The state it
    // receives already allows attacks, so a case only has to break the one condition it is about.
    std::function<std::pair<CardRef, CardRef>(DuelState&, Board&)> build;
    std::string reason;
  } cases[] = {
      {"turn 1", [](DuelState& s, Board& sb) { s.turn = 1; return std::make_pair(sb.monster(0, tc::WARRIOR), NO_CARD); },
       "No se puede atacar en el primer turno"},
      {"main phase", [](DuelState& s, Board& sb) { s.phase = Phase::MAIN1; return std::make_pair(sb.monster(0, tc::WARRIOR), NO_CARD); },
       "Solo en la Fase de Batalla"},
      {"rival's monster", [](DuelState&, Board& sb) { return std::make_pair(sb.monster(1, tc::WARRIOR), NO_CARD); },
       "No es tu turno"},
      {"defence", [](DuelState&, Board& sb) { return std::make_pair(sb.monster(0, tc::WARRIOR, true, true), NO_CARD); },
       "Está en defensa"},
      {"face-down", [](DuelState&, Board& sb) { return std::make_pair(sb.monster(0, tc::WARRIOR, false), NO_CARD); },
       "Solo monstruos boca arriba"},
      {"no target", [](DuelState&, Board& sb) { sb.monster(1, tc::WALL); return std::make_pair(sb.monster(0, tc::WARRIOR), NO_CARD); },
       "El rival tiene monstruos: elige un objetivo"},
      {"own monster", [](DuelState&, Board& sb) { CardRef a = sb.monster(0, tc::WARRIOR); return std::make_pair(a, sb.monster(0, tc::WALL)); },
       "Objetivo no válido"},
      {"target in the hand", [](DuelState&, Board& sb) { sb.monster(1, tc::WALL); return std::make_pair(sb.monster(0, tc::WARRIOR), sb.hand(1, tc::WALL)); },
       "Objetivo no válido"},
      {"no attack this turn", [](DuelState& s, Board& sb) { s.sides[0].no_attack_until = 3; return std::make_pair(sb.monster(0, tc::WARRIOR), NO_CARD); },
       "Un efecto impide atacar"},
  };
  for (const Case& c : cases) {
    DuelState s;
    Board sb(s);
    sb.at(3, 0, Phase::BATTLE);
    auto [a, t] = c.build(s, sb);
    EXPECT_EQ(now(s.attack(a, t)), c.reason) << c.name;
    // A refused attack must leave no mark, neither a spent attack nor a log line.
    EXPECT_EQ(s.card(a).attacks, 0) << c.name;
    EXPECT_TRUE(s.log_lines.empty()) << c.name;
  }
}

TEST_F(BattleTest, DoubleAttackAllowsTwo) {
  CardRef a = b.monster(0, tc::DOUBLE);
  EXPECT_EQ(now(d.attack(a)), "");
  // attacked turns true only when no attack is left, so it is still false after the first of two.
  // Two direct hits of 1000 take the rival from 8000 to 6000.
  EXPECT_FALSE(d.card(a).attacked);
  EXPECT_EQ(now(d.attack(a)), "");
  EXPECT_EQ(d.can_attack(a), "Ya atacó este turno");
  EXPECT_EQ(d.sides[1].lp, 6000);
}

TEST_F(BattleTest, FieldSpellsOfBothSidesAddUp) {
  CardRef fire = b.monster(0, tc::GIANT);  // FIRE 2400
  CardRef water = b.monster(0, tc::SMALL); // WATER 500
  EXPECT_EQ(d.atk_of(fire), 2400);
  b.spell(0, tc::FIRE_FIELD, true);
  b.spell(1, tc::FIRE_FIELD, true);
  // Two copies count twice: FIRE gains 2 x 300, from 2400 to 3000, and WATER loses 2 x 200, from
  // 500 to 100.
  EXPECT_EQ(d.atk_of(fire), 3000);
  EXPECT_EQ(d.atk_of(water), 100);
  // 100 - 200 would be -100, which shows that the floor applies to the final sum.
  d.card(water).temp_atk = -200;
  EXPECT_EQ(d.atk_of(water), 0);  // never below 0
  EXPECT_EQ(d.def_of(fire), 2000);
  d._ply_atk = 100;
  EXPECT_EQ(d.atk_of(fire), 3100);
}

TEST_F(BattleTest, ShieldStopsDestructionAndDamage) {
  CardRef a = b.monster(0, tc::WARRIOR);
  CardRef t = b.monster(1, tc::SMALL);
  // The shield holds while its turn equals the current one. Without it, SMALL would be destroyed
  // and side 1 would lose 1500 - 500 = 1000 LP.
  d.sides[1].shield_turn = 3;
  now(d.attack(a, t));
  EXPECT_EQ(d.card(t).zone, Zone::MONSTER);
  EXPECT_EQ(d.sides[1].lp, 8000);
  EXPECT_EQ(d.card(a).killed_turn, -1);
  EXPECT_EQ(d.log_lines.back(), "El daño de batalla es 0.");
  EXPECT_TRUE(rec.of("damage").empty());
}

TEST_F(BattleTest, EquipsGoFirstWhenTheirMonsterIsDestroyed) {
  CardRef m = b.monster(1, tc::WALL);
  CardRef e1 = b.spell(1, tc::SPELL, true);
  CardRef e2 = b.spell(1, tc::TRAP, true);
  // The link is stored at both ends, in the monster's equips and in the equip's host, so both have
  // to be set by hand.
  d.card(m).equips = {e1, e2};
  d.card(e1).host = d.card(e2).host = m;
  EXPECT_TRUE(now(d.destroy(m)));
  std::vector<std::string> want = {"destroy", "to_grave", "to_grave", "to_grave", "chain_end"};
  EXPECT_EQ(rec.kinds_no_log(), want);
  // Index 0 is the "destroy" event, 1 and 2 are the equips, and 3 is the monster itself.
  EXPECT_EQ(rec.events[1].card, e1);
  EXPECT_EQ(rec.events[1].reason, "equip_lost");
  EXPECT_EQ(rec.events[3].card, m);
  EXPECT_EQ(d.card(e2).host, NO_CARD);
  EXPECT_FALSE(now(d.destroy(m)));  // no longer on the field
}

}  // namespace
