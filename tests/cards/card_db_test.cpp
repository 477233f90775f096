/*
 * Runs CardDB on files in temporary folders: loading cards, packs and the id migration table,
 * searching, and keeping overrides of single cards in a file of their own. Input files must be
 * written before env.start(), which reads them; later changes to the card file count only after
 * load_all(). An edit goes through set_custom(), which returns an empty string on success or the
 * reason for a refusal, keeps just the fields that differ from the base card and, unless told
 * otherwise, writes the overrides at once. Problems found in single cards are collected in
 * errors() and do not stop the load.
 */
#include "cards/card_db.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "tests/cards/card_test_env.h"

namespace {

std::string read_file(const std::string& path) {
  std::string s;
  Files::read(path, s);
  return s;
}

class CardDBTest : public ::testing::Test {
 protected:
  // Only writes files and leaves env.start() to the tests, so that they can add overrides, a flag
  // or a name table first. Beta carries no effect_value on purpose of its effect's default, which
  // a later test relies on.
  void SetUp() override {
    Record effect = monster_rec("10000002", "Beta", 4, 1600);
    effect["frame"] = "effect";
    effect["effect_id"] = "gain_lp_300";
    Record fusion = monster_rec("10000003", "Gamma", 7, 2500);
    fusion["frame"] = "fusion";
    fusion["materials"] = Record::array({"10000001", "10000002"});
    Record ritual = monster_rec("10000004", "Delta", 6, 2200);
    ritual["frame"] = "ritual";
    Record rite = spell_rec("20000001", "Rite", "spell", "ritual", "ritual_summon");
    rite["ritual_id"] = "10000004";
    env.cards(Record::array({monster_rec("10000001", "Alpha"), effect, fusion, ritual, rite,
                             spell_rec("20000002", "Burn", "spell", "normal", "burn_500"),
                             spell_rec("30000001", "Parry", "trap", "normal", "negate_attack")}));
    env.packs(Record::array(
        {Record{{"id", "p"}, {"name", "Sobre"}, {"price", 10}, {"weights", {{"common", 1}}}}}));
  }
  // Dereferences env.db, which is null until the test has started or assigned a database.
  CardDB& db() { return *env.db; }
  CardTestEnv env;
};

TEST_F(CardDBTest, LoadsInFileOrderWithoutProblems) {
  env.start();
  EXPECT_TRUE(db().is_ok()) << env.log;
  EXPECT_EQ(db().count(), 7);
  EXPECT_EQ(db().all().front()->id, "10000001");
  EXPECT_EQ(db().all().back()->id, "30000001");
  EXPECT_EQ(db().get_card("10000002")->effect_id, "gain_lp_300");
  EXPECT_EQ(db().get_card("nope"), nullptr);
  ASSERT_NE(db().get_pack("p"), nullptr);
  EXPECT_EQ(&CardDB::get(), env.db.get());
}

TEST(CardDBLoad, MissingOrMalformedFileLeavesAnEmptyDatabaseThatIsNotOk) {
  // The empty string stands for a missing file, since nothing is written for it. A well-formed but
  // empty card list fails in the same way as a malformed one.
  for (const std::string text : {"", "[1,2]", "{\"cards\": 3}", "{\"cards\": []}"}) {
    CardTestEnv env;
    if (!text.empty()) env.put("data/cards.json", text);
    env.start();
    EXPECT_FALSE(env.db->is_ok()) << text;
    EXPECT_FALSE(env.db->has_data()) << text;
    EXPECT_EQ(env.db->count(), 0);
  }
  CardTestEnv env;
  env.start();
  EXPECT_EQ(env.db->errors().front(),
            "data/cards.json: debe ser un objeto con una lista \"cards\"");
  EXPECT_NE(env.log.find("CardDB: data/cards.json"), std::string::npos);
}

TEST(CardDBLoad, BadEntriesAreReportedAndKept) {
  CardTestEnv env;
  Record bad = monster_rec("3", "Bad", 0);
  bad.erase("race");
  Record fusion = monster_rec("4", "Fu");
  fusion["frame"] = "fusion";
  fusion["materials"] = Record::array({"1", "99"});
  env.cards(Record::array({monster_rec("1", "A"), 5, monster_rec("1", "Again"), bad, fusion}));
  env.start();
  // Positions count from 1 over the raw list, so the number 5 is #2 although it becomes no card.
  // The material check gives no position and comes after the problems of single entries. The last
  // message is there because this test writes no packs file.
  const std::vector<std::string> expected = {
      "carta #2: no es un objeto",
      "carta '1' (#3): id repetido, se ignora",
      "carta '3' (#4): el nivel debe estar entre 1 y 12 (es 0)",
      "carta '3' (#4): un monstruo necesita race",
      "carta '4': el material '99' no existe",
      "data/packs.json: debe ser un objeto con una lista \"packs\"",
  };
  EXPECT_EQ(env.db->errors(), expected);
  // Cards 1, 3 and 4 remain. The number and the second '1' are dropped, while cards with problems
  // stay in the database.
  EXPECT_EQ(env.db->count(), 3);
  EXPECT_EQ(env.db->get_card("1")->name_raw, "A");
  EXPECT_NE(env.db->get_card("3"), nullptr);
  EXPECT_FALSE(env.db->is_ok());
  EXPECT_TRUE(env.db->has_data());
}

TEST(CardDBLoad, FixtureRedirectsDataFiles) {
  CardTestEnv env;
  env.cards(Record::array({monster_rec("1", "Real")}));
  env.put("tests/fixture_data/cards.json",
          dump_record(Record{{"cards", Record::array({monster_rec("9", "Fix")})}}));
  env.put("tests/fixture_data/packs.json", R"({"packs": []})");
  // This file has no twin in the fixture folder, so read_json() falls back to the real one even
  // while CARDS_FIXTURE is set.
  env.put("data/opponents.json", R"({"who": "real"})");
  setenv("CARDS_FIXTURE", "1", 1);
  env.start();
  EXPECT_TRUE(env.db->has_card("9"));
  EXPECT_FALSE(env.db->has_card("1"));
  EXPECT_TRUE(env.db->packs().empty());
  EXPECT_EQ((*env.db->read_json("data/opponents.json"))["who"], "real");
  unsetenv("CARDS_FIXTURE");
  EXPECT_FALSE(env.db->read_json("data/missing.json").has_value());
}

TEST(CardDBLoad, BackupEntriesAreInsertedByPosition) {
  CardTestEnv env;
  env.cards(Record::array({monster_rec("1", "A"), monster_rec("2", "B")}));
  env.put("backup.json",
          dump_record(Record{{"cards", Record::array({
                                           Record{{"pos", 99}, {"card", monster_rec("5", "E")}},
                                           Record{{"pos", 0}, {"card", monster_rec("3", "C")}},
                                           Record{{"card", monster_rec("6", "F")}},
                                           Record{{"pos", 2}, {"card", monster_rec("4", "D")}},
                                       })}}));
  setenv("CARDS_BACKUP", Files::join(env.root, "backup.json").c_str(), 1);
  env.start();
  // Positions refer to the list as it grows: pos 0 puts 3 in front, giving 3, 1, 2, and pos 2 then
  // puts 4 between 1 and 2. pos 99 lies past the end, so 5 comes last. The entry without pos is
  // skipped, which is why card 6 is absent.
  EXPECT_EQ(env.db->ids(), (std::vector<std::string>{"3", "1", "4", "2", "5"}));
}

TEST(CardDBLoad, MigrationTable) {
  CardTestEnv env;
  env.put("data/id_migracion.json", R"({"mon_016": "1", "a": "b", "b": "c"})");
  env.cards(Record::array({monster_rec("1", "A")}));
  env.start();
  EXPECT_EQ(env.db->migrate_id("mon_016"), "1");
  // The table is followed one step only: a gives b even though b has an entry of its own. An
  // unlisted id comes back unchanged.
  EXPECT_EQ(env.db->migrate_id("a"), "b");
  EXPECT_EQ(env.db->migrate_id("zzz"), "zzz");
}

TEST(CardDBLoad, ReloadKeepsSharedHandlesAlive) {
  CardTestEnv env;
  env.cards(Record::array({monster_rec("1", "A")}));
  env.start();
  // card_ptr() shares ownership, so the old card outlives the reload. A plain pointer from
  // get_card() has no such hold, hence the fresh lookup after load_all().
  std::shared_ptr<const CardData> kept = env.db->card_ptr("1");
  env.cards(Record::array({monster_rec("1", "A2")}));
  env.db->load_all();
  EXPECT_EQ(kept->name_raw, "A");
  EXPECT_EQ(env.db->get_card("1")->name_raw, "A2");
}

TEST_F(CardDBTest, Search) {
  env.start();
  auto ids = [](const std::vector<const CardData*>& v) {
    std::vector<std::string> out;
    for (const CardData* c : v) out.push_back(c->id);
    return out;
  };
  using V = std::vector<std::string>;
  // The name is trimmed and matched as part of the stored one regardless of case, so " alp " finds
  // Alpha. kind, frame and attribute take enum numbers; attribute 0 matches the spells and the
  // trap, which have none. Both level bounds are inclusive.
  EXPECT_EQ(ids(db().search(Record{{"name", " alp "}})), V{"10000001"});
  EXPECT_EQ(ids(db().search(Record{{"kind", 2}})), V{"30000001"});
  EXPECT_EQ(ids(db().search(Record{{"frame", 3}})), V{"10000003"});
  EXPECT_EQ(ids(db().search(Record{{"attribute", 0}})), (V{"20000001", "20000002", "30000001"}));
  EXPECT_EQ(ids(db().search(Record{{"min_level", 6}, {"max_level", 6}})), V{"10000004"});
  EXPECT_EQ(db().search(Record::object()).size(), 7u);
}

TEST_F(CardDBTest, SetCustomStoresTheDifferenceAndWritesIt) {
  env.start();
  // The text equals the stored one and id cannot be edited, so atk alone is left as the
  // difference, in memory and in the file.
  EXPECT_EQ(
      db().set_custom("10000001", Record{{"atk", 1800}, {"text", "Un monstruo."}, {"id", "x"}}),
      "");
  EXPECT_EQ(db().get_card("10000001")->atk, 1800);
  EXPECT_EQ(db().custom_fields("10000001"), (Record{{"atk", 1800}}));
  EXPECT_EQ(db().custom_count(), 1);
  const std::string path = Files::join(env.user, "cards_custom.json");
  EXPECT_EQ(*parse_record(read_file(path)), (Record{{"10000001", {{"atk", 1800}}}}));

  // The same values again, or nothing editable, remove the override.
  EXPECT_EQ(db().set_custom("10000001", Record{{"atk", 1500.0}}), "");
  EXPECT_FALSE(db().has_custom("10000001"));
  EXPECT_EQ(db().get_card("10000001")->atk, 1500);
}

TEST_F(CardDBTest, EffectValueEqualToTheDefaultIsNoDifference) {
  env.start();
  // The record has no effect_value, yet 300 counts as unchanged because gain_lp_300 already
  // supplies it; 600 differs and is stored.
  EXPECT_EQ(db().set_custom("10000002", Record{{"effect_value", 300}}), "");
  EXPECT_FALSE(db().has_custom("10000002"));
  EXPECT_EQ(db().set_custom("10000002", Record{{"effect_value", 600}}), "");
  EXPECT_EQ(db().get_card("10000002")->effect_value, 600);
}

TEST_F(CardDBTest, OverridesAreReadBackAtLoad) {
  // Only atk of the first entry takes hold: its script is dropped, "nope" is no card, and 5 is not
  // an object.
  env.put("user/cards_custom.json",
          R"({"10000001": {"atk": 2000, "script": {}}, "nope": {"atk": 1}, "10000002": 5})");
  env.start();
  EXPECT_EQ(db().get_card("10000001")->atk, 2000);
  EXPECT_EQ(db().custom_fields("10000001"), (Record{{"atk", 2000}}));
  EXPECT_EQ(db().custom_count(), 1);
}

TEST_F(CardDBTest, DamagedOverridesFileIsMovedAsideBeforeTheNextWrite) {
  const std::string path = Files::join(env.user, "cards_custom.json");
  const std::string damaged[] = {
      R"({"10000001": {"atk": 2000}, "10000002": {"def": 50})",  // cut short
      R"([{"10000001": {"atk": 2000}}])",                        // not an object
      "\xff\xfe{\"10000001\"",                                   // not text
      "",
  };
  for (const std::string& text : damaged) {
    // An empty user folder for each round keeps copies moved aside in earlier rounds out of the
    // counts below.
    Files::remove_tree(env.user);
    Files::make_dirs(env.user);
    env.put("user/cards_custom.json", text);
    env.start();
    EXPECT_EQ(db().custom_count(), 0);
    EXPECT_EQ(read_file(path), text) << "loading alone leaves the file alone";
    // This first write is what moves the damaged file aside, under its old name plus a suffix. The
    // new file holds just this edit, and nothing is salvaged from the damaged one.
    ASSERT_EQ(db().set_custom("10000001", Record{{"atk", 1800}}), "");
    EXPECT_EQ(*parse_record(read_file(path)), (Record{{"10000001", {{"atk", 1800}}}}));
    std::vector<std::string> aside;
    for (const std::string& name : Files::list(env.user))
      if (name.rfind("cards_custom.json.unreadable-", 0) == 0) aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u) << text;
    EXPECT_EQ(read_file(Files::join(env.user, aside[0])), text);
    // Only the damaged file is moved: later writes replace the new one.
    ASSERT_EQ(db().set_custom("10000001", Record{{"atk", 1900}}), "");
    EXPECT_EQ(Files::list(env.user).size(), 2u);
  }
}

TEST_F(CardDBTest, OverridesTheCardsDoNotTakeStayInTheFile) {
  // An unknown card, a value that is no override, an override the card refuses, and one
  // under a legacy id whose card is missing too: all written back as they were.
  const Record kept = Record::parse(R"({"99999999": {"atk": 100, "script": {"x": 1}},
    "10000002": 5, "10000001": {"race": "robot"}, "old-7": {"def": 10}})");
  Record file = kept;
  file["10000004"] = Record{{"atk", 2400}};
  env.put("user/cards_custom.json", dump_record(file));
  env.put("data/id_migracion.json", R"({"old-7": "10000007"})");
  env.start();
  // Only the entry for 10000004 applies; the other four wait in the file.
  EXPECT_EQ(db().custom_count(), 1);
  EXPECT_EQ(db().get_card("10000001")->race, Race::WARRIOR);
  ASSERT_EQ(db().set_custom("20000002", Record{{"text", "Quema."}}), "");
  const std::string path = Files::join(env.user, "cards_custom.json");
  Record written = *parse_record(read_file(path));
  for (auto it = kept.begin(); it != kept.end(); ++it)
    EXPECT_EQ(written[it.key()], it.value()) << it.key();
  EXPECT_EQ(written["10000004"], (Record{{"atk", 2400}}));
  EXPECT_EQ(written["20000002"], (Record{{"text", "Quema."}}));
  EXPECT_EQ(written.size(), 6u);

  // Editing or clearing a card replaces the entry its data refused.
  ASSERT_EQ(db().set_custom("10000001", Record{{"atk", 1700}}), "");
  ASSERT_EQ(db().clear_custom("10000002"), "");
  written = *parse_record(read_file(path));
  EXPECT_EQ(written["10000001"], (Record{{"atk", 1700}}));
  EXPECT_FALSE(written.contains("10000002"));

  // Once the data holds the card, its override applies.
  Record cards = Record::array({monster_rec("10000001", "Alpha"), monster_rec("10000007", "Eta"),
                                monster_rec("99999999", "Omega")});
  env.cards(cards);
  db().load_all();
  EXPECT_EQ(db().get_card("99999999")->atk, 100);
  // The entry is stored under old-7 and reaches this card through the migration table.
  EXPECT_EQ(db().get_card("10000007")->def, 10);
  // script stayed in the file while the card was unknown, but is left out of the fields once the
  // override applies.
  EXPECT_EQ(db().custom_fields("99999999"), (Record{{"atk", 100}}));
}

// Each row must come back with its reason, and the checks after the loop make sure that refused
// edits leave no override, no file and no changed card behind. The rows are therefore independent
// of each other.
TEST_F(CardDBTest, RefusalsChangeNothing) {
  env.start();
  struct Case {
    std::string id;
    Record fields;
    std::string reason;
  };
  // Several values fail only against the card they are meant for: equip on a trap, an effect on a
  // Normal frame, a ritual_id naming a monster without the Ritual frame. 275 lies between 50 and
  // 5000 but is not a multiple of 50.
  const std::vector<Case> cases = {
      {"99", Record{{"atk", 1}}, "No existe esa carta"},
      {"20000002", Record{{"type", "counter"}}, "Ese tipo de carta no está disponible"},
      {"30000001", Record{{"type", "equip"}}, "Ese tipo de carta no está disponible"},
      {"10000001", Record{{"race", "robot"}},
       "carta '10000001' (race): valor desconocido 'robot' (opciones: none, dragon, spellcaster, "
       "warrior, beast, "
       "winged_beast, fiend, zombie, machine, aqua, pyro, plant, rock, fairy, reptile, insect, "
       "thunder, dinosaur, "
       "fish, sea_serpent, beast_warrior)"},
      {"10000001", Record{{"atk", 1234}}, "ATK y DEF deben ser múltiplos de 10"},
      {"10000003", Record{{"materials", Record::array({"10000001", "10000001"})}},
       "Los Materiales no pueden repetirse"},
      {"10000003", Record{{"materials", Record::array({"10000003", "10000001"})}},
       "Material de Fusión no válido: 10000003"},
      {"20000001", Record{{"ritual_id", "10000001"}},
       "El Ritual necesita un monstruo de Ritual válido"},
      {"10000001", Record{{"effect_id", "piercing"}},
       "Un monstruo Normal no puede tener efecto (usa el marco De Efecto)"},
      {"10000002", Record{{"effect_value", 275}},
       "El valor debe estar entre 50 y 5000 (de 50 en 50)"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(db().set_custom(k.id, k.fields), k.reason) << k.id;
  }
  EXPECT_EQ(db().custom_count(), 0);
  EXPECT_FALSE(Files::exists(Files::join(env.user, "cards_custom.json")));
  EXPECT_EQ(db().get_card("20000002")->spell_trap_type, SpellTrapType::NORMAL);
}

TEST_F(CardDBTest, TrapTurnedContinuousNeedsAnEffectOfThatGroup) {
  env.start();
  // The edit is judged on the merged card, so the new type alone clashes with the existing
  // negate_attack. Sending a continuous effect in the same call changes both fields before the
  // check and is accepted.
  EXPECT_EQ(db().set_custom("30000001", Record{{"type", "continuous"}}),
            "Esa carta no puede tener el efecto 'Anular un ataque'");
  EXPECT_EQ(
      db().set_custom("30000001", Record{{"type", "continuous"}, {"effect_id", "curse_drain_300"}}),
      "");
  EXPECT_EQ(db().get_card("30000001")->spell_trap_type, SpellTrapType::CONTINUOUS);
}

TEST_F(CardDBTest, FailedWriteIsReported) {
  env.start();
  // A plain file stands where the path needs a folder, which makes the write fail.
  env.put("user/blocker", "x");
  db().set_custom_path(Files::join(env.user, "blocker/cards_custom.json"));
  const std::string r = db().set_custom("10000001", Record{{"atk", 1800}});
  EXPECT_NE(r, "");
  EXPECT_NE(r.find("No se pudieron guardar"), std::string::npos);
  // With false as the third argument the edit stays in memory and nothing is written, so it
  // succeeds while the path is still unusable. flush_custom() then meets the failure, and once the
  // path changes it writes the pending 1900.
  EXPECT_EQ(db().set_custom("10000001", Record{{"atk", 1900}}, false), "");
  EXPECT_NE(db().flush_custom(), "");
  db().set_custom_path(Files::join(env.user, "ok.json"));
  EXPECT_EQ(db().flush_custom(), "");
  EXPECT_EQ(*parse_record(read_file(Files::join(env.user, "ok.json"))),
            (Record{{"10000001", {{"atk", 1900}}}}));
}

TEST_F(CardDBTest, EditLockSwitchesOverridesOff) {
  env.put("user/cards_custom.json", R"({"10000001": {"atk": 2000}})");
  env.put("data/locked.flag", "");
  env.start();
  EXPECT_TRUE(db().locked());
  EXPECT_EQ(db().get_card("10000001")->atk, 1500);
  EXPECT_EQ(db().set_custom("10000001", Record{{"atk", 100}}),
            "Esta copia está bloqueada: no se pueden editar las cartas");
  // flush_custom() returns an empty string here although it writes nothing, and the existing
  // overrides file keeps its content.
  EXPECT_EQ(db().flush_custom(), "");
  EXPECT_EQ(read_file(Files::join(env.user, "cards_custom.json")),
            R"({"10000001": {"atk": 2000}})");
}

TEST_F(CardDBTest, HeadlessNeverReadsOrWritesOverrides) {
  env.put("user/cards_custom.json", R"({"10000001": {"atk": 2000}})");
  // Built by hand because env.start() would load at once, and overrides have to be disabled before
  // start() runs.
  env.db = std::make_shared<CardDB>(env.root, env.user);
  env.db->set_custom_enabled(false);
  env.db->start();
  EXPECT_EQ(db().get_card("10000001")->atk, 1500);
  // An empty answer does not mean that the edit was saved: the file below is unchanged.
  EXPECT_EQ(db().set_custom("10000001", Record{{"atk", 100}}), "");
  EXPECT_EQ(read_file(Files::join(env.user, "cards_custom.json")),
            R"({"10000001": {"atk": 2000}})");
}

TEST_F(CardDBTest, ClearBakeAndPreview) {
  env.start();
  ASSERT_EQ(db().set_custom("10000001", Record{{"atk", 1800}, {"name", "Renamed"}}), "");
  // baked_json() returns the full card list with the overrides merged in, while base_card() still
  // gives the values of the data file.
  Record baked = *parse_record(db().baked_json());
  EXPECT_EQ(baked["cards"][0]["atk"], 1800);
  EXPECT_EQ(baked["cards"][0]["name"], "Renamed");
  EXPECT_EQ(baked["cards"].size(), 7u);
  EXPECT_EQ(db().base_card("10000001")->atk, 1500);
  EXPECT_EQ(db().preview_card("10000001", Record{{"def", 50}})->def, 50);
  EXPECT_FALSE(db().preview_card("10000001", Record{{"kind", "card"}}).has_value());
  EXPECT_FALSE(db().base_card("99").has_value());
  EXPECT_EQ(db().clear_custom("10000001"), "");
  EXPECT_EQ(db().get_card("10000001")->atk, 1500);
  EXPECT_EQ(db().get_card("10000001")->name_raw, "Alpha");
  EXPECT_EQ(db().custom_count(), 0);
}

TEST_F(CardDBTest, SpanishNameOfTheStoredNameKeepsTheStoredName) {
  env.put("data/nombres_es.json", R"({"Alpha": "Alfa"})");
  env.start();
  // Alfa is what the name table shows for Alpha, so sending it back counts as an unchanged name
  // and def alone is stored. Otherwise saving the displayed name would replace the stored one.
  EXPECT_EQ(db().set_custom("10000001", Record{{"name", "Alfa"}, {"def", 1200}}), "");
  EXPECT_EQ(db().custom_fields("10000001"), (Record{{"def", 1200}}));
  EXPECT_EQ(db().get_card("10000001")->name_raw, "Alpha");
}

TEST_F(CardDBTest, InstalledDatabaseIsTheProcessWideOne) {
  env.start();
  auto other = std::make_shared<CardDB>(env.root, env.user);
  CardDB::install(other);
  EXPECT_EQ(&CardDB::get(), other.get());
  CardDB::install(env.db);
  EXPECT_EQ(CardDB::installed(), env.db);
}

}  // namespace

namespace {

TEST(CardDBLoad, ReloadingCardsKeepsThePacksAndTheirProblems) {
  CardTestEnv env;
  env.cards(Record::array({monster_rec("1", "A")}));
  env.packs(Record::array(
      {Record{{"id", "p"}, {"name", "P"}, {"price", 0}, {"weights", {{"common", 1}}}}}));
  env.start();
  // Kept to show that load_all() leaves the packs alone: afterwards the pack must be the same
  // object, not merely an equal one.
  const PackData* pack = env.db->get_pack("p");
  ASSERT_NE(pack, nullptr);
  env.cards(Record::array({monster_rec("1", "A"), monster_rec("1", "B")}));
  env.db->load_all();
  EXPECT_EQ(env.db->get_pack("p"), pack);
  // The card errors are made anew, and the pack problem of the first load is carried over behind
  // them.
  EXPECT_EQ(env.db->errors(),
            (std::vector<std::string>{"carta '1' (#2): id repetido, se ignora",
                                      "sobre 'p' (#1): el precio debe ser mayor que 0"}));
}

}  // namespace
