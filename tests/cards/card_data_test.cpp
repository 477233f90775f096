/*
 * Checks how a card record becomes a CardData and goes back to a record, and what is computed from
 * it: tributes, type and stats lines, validation problems and display text. Unknown values are
 * gathered in a list while reading, whereas validate() returns broken rules in a list of its own;
 * the order within each list is checked too. Tests that depend on the locale or the loaded tables
 * create a CardTestEnv first, since it resets the translation state before and after them.
 */
#include "cards/card_data.h"

#include <gtest/gtest.h>

#include "cards/card_names.h"
#include "cards/effect_catalog.h"
#include "tests/cards/card_test_env.h"

namespace {

// Without errs the read errors are dropped with the local vector, so such a test says nothing
// about whether the record was read without complaint.
CardData read(const Record& r, std::vector<std::string>* errs = nullptr) {
  std::vector<std::string> local;
  return CardData::from_dict(r, errs ? *errs : local);
}

// A missing kind is read as an empty string and reported like any unknown value; the card then
// falls back to MONSTER instead of being refused.
TEST(CardDataRead, RecordWithoutKindIsAMonsterWithOneError) {
  std::vector<std::string> errs;
  CardData c = read(Record{{"id", "1"}, {"name", "X"}}, &errs);
  ASSERT_EQ(errs.size(), 1u);
  EXPECT_EQ(errs[0], "carta '1' (kind): valor desconocido '' (opciones: monster, spell, trap)");
  EXPECT_EQ(c.kind, Kind::MONSTER);
}

TEST(CardDataRead, UnknownKeysReportTheRecordIdOrAQuestionMark) {
  std::vector<std::string> errs;
  // With no id in the record the messages show '?'. Race comes before rarity in the record but
  // after it in the errors, so their order follows the reader and not the input.
  read(Record{{"kind", "monster"}, {"race", 7}, {"rarity", "mythic"}}, &errs);
  ASSERT_EQ(errs.size(), 2u);
  EXPECT_EQ(errs[0],
            "carta '?' (rarity): valor desconocido 'mythic' (opciones: common, rare, super, ultra, "
            "secret, gold, star)");
  EXPECT_NE(errs[1].find("carta '?' (race): valor desconocido '7'"), std::string::npos);
}

// Keys of the other kind are dropped on reading and the members keep their defaults, such as
// NORMAL for a monster whose record says "equip". A limit of 1 becomes 3 both in memory and in the
// written record.
TEST(CardDataRead, FieldsOfTheOtherKindAreIgnoredAndLimitIsAlwaysThree) {
  Record m = monster_rec("10", "M");
  m["materials"] = Record::array({"1", "2"});
  m["limit"] = 1;
  m["type"] = "equip";
  CardData c = read(m);
  EXPECT_TRUE(c.materials.empty());
  EXPECT_EQ(c.limit, 3);
  EXPECT_EQ(c.spell_trap_type, SpellTrapType::NORMAL);
  EXPECT_EQ(c.to_dict()["limit"], 3);

  Record s = spell_rec("11", "S");
  s["level"] = 5;
  s["atk"] = 100;
  CardData sc = read(s);
  EXPECT_EQ(sc.level, 0);
  EXPECT_EQ(sc.atk, 0);
}

TEST(CardDataRead, NumbersAndScript) {
  Record r = monster_rec("12", "M");
  r["frame"] = "fusion";
  r["materials"] = Record::array({1, "2"});
  // The fraction is cut off, not rounded: 350.7 gives 350, where rounding would give 351.
  r["effect_value"] = 350.7;
  r["script"] = Record{{"on", "summon"}};
  CardData c = read(r);
  EXPECT_EQ(c.materials, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(c.effect_value, 350);
  ASSERT_TRUE(c.fx);
  EXPECT_EQ(c.script()["on"], "summon");
  r["script"] = "nope";
  EXPECT_TRUE(read(r).script().empty());
}

TEST(CardDataWrite, KeyOrderAndOptionalKeys) {
  Record r = monster_rec("20", "M");
  r["frame"] = "effect";
  r["effect_id"] = "piercing";
  r["text_en"] = "A monster.";
  CardData c = read(r);
  // Keys are compared in iteration order, so moving one in to_dict() fails here even when its
  // value is right. The record has no effect_value or materials, and neither key is written.
  std::vector<std::string> keys;
  const Record d0 = c.to_dict();
  for (auto it = d0.begin(); it != d0.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "kind", "text", "limit", "rarity",
                                            "effect_id", "text_en", "frame", "attribute", "race",
                                            "level", "atk", "def"}));
  CardData s = read(spell_rec("21", "S", "spell", "field"));
  s.effect_value = -5;
  Record d = s.to_dict();
  EXPECT_FALSE(d.contains("frame") || d.contains("level") || d.contains("atk") ||
               d.contains("def"));
  EXPECT_FALSE(d.contains("effect_value"));
  EXPECT_EQ(d["type"], "field");
}

TEST(CardDataCopy, CopiesEverythingButTheIdAndSharesTheScript) {
  Record r = monster_rec("30", "A");
  r["script"] = Record{{"k", 1}};
  r["frame"] = "fusion";
  r["materials"] = Record::array({"1", "2"});
  CardData a = read(r);
  CardData b = read(spell_rec("31", "B"));
  b.copy_from(a);
  EXPECT_EQ(b.id, "31");
  EXPECT_EQ(b.name_raw, "A");
  EXPECT_EQ(b.kind, Kind::MONSTER);
  // Equal pointers show that the script is shared and not duplicated. The materials are a true
  // copy, so a third one in b leaves a with two.
  EXPECT_EQ(b.fx.get(), a.fx.get());
  b.materials.push_back("3");
  EXPECT_EQ(a.materials.size(), 2u);
}

// For Normal and Effect monsters level 4 needs no tribute, 5 and 6 need one, 7 and 12 need two.
// Level 8 lies in the last range, yet gives 0 for a Ritual or Fusion frame and for a spell.
TEST(CardDataDerived, TributeCount) {
  struct Case {
    int level;
    Frame frame;
    Kind kind;
    int tributes;
  };
  const Case cases[] = {{4, Frame::NORMAL, Kind::MONSTER, 0},  {5, Frame::EFFECT, Kind::MONSTER, 1},
                        {6, Frame::NORMAL, Kind::MONSTER, 1},  {7, Frame::NORMAL, Kind::MONSTER, 2},
                        {12, Frame::EFFECT, Kind::MONSTER, 2}, {8, Frame::RITUAL, Kind::MONSTER, 0},
                        {8, Frame::FUSION, Kind::MONSTER, 0},  {8, Frame::NORMAL, Kind::SPELL, 0}};
  for (const Case& k : cases) {
    CardData c;
    c.level = k.level;
    c.frame = k.frame;
    c.kind = k.kind;
    EXPECT_EQ(c.tribute_count(), k.tributes) << k.level;
  }
}

TEST(CardDataDerived, TypeAndStatsLines) {
  CardData m;
  m.race = Race::SPELLCASTER;
  m.frame = Frame::EFFECT;
  m.level = 4;
  m.atk = 1200;
  m.def = 900;
  EXPECT_EQ(m.type_line(), "[Lanzador de Conjuros / Efecto]");
  EXPECT_EQ(m.stats_line(), "Nivel 4     ATK 1200     DEF 900");
  CardData s;
  s.kind = Kind::SPELL;
  s.spell_trap_type = SpellTrapType::FIELD;
  EXPECT_EQ(s.type_line(), "Carta Mágica de Campo");
  EXPECT_EQ(s.stats_line(), "");
  s.kind = Kind::TRAP;
  s.spell_trap_type = SpellTrapType::COUNTER;
  EXPECT_EQ(s.type_line(), "Carta de Trampa Contraefecto");
}

TEST(CardDataValidate, EmptyRecordReportsInOrder) {
  CardTestEnv env;
  CardData c = read(Record::object());
  // Level, attribute and race are asked for because the empty kind fell back to monster. The
  // complaint about the kind itself went to the reading list and is not repeated here.
  EXPECT_EQ(c.validate(), (std::vector<std::string>{
                              "falta el id", "falta el nombre", "falta el texto",
                              "el nivel debe estar entre 1 y 12 (es 0)",
                              "un monstruo necesita attribute", "un monstruo necesita race"}));
}

TEST(CardDataValidate, StatsTable) {
  CardTestEnv env;
  struct Case {
    int atk;
    std::vector<std::string> problems;
  };
  // The two checks are independent: -50 is negative but a multiple of 10, 995 is the reverse, and
  // -55 breaks both, with the sign reported first.
  const Case cases[] = {
      {1500, {}},
      {995, {"ATK y DEF deben ser múltiplos de 10"}},
      {-50, {"ATK y DEF no pueden ser negativos"}},
      {-55, {"ATK y DEF no pueden ser negativos", "ATK y DEF deben ser múltiplos de 10"}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(read(monster_rec("1", "M", 4, k.atk)).validate(), k.problems) << k.atk;
}

TEST(CardDataValidate, FusionAndRitualRules) {
  CardTestEnv env;
  Record f = monster_rec("1", "F");
  f["frame"] = "fusion";
  f["materials"] = Record::array({"2", "3", "4", "5"});
  EXPECT_EQ(read(f).validate(),
            (std::vector<std::string>{"una carta de Fusión necesita 2 o 3 materiales"}));
  Record r = spell_rec("6", "R", "spell", "ritual", "ritual_summon");
  EXPECT_EQ(read(r).validate(),
            (std::vector<std::string>{"una Mágica de Ritual necesita ritual_id"}));
  r["ritual_id"] = "7";
  EXPECT_TRUE(read(r).validate().empty());
}

TEST(CardDataDisplay, SpanishShowsTheStoredText) {
  CardTestEnv env;
  Record r = monster_rec("1", "M");
  r["effect_id"] = "script";
  r["text_en"] = "English.";
  // The environment starts in Spanish, where the stored text wins even though text_en is present.
  // The locale set below is reset when env is destroyed.
  EXPECT_EQ(read(r).display_text(), "Un monstruo.");
  Translation::set_locale("en");
  EXPECT_EQ(read(r).display_text(), "English.");
}

TEST(CardDataDisplay, EnglishUsesTheCatalogueAndRebuildsRecipes) {
  CardTestEnv env;
  Record burn = spell_rec("3", "Burn", "spell", "normal", "burn_500");
  burn["effect_value"] = 800;
  burn["text"] = EffectCatalog::text_for("burn_500", 800);
  Record fusion = monster_rec("4", "Twin");
  fusion["frame"] = "fusion";
  // Card 1 exists and card 9 does not, so the rebuilt recipe names the first "One" and shows the
  // bare id for the second.
  fusion["materials"] = Record::array({"1", "9"});
  fusion["text"] = "\"Uno\" + \"Nueve\". Solo puede ser Invocada por Fusión.";
  Record ritual = monster_rec("5", "Saint", 7);
  ritual["frame"] = "ritual";
  ritual["effect_id"] = "piercing";
  ritual["text"] = "Solo puede ser Invocada por Ritual con \"Rito\". Debes tributar...";
  Record rite = spell_rec("6", "Rite", "spell", "ritual", "ritual_summon");
  // This link leads from the ritual monster to its spell: the text of card 5 is rebuilt with
  // "Rite" and its own level 7, not with the "Rito" of its stored text.
  rite["ritual_id"] = "5";
  env.cards(Record::array({monster_rec("1", "One"), burn, fusion, ritual, rite}));
  env.start();
  // The keys are templates rather than finished texts; numbers and names such as 800 or "Rite" are
  // filled in after translation.
  Translation::add_table(
      "en", {{"Tu oponente pierde {n} LP.", "Your opponent loses {n} LP."},
             {". Solo puede ser Invocada por Fusión.", ". Fusion Summon only."},
             {"Solo puede ser Invocada por Ritual con \"%s\". Debes tributar monstruos cuyo "
              "Nivel total sea %d o más.",
              "Ritual Summon with \"%s\" (Levels %d+)."},
             {"Un monstruo.", "A monster."}});
  Translation::set_locale("en");
  const CardDB& db = *env.db;
  EXPECT_EQ(db.get_card("3")->display_text(), "Your opponent loses 800 LP.");
  EXPECT_EQ(db.get_card("4")->display_text(), "\"One\" + \"9\". Fusion Summon only.");
  EXPECT_EQ(db.get_card("5")->display_text(), "Ritual Summon with \"Rite\" (Levels 7+). " +
                                                  EffectCatalog::text_for_display("piercing", 0));
  EXPECT_EQ(db.get_card("1")->display_text(), "A monster.");
}

// In Spanish a listed name is swapped for its table entry and an unlisted one passes through; in
// English the stored name comes back.
TEST(CardNamesTable, LocalizedFollowsTheLocale) {
  CardTestEnv env;
  env.put("data/nombres_es.json", R"({"Ashen Stag": "Ciervo Ceniciento"})");
  env.cards(Record::array({monster_rec("1", "Ashen Stag")}));
  env.start();
  EXPECT_EQ(CardNames::localized("Ashen Stag"), "Ciervo Ceniciento");
  EXPECT_EQ(CardNames::localized("Nobody"), "Nobody");
  EXPECT_EQ(env.db->get_card("1")->card_name(), "Ciervo Ceniciento");
  Translation::set_locale("en");
  EXPECT_EQ(CardNames::localized("Ashen Stag"), "Ashen Stag");
}

TEST(CardNamesTable, DamagedTableIsEmpty) {
  CardTestEnv env;
  env.put("data/nombres_es.json", "[1, 2");
  env.cards(Record::array({monster_rec("1", "A")}));
  env.start();
  EXPECT_TRUE(CardNames::table().empty());
  EXPECT_EQ(CardNames::localized("A"), "A");
}

TEST(CardEnums, KeysNamesAndTags) {
  EXPECT_EQ(CardData::key_of(Race::BEAST_WARRIOR), "beast_warrior");
  EXPECT_EQ(CardData::name_of(Attribute::NONE), "—");
  EXPECT_EQ(CardData::name_of(Rarity::STAR), "Estelar Rara");
  EXPECT_EQ(CardData::rarity_of("gold"), Rarity::GOLD);
  EXPECT_FALSE(CardData::type_of("trap").has_value());
  EXPECT_LT(Rarity::COMMON, Rarity::STAR);
}

}  // namespace
