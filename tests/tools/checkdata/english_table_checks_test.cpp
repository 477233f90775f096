// The English table's lint: one faulty entry per rule, a clean table, the real table, and
// the entries generated from the card data.
#include "tools/checkdata/english_table_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cards/card_db.h"
#include "tools/checkdata/english_card_texts.h"

namespace {

// The lint gets small hand-made tables and must report the expected rule, while a clean table and
// the real one must give no problem at all. check_generated is tried against a card file on disk,
// first in step with the table and then after a card's English text has changed. The last test
// pins down which strings is_key_hint accepts. Expected messages are matched by a part of their
// text, through reports(), so a test does not fix their full wording.
bool reports(const std::vector<std::string>& p, const std::string& part) {
  for (const std::string& s : p)
    if (s.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(EnglishTableLint, EachRuleReportsItsFaultWithTheKey) {
  // The string in rule only has to occur in one of the messages, so an entry may break other rules
  // too without failing its row. Two rows show how strictly rule 1 counts: dropping the %% of
  // "TAMAÑO: %d%%" is a fault although it takes no value, and so is using {n} once where the
  // Spanish has it twice.
  struct Case {
    LangEn::Entry e;
    const char* rule;
  } cases[] = {
      {{"Roba %d carta%s.", "Draw %s card%d."}, "rule 1 (placeholders)"},
      {{"TAMAÑO: %d%%", "SIZE: %d"}, "rule 1 (placeholders)"},
      {{"Gana {n} ATK y {n} DEF.", "It gains {n} ATK and DEF."}, "rule 1 (placeholders)"},
      {{"Uno\ndos", "One two"}, "rule 2 (line breaks)"},
      {{"\nPosición: %s", "Position:\n %s"}, "rule 2 (line breaks)"},
      {{" TU TURNO ", "YOUR TURN "}, "rule 3 (spaces)"},
      {{"Flechas: mover     Enter: elegir", "Arrows: move  Enter: choose"}, "rule 3 (spaces)"},
      {{"Mazo · 40 cartas", "Deck, 40 cards"}, "rule 4 (symbol ·)"},
      {{"Cargando…", "Loading..."}, "rule 4 (symbol …)"},
      {{"VENDER", "Sell"}, "rule 5 (capitals)"},
      {{"Vender", "SELL"}, "rule 5 (capitals)"},
      {{"¡Rival encontrado: %s!", "¡Opponent found: %s!"}, "rule 6 (Spanish mark ¡)"},
      {{"Pulsa «JUGAR».", "Press «PLAY»."}, "rule 6 (Spanish mark «)"},
      {{"Adiós.", "Adiós."}, "rule 6 (Spanish mark ó)"},
      {{"Flechas: mover     Esc: volver", "Flechas: move     Esc: back"}, "rule 7 (key hint)"},
      {{"Espacio: pasar     Enter: elegir", "Skip with space     Enter: choose"},
       "rule 7 (key hint)"},
      {{"Enter: jugar     Tab: cambiar", "Return: play     Tab: switch"}, "rule 7 (key hint)"},
      {{"LOGROS [L]", "ACHIEVEMENTS [A]"}, "rule 8 (hot-key tag [L])"},
      {{"¿Salir del juego?", "Quit the game."}, "rule 9 (closing mark)"},
      {{"Pulsa para seguir.", "Press to go on"}, "rule 9 (closing mark)"},
      {{"Nada", ""}, "rule 10 (empty value)"},
      {{"Hecho al %5d", "Done at %5d"}, "rule 10 (placeholder the formatter cannot fill)"},
      {{"Mazo", "Pile"}, "rule 11 (vocabulary Mazo)"},
      {{"Tu mazo está vacío.", "Your pile is empty."}, "rule 11 (vocabulary Mazo → Deck)"},
      {{"Envía 1 monstruo al Cementerio.", "Send 1 monster to the grave."},
       "rule 11 (vocabulary Cementerio"},
  };
  for (const Case& c : cases) {
    // Each entry is linted as a table of one, so a problem found here can only come from this row.
    std::vector<std::string> p = EnglishTableChecks::check_entries({c.e});
    EXPECT_TRUE(reports(p, c.rule)) << c.e.es;
    // The message must also quote the Spanish key, which is how the faulty entry is found in a
    // long table.
    EXPECT_TRUE(reports(p, "\"" + std::string(c.e.es) + "\"")) << c.e.es;
  }
  // A duplicate takes two entries, so it cannot be a row of the loop above. Each of the two would
  // pass on its own.
  std::vector<std::string> dup = EnglishTableChecks::check_entries({{"Sí", "Yes"}, {"Sí", "Yes"}});
  EXPECT_TRUE(reports(dup, "rule 10 (duplicate key): \"Sí\""));
}

TEST(EnglishTableLint, ACleanTableAndTheRealTablePass) {
  // Near misses of the rules: "ATK máx." ends in a full stop only because it is an abbreviation,
  // "% de victorias" has a percent sign that is no placeholder, and guillemets may turn into plain
  // quotes. Padding spaces, leading line breaks, the arrow and the ellipsis are fine because both
  // sides have them alike.
  const std::vector<LangEn::Entry> clean{
      {"Roba %d carta%s.", "Draw %d card%s."},
      {"TAMAÑO DEL TEXTO: %d%%", "TEXT SIZE: %d%%"},
      {"Equipa a 1 monstruo: gana {n} ATK y {n} DEF.",
       "Equip to 1 monster: it gains {n} ATK and {n} DEF."},
      {" TU TURNO ", " YOUR TURN "},
      {"\nPosición: %s", "\nPosition: %s"},
      {"Flechas: mover     Enter: elegir     Esc: volver",
       "Arrows: move     Enter: choose     Esc: back"},
      {"¡Rival encontrado: %s!", "Opponent found: %s!"},
      {"Pulsa «JUGAR».", "Press \"PLAY\"."},
      {"ESTADÍSTICAS [E]", "STATISTICS [E]"},
      {"ATK máx.", "Max ATK"},
      {"% de victorias", "Win rate"},
      {"Mazo 2", "Deck 2"},
      {"%s → %s", "%s → %s"},
      {"Monstruo", "Monster"},
      {"Cargando…", "Loading…"},
      {"Espacio: pasar", "Space: skip"},
  };
  // ADD_FAILURE does not end the test, so one run lists all the problems of both tables.
  for (const std::string& p : EnglishTableChecks::check_entries(clean)) ADD_FAILURE() << p;
  for (const std::string& p : EnglishTableChecks::check_entries(LangEn::entries()))
    ADD_FAILURE() << p;
}

TEST(EnglishTableLint, GeneratedCardEntriesMustMatchTheData) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("english_gen_" + std::to_string(::getpid()));
  fs::create_directories(root / "data");
  // Rewrites the whole card file, with the English text of the first card as its one variable
  // part. The stream is a temporary that closes at the end of the statement, so the file is
  // complete before load_all reads it.
  auto write_cards = [&](const std::string& flavour_en) {
    std::ofstream(root / "data/cards.json") << R"({"version": 1, "cards": [
      {"id": "10000001", "name": "Ash Drake", "kind": "monster", "text": "Sus escamas guardan el calor.",
       "text_en": ")" << flavour_en << R"(", "rarity": "common", "frame": "normal",
       "attribute": "fire", "race": "dragon", "level": 1, "atk": 100, "def": 0},
      {"id": "10000002", "name": "Warden", "kind": "monster", "text": "Mientras esta carta esté boca arriba, nada.",
       "text_en": "While this card is face-up, nothing.", "rarity": "common", "frame": "effect",
       "attribute": "light", "race": "warrior", "level": 4, "atk": 1500, "def": 1900,
       "effect_id": "script", "script": {"passive": ["x"]}}]})";
  };
  write_cards("Its scales keep the heat.");
  auto db = std::make_shared<CardDB>(root.string());
  db->load_all();
  auto want = EnglishCardTexts::entries(*db);
  ASSERT_EQ(want.size(), 1u);  // the scripted card keeps its own English out of the table
  EXPECT_EQ(want[0].first, "Sus escamas guardan el calor.");
  // Matches the first version of the card file and stays as it is below, so that only the card
  // data moves away from it.
  const std::vector<LangEn::Entry> table{
      {"Sus escamas guardan el calor.", "Its scales keep the heat."}};
  EXPECT_TRUE(EnglishTableChecks::check_generated(*db, table).empty());
  // The match includes the line break and the five spaces between key and value, so a change to
  // the layout of the generated source fails here.
  EXPECT_NE(EnglishCardTexts::source(want).find(
                "{\"Sus escamas guardan el calor.\",\n     \"Its scales keep the heat.\"}"),
            std::string::npos);
  write_cards("Its scales hold the warmth.");
  auto changed = std::make_shared<CardDB>(root.string());
  changed->load_all();
  // The Spanish text, which is the key, is still found in the table; only the English differs,
  // "keep the heat" there against "hold the warmth" in the data. That alone must count as out of
  // date.
  EXPECT_TRUE(reports(EnglishTableChecks::check_generated(*changed, table), "out of date"));
  fs::remove_all(root);
}

TEST(EnglishTableLint, KeyHintRuleAgreesWithTheTouchLayoutsExamples) {
  // A hint needs a key name followed by a colon. "Pulsa Esc para salir" names a key but has no
  // colon after it, "Escribe tu nombre: " has the colon but no key, and "Tabla: nada" merely
  // begins with the letters of Tab, so the key must match as a whole word.
  struct Case {
    const char* text;
    bool hint;
  } cases[] = {
      {"Flechas: mover     Enter: elegir     Esc: volver", true},
      {"Arrows: move     Enter: choose", true},
      {"Ctrl+F: buscar", true},
      {"Enter/clic: abrir", true},
      {"Pulsa Esc para salir", false},
      {"Escribe tu nombre: ", false},
      {"Tabla: nada", false},
      {"Espacio: saltar", true},
  };
  for (const Case& c : cases) EXPECT_EQ(EnglishTableChecks::is_key_hint(c.text), c.hint) << c.text;
}
