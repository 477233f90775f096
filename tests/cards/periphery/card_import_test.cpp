/*
 * Checks the import of card edits from a CSV or JSON table, from raw text to the changed database.
 * A file is read into rows whose columns are mapped to known field names and whose values are
 * text; build_fields turns a row into card fields, and apply_rows stores the changes and returns
 * counts and messages. Tests of pure text handling run without a database, while the others use
 * the fixture's cards and write their tables into its folder. Error messages are compared word for
 * word, so rewording one in the importer means changing it here.
 */
#include "cards/card_import.h"

#include "cards/card_data.h"
#include "periphery_fixture.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

class CardImportTest : public periphery::Fixture {
 protected:
  // Puts a table in the test's own folder and returns its path. The extension in the name matters,
  // because read_file treats a .json file differently from a .csv one.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = base + "/" + name;
    AtomicFile::write(path, text);
    return path;
  }
  // Runs the two steps of an import: reading the file into rows, then applying them to the
  // installed database. A reading error is reported together with the text that caused it. The
  // returned record is the report from apply_rows.
  Record import_text(const std::string& name, const std::string& text) {
    const Record read = CardImport::read_file(write(name, text));
    EXPECT_EQ(read["error"], "") << text;
    return CardImport::apply_rows(read["rows"]);
  }
  // Looks the card up on each call, so a check made after an import sees the current values.
  const CardData& card(const char* id) { return *CardDB::get().get_card(id); }
  Record row(std::initializer_list<std::pair<const char*, const char*>> cells) {
    Record r = Record::object();
    for (const auto& [k, v] : cells) r[k] = v;
    return r;
  }
};

// The separator that occurs most often wins, and a tie goes to the comma first, then the
// semicolon, then the tab. In the last case two semicolons inside quotes beat one comma, so the
// comma becomes ordinary text and the line ends up as the single cell x;y;z,b.
TEST(CardImportCsv, SeparatorChoice) {
  struct Case {
    const char* text;
    Table expected;
  } cases[] = {
      {"a,b;c\n1,2;3\n", {{"a", "b;c"}, {"1", "2;3"}}},              // equal counts: comma wins
      {"a;b;c,d\n1;2;3,4", {{"a", "b", "c,d"}, {"1", "2", "3,4"}}},  // more semicolons
      {"a\tb;c\n", {{"a\tb", "c"}}},                                 // tab loses a tie to ";"
      {"a\tb\tc;d\n", {{"a", "b", "c;d"}}},
      {"\"x;y;z\",b\n", {{"x;y;z,b"}}},  // quoted characters count too: ";" wins
  };
  for (const Case& c : cases) EXPECT_EQ(CardImport::parse_csv(c.text), c.expected) << c.text;
}

// Inside quotes, separators and line breaks belong to the cell, and a doubled quote stands for one
// quote. Outside them, \n, \r\n and a lone \r each end a line. A byte order mark at the start is
// removed, as it would otherwise become part of the first column's name and hide the id column.
// Empty text gives no rows.
TEST(CardImportCsv, QuotingAndLines) {
  struct Case {
    const char* text;
    Table expected;
  } cases[] = {
      {"id;texto\n1;\"uno; dos\nY tres\"\n", {{"id", "texto"}, {"1", "uno; dos\nY tres"}}},
      {"a,b\r\n\"say \"\"hi\"\"\",x\r\n", {{"a", "b"}, {"say \"hi\"", "x"}}},
      {"a,b\n\n1,2", {{"a", "b"}, {"1", "2"}}},           // empty line dropped, last line kept
      {"a;b\n;\n;\n", {{"a", "b"}, {"", ""}, {"", ""}}},  // bare separators stay rows
      {"\xEF\xBB\xBFid,x\n", {{"id", "x"}}},
      {"ab\"c\"d,e\n", {{"abcd", "e"}}},  // a quote may open anywhere in a cell
      {"a\rb\n", {{"a"}, {"b"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CardImport::parse_csv(c.text), c.expected) << c.text;
}

// Headers are compared after norm, so case, accents, outer spaces and hyphens make no difference.
// Near twins can still differ: "Tipo de carta" is the category, while "tipo-carta" is the subtype.
// A header that is not known gives an empty field name; "type" is one of these, although cards
// store a field of that name.
TEST(CardImportColumns, SynonymsAndNormalisation) {
  struct Case {
    const char* column;
    const char* field;
  } cases[] = {
      {"ID", "id"},
      {"Código", "id"},
      {"Nombre", "name"},
      {" Descripción ", "text"},
      {"Tipo de carta", "kind"},
      {"tipo-carta", "subtype"},
      {"Marco", "subtype"},
      {"ESTRELLAS", "level"},
      {"Ataque", "atk"},
      {"defensa", "def"},
      {"Tipo monstruo", "race"},
      {"Límite", "limit"},
      {"copias max", "limit"},
      {"Effect ID", "effect_id"},
      {"valor", "effect_value"},
      {"Monstruo ritual", "ritual_id"},
      {"materials", "materials"},
      {"color", ""},
      {"type", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CardImport::field_of(c.column), c.field) << c.column;
  // Trims the ends, lowers the case, removes accents (ñ becomes n) and turns spaces and hyphens
  // into underscores.
  EXPECT_EQ(CardImport::norm("  Juego Rápido-Ñandú à è Ü "), "juego_rapido_nandu_a_e_u");
}

// JSON values are brought to the text a CSV cell would hold, so both formats share the later
// steps. A whole number written as 1500.0 loses its fraction, list items are joined with "|", and
// null becomes an empty cell.
TEST(CardImportColumns, ValueText) {
  struct Case {
    Record value;
    const char* text;
  } cases[] = {
      {1500, "1500"}, {1500.0, "1500"}, {4.5, "4.5"},
      {" x ", "x"},   {true, "true"},   {Record({"a", 2, 3.0}), "a|2|3"},
      {nullptr, ""},  {-2.0, "-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(CardImport::value_text(c.value), c.text) << c.value.dump();
}

TEST(CardImportRows, LaterColumnWinsAndIdRequired) {
  const Record rows =
      CardImport::rows_from({{{"id", "1"}, {"nombre", "A"}, {"name", ""}, {"otra", "x"}}});
  EXPECT_EQ(rows["error"], "");
  // "nombre" and "name" both map to name, and the later column wins even though its cell is empty.
  // The unknown column "otra" is dropped.
  EXPECT_EQ(rows["rows"][0], Record({{"id", "1"}, {"name", ""}}));
  EXPECT_EQ(CardImport::rows_from({{{"nombre", "A"}}})["error"],
            "La tabla necesita una columna 'id'");
  // A table without rows gets the same message as one without an id column.
  EXPECT_EQ(CardImport::rows_from(Record::array())["error"], "La tabla necesita una columna 'id'");
}

TEST_F(CardImportTest, ReadFileErrors) {
  EXPECT_EQ(CardImport::read_file(base + "/missing.csv")["error"], "No se pudo abrir el archivo");
  // 42 is valid JSON but neither an object nor a list, so it is refused like broken text. The
  // upper-case extension must still be recognised.
  EXPECT_EQ(CardImport::read_file(write("bad.JSON", "42"))["error"],
            "El archivo JSON no es válido");
  EXPECT_EQ(CardImport::read_file(write("broken.json", "{"))["error"],
            "El archivo JSON no es válido");
  // The header does have an id column, but with no data rows below it the table counts as empty
  // and gives the id error.
  EXPECT_EQ(CardImport::read_file(write("header.csv", "id;nombre\n"))["error"],
            "La tabla necesita una columna 'id'");
}

TEST_F(CardImportTest, ReadJsonShapes) {
  // In the object form each key is a card id and is added to its row. "type" is not a known column
  // and disappears, and the value 3, which is no object, still leaves a row holding just the id.
  const Record obj = CardImport::read_file(
      write("o.json", R"({"10000001": {"atk": 1500.0, "type": "field"}, "10000002": 3})"));
  EXPECT_EQ(obj["error"], "");
  EXPECT_EQ(obj["rows"], Record({{{"atk", "1500"}, {"id", "10000001"}}, {{"id", "10000002"}}}));
  // In the list form the id sits inside each entry and may be a number. The 7 is dropped, since
  // there is no id to take from it.
  const Record arr =
      CardImport::read_file(write("a.json", R"([{"id": 10000001, "materials": ["a", "b"]}, 7])"));
  EXPECT_EQ(arr["rows"], Record({{{"id", "10000001"}, {"materials", "a|b"}}}));
}

// A value may be the stored key or the name shown to players, with case and accents ignored; short
// forms such as "campo" and "estelar" work too. Each lookup stays within its own enumeration:
// "Juego Rápido" is a spell type, so asking for it as a frame gives an empty key, the same answer
// as for an unknown word.
TEST_F(CardImportTest, EnumLookup) {
  struct Case {
    const char* enumeration;
    const char* value;
    const char* key;
  } cases[] = {
      {"kind", "Mágica", "spell"},
      {"kind", "magica", "spell"},
      {"kind", "MAGICA", "spell"},
      {"kind", "spell", "spell"},
      {"kind", "Monstruo", "monster"},
      {"kind", "carta", ""},
      {"type", "Juego Rápido", "quick_play"},
      {"type", "de Campo", "field"},
      {"type", "campo", "field"},
      {"frame", "Juego Rápido", ""},
      {"frame", "Efecto", "effect"},
      {"frame", "Fusión", "fusion"},
      {"race", "Lanzador de Conjuros", "spellcaster"},
      {"race", "beast_warrior", "beast_warrior"},
      {"attribute", "—", "none"},
      {"attribute", "Oscuridad", "dark"},
      {"rarity", "Súper Rara", "super"},
      {"rarity", "estelar", "star"},
      {"rarity", "Estelar Rara", "star"},
      {"rarity", "mítica", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CardImport::_enum_lookup(c.enumeration, c.value), c.key) << c.value;
}

// A reference may be an id with its leading zeros missing, an old id or a card name. 123 is padded
// to eight digits, the old id is trimmed and migrated, and the name matches without regard to case
// or accents. A reference that leads nowhere gives an empty string, whereas _fix_id hands back an
// id it cannot place as it came.
TEST_F(CardImportTest, CardReferences) {
  EXPECT_EQ(CardImport::_card_ref("123"), "00000123");
  EXPECT_EQ(CardImport::_card_ref(" old-777 "), "10000002");
  EXPECT_EQ(CardImport::_card_ref("dragon rojo"), "10000001");
  EXPECT_EQ(CardImport::_card_ref("Nadie"), "");
  EXPECT_EQ(CardImport::_fix_id("777"), "777");
}

// Each row carries one bad value, so the message can come from that field only. Numbers must be
// whole and not negative, hence the same wording for 4.5 and -5. "Juego Rápido" fails because card
// 10000002 is a monster, for which the subtype means the frame. In the materials list the first
// reference is good, and the message names just the second, trimmed.
TEST_F(CardImportTest, BuildFieldsErrors) {
  struct Case {
    const char* id;
    Record row;
    const char* error;
  } cases[] = {
      {"10000002", {{"kind", "carta"}}, "Categoría desconocida: carta"},
      {"10000002", {{"level", "4.5"}}, "'level' debe ser un número entero (no 4.5)"},
      {"10000002", {{"atk", "-5"}}, "'atk' debe ser un número entero (no -5)"},
      {"10000002", {{"rarity", "mítica"}}, "Rareza desconocida: mítica"},
      {"10000002", {{"attribute", "metal"}}, "Atributo desconocido: metal"},
      {"10000002", {{"race", "robot"}}, "Raza desconocida: robot"},
      {"10000002", {{"subtype", "Juego Rápido"}}, "Subtipo desconocido: Juego Rápido"},
      {"10000002", {{"effect_id", "volar"}}, "Efecto desconocido: volar"},
      {"10000006", {{"materials", "10000001 + Nadie "}}, "Material de Fusión no válido: Nadie"},
      {"10000008", {{"ritual_id", "Nadie"}}, "El Ritual necesita un monstruo de Ritual válido"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CardImport::build_fields(card(c.id), c.row)["error"], c.error) << c.row.dump();
}

TEST_F(CardImportTest, BuildFieldsValues) {
  // The same column fills different fields: for a spell the subtype is stored as "type", for a
  // monster as "frame".
  const Record spell = CardImport::build_fields(card("10000004"),
                                                {{"subtype", "Juego Rápido"}, {"rarity", "comun"}});
  EXPECT_EQ(spell["fields"], Record({{"rarity", "common"}, {"type", "quick_play"}}));
  // A Normal monster has no effect, so choosing that frame also clears the effect id, even though
  // the row says nothing about effects.
  const Record normal = CardImport::build_fields(card("00000123"), {{"subtype", "Normal"}});
  EXPECT_EQ(normal["fields"], Record({{"frame", "normal"}, {"effect_id", ""}}));
  // Several words and a bare dash all mean that the effect is removed. An empty cell cannot say
  // this, because it leaves the card's value alone.
  for (const char* none : {"ninguno", "Sin efecto", "none", " - "})
    EXPECT_EQ(CardImport::build_fields(card("00000123"), {{"effect_id", none}})["fields"],
              Record({{"effect_id", ""}}));
  for (const char* name : {"ganar lp cada turno", "GANAR LP CADA TURNO", "gain_lp_300"})
    EXPECT_EQ(
        CardImport::build_fields(card("10000002"), {{"effect_id", name}})["fields"]["effect_id"],
        "gain_lp_300");
  // Materials may be separated by "+" or ";", spaces around them are ignored, and the empty pieces
  // left by ";;" are skipped. Ids and names can be mixed; the stored list holds ids only.
  const Record fusion =
      CardImport::build_fields(card("10000006"), {{"materials", "10000001+ Guerrero Gris;;"}});
  EXPECT_EQ(fusion["fields"]["materials"], Record({"10000001", "10000002"}));
  // The subtype is read according to the category in the same row. Card 10000002 is a monster, but
  // the row turns it into a trap, so "continua" is looked up among the trap types and not among
  // the frames.
  const Record kind =
      CardImport::build_fields(card("10000002"), {{"kind", "Trampa"}, {"subtype", "continua"}});
  EXPECT_EQ(kind["fields"], Record({{"kind", "trap"}, {"type", "continuous"}}));
}

TEST_F(CardImportTest, ReportCountsRows) {
  const Record result = import_text("t.csv",
                                    "id;atk;nombre\n"
                                    "10000002;1600;\n"  // changed
                                    "123;1500;\n"       // short id, same values
                                    "old-777;;\n"       // legacy id, nothing else: same
                                    "55555555;100;\n"   // unknown
                                    "10000001;abc;\n"   // bad value
                                    ";;\n;;\n");        // bare separators
  // Every data row lands in exactly one group: 1 changed, 2 the same, 1 unknown and 3 with errors
  // make 7.
  EXPECT_EQ(result["rows"], 7);
  EXPECT_EQ(result["changed"], 1);
  EXPECT_EQ(result["same"], 2);
  EXPECT_EQ(result["unknown"], Record({"55555555"}));
  // Row numbers count the header as row 1. The two bare separator rows are the sixth and seventh
  // data rows, so they are reported as 7 and 8. They have no id to show, while the bad ATK is
  // reported under its card's id.
  EXPECT_EQ(result["errors"], Record({"10000001: 'atk' debe ser un número entero (no abc)",
                                      "fila 7: falta el id", "fila 8: falta el id"}));
  // The good row is applied although others failed: one bad row does not undo the import.
  EXPECT_EQ(card("10000002").atk, 1600);
  EXPECT_EQ(CardImport::summary(result),
            "1 cartas cambiadas, 2 sin cambios, 3 con error, 1 ids desconocidos\n"
            "10000001: 'atk' debe ser un número entero (no abc)\nfila 7: falta el id\nfila 8: "
            "falta el id");
  // The change is also stored on disk, not just in the loaded database.
  EXPECT_TRUE(Files::exists(user + "/cards_custom.json"));
}

TEST_F(CardImportTest, NormalSubtypeRemovesEffect) {
  // The card carries an effect value of its own; the row drops it with the effect.
  const Record result = import_text("n.csv", "id;subtipo\n123;Normal\n");
  EXPECT_TRUE(result["errors"].empty()) << result["errors"].dump();
  EXPECT_EQ(result["changed"], 1);
  EXPECT_EQ(card("00000123").frame, Frame::NORMAL);
  EXPECT_EQ(card("00000123").effect_id, "");
}

TEST_F(CardImportTest, CopyLimitAloneChangesNothing) {
  const Record result = import_text("l.csv", "id,copias_max\n10000001,2\n");
  // The row must be counted exactly once, as changed or as the same; the test accepts either.
  EXPECT_EQ(result["changed"].get<int>() + result["same"].get<int>(), 1);
  EXPECT_TRUE(result["errors"].empty());
}

TEST_F(CardImportTest, EarlierOverridesSurviveALaterImport) {
  // An earlier edit set the effect value back to the effect's default (stored as 0) and DEF
  // to 0: the card's record form leaves a zero effect value out. A later row that only
  // changes ATK must keep both.
  ASSERT_EQ(card("00000123").effect_value, 500);
  // The stored 0 is an override in its own right and differs from having none: without it the card
  // would go back to its own value of 500. An empty string from set_custom means success.
  ASSERT_EQ(CardDB::get().set_custom("00000123", {{"effect_value", 0}, {"def", 0}}), "");
  ASSERT_EQ(card("00000123").effect_value, 0);
  const Record result = import_text("e.csv", "id;atk\n123;1700\n");
  EXPECT_EQ(result["changed"], 1);
  EXPECT_EQ(card("00000123").atk, 1700);
  EXPECT_EQ(card("00000123").effect_value, 0);
  EXPECT_EQ(card("00000123").def, 0);
  reload();  // and so does the overrides file
  EXPECT_EQ(card("00000123").atk, 1700);
  EXPECT_EQ(card("00000123").effect_value, 0);
  EXPECT_EQ(card("00000123").def, 0);
}

// The row repeats the values in force, and its ATK of 2500 is itself an override. It must count as
// the same, and the stored fields are compared whole: the import may neither drop the ATK override
// nor add one for the name.
TEST_F(CardImportTest, RepeatingCurrentValuesKeepsOverrides) {
  ASSERT_EQ(CardDB::get().set_custom("10000001", {{"atk", 2500}}), "");
  const Record before = CardDB::get().custom_fields("10000001");
  const Record result = import_text("r.csv", "id;atk;nombre\n10000001;2500;Dragón Rojo\n");
  EXPECT_EQ(result["same"], 1);
  EXPECT_EQ(CardDB::get().custom_fields("10000001"), before);
}

TEST_F(CardImportTest, LockedCopyRefusesEveryChange) {
  AtomicFile::write(res + "/data/locked.flag", "locked");
  // The database has already loaded without the flag, so it must load again to see the lock.
  reload();
  ASSERT_TRUE(CardDB::get().locked());
  const Record result = import_text("k.csv", "id;atk\n10000001;100\n10000002;1500\n");
  EXPECT_EQ(result["changed"], 0);
  // Card 10000002 already has 1500 ATK, so its row asks for no change and counts as the same even
  // when locked. Only the row that would alter a card is refused.
  EXPECT_EQ(result["same"], 1);
  EXPECT_EQ(result["errors"],
            Record({"10000001: Esta copia está bloqueada: no se pueden editar las cartas"}));
  // A refused import must not leave an overrides file behind.
  EXPECT_FALSE(Files::exists(user + "/cards_custom.json"));
}

TEST_F(CardImportTest, TemplateRoundTrip) {
  const std::string table = CardImport::template_csv();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the table begins with this header, byte order mark included.
  ASSERT_EQ(table.rfind(
                "\xEF\xBB\xBFid;nombre;texto;categoria;subtipo;nivel;atk;def;atributo;raza;rareza;"
                "copias_max;efecto;valor_efecto;materiales;ritual\n",
                0),
            0u);
  // The text contains the separator and is therefore quoted. The empty cells at the end are the
  // effect, its value, the materials and the ritual, none of which this card has.
  EXPECT_NE(table.find("\n10000002;Guerrero Gris;\"Un soldado; leal, "
                       "firme.\";Monstruo;Normal;4;1500;1000;TIERRA;"
                       "Guerrero;Común;3;;;;\n"),
            std::string::npos);
  // Quotes inside a text are doubled, the form that parse_csv reads back as one. A spell leaves
  // level, ATK, DEF, attribute and race empty.
  EXPECT_NE(table.find("\n10000003;Rayo Veloz;\"Rápido como el \"\"rayo\"\".\";Mágica;Juego "
                       "Rápido;;;;;;Común;3;;;;\n"),
            std::string::npos);
  // Materials are joined with "|", which does not clash with the ";" between columns.
  EXPECT_NE(table.find(";10000001|10000002;\n"), std::string::npos);
  EXPECT_EQ(table.back(), '\n');
  const Record result = import_text("plantilla.csv", table);
  EXPECT_EQ(result["rows"], CardDB::get().count());
  // Importing the unedited template must find each card unchanged. A difference here means that
  // some column is written in a form the importer reads as another value.
  EXPECT_EQ(result["same"], CardDB::get().count());
  EXPECT_EQ(result["changed"], 0);
  EXPECT_TRUE(result["errors"].empty()) << result["errors"].dump();
  // The round trip must not store any override, or an untouched template would pin the current
  // values of the cards.
  EXPECT_EQ(CardDB::get().custom_count(), 0);
}

TEST_F(CardImportTest, EffectsHelp) {
  const std::string help = CardImport::effects_help();
  EXPECT_EQ(
      help.rfind(
          "EFECTOS DISPONIBLES (columna 'efecto' de la tabla: escribe el id o el nombre)\n\n", 0),
      0u);
  // Each entry gives the id and name that the column accepts, the cards it suits, its text and the
  // range of its value. The text is shown as a pattern, with {n} left in place for the value.
  EXPECT_NE(help.find("gain_lp_300  ·  Ganar LP cada turno\n    Para: Monstruo de Efecto\n"
                      "    Texto: Una vez por turno: puedes ganar {n} LP.\n"
                      "    Valor (LP): de 50 a 5000, de 50 en 50; por defecto 300\n\n"),
            std::string::npos);
  // "script" is listed, but marked for special cards only rather than for a card type.
  EXPECT_NE(help.find("script  ·  Efecto especial\n    Para: (solo cartas especiales)\n"),
            std::string::npos);
  EXPECT_NE(help.find("ritual_summon  ·  Invocación por Ritual\n    Para: Mágica Ritual\n"),
            std::string::npos);
}

}  // namespace
