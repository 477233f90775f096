// The coverage check over a small fixture tree: each way a text reaches the lookup, and
// each failure with its place.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lang/text_coverage.h"

namespace {

// In this list hint_row takes its text in argument 1, counted from 0; never marks a lookup that
// needs no entry; quiet marks a literal that is not shown. gone_expr is in no fixture source, so
// check() has an outdated line to report.
const char* LIST = R"(
helper hint_row 1
call menus/panel.cpp | p.player_name | never
call menus/panel.cpp | gone_expr | never
data data/packs.json | packs[].name
data data/packs.json | packs[].description
json modes/relics.cpp | name,desc
quiet menus/panel.cpp | Log: perfil dañado
)";

const char* PANEL = R"src(
#include "menus/panel.h"
namespace {
constexpr const char* TITLE = "MAZO " "ACTIVO";
}
void Panel::build() {
  add(UI::label(tr("Línea uno\n" "y \"dos\"\tfin"), 20));
  add(UI::label(tr(TITLE), 30));
  add(UI::label(::tr(on ? "SÍ" : "NO"), 16));
  hint_row(this, "Esc: volver", 3);
  add(UI::label(tr(p.player_name), 16));
  add(UI::label(tr(label_of(kind)), 16));
  add(UI::label("Pulsa para jugar", 16));
  add(UI::menu_button("►", 16, 6));
  Log::warn("Log: perfil dañado");
  // tr("en un comentario") no cuenta
  std::string s = trf("Ganaste %d DP", n);
  std::string w = fmt("Victorias: %d", n);
}
)src";

// The src delimiter is needed because this source holds a raw string of its own, whose closing
// bracket and quote would end a plain one early.
const char* RELICS = R"src(
const char* RELICS_JSON = R"([{"id": "filo", "name": "Filo Afilado", "desc": "Tus monstruos tienen +200 ATK.", "cost": 100}])";
)src";

bool has(const std::vector<std::string>& v, const std::string& part) {
  return std::any_of(v.begin(), v.end(),
                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

std::vector<std::string> harvested(const TextCoverage& c) {
  std::vector<std::string> out;
  for (const auto& t : c.texts()) out.push_back(t.text);
  return out;
}

}  // namespace

TEST(TextCoverage, HarvestsEveryPathOfTheFixtureTree) {
  TextCoverage c;
  ASSERT_TRUE(c.read_list(LIST, "list").empty());
  c.add_table("kinds", [] { return std::vector<std::string>{"Monstruo", "Mágica"}; });
  c.scan_file("menus/panel.cpp", PANEL);
  c.scan_file("modes/relics.cpp", RELICS);
  // The macro must be a string literal, since the compiler joins it to the path beside it.
  c.harvest_data(ORVANDE_TEST_SOURCE_DIR "/tests/lang/fixture");
  std::vector<std::string> got = harvested(c);
  const std::string want[] = {
      "Línea uno\ny \"dos\"\tfin",  // joined literals, escapes decoded
      "MAZO ACTIVO",                // a named constant, its literals joined
      "SÍ",
      "NO",             // both sides of a choice
      "Esc: volver",    // a declared helper's argument
      "Ganaste %d DP",  // trf
      "Sobre Ámbar",
      "Sobre Niebla",
      "Cartas de fuego.",  // data fields
      "Filo Afilado",
      "Tus monstruos tienen +200 ATK.",  // a constant JSON table
      "Monstruo",
      "Mágica",  // a constant table by name
  };
  for (const std::string& w : want) EXPECT_TRUE(std::count(got.begin(), got.end(), w)) << w;
  EXPECT_FALSE(std::count(got.begin(), got.end(), "en un comentario"));
  EXPECT_FALSE(std::count(got.begin(), got.end(), ""));  // an empty field is no text
}

TEST(TextCoverage, ReportsEachFailureWithItsPlace) {
  TextCoverage c;
  c.read_list(LIST, "list");
  c.scan_file("menus/panel.cpp", PANEL);
  c.scan_file("modes/relics.cpp", RELICS);
  c.harvest_data(ORVANDE_TEST_SOURCE_DIR "/tests/lang/fixture");
  std::vector<std::string> keys;
  for (const auto& t : c.texts()) keys.push_back(t.text);
  // The keys begin as the harvested texts, so without these two edits no text would lack an entry
  // and no entry would be stale. Dropping NO makes one missing entry, and the extra key makes one
  // stale entry.
  keys.erase(std::remove(keys.begin(), keys.end(), "NO"), keys.end());
  keys.push_back("Texto que ya no sale");
  std::vector<std::string> p = c.check(keys);
  struct Case {
    const char* part;
  } cases[] = {
      {"menus/panel.cpp:12: lookup of an unlisted expression: tr(label_of(kind))"},
      {"menus/panel.cpp:13: text shown without a lookup: \"Pulsa para jugar\""},
      {"menus/panel.cpp:9: no English entry for \"NO\""},
      {"stale entry, no text uses it: \"Texto que ya no sale\""},
      {"listed call no longer in the code: menus/panel.cpp | gone_expr"},
      {"menus/panel.cpp:18: Spanish format filled without a lookup (fmt): \"Victorias: %d\""},
  };
  for (const Case& k : cases) EXPECT_TRUE(has(p, k.part)) << k.part;
  EXPECT_FALSE(has(p, "p.player_name"));  // listed as never translated
  EXPECT_FALSE(has(p, "\"►\""));          // a symbol is no text
  EXPECT_FALSE(has(p, "perfil dañado"));  // listed as not shown
  // The exact count makes an unexpected seventh problem fail the test, and not just the absence of
  // one of the six.
  EXPECT_EQ(p.size(), std::size(cases));
  std::string lines = c.missing_lines(keys);
  // A missing text comes out under its source folder's name, as a table row with an empty English
  // side.
  EXPECT_NE(lines.find("// menus\n{\"NO\", \"\"},\n"), std::string::npos) << lines;
}

TEST(TextCoverage, UnknownListLinesAreProblems) {
  TextCoverage c;
  std::vector<std::string> p = c.read_list("helper onlyname\nfrobnicate x\n", "l");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], "l:1: helper NAME ARG");
  EXPECT_EQ(p[1], "l:2: not understood: frobnicate x");
}

// Letters beside a placeholder do not settle it: %dV %dD needs the lookup, while %dh %02dm, ATK
// and FPS pass without one.
TEST(TextCoverage, FormatsWithWordsBesideTheirPlaceholdersNeedTheLookup) {
  struct Case {
    const char* format;
    bool worded;
  } cases[] = {
      {"%s   ·   %dV-%dD", true},
      {"Mazo %d", true},
      {"  (%d de %d)", true},
      {"%d PL", true},
      {"×%d de %d", true},
      {"%dV %dD", true},
      {"ATK %d   DEF %d", false},
      {"%d FPS", false},
      {"|%lld", false},
      {"%s · %s", false},
      {"%dh %02dm", false},
      {"%d%%", false},
      {"LP: %d   vs   %d", false},
      {"%+d", false},
  };
  for (const Case& k : cases) {
    TextCoverage c;
    // The format is pasted unescaped into a source literal, so a new case holding a quote or
    // backslash would need it escaped twice.
    c.scan_file("menus/row.cpp", std::string("void f() { show(fmt(\"") + k.format + "\", a)); }");
    const std::vector<std::string> p = c.check({});
    EXPECT_EQ(has(p, "Spanish format filled without a lookup"), k.worded) << k.format;
  }
}

TEST(TextCoverage, ATableFileTakesTheConstantsOfItsHeader) {
  TextCoverage c;
  ASSERT_TRUE(c.read_list("texts core/identity.cpp\n", "l").empty());
  c.scan_file("core/identity.h",
              "struct Identity { static constexpr const char* TITLE = \"Novato\"; };");
  // TITLE is declared in the header alone and the list names only the .cpp, so the text is found
  // through the pair.
  c.scan_file("core/identity.cpp", "std::string Identity::title() { return TITLE; }");
  std::vector<std::string> got = harvested(c);
  EXPECT_TRUE(std::count(got.begin(), got.end(), "Novato"));
}

TEST(TextCoverage, StoredNamesShowOnlyThroughTheirLookup) {
  TextCoverage c;
  ASSERT_TRUE(c.read_list("stored deck_name | shown\nstored current_title | tr\n", "l").empty());
  c.scan_file("menus/hub.cpp", R"src(
void Hub::build() {
  status = trf("Mazo activo: %s", d->deck_name);
  add_label(col, deck.deck_name, 28);
  ok = trf("Mazo activo: %s", DeckName::shown(d->deck_name));
  key = DeckStats::record(stats, Utf8::cut(deck.deck_name, 24));
  title->set_text(fmt("« %s »", g->current_title()));
  title->set_text(::tr(g->current_title()));
}
)src");
  const std::vector<std::string> p = c.check({});
  EXPECT_TRUE(has(p, "menus/hub.cpp:3: stored deck_name shown without shown(): trf"));
  EXPECT_TRUE(has(p, "menus/hub.cpp:4: stored deck_name shown without shown(): add_label"));
  EXPECT_TRUE(has(p, "menus/hub.cpp:7: stored current_title shown without tr(): fmt"));
  EXPECT_FALSE(has(p, "hub.cpp:5:"));
  EXPECT_FALSE(has(p, "hub.cpp:6:"));
  // The search includes the word stored because a lookup on an unlisted expression can still be
  // reported for that other reason.
  EXPECT_FALSE(has(p, "hub.cpp:8: stored"));
}
