// The statistics screen: its tables (summary chips without draws, level and attribute rows,
// rate colours, rival order with ties by name, mode names), the Bars geometry in pixels, and
// the screen on virtual time: tabs by arrow keys without wrap (the end key left unhandled),
// the history rows, a deck with a level-10 monster and one without monsters, the rivals and
// the empty texts, and the way back.
#include "menus/stats_screen.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "cards/deck_data.h"
#include "cards/deck_stats.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "menus/bars.h"
#include "tests/menus/collection_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Compares whole strings, so a caller has to give the full text of a label; part of a line does
// not match.
bool has_text(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Fills only the name and the main deck; every other field keeps its default.
DeckData deck_of(const std::string& name, const Strings& main) {
  DeckData d;
  d.deck_name = name;
  d.main = main;
  return d;
}

TEST_F(CollTest, SummaryChipsLeaveDrawsOut) {
  // 3 wins, 1 loss (and draws, which no total holds): 4 duels, 75 %.
  const auto chips = StatsScreen::summary_chips(3, 1, 2);
  // The third argument is the best streak, not draws: 3 + 1 gives 4 duels and 3 / 4 gives 75%.
  ASSERT_EQ(chips.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> want = {{"Duelos", "4"},
                                                                 {"Victorias", "3"},
                                                                 {"Derrotas", "1"},
                                                                 {"% de victorias", "75%"},
                                                                 {"Mejor racha", "2"}};
  EXPECT_EQ(chips, want);
  // No duels must not divide by zero. The next two rows fix the rounding to the nearest whole:
  // 33.3 becomes 33 and 66.7 becomes 67, where cutting off would give 66.
  EXPECT_EQ(StatsScreen::summary_chips(0, 0, 0)[3].second, "0%");
  EXPECT_EQ(StatsScreen::summary_chips(1, 2, 0)[3].second, "33%");
  EXPECT_EQ(StatsScreen::summary_chips(2, 1, 0)[3].second, "67%");
}

// The rows for levels 1 to 8 are there even when empty. A higher level gets a row only if the deck
// has it, so a level 10 monster adds one row and no "Nivel 9" before it.
TEST_F(CollTest, LevelRowsShowOneToEightAndHigherOnlyWhenPresent) {
  struct Case {
    Strings main;
    Strings labels;
    std::vector<int> values;
  };
  const Strings base = {"Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4",
                        "Nivel 5", "Nivel 6", "Nivel 7", "Nivel 8"};
  Strings with_ten = base;
  with_ten.push_back("Nivel 10");
  // The first deck holds no monsters and gives eight zeros. In the second, the two copies of
  // 91000001 make the 2 at level 4, and 91000003 makes the 1 in the added ninth row.
  const std::vector<Case> cases = {
      {{"91000009", "91000012"}, base, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{"91000003", "91000001", "91000001"}, with_ten, {0, 0, 0, 2, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const auto rows = StatsScreen::level_rows(DeckStats::analyze(deck_of("x", c.main)));
    Strings labels;
    std::vector<int> values;
    for (const auto& r : rows) {
      labels.push_back(r.label);
      values.push_back(r.value);
      EXPECT_EQ(r.color, UI::GOLD);
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(values, c.values);
  }
}

// Of the five cards, the two copies of 91000005 make the first row, two monsters with one copy
// each follow, and the spell adds nothing.
TEST_F(CollTest, AttributeRowsAreCapitalisedSortedAndColoured) {
  const DeckData d = deck_of("x", {"91000005", "91000005", "91000006", "91000001", "91000009"});
  const auto rows = StatsScreen::attribute_rows(DeckStats::analyze(d));
  ASSERT_EQ(rows.size(), 3u) << "spells have no attribute";
  EXPECT_EQ(rows[0].label, "Oscuridad");
  EXPECT_EQ(rows[0].value, 2);
  EXPECT_EQ(rows[0].color, Color::hex(0x8a5ad0));
  // Equal counts: the order among them is settled by the label.
  EXPECT_EQ(rows[1].label, "Fuego");
  EXPECT_EQ(rows[1].color, Color::hex(0xe0603a));
  EXPECT_EQ(rows[2].label, "Luz");
  EXPECT_EQ(rows[2].color, Color::hex(0xf0d860));
  EXPECT_TRUE(StatsScreen::attribute_rows(DeckStats::analyze(deck_of("x", {"91000009"}))).empty());
  // An attribute outside the table gets the gold that the level rows use, instead of failing.
  EXPECT_EQ(StatsScreen::attribute_color(99), UI::GOLD);
}

TEST_F(CollTest, RateColoursModeNamesAndRivalOrder) {
  // Both sides of the limit are listed: 49 is still the losing colour, and 50 itself already
  // counts as winning.
  const std::vector<std::pair<int, Color>> rates = {{0, StatsScreen::LOSS},
                                                    {49, StatsScreen::LOSS},
                                                    {50, StatsScreen::WIN},
                                                    {100, StatsScreen::WIN}};
  for (const auto& [rate, colour] : rates) EXPECT_EQ(StatsScreen::rate_color(rate), colour) << rate;
  EXPECT_EQ(StatsScreen::mode_name("story"), "Historia");
  EXPECT_EQ(StatsScreen::mode_name("expedition"), "Expedición");
  // Unknown and empty modes fall back to the free duel's name, so a history entry with a mode the
  // table lacks still has a label.
  EXPECT_EQ(StatsScreen::mode_name("no_such_mode"), "Duelo libre");
  EXPECT_EQ(StatsScreen::mode_name(""), "Duelo libre");
  // Rivals are ordered by all duels against them, not by wins: Ana has 3 + 1 + 2 = 6, and Ciro
  // with 5 losses comes before Beto and Zora with one win each. Those two tie, and the name
  // decides.
  const Record rivals = {
      {"Zora", {1, 0, 0}}, {"Ana", {3, 1, 2}}, {"Beto", {1, 0, 0}}, {"Ciro", {0, 5, 0}}};
  EXPECT_EQ(StatsScreen::rival_order(rivals), (Strings{"Ana", "Ciro", "Beto", "Zora"}));
  // A record of the wrong kind, an array where names are expected as keys, gives an empty order.
  EXPECT_TRUE(StatsScreen::rival_order(Record::array()).empty());
}

TEST_F(CollTest, BarsGeometryTrackAndProportionalFill) {
  Bars bars(
      {{"Nivel 1", 3, UI::GOLD}, {"Nivel 2", 6, Color::hex(0x4aa0e0)}, {"Nivel 3", 0, UI::GOLD}},
      6);
  // Three rows of 26 pixels each.
  EXPECT_EQ(bars.custom_minimum_size().height(), 78);
  bars.set_rect(QRectF(0, 0, 475, 78));
  // The labels take 125 pixels on the left and 50 stay free on the right: 475 - 125 - 50 = 300.
  EXPECT_EQ(bars.track_width(), 300);
  // The value 3 of a maximum of 6 fills half the track, 150 pixels. The bar starts 4 pixels below
  // the top of its row, so the one in row 1 begins at 26 + 4 = 30.
  EXPECT_EQ(bars.fill_rect(0), QRectF(125, 4, 150, 16));
  EXPECT_EQ(bars.fill_rect(1), QRectF(125, 30, 300, 16));
  EXPECT_EQ(bars.fill_rect(2).width(), 0);
  // A maximum of 0 is raised to 1, so the fill can be divided by it, and a chart without rows
  // keeps the height of one.
  Bars narrow({}, 0);
  EXPECT_EQ(narrow.maxv(), 1);
  EXPECT_EQ(narrow.custom_minimum_size().height(), 26);
  narrow.set_rect(QRectF(0, 0, 100, 26));
  // At 100 pixels the labels and the margin need more than there is; the track stops at zero
  // instead of going negative.
  EXPECT_EQ(narrow.track_width(), 0);

  // Pixels: the fill colour inside the fill, the track colour past it, nothing left of x 125.
  QImage img(475, 78, QImage::Format_ARGB32_Premultiplied);
  // Black, so the last check below can tell that nothing was painted to the left of the track.
  img.fill(Qt::black);
  {
    QPainter p(&img);
    Canvas c(p);
    bars.draw(c);
  }
  const QColor blue = Color::hex(0x4aa0e0).to_q();
  const QColor gold = UI::GOLD.to_q();
  // The sample points follow from the rectangles above: the fill of row 0 runs from x 125 to 275,
  // so 200 is inside and 300 outside; that of row 1 ends at 425, so 420 is still filled.
  EXPECT_EQ(img.pixelColor(200, 12).rgb(), gold.rgb()) << "row 0 filled to half";
  EXPECT_NE(img.pixelColor(300, 12).rgb(), gold.rgb()) << "row 0 past its fill";
  EXPECT_EQ(img.pixelColor(420, 38).rgb(), blue.rgb()) << "row 1 filled to the end";
  EXPECT_NE(img.pixelColor(140, 64).rgb(), gold.rgb()) << "an empty row has no fill";
  EXPECT_EQ(img.pixelColor(123, 12).rgb(), QColor(Qt::black).rgb()) << "nothing before the track";
}

// Most moves go through the stage as key presses, but at both ends the event is given straight to
// the screen, because only its return value shows that the key was left for others.
TEST_F(CollTest, TabsMoveByArrowsWithoutWrapAndTheEndKeyIsLeftUnhandled) {
  StatsScreen* s = open_stats();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tab(), 0);
  EXPECT_TRUE(s->tab_buttons()[0]->is_pressed());
  InputEvent left = InputEvent::key_event(Qt::Key_Left, true);
  EXPECT_FALSE(s->input(left)) << "left on the first tab";
  EXPECT_EQ(s->tab(), 0);
  key(Qt::Key_Right);
  EXPECT_EQ(s->tab(), 1);
  key(Qt::Key_Right);
  EXPECT_EQ(s->tab(), 2);
  InputEvent right = InputEvent::key_event(Qt::Key_Right, true);
  EXPECT_FALSE(s->input(right)) << "right on the last tab";
  EXPECT_EQ(s->tab(), 2);
  EXPECT_TRUE(s->tab_buttons()[2]->is_pressed());
  EXPECT_FALSE(s->tab_buttons()[0]->is_pressed());
  key(Qt::Key_Left);
  EXPECT_EQ(s->tab(), 1);
  // Every entry opens on the history tab.
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
  // A new screen object is opened here, so neither the tab nor the deck chosen in the last visit
  // carries over.
  s = open_stats();
  EXPECT_EQ(s->tab(), 0);
  EXPECT_EQ(s->deck_index(), 0);
}

// Looks at the three empty texts first, then records duels and builds the tabs again. A tab
// collects its texts when it is shown, so show_tab has to follow each change to the game.
TEST_F(CollTest, HistoryRowsAndEmptyTexts) {
  StatsScreen* s = open_stats();
  EXPECT_TRUE(
      has_text(s->body_texts(), "Aún no hay duelos en el historial. Juega uno y aparecerá aquí."));
  s->show_tab(2);
  EXPECT_TRUE(has_text(s->body_texts(), "Aún no te has enfrentado a nadie."));
  game->decks.clear();
  s->show_tab(1);
  EXPECT_TRUE(has_text(s->body_texts(), "No tienes mazos."));

  // The number after the deck name is the result: 0 a win, 1 a loss, 2 a draw. After it come the
  // turns and the remaining LP, which the history shows as "Turnos 7   LP 3100".
  game->record_duel("Ana", "story", "Mazo 1", 0, 7, 3100);
  game->record_duel("Beto", "mystery", "Mazo 1", 2, 12, 0);
  game->record_duel("Ana", "free", "Mazo 1", 1, 5, 0);
  s->show_tab(0);
  const Strings t = s->body_texts();
  EXPECT_TRUE(has_text(t, "VICTORIA"));
  EXPECT_TRUE(has_text(t, "EMPATE"));
  EXPECT_TRUE(has_text(t, "DERROTA"));
  EXPECT_TRUE(has_text(t, "Historia"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "Duelo libre"), 2) << "free and an unknown mode";
  EXPECT_TRUE(has_text(t, "Turnos 7   LP 3100"));
  s->show_tab(2);
  const Strings r = s->body_texts();
  EXPECT_TRUE(has_text(r, "RIVALES MÁS ENFRENTADOS"));
  // Ana's win and loss are added up into one row, and Beto's only duel counts as a draw.
  EXPECT_TRUE(has_text(r, "1V  1D  0E"));
  EXPECT_TRUE(has_text(r, "0V  0D  1E"));
}

TEST_F(CollTest, DecksTabWithALevelTenMonsterAndWithoutMonsters) {
  game->decks = {deck_of("Fuego", {"91000003", "91000001", "91000001", "91000009"}),
                 deck_of("Solo magia", {"91000009", "91000010", "91000012"})};
  // 3 wins, 1 loss and 2 draws: the button leaves the draws out, but the rate divides by all six
  // duels and gives 50%, where the summary chips would give 75%.
  game->deck_stats = Record{{"Fuego", {3, 1, 2}}};
  StatsScreen* s = open_stats();
  s->show_tab(1);
  ASSERT_EQ(s->deck_buttons().size(), 2u);
  EXPECT_EQ(s->deck_buttons()[0]->text(), "Fuego   ·   3V-1D");
  EXPECT_TRUE(s->deck_buttons()[0]->is_pressed());
  ASSERT_NE(s->level_chart(), nullptr);
  EXPECT_EQ(s->level_chart()->rows().size(), 9u);
  EXPECT_EQ(s->level_chart()->rows().back().label, "Nivel 10");
  // The longest bar stands for the two level 4 copies.
  EXPECT_EQ(s->level_chart()->maxv(), 2);
  const Strings t = s->body_texts();
  EXPECT_TRUE(has_text(t, "Victorias: 3   ·   Derrotas: 1   ·   Efectividad: 50%"))
      << "the deck's rate counts its draws";
  EXPECT_TRUE(has_text(t, "ATK prom. 1800   DEF prom. 1200"));
  EXPECT_TRUE(has_text(t, "CONSEJOS"));

  click(centre(s->deck_buttons()[1]));
  // The screen is fetched again after the click rather than relying on the earlier pointer.
  s = dynamic_cast<StatsScreen*>(stage->current_screen());
  EXPECT_EQ(s->deck_index(), 1);
  ASSERT_NE(s->level_chart(), nullptr);
  EXPECT_EQ(s->level_chart()->rows().size(), 8u);
  // All eight rows are zero, so the maximum is the 1 that Bars uses as its lowest value.
  EXPECT_EQ(s->level_chart()->maxv(), 1);
  EXPECT_TRUE(s->attribute_chart()->rows().empty());
  const Strings u = s->body_texts();
  // Compared by prefix, since the line would go on with numbers that are not known here.
  EXPECT_TRUE(std::none_of(u.begin(), u.end(), [](const std::string& x) {
    return x.rfind("ATK prom.", 0) == 0;
  })) << "no average line without monsters";
  // A selected index past the list is clamped when the tab is built again.
  game->decks.pop_back();
  // Index 1 was valid with two decks; with one left it has to come down to 0 before the deck is
  // read.
  s->show_tab(1);
  EXPECT_EQ(s->deck_index(), 0);
}

// One win, one draw and one loss are recorded, so the history picture shows each kind of row. The
// pictures are taken in tab order, with the empty history last.
TEST_F(CollTest, StatsGallery) {
  game->wins = 3;
  game->losses = 1;
  game->decks = {deck_of("Fuego", {"91000003", "91000001", "91000001", "91000005", "91000006",
                                   "91000002", "91000009"})};
  game->record_duel("Ana Valiente", "story", "Fuego", 0, 7, 3100);
  game->record_duel("Beto", "mystery", "Fuego", 2, 12, 0);
  game->record_duel("Ciro el Largo", "survival", "Fuego", 1, 5, 0);
  StatsScreen* s = open_stats();
  grab("stats_history.png");
  s->show_tab(1);
  grab("stats_decks.png");
  s->show_tab(2);
  grab("stats_rivals.png");
  // Emptying the history alone leaves the built tab as it was; showing it again makes the empty
  // text appear.
  game->history = Record::array();
  s->show_tab(0);
  grab("stats_history_empty.png");
}

}  // namespace
