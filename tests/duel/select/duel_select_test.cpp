// The free-duel screen on virtual time: a real Game on a temporary user root over the
// packaged cards, the rival list from a fixture file (two packaged rivals, a disabled one,
// one with an unknown style and a long name, one without style or deck).
#include "duel/select/duel_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "kit/access.h"
#include "kit/mobile.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/select/duel_select_tile.h"
#include "duel/select/opponent_deck_view.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "render/portrait.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"

// Runs the rival picker against a small rival list that the fixture writes to disk, then checks
// what the player sees, hears and gets saved. SetUp stores the list before the stage exists,
// open() brings up the screen, and each test drives it with keys, clicks, wheel steps or direct
// select() and activate() calls. Results are read back from the labels, the tiles, the recorded
// sounds, the scene name and profile.json. The subclasses at the end change the layout or text
// scale, which must be set before this SetUp reads them.
class DuelSelectTest : public GameTestRoot {
 protected:
  // The order matters: write_fixture() reads the packaged rivals through db and saves under the
  // user path, so both must exist first. Touch mode and text scale are applied before any screen
  // is built.
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    enter_user_root();
    use_packaged_cards(true);
    write_fixture();
    start_stage_and_game(text_scale);
    stage->register_screen(DuelSelect::SCENE, [] { return new DuelSelect(); });
    for (const char* s : {Game::MAIN_MENU, "duel", "deck_builder"}) stand_in(s);
  }
  // The rival file is set through a static call, so without a reset its path would carry over into
  // later tests of the same process.
  void TearDown() override {
    leave();
    DuelSelect::set_opponents_file("");
  }
  // Writes four rivals in the order a, off, b, plain. The disabled one sits second on purpose:
  // when it is skipped, b moves up to tile 1 and plain to tile 2, the indices the tests rely on.
  void write_fixture() {
    const Record packaged = get_arr(*db->read_json("data/opponents.json"), "opponents", 100);
    ASSERT_GE(packaged.size(), 3u);
    Record a = packaged[0], b = packaged[1], off = packaged[2];
    off["disabled"] = true;
    // A style that the screen has no name for, to reach the fallback "Equilibrado".
    b["style"] = "raro";
    b["name"] = "Gran Maestra del Viento";
    // Has no "main", "style" or "reward_lose", so its description stands alone, its loss reward
    // shows as +0 and it offers no deck button.
    Record plain = {{"id", "sin_mazo"},
                    {"name", "Nadie"},
                    {"desc", "Sin mazo."},
                    {"color", "#3080c0"},
                    {"reward_win", 5}};
    // Kept so the deck view test can work out the expected total and order from the same deck that
    // tile 0 shows.
    main_a = a["main"];
    Record list = Record::array();
    for (const Record& r : {a, off, b, plain}) list.push_back(r);
    const std::string path = Files::join(user_path(), "rivales.json");
    ASSERT_EQ(AtomicFile::write(path, dump_record(Record{{"opponents", list}})), "");
    DuelSelect::set_opponents_file(path);
  }
  // Waits out the scene change, settles the layout and discards the sounds made on the way in, so
  // a test hears only its own actions. Returns null if another screen is showing, hence the assert
  // after most calls.
  DuelSelect* open() {
    game->start(game->goto_scene(DuelSelect::SCENE));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return dynamic_cast<DuelSelect*>(stage->current_screen());
  }
  bool played(const std::string& s) {
    // One copy of the list supplies both iterators; calling sounds() separately for begin and end
    // would pair iterators from different results.
    const auto v = sounds();
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // Index of the tile holding the keyboard focus, or -1 when the focus is on something else.
  int focused_tile(DuelSelect* s) const {
    const auto& t = s->tiles();
    for (size_t i = 0; i < t.size(); ++i)
      if (stage->focused() == t[i]) return static_cast<int>(i);
    return -1;
  }
  /// Makes the active deck unusable (three cards only).
  void break_deck() {
    // Edits a copy and hands it back through the game. Call it before open(), so the screen starts
    // with the broken deck.
    DeckData d = *game->active_deck();
    d.main.resize(3);
    game->replace_active_deck(d);
  }
  // The first wait lets fades finish; the layout is then flushed and drawn again so the picture
  // and the text audit see final positions.
  void grab(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(2);
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/duel_select");
    Files::make_dirs(dir);
    EXPECT_EQ(TextFitAudit::grab(*stage, Files::join(dir, name)), "");
  }

  double text_scale = 1.0;
  Record main_a;
};

TEST_F(DuelSelectTest, TilesSkipDisabledRivalsAndEndWithTheFixedOnes) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  std::vector<std::string> names;
  for (const auto& e : s->entries()) names.push_back(e.kind + ":" + e.name);
  ASSERT_EQ(names.size(), 6u);
  // The first name comes from the packaged data, so only the kind is checked; rfind with position
  // 0 acts as "starts with".
  EXPECT_EQ(names[0].rfind("opponent:", 0), 0u);
  EXPECT_EQ(names[1], "opponent:GRAN MAESTRA DEL VIENTO");
  EXPECT_EQ(names[2], "opponent:NADIE");
  EXPECT_EQ(names[3], "switch:CAMBIAR MAZO");
  EXPECT_EQ(names[4], "deck:EDITAR MAZOS");
  EXPECT_EQ(names[5], "back:VOLVER");
  EXPECT_NE(s->tiles()[0]->portrait(), nullptr);
  ASSERT_NE(s->tiles()[3]->glyph_label(), nullptr);
  EXPECT_EQ(s->tiles()[3]->glyph_label()->text(), "⇄");
  EXPECT_EQ(s->selected(), 0);
  EXPECT_EQ(focused_tile(s), 0);
  // The name has 23 characters, which puts it in the smallest size step.
  EXPECT_EQ(s->tiles()[1]->name_label()->font_size(), 8);
}

TEST(DuelSelectTables, NameSizesStyleNamesAndAMissingList) {
  struct Case {
    const char* name;
    int size;
  };
  // The cases sit on the limits: 11 characters still get 12, 12 to 14 get 9, and 15 get 8. The
  // name with Á has 14 characters but 15 bytes in UTF-8, so it would drop to 8 if bytes were
  // counted.
  for (const Case c : {Case{"KAEL", 12}, Case{"ABCDEFGHIJK", 12}, Case{"ABCDEFGHIJKL", 9},
                       Case{"ÁBCDEFGHIJKLMN", 9}, Case{"ABCDEFGHIJKLMNO", 8}})
    EXPECT_EQ(DuelSelectTile::name_size(c.name), c.size) << c.name;
  EXPECT_EQ(DuelSelect::style_name("agresivo"), "Agresivo");
  EXPECT_EQ(DuelSelect::style_name("estratega"), "Estratega");
  EXPECT_EQ(DuelSelect::style_name("raro"), "Equilibrado");
  EXPECT_EQ(DuelSelect::style_name(""), "Equilibrado");
  // With no rivals at all the three fixed tiles remain, so the player can still change decks or go
  // back.
  const auto only_fixed = DuelSelect::entries_for(Record::object());
  ASSERT_EQ(only_fixed.size(), 3u);
  EXPECT_EQ(only_fixed[0].kind, "switch");
  // The deck is a map from card id to copies: one id with a count of 2 becomes two cards in main.
  // The record has no name, so "Rival" is used.
  const DeckData d = DuelSelect::opponent_deck(Record{{"main", {{"10000020", 2}}}});
  EXPECT_EQ(d.deck_name, "Rival");
  EXPECT_EQ(d.main.size(), 2u);
}

// With six tiles, Up from tile 0 lands on 5 and Down from 5 returns to 0. Selection follows the
// focus.
TEST_F(DuelSelectTest, FirstAndLastTilesWrapUpAndDown) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  key(Qt::Key_Up);
  frames(2);
  EXPECT_EQ(focused_tile(s), 5);
  EXPECT_EQ(s->selected(), 5);
  EXPECT_TRUE(played("move"));
  key(Qt::Key_Down);
  frames(2);
  EXPECT_EQ(focused_tile(s), 0);
  key(Qt::Key_Right);
  frames(2);
  EXPECT_EQ(s->selected(), 1);
}

TEST_F(DuelSelectTest, SelectionTextsStylesRewardsAndTheDeckButton) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  const Record first = s->entries()[0].rec;
  EXPECT_FALSE(s->title_label()->text().empty());
  EXPECT_NE(s->desc_label()->text().find("\n\nEstilo de juego: "), std::string::npos);
  // The no-break space keeps each amount on the same line as its DP when the label wraps.
  EXPECT_EQ(s->reward_label()->text(), fmt("Victoria: +%d\u00a0DP     Derrota: +%d\u00a0DP",
                                           get_int(first, "reward_win", 0, 0, 1000000),
                                           get_int(first, "reward_lose", 0, 0, 1000000)));
  EXPECT_TRUE(s->deck_button()->is_visible());
  EXPECT_FALSE(s->portrait()->is_visible());  // no picture in the slot
  EXPECT_NE(s->deck_label()->text().find("listo."), std::string::npos);

  s->select(1);
  const std::string d1 = s->desc_label()->text();
  // Compares only the end of the text, because the description before it is packaged data.
  EXPECT_EQ(d1.substr(d1.size() - std::string("Estilo de juego: Equilibrado").size()),
            "Estilo de juego: Equilibrado");
  s->select(2);
  EXPECT_EQ(s->desc_label()->text(), "Sin mazo.");
  EXPECT_EQ(s->reward_label()->text(), "Victoria: +5\u00a0DP     Derrota: +0\u00a0DP");
  EXPECT_FALSE(s->deck_button()->is_visible());
  sounds();
  key(Qt::Key_V);
  EXPECT_EQ(s->deck_view(), nullptr);  // V does nothing without a deck
  s->select(4);
  EXPECT_EQ(s->title_label()->text(), "");
  EXPECT_FALSE(s->reward_label()->is_visible());
  EXPECT_EQ(s->desc_label()->text(),
            "Arma tu mazo antes de duelar. Necesitas entre 40 y 60 cartas válidas.");
  // The panel fades in over 0.2 s.
  EXPECT_LT(s->info_panel()->alpha(), 0.1f);
  // The wide band shows the fade is under way without tying the test to an exact curve.
  frames(6);
  EXPECT_GT(s->info_panel()->alpha(), 0.3f);
  EXPECT_LT(s->info_panel()->alpha(), 0.9f);
  frames(10);
  EXPECT_FLOAT_EQ(s->info_panel()->alpha(), 1.0f);
}

TEST_F(DuelSelectTest, SwitchingDecksCyclesSavesAndListsThem) {
  DeckData broken = *game->active_deck();
  broken.deck_name = "Roto";
  broken.main.resize(5);
  // Added before open() so the screen starts with two decks, the second far too small to play.
  game->decks.push_back(broken);
  game->save_profile();
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  s->select(3);
  const std::string first_name = game->decks[0].deck_name;
  EXPECT_EQ(s->desc_label()->text(), fmt("► %s  (%d)\n    Roto  (5)  — incompleto", first_name,
                                         static_cast<int>(game->decks[0].main.size())));
  sounds();
  s->activate(3);
  EXPECT_EQ(game->active_index, 1);
  EXPECT_TRUE(played("accept"));
  EXPECT_EQ(s->selected(), 3);
  // The first marker must no longer be the one before the first deck's name. If the mark had not
  // moved, both searches would give the same position; if it had vanished, both would give npos,
  // and the check fails either way.
  EXPECT_NE(s->desc_label()->text().find("►"), s->desc_label()->text().find("► " + first_name));
  EXPECT_NE(s->deck_label()->text().find("Tu mazo no se puede usar: "), std::string::npos);
  // Reads the file rather than the game object, which shows that the switch was saved at once.
  std::string text;
  ASSERT_EQ(Files::read(Files::join(user_path(), "profile.json"), text), "");
  EXPECT_EQ(get_int(*parse_record(text), "active_deck_index", -1, -1, 100), 1);
  s->activate(3);
  EXPECT_EQ(game->active_index, 0);  // after the last comes the first
}

TEST_F(DuelSelectTest, SingleDeckSwitchKeepsItActiveAndStillSaves) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(game->decks.size(), 1u);
  const std::string profile = Files::join(user_path(), "profile.json");
  // The index stays 0 with a single deck, so it cannot reveal a save; the file coming back can.
  Files::remove(profile);
  s->activate(3);
  EXPECT_EQ(game->active_index, 0);
  EXPECT_TRUE(Files::exists(profile));
}

TEST_F(DuelSelectTest, DeckProblemDeniesTheDuelWithAToast) {
  break_deck();
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  const std::string problem = DuelSelect::deck_problem();
  ASSERT_FALSE(problem.empty());
  EXPECT_EQ(problem, game->active_deck()->validate(game->collection).front());
  EXPECT_EQ(s->deck_label()->text(), "Tu mazo no se puede usar: " + problem);
  key(Qt::Key_Return);
  frames(30);
  EXPECT_TRUE(played("deny"));
  EXPECT_EQ(scene(), DuelSelect::SCENE);
  ASSERT_NE(s->toast()->box(), nullptr);  // boxed, so it reads over the tiles
  EXPECT_EQ(s->toast()->text(), "Arregla tu mazo primero: " + problem);
  EXPECT_FLOAT_EQ(s->toast()->box()->alpha(), 1.0f);
  grab("duel_select_deck_problem.png");
  frames(150);  // 2.2 s hold, then a 0.6 s fade
  EXPECT_LT(s->toast()->box()->alpha(), 0.01f);
  // The refused duel must not have left its rival in the scene request. Tile 0's record carries a
  // "main", so finding one here would mean it was written.
  const Record& asked = game->scene_request().opponent;
  EXPECT_TRUE(asked.empty() || !asked.contains("main"));
}

TEST_F(DuelSelectTest, ChoosingARivalWritesTheOpponentAndStartsTheDuel) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  // A copy, because the screen that owns the entries is replaced before the comparison.
  const Record rec = s->entries()[0].rec;
  key(Qt::Key_Return);
  EXPECT_TRUE(played("start"));
  frames(90);
  EXPECT_EQ(game->scene_request().opponent, rec);
  EXPECT_EQ(scene(), "duel");
}

TEST_F(DuelSelectTest, FixedTilesGoToTheirScenes) {
  struct Case {
    int index;
    const char* scene;
    const char* sound;
  };
  // Each round opens the screen again, since the previous one left it.
  for (const Case c : {Case{4, "deck_builder", "accept"}, Case{5, "main_menu", "back"}}) {
    DuelSelect* s = open();
    ASSERT_NE(s, nullptr);
    s->activate(c.index);
    EXPECT_TRUE(played(c.sound)) << c.scene;
    frames(90);
    EXPECT_EQ(scene(), c.scene);
  }
  open();
  key(Qt::Key_Escape);
  frames(90);
  EXPECT_EQ(scene(), "main_menu");
}

TEST_F(DuelSelectTest, DeckViewOrderTotalAndClosingInputs) {
  // Order: monsters by ATK high to low (ties by name), then the rest by name; unknown ids out.
  Record main = main_a;
  // Three copies of an id that the card database lacks: they must add nothing to the total below.
  main["99999999"] = 3;
  const auto entries = OpponentDeckView::ordered(*db, main);
  int want_total = 0;
  for (const auto& [id, v] : main_a.items()) want_total += v.get<int>();
  EXPECT_EQ(OpponentDeckView::total(entries), want_total);
  // Checking neighbours is enough to prove the whole order. No monster may follow a non-monster,
  // and names decide only between equal ATK or among the other cards.
  for (size_t i = 1; i < entries.size(); ++i) {
    const CardData* a = db->get_card(entries[i - 1].first);
    const CardData* b = db->get_card(entries[i].first);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(!a->is_monster() && b->is_monster()) << i;
    if (a->is_monster() && b->is_monster()) {
      EXPECT_GE(a->atk, b->atk) << i;
      if (a->atk == b->atk) {
        EXPECT_LE(a->card_name(), b->card_name()) << i;
      }
    } else if (!a->is_monster() && !b->is_monster()) {
      EXPECT_LE(a->card_name(), b->card_name()) << i;
    }
  }

  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  // A key of 0 marks a mouse case, which uses the button number instead.
  struct Close {
    const char* what;
    int key;
    int button;
  };
  for (const Close c :
       {Close{"V", Qt::Key_V, 0}, Close{"Esc", Qt::Key_Escape, 0},
        Close{"Enter", Qt::Key_Return, 0}, Close{"right click", 0, 2}, Close{"left click", 0, 1}}) {
    key(Qt::Key_V);
    ASSERT_NE(s->deck_view(), nullptr) << c.what;
    EXPECT_TRUE(played("accept"));
    // The heading counts cards with their copies, not distinct ids.
    EXPECT_EQ(s->deck_view()->heading(),
              fmt("MAZO DE — %s  (%d)", s->entries()[0].name, want_total));
    repeat_key(Qt::Key_V);  // a repeat neither closes nor reopens
    EXPECT_NE(s->deck_view(), nullptr) << c.what;
    if (c.key) {
      key(c.key);
    } else {
      stage->feed(InputEvent::mouse_button(QPointF(640, 360), c.button, true));
      stage->feed(InputEvent::mouse_button(QPointF(640, 360), c.button, false));
      frames(3);  // a right click comes back as the cancel key at the end of the frame
    }
    EXPECT_EQ(s->deck_view(), nullptr) << c.what;
    EXPECT_TRUE(played("back")) << c.what;
    // Esc also leaves this screen when no view is open, so the scene is checked to show that the
    // view alone took the key.
    EXPECT_EQ(scene(), DuelSelect::SCENE) << c.what;
  }
  s->deck_button()->emit pressed();
  frames();
  EXPECT_NE(s->deck_view(), nullptr);
  grab("duel_select_deck_view.png");
}

TEST_F(DuelSelectTest, WheelAndPageKeysScrollTheInfoPanel) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  // A long deck list makes the panel taller than its box.
  for (int i = 0; i < 30; ++i) {
    DeckData d = *game->active_deck();
    d.deck_name = fmt("Mazo %d", i + 2);
    game->decks.push_back(d);
  }
  // Selecting the switch tile after adding the decks rebuilds its list with all 31 of them.
  s->select(3);
  frames(20);
  Control::flush_layout();
  frames(2);
  ScrollContainer* sc = s->info_scroll();
  // The offset reaches 290 below, so a shorter range would clamp it and spoil the sums.
  ASSERT_GT(sc->max_scroll_v(), 300);
  // A wheel step moves 70 and a page key 220: 0 + 70 = 70, + 220 = 290, - 70 = 220, - 220 = 0.
  stage->feed(InputEvent::wheel(QPointF(1000, 400), QPointF(0, -1)));
  frames();
  EXPECT_DOUBLE_EQ(sc->scroll_v(), 70);
  key(Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(sc->scroll_v(), 290);
  // This point lies away from the panel, yet the wheel still scrolls it.
  stage->feed(InputEvent::wheel(QPointF(300, 300), QPointF(0, 1)));
  frames();
  EXPECT_DOUBLE_EQ(sc->scroll_v(), 220);
  key(Qt::Key_PageUp);
  EXPECT_DOUBLE_EQ(sc->scroll_v(), 0);
  EXPECT_EQ(s->selected(), 3);  // consumed: the focus never moved
}

TEST_F(DuelSelectTest, GalleryScreen) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  grab("duel_select.png");
  s->tiles()[3]->grab_focus();
  grab("duel_select_switch.png");
  EXPECT_EQ(s->selected(), 3);
}

class DuelSelectTouchTest : public DuelSelectTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which passes it to Mobile::force.
    touch = true;
    DuelSelectTest::SetUp();
  }
};

TEST_F(DuelSelectTouchTest, GalleryTouchLayout) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  grab("duel_select_touch.png");
}

class DuelSelectLargeTextTest : public DuelSelectTest {
 protected:
  void SetUp() override {
    text_scale = Access::TEXT_SCALES().back();
    DuelSelectTest::SetUp();
  }
};

// Every packaged rival's name, and a long one, stays inside its tile's bar at the largest
// text on touch.
TEST_F(DuelSelectLargeTextTest, EveryPackagedNameFitsItsTile) {
  Mobile::force(true);
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  Record names = Record::array();
  // Read from the packaged file, because the fixture's own list holds only a few rivals.
  for (const Record& r : get_arr(*db->read_json("data/opponents.json"), "opponents", 100))
    names.push_back(get_str(r, "name", "", 64));
  names.push_back("Gran Maestra del Viento");
  ASSERT_GE(names.size(), 10u);
  auto* holder = new Control();
  stage->root()->add_child(holder);
  holder->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  std::vector<DuelSelectTile*> tiles;
  int i = 0;
  for (const Record& n : names) {
    // Upper-cased as on the real tiles, so the widths measured are those the player gets.
    auto* t = new DuelSelectTile(DuelVisuals::upper(n.get<std::string>()), Color::white(), "", "?",
                                 holder);
    // Nine tiles to a row at 130 px steps: tile 8 starts at x = 1050 and tile 9 wraps to (10,
    // 140).
    t->set_position(QPointF(10 + (i % 9) * 130, 10 + (i / 9) * 130));
    tiles.push_back(t);
    ++i;
  }
  Control::flush_layout();
  frames(2);
  for (DuelSelectTile* t : tiles) {
    Label* l = t->name_label();
    // name_size() gives the size before scaling, so a larger font proves that the text scale took
    // effect and the fit is tested at full size.
    EXPECT_GT(l->font_size(), DuelSelectTile::name_size(l->text())) << l->text() << ": scaled";
    EXPECT_EQ(l->text_overflow(), "") << l->text();
    const QRectF r = l->stage_rect(), tile = t->stage_rect();
    EXPECT_TRUE(tile.contains(r)) << l->text();
  }
  const auto found = TextFitAudit::scan(*stage);
  EXPECT_TRUE(found.empty()) << TextFitAudit::describe(found);
}

TEST_F(DuelSelectLargeTextTest, GalleryLargestText) {
  DuelSelect* s = open();
  ASSERT_NE(s, nullptr);
  grab("duel_select_large_text.png");
  s->tiles()[3]->grab_focus();
  grab("duel_select_large_text_switch.png");
}
