// Continuous entries: auras, equip scripts, passives and continuous keys, read afresh from
// the board; and the run-time guard of stat formulas that read themselves.
#include <gtest/gtest.h>

#include "tests/duel/kit/script_board.h"

namespace {

TEST(Aura, HalfLowersOpposingMonstersByHalfTheirPrintedAtk) {
  ScriptBoard b;
  // An aura entry reads side, filter, ATK change, DEF change. The side is counted from the spell's
  // controller, and an empty filter lets every monster of that side in. With "half" in the ATK
  // place, 1800 gives 900 and 1500 gives 750, while side 0's own 1500 stays.
  b.spell(0, b.st("Withering Hymn", "spell", "continuous", R"({"aura": [["foe", "", "half", 0]]})"));
  CardRef a = b.monster(1, b.mon("Tall", 4, 1800, 1000));
  CardRef c = b.monster(1, b.mon("Short", 4, 1500, 1000));
  CardRef mine = b.monster(0, b.mon("Mine", 4, 1500, 1000));
  EXPECT_EQ(b.d.atk_of(a), 900);
  EXPECT_EQ(b.d.atk_of(c), 750);
  EXPECT_EQ(b.d.atk_of(mine), 1500);
}

TEST(Aura, SetCardsGiveNothingUntilFlipped) {
  ScriptBoard b;
  // The last argument places the banner face-down. The soldier names no race, so this test also
  // relies on the kit's default race being warrior.
  CardRef s = b.spell(0, b.st("Banner", "spell", "continuous", R"({"aura": [["me", "race=warrior", 400, 200]]})"), false);
  CardRef m = b.monster(0, b.mon("Soldier", 4, 1000, 1000));
  EXPECT_EQ(b.d.atk_of(m), 1000);
  // The flip is a bare field write with no event behind it. The next reading must still find the
  // bonus, 1000 + 400 ATK and 1000 + 200 DEF, so a cached stat would fail here.
  b.d.card(s).face_up = true;
  EXPECT_EQ(b.d.atk_of(m), 1400);
  EXPECT_EQ(b.d.def_of(m), 1200);
}

TEST(Aura, FaceDownMonstersGetBonusesTheirFiltersAllow) {
  ScriptBoard b;
  // The two entries differ in their filter alone. A hidden monster passes the empty one and fails
  // "up", so it reads 1000 + 300 = 1300 and not 2300.
  b.spell(0, b.st("Banner", "spell", "continuous", R"({"aura": [["me", "", 300, 0], ["me", "up", 1000, 0]]})"));
  CardRef m = b.monster(0, b.mon("Hidden", 4, 1000, 1000), false);
  EXPECT_EQ(b.d.atk_of(m), 1300);
}

TEST(Aura, FlaggedEntryStopsAttacksAndChangesNoStats) {
  ScriptBoard b;
  // The fifth field is a condition, left empty here, and the sixth names a flag. Zero in both stat
  // places keeps ATK at 1000 while the flag still applies.
  b.spell(0, b.st("Heavy Air", "spell", "continuous", R"({"aura": [["foe", "", 0, 0, "", "noatk"]]})"));
  CardRef m = b.monster(1, b.mon("Flyer", 4, 1000, 1000));
  b.at(4, 1, Phase::BATTLE);
  EXPECT_EQ(b.d.atk_of(m), 1000);
  EXPECT_TRUE(DuelScript::aura_flag(b.d, m, "noatk"));
  // can_attack answers with the reason for a refusal, and an empty string means the attack is
  // allowed.
  EXPECT_NE(b.d.can_attack(m), "");
}

TEST(Aura, BattleConditionFollowsThePhase) {
  ScriptBoard b;
  // The condition in the fifth field is tested at every reading. Outside the opponent's Battle
  // Phase the guard has its printed 1000, and in side 1's Battle Phase it has 1500.
  b.monster(0, b.mon("Night Guard", 4, 1000, 1000, R"({"aura": [["self", "", 500, 0, "bfoe"]]})"));
  CardRef g = b.d.monsters_of(0).front();
  EXPECT_EQ(b.d.atk_of(g), 1000);
  b.at(4, 1, Phase::BATTLE);
  EXPECT_EQ(b.d.atk_of(g), 1500);
}

TEST(Aura, SkilldrainStopsMonsterAurasButNotContinuousKeys) {
  ScriptBoard b;
  // The lord carries both kinds of entry so that one board can show the difference: the aura
  // depends on the monster's effects being on, the "cont" key does not.
  CardRef lord = b.monster(0, b.mon("Lord", 4, 1000, 1000, R"({"aura": [["me", "", 300, 0]], "cont": {"toll": 500}})"));
  CardRef m = b.monster(0, b.mon("Ally", 4, 1000, 1000));
  EXPECT_EQ(b.d.atk_of(m), 1300);
  // The key stands on side 1 and still reaches side 0's monsters. The ally falls from 1300 back to
  // 1000, yet the lord's toll is still found.
  b.spell(1, b.st("Hush", "spell", "continuous", R"({"cont": {"skilldrain": 1}})"));
  EXPECT_TRUE(b.d.effects_off(lord));
  EXPECT_EQ(b.d.atk_of(m), 1000);
  EXPECT_FALSE(b.d.cont_all("toll").empty());
}

TEST(Aura, NospellsNegatesOtherSpellsButNotItself) {
  ScriptBoard b;
  b.spell(0, b.st("Banner", "spell", "continuous", R"({"aura": [["me", "", 300, 0]]})"));
  CardRef m = b.monster(0, b.mon("Ally", 4, 1000, 1000));
  // The toll sits on the negating card itself. If the card negated itself too, the list would be
  // empty, and the Banner's 300 would come back.
  CardRef silence = b.spell(1, b.st("Silence", "spell", "continuous", R"({"cont": {"nospells": 1, "toll": 100}})"));
  EXPECT_EQ(b.d.atk_of(m), 1000);
  auto tolls = b.d.cont_all("toll");
  ASSERT_EQ(tolls.size(), 1u);
  // Each entry of cont_all pairs the card that carries the key with what it holds, so first tells
  // whose toll it is.
  EXPECT_EQ(tolls[0].first, silence);
}

TEST(Equip, BonusPerAndFlagsFollowTheHostFace) {
  ScriptBoard b;
  CardRef host = b.monster(0, b.mon("Bearer", 4, 1000, 1000));
  b.monster(0, b.mon("Friend", 4, 1000, 1000));
  // The "per" part adds its amount to both stats for each card counted. Two monsters give 200, so
  // ATK is 1000 + 300 + 200 and DEF is 1000 + 100 + 200.
  CardRef q = b.spell(0, b.st("Spiked Mail", "spell", "equip",
                              R"({"equip": {"atk": 300, "def": 100, "per": ["me.monster", 100], "flags": ["pierce"]}})"));
  // Placing the card attaches it to nothing, so the link is made by hand in both directions: the
  // equip knows its host, and the host lists its equips.
  b.d.card(q).host = host;
  b.d.card(host).equips.push_back(q);
  // "me.monster" from the equip names both monsters.
  EXPECT_EQ(b.d.atk_of(host), 1500);
  EXPECT_EQ(b.d.def_of(host), 1300);
  EXPECT_TRUE(b.d.shows(host, "pierce"));
  // The flag is lost with the host's face, although the equip stays face-up and attached.
  b.d.card(host).face_up = false;
  EXPECT_FALSE(b.d.shows(host, "pierce"));
}

TEST(Equip, TargetRuleSideAndFilters) {
  ScriptBoard b;
  // Both conditions must hold, and "me" means the equip's controller. The drake meets both, the
  // man fails the race, and the foe's drake has the race but stands on the wrong side.
  CardRef q = b.spell(0, b.st("Dragon Saddle", "spell", "equip", R"({"equip": {"side": "me", "to": "race=dragon"}})"));
  CardRef drake = b.monster(0, b.mon("Drake", 4, 1000, 1000, "", "fire", "dragon"));
  CardRef man = b.monster(0, b.mon("Man", 4, 1000, 1000));
  CardRef foe = b.monster(1, b.mon("Foe Drake", 4, 1000, 1000, "", "fire", "dragon"));
  EXPECT_TRUE(DuelScript::equip_ok(b.d, q, drake));
  EXPECT_FALSE(DuelScript::equip_ok(b.d, q, man));
  EXPECT_FALSE(DuelScript::equip_ok(b.d, q, foe));
  EXPECT_TRUE(DuelScript::is_equip(b.d, q));
}

TEST(Passive, AtkFormulasInOrder) {
  ScriptBoard b;
  // The selector leaves out the monster that carries the passive. Three monsters stand on the
  // side, but two are counted: 1000 + 2 x 300 = 1600.
  CardRef m = b.monster(0, b.mon("Rallier", 4, 1000, 1000,
                                 R"({"passive": [["atkadd", "me.monster", 300], "pierce"]})"));
  b.monster(0, b.mon("A", 4, 0, 0));
  b.monster(0, b.mon("B", 4, 0, 0));
  EXPECT_EQ(b.d.atk_of(m), 1600);
  ScriptBoard c;
  // The "atkcount" formula sets ATK where "atkadd" adds to it. Two other monsters give 2 x 1000 =
  // 2000, which replaces the 1600 reached before it.
  CardRef n = c.monster(0, c.mon("Counter", 4, 1000, 1000,
                                 R"({"passive": [["atkadd", "me.monster", 300], ["atkcount", "me.monster", 1000]]})"));
  c.monster(0, c.mon("A", 4, 0, 0));
  c.monster(0, c.mon("B", 4, 0, 0));
  EXPECT_EQ(c.d.atk_of(n), 2000);
  EXPECT_TRUE(c.d.carries(n, "atkadd"));
}

TEST(Passive, ElementalAndTributeMaterial) {
  ScriptBoard b;
  // The "tribatk" formula adds nothing, because the monster was placed without any tribute. The
  // whole gain is the 500 for one FIRE monster.
  CardRef m = b.monster(0, b.mon("Ember", 4, 1000, 1000, R"({"passive": [["elematk", "fire", 500], ["tribatk"]]})", "fire"));
  EXPECT_EQ(b.d.atk_of(m), 1500);  // it is itself a face-up FIRE monster
}

TEST(Passive, ShowsNeedsAFaceUpMonsterCarriesDoesNot) {
  ScriptBoard b;
  // The monster is placed face-down. A rule that must hold before the card is face-up, such as how
  // it may be summoned, has to be asked through carries, since shows would say no.
  CardRef m = b.monster(0, b.mon("Brute", 4, 1000, 1000, R"({"passive": ["pierce", "nossummon"]})"), false);
  EXPECT_FALSE(b.d.shows(m, "pierce"));
  EXPECT_TRUE(b.d.carries(m, "nossummon"));
  b.d.card(m).face_up = true;
  EXPECT_TRUE(b.d.shows(m, "pierce"));
}

TEST(Guard, SelfReadingAuraDoesNotRecurse) {
  ScriptBoard b;
  // Each banner's aura depends on current ATK: evaluating it inside itself is skipped.
  b.spell(0, b.st("Greed Banner", "spell", "continuous", R"({"aura": [["all", "atk_ge=1000", 500, 0]]})"));
  b.spell(1, b.st("Envy Banner", "spell", "continuous", R"({"aura": [["all", "atk_le=5000", 100, 0]]})"));
  CardRef m = b.monster(0, b.mon("Target", 4, 1000, 1000));
  // Testing either filter needs the target's ATK, which needs the auras again; without the guard
  // this call would not end. The result is bounded, not fixed: no bonus gives 1000 and both give
  // 1000 + 500 + 100 = 1600.
  const int atk = b.d.atk_of(m);
  EXPECT_GE(atk, 1000);
  EXPECT_LE(atk, 1600);
}

TEST(Field, FieldBonusesStackWithAuras) {
  ScriptBoard b;
  // With "all" as the side, the attribute decides alone: the WATER monster gets nothing because of
  // the filter, not because it is the opponent's.
  b.spell(0, b.st("Ember Plain", "spell", "field", R"({"aura": [["all", "attr=fire", 200, 200]]})"));
  CardRef f = b.monster(0, b.mon("Flame", 4, 1000, 1000, "", "fire"));
  CardRef w = b.monster(1, b.mon("Wave", 4, 1000, 1000, "", "water"));
  EXPECT_EQ(b.d.atk_of(f), 1200);
  EXPECT_EQ(b.d.atk_of(w), 1000);
}

// Each phase change destroys what the board no longer allows, and only that: a passive that
// forbids Defence Position or a missing home field, a spell whose chosen card left the field.
TEST(PhaseCheck, DestroysWhatTheBoardNoLongerAllows) {
  struct Case {
    const char* name;
    // This is a plain function pointer, so the lambdas in the table cannot capture and must build
    // everything from the board they are given.
    CardRef (*place)(ScriptBoard& b);  // gives the card to watch
    bool destroyed;
  };
  const Case cases[] = {
      {"face-up defence with defdestroy",
       [](ScriptBoard& b) { return b.monster(0, b.mon("Brittle", 4, 1000, 1000, R"({"passive": ["defdestroy"]})"), true, true); },
       true},
      {"attack position with defdestroy",
       [](ScriptBoard& b) { return b.monster(1, b.mon("Brittle", 4, 1000, 1000, R"({"passive": ["defdestroy"]})")); },
       false},
      {"face-down defence with defdestroy",
       [](ScriptBoard& b) { return b.monster(0, b.mon("Brittle", 4, 1000, 1000, R"({"passive": ["defdestroy"]})"), false, true); },
       false},
      {"murlo without its world",
       [](ScriptBoard& b) { return b.monster(1, b.mon("Wisp", 2, 1000, 800, R"({"passive": ["murlo"]})")); },
       true},
      {"murlo beside its world",
       [](ScriptBoard& b) {
         // The world needs no script of its own, but it must share the monster's side, as the next
         // case shows.
         b.spell(1, b.st("Murlo World", "spell", "continuous"));
         return b.monster(1, b.mon("Wisp", 2, 1000, 800, R"({"passive": ["murlo"]})"));
       },
       false},
      {"murlo with the world on the other side",
       [](ScriptBoard& b) {
         b.spell(0, b.st("Murlo World", "spell", "continuous"));
         return b.monster(1, b.mon("Wisp", 2, 1000, 800, R"({"passive": ["murlo"]})"));
       },
       true},
      {"mask whose card left the field",
       [](ScriptBoard& b) {
         CardRef s = b.spell(0, b.st("Mask", "spell", "continuous", R"({"cont": {"maskdmg": 1}})"));
         // The target is put straight into the Graveyard, so the mask points at a real card that
         // is no longer on the field, not at an empty link.
         b.d.card(s).link_target = b.grave(0, b.st("Gone", "spell", "continuous"));
         return s;
       },
       true},
      {"mask whose card stays",
       [](ScriptBoard& b) {
         CardRef s = b.spell(0, b.st("Mask", "spell", "continuous", R"({"cont": {"maskdmg": 1}})"));
         b.d.card(s).link_target = b.spell(1, b.st("Kept", "spell", "continuous"));
         return s;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptBoard b;
    b.decks(5);
    CardRef watched = c.place(b);
    b.monster(0, b.mon("Bystander", 4, 1200, 1000));
    // It is side 0's turn in every case, while some watched cards belong to side 1, so the check
    // has to cover both sides whoever's turn it is.
    b.at(3, 0, Phase::MAIN1);
    now(b.d._set_phase(Phase::BATTLE));
    EXPECT_EQ(b.d.card(watched).zone == Zone::GRAVE, c.destroyed);
    // The bystander stands in slot 1 when the watched monster took side 0's slot 0, otherwise in
    // slot 0.
    EXPECT_EQ(b.d.sides[0].monsters[0] != NO_CARD || b.d.sides[0].monsters[1] != NO_CARD, true) << "the bystander stays";
  }
}

// A face-up card with the key negates the other spells (or traps) wherever it stands; a
// face-down one, or the card itself, does not.
TEST(PhaseCheck, NegatingKeysReachEveryRowButNotTheirOwnCard) {
  struct Case {
    const char* name;
    const char* row;  // where the negating card stands
    bool face_up;
    bool negated;
  };
  const Case cases[] = {
      {"spell row", "spell", true, true},   {"field zone", "field", true, true},
      {"monster row", "monster", true, true}, {"face-down spell", "spell", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptBoard b;
    const std::string row = c.row;
    const char* key = R"({"cont": {"nospells": 1}})";
    // A "field" kind sends the spell to the field zone. The monster case gives the same key to a
    // monster, which shows that the key and not the card type does the negating.
    CardRef neg = row == "monster" ? b.monster(1, b.mon("Silencer", 4, 1000, 1000, key), c.face_up)
                                   : b.spell(1, b.st("Silence", "spell", row == "field" ? "field" : "continuous", key), c.face_up);
    CardRef target = b.spell(0, b.st("Banner", "spell", "continuous", R"({"aura": [["me", "", 300, 0]]})"));
    EXPECT_EQ(b.d.st_negated(target), c.negated);
    // This holds in the face-down case too, where nothing is negated at all.
    EXPECT_FALSE(b.d.st_negated(neg));
  }
}

}  // namespace
