// The deck builder on the virtual clock over a real Game: entering, the lists and their
// headers, every refusal of add_card, fusions to the Extra list, grey pool rows, removing and
// the selection that follows, VACIAR and RESTABLECER, saving (also off the deck list and
// with the list full), the escape chain and the exit dialog, the list cycle and the keys.
#include <algorithm>

#include "cards/card_data.h"
#include "kit/ui_style.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "menus/card_pool_filter.h"
#include "menus/deck_builder_cats.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "tests/menus/deck_test_kit.h"
#include "engine/base/translation.h"

namespace {

using Strings = std::vector<std::string>;

bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Header rows are included, so one comparison checks the grouping, the order and the counts
// together.
Strings texts(const DeckBuilderList* l) {
  Strings out;
  for (int i = 0; i < l->row_count(); ++i) out.push_back(l->row(i).text);
  return out;
}

// The stored deck is filled before open(), because the screen takes its working deck from the
// active one as it enters.
TEST_F(DeckTest, EntersOnTheActiveDeckWithTheLayout) {
  own({"90000001", "90000003", "90000007"});
  game->decks[0].main = {"90000001", "90000001", "90000007"};
  DeckBuilder* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->title_label()->text(), "EDITAR MAZO");
  EXPECT_EQ(s->tag_label()->text(), "MAZO 1/1  ·  EN USO");
  EXPECT_EQ(s->name_field()->text(), "Mazo 1");
  EXPECT_EQ(s->badge_label()->text(), "  INCOMPLETO  ");
  // The list header counts every copy, two Brasa Menor and one Chispa Arcana making 3, while the
  // category headers below count different cards, so NORMALES stays at 1.
  EXPECT_EQ(s->main_header()->text(), "DECK PRINCIPAL   3 / 40-60");
  EXPECT_EQ(s->extra_header()->text(), "EXTRA DECK   0 / 15");
  EXPECT_EQ(texts(s->list(DeckBuilder::POOL)),
            (Strings{"◆  NORMALES  (1)", "Brasa Menor   2/3", "◆  EFECTO  (1)",
                     "Eco Veloz   0/3  ⚠1", "◆  MÁGICAS  (1)", "Chispa Arcana   1/3"}));
  EXPECT_EQ(texts(s->list(DeckBuilder::MAIN)), (Strings{"◆  NORMALES  (1)", "×2   Brasa Menor",
                                                        "◆  MÁGICAS  (1)", "×1   Chispa Arcana"}));
  EXPECT_EQ(s->list(DeckBuilder::POOL)->selected(), 1) << "the first card row, never a header";
  EXPECT_TRUE(s->list(DeckBuilder::POOL)->has_focus());
  EXPECT_EQ(s->shown()->id, "90000001");
  // Row 3 is Eco Veloz, whose limit is 1: the row's short ⚠1 tag is spelled out in its tooltip.
  EXPECT_EQ(s->list(DeckBuilder::POOL)->row(3).tooltip, "Máximo 1 copia por mazo");
  EXPECT_EQ(s->summary_label()->text(),
            "Normales 2  ·  Efecto 0  ·  Ritual 0  ·  Fusión 0  ·  Mágicas 1  ·  Trampas 0");
  EXPECT_EQ(game->audio().current_music(), "menu");
  EXPECT_FALSE(s->dirty());
  grab("deck_builder_screen.png");
}

// The pool lists owned cards only, but a deck row needs just a known id: Brasa Menor is listed in
// the deck although no copy is owned.
TEST_F(DeckTest, NoOwnedCardsShowsAnEmptyPoolAndTheEmptyDetail) {
  game->decks[0].main = {"90000001", "77777777"};  // an id the database lacks gets no row
  DeckBuilder* s = open();
  EXPECT_EQ(s->list(DeckBuilder::POOL)->row_count(), 0);
  EXPECT_EQ(s->shown(), nullptr);
  EXPECT_EQ(s->text_label()->text(), "No hay cartas que mostrar.");
  EXPECT_EQ(texts(s->list(DeckBuilder::MAIN)), (Strings{"◆  NORMALES  (1)", "×1   Brasa Menor"}));
}

// The expected text is taken from DeckData::add_card itself, so the test follows the rules'
// wording and checks that the screen passes it on unchanged.
TEST_F(DeckTest, EveryRefusalOfAddCardDeniesWithItsText) {
  own({"90000001", "90000003", "90000004"}, 3);
  game->collection["90000002"] = 1;
  DeckBuilder* s = open();
  struct Case {
    std::string id;
    // The cases are refused at different counts: 90000003 after one copy because its limit is 1,
    // 90000004 at once although three are owned, and 90000002 after one because only one is owned.
    int before;  // copies added first
  } cases[] = {{"90000001", 3}, {"90000003", 1}, {"90000004", 0}, {"90000002", 1}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.before; ++i) s->add_card(c.id);
    const DeckData before = s->deck();
    // add_card changes the deck it is called on, so the question is put to a second copy and
    // "before" stays fit for the comparison below.
    DeckData probe = before;
    const std::string expect = probe.add_card(c.id, game->collection);
    // An empty string means the card was accepted, and the case would then test no refusal.
    ASSERT_NE(expect, "") << c.id;
    // Reading the sounds also clears them. This call drops those of the preparing adds, so the
    // next one returns only what the refused add played.
    sounds();
    s->add_card(c.id);
    EXPECT_EQ(sounds(), Strings{"deny"}) << c.id;
    EXPECT_EQ(s->toast()->text(), expect) << c.id;
    EXPECT_EQ(s->deck().main, before.main) << c.id;
  }
  // A full main deck refuses too.
  DeckData full;
  // 60 is the top of the main deck's 40-60 range.
  for (int i = 0; i < 60; ++i) full.main.push_back(deck_kit::soldier(i));
  own_all(3);
  game->decks[0] = full;
  // The screen edits its own copy, so a change to the stored deck shows only once it is loaded
  // again.
  s->load_deck(0);
  s->add_card("90000007");
  EXPECT_EQ(s->deck().main.size(), 60u);
  EXPECT_FALSE(s->toast()->text().empty());
}

TEST_F(DeckTest, AFusionGoesToTheExtraListAndGreyRowsFollowTheCopies) {
  own({"90000001", "90000006"}, 2);
  DeckBuilder* s = open();
  // Kept to show that a fusion leaves the main deck's count alone.
  const std::string main_head = s->main_header()->text();
  sounds();
  s->add_card("90000006");
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(s->deck().extra, Strings{"90000006"});
  EXPECT_EQ(s->main_header()->text(), main_head);
  EXPECT_EQ(texts(s->list(DeckBuilder::EXTRA)), Strings{"×1   Quimera Doble"}) << "no headers";
  EXPECT_EQ(s->extra_header()->text(), "EXTRA DECK   1 / 15");
  EXPECT_TRUE(s->dirty());
  EXPECT_EQ(s->title_label()->text(), "EDITAR MAZO  *");
  DeckBuilderList* pool = s->list(DeckBuilder::POOL);
  // These row numbers stay good after the second add, because the pool's rows depend on the cards
  // owned and not on the copies in the deck. An add changes only a row's text and colour.
  const int fusion = pool->row_of("90000006"), plain = pool->row_of("90000001");
  // One of two owned copies is used, so the row is not grey yet.
  EXPECT_EQ(pool->row(fusion).color, UI::TEXT);
  s->add_card("90000006");
  EXPECT_EQ(pool->row(fusion).text, "Quimera Doble   2/2");
  EXPECT_EQ(pool->row(fusion).color, DeckBuilderCats::SPENT) << "owned copies reached";
  EXPECT_EQ(pool->row(plain).color, UI::TEXT);
}

TEST_F(DeckTest, AcceptAddsFromThePoolRemovesFromADeckListAndRightClickRemovesAnywhere) {
  own({"90000001", "90000007"});
  DeckBuilder* s = open();
  DeckBuilderList* pool = s->list(DeckBuilder::POOL);
  // The pool has the focus on entering, with its first card row selected. Adding a copy keeps that
  // selection, so a second Return adds the same card again.
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  EXPECT_EQ(s->deck().main, (Strings{"90000001", "90000001"}));
  // Right click on the pool row of a card in the deck removes one copy.
  const QRectF r = pool->stage_rect();
  // Row 0 is the NORMALES header, so one and a half row heights down is the middle of row 1, Brasa
  // Menor.
  click(QPointF(r.left() + 60, r.top() + 4 + DeckBuilderList::ROW_H * 1.5), Qt::RightButton);
  EXPECT_EQ(s->deck().main, Strings{"90000001"});
  EXPECT_EQ(scene(), DeckBuilder::SCENE) << "a right click over a list is not the back command";
  // Right click on a card not in the deck: "deny" only.
  sounds();
  // The text is kept because removing a card that isn't there must sound the denial without
  // touching the toast, unlike a refused add.
  const std::string toast = s->toast()->text();
  // Three and a half row heights reach row 3, Chispa Arcana, below the MÁGICAS header in row 2.
  click(QPointF(r.left() + 60, r.top() + 4 + DeckBuilderList::ROW_H * 3.5), Qt::RightButton);
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), toast);
  // Right moves to the main list; accept there removes.
  key(Qt::Key_Right);
  EXPECT_EQ(s->focused_list(), DeckBuilder::MAIN);
  EXPECT_EQ(s->list(DeckBuilder::MAIN)->selected(), 1);
  key(Qt::Key_Return);
  EXPECT_TRUE(s->deck().main.empty());
  // With its last card gone the list loses its header too, and -1 stands for no selection.
  EXPECT_EQ(s->list(DeckBuilder::MAIN)->selected(), -1);
  // An empty list is not skipped: Right leaves the empty main list for the equally empty extra
  // list, then wraps to the pool. Left wraps the other way.
  key(Qt::Key_Right);
  EXPECT_EQ(s->focused_list(), DeckBuilder::EXTRA);
  key(Qt::Key_Right);
  EXPECT_EQ(s->focused_list(), DeckBuilder::POOL);
  key(Qt::Key_Left);
  EXPECT_EQ(s->focused_list(), DeckBuilder::EXTRA);
}

TEST_F(DeckTest, RemovingTheLastCopySelectsTheNearestCardRowBelowFirst) {
  own_all();
  game->decks[0].main = {"90000002", "90000001", "90000003", "90000007"};
  DeckBuilder* s = open();
  DeckBuilderList* main = s->list(DeckBuilder::MAIN);
  // Rows: NORMALES, Gigante, Brasa, EFECTO, Eco, MÁGICAS, Chispa.
  s->focus_list(DeckBuilder::MAIN);
  // The main list was given the focus first, since the detail panel is expected to follow the
  // selection of the focused list.
  main->select(main->row_of("90000001"));
  s->remove_card("90000001");
  // Brasa's row 2 is gone; row 2 is now the EFECTO header, row 1 (Gigante) and row 3 (Eco)
  // are equally near: the one below wins.
  EXPECT_EQ(main->selected_id(), "90000003");
  EXPECT_EQ(s->shown()->id, "90000003") << "a deck list with the focus shows its new selection";
  // The rows are now NORMALES, Gigante, EFECTO, Eco, MÁGICAS, Chispa. Removing Chispa, row 5,
  // takes its header away as well, which leaves Eco at row 3 as the closest card.
  main->select(main->row_of("90000007"));
  s->remove_card("90000007");
  EXPECT_EQ(main->selected_id(), "90000003") << "the last row gone: the nearest above";
}

TEST_F(DeckTest, VaciarAndRestablecer) {
  own_all();
  game->decks[0].main = {"90000001", "90000002"};
  game->decks[0].extra = {"90000006"};
  DeckBuilder* s = open();
  s->empty_deck();
  EXPECT_EQ(s->deck().total(), 0);
  EXPECT_TRUE(s->dirty());
  EXPECT_EQ(s->toast()->text(), "Mazo vaciado (RESTABLECER lo recupera)");
  // Two main cards and one fusion are still stored. RESTABLECER depends on this, as it copies the
  // stored deck back.
  EXPECT_EQ(game->decks[0].total(), 3) << "the stored deck is untouched";
  sounds();
  s->revert();
  EXPECT_EQ(sounds(), Strings{"back"});
  EXPECT_EQ(s->deck().main, game->decks[0].main);
  EXPECT_EQ(s->deck().extra, game->decks[0].extra);
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(s->toast()->text(), "Mazo restablecido al último guardado");
  // On an empty deck VACIAR does nothing at all.
  game->decks[0] = DeckData();
  s->load_deck(0);
  sounds();
  // A marker text: if it is still there after the press, VACIAR showed no toast of its own.
  s->show_toast("x");
  // Pressed through the button, so that the command's own path is covered as well as empty_deck().
  s->command("VACIAR")->press();
  frames();
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(s->toast()->text(), "x");
  EXPECT_FALSE(s->dirty());
}

// One card is far below the 40 needed for a duel, yet saving accepts it, so an unfinished deck can
// be kept.
TEST_F(DeckTest, GuardarStoresEvenAnInvalidDeckAndTheNameField) {
  own_all();
  DeckBuilder* s = open();
  s->add_card("90000001");
  s->name_field()->set_text("Fuego");
  // The name reaches the working deck as the field changes, before any save.
  EXPECT_EQ(s->deck().deck_name, "Fuego");
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(game->decks[0].main, Strings{"90000001"});
  EXPECT_EQ(game->decks[0].deck_name, "Fuego");
  EXPECT_EQ(s->toast()->text(), "Mazo guardado");
  // A second Game on the same user root reads the profile from disk, which shows that the save did
  // more than change the running Game's memory.
  Game reread(stage.get(), db, "", user.path().toStdString());
  reread.load_profile();
  EXPECT_EQ(reread.decks[0].deck_name, "Fuego");
}

TEST_F(DeckTest, SavingADeckOffTheListAppendsItOrRefusesWhenFull) {
  own_all();
  game->active_index = 5;  // no such deck: the screen starts an empty one
  DeckBuilder* s = open();
  EXPECT_EQ(s->deck().total(), 0);
  s->add_card("90000001");
  // Index 5 has no place in a list of one deck, so saving appends the new deck and moves the
  // screen to its real index, 1.
  EXPECT_TRUE(s->save());
  ASSERT_EQ(game->decks.size(), 2u);
  EXPECT_EQ(game->decks[1].main, Strings{"90000001"});
  EXPECT_EQ(s->index(), 1);
  // With ten decks the same case is refused and nothing is written.
  game->decks.resize(10);
  game->active_index = 12;
  // The screen reads the active index when it enters, so it is left and opened again to pick up
  // 12. The old pointer must not be used after this.
  game->start(game->goto_scene(Game::MAIN_MENU));
  frames(60);
  s = open();
  s->add_card("90000001");
  EXPECT_FALSE(s->save());
  EXPECT_EQ(game->decks.size(), 10u);
  EXPECT_EQ(s->toast()->text(), "Máximo 10 mazos");
  // A refused save keeps the unsaved mark, so leaving still asks about the added card.
  EXPECT_TRUE(s->dirty());
}

// Each cancel undoes one layer: first the text field's focus, then the open dialog, and the screen
// itself only when neither is left and any changes have been answered for.
TEST_F(DeckTest, TheEscapeChain) {
  own_all();
  DeckBuilder* s = open();
  // A text field with the focus: cancel gives the pool the focus.
  s->name_field()->grab_focus();
  frames();
  key(Qt::Key_Escape);
  EXPECT_TRUE(s->list(DeckBuilder::POOL)->has_focus());
  EXPECT_EQ(scene(), DeckBuilder::SCENE);
  // Unsaved changes: the exit dialog; a second cancel closes it.
  s->add_card("90000001");
  key(Qt::Key_Escape);
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), "CAMBIOS SIN GUARDAR");
  // The saving choice has the focus, so accepting straight away loses nothing.
  EXPECT_TRUE(s->dialog()->buttons()[0]->has_focus());
  EXPECT_EQ(s->dialog()->buttons()[0]->text(), "GUARDAR Y SALIR");
  grab("deck_builder_exit_dialog.png");
  key(Qt::Key_Escape);
  EXPECT_EQ(s->dialog(), nullptr);
  EXPECT_EQ(scene(), DeckBuilder::SCENE);
  // SALIR SIN GUARDAR leaves and writes nothing.
  key(Qt::Key_Escape);
  s->dialog()->button("SALIR SIN GUARDAR")->press();
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
  // The added card was only ever in the working copy, so the stored deck is still empty.
  EXPECT_TRUE(game->decks[0].main.empty());
}

TEST_F(DeckTest, GuardarYSalirSavesThenLeavesAndAPlainCancelLeaves) {
  own_all();
  DeckBuilder* s = open();
  s->add_card("90000002");
  key(Qt::Key_Escape);
  key(Qt::Key_Return);  // the focused GUARDAR Y SALIR
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
  EXPECT_EQ(game->decks[0].main, Strings{"90000002"});
  // The reopened deck matches the stored one, so this time cancel leaves without a dialog.
  s = open();
  // Clears the earlier sounds, so that "back" can only come from the Escape below.
  sounds();
  key(Qt::Key_Escape);
  EXPECT_TRUE(has(sounds(), "back"));
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(DeckTest, TheToastHoldsTwoSecondsThenFades) {
  DeckBuilder* s = open();
  s->show_toast("hola");
  // At 60 frames a second two seconds are 120 frames: 110 is still inside the hold and the 20
  // after it pass its end.
  frames(110);
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  frames(20);
  EXPECT_LT(s->toast()->alpha(), 1.0f);
  s->show_toast("otra");
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f) << "a new toast starts over";
  // Long enough for a full hold and the whole fade, counted from the second toast.
  frames(160);
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 0.0f);
}

}  // namespace

// A focused text field receives the keys first, so each shortcut has to get past it to the screen.
// Both fields go through the same steps.
TEST_F(DeckTest, ShortcutsWorkFromInsideTheNameAndSearchFields) {
  own_all();
  DeckBuilder* s = open();
  const std::vector<std::pair<std::string, LineEdit*>> fields = {{"name", s->name_field()},
                                                                  {"search", s->filter()->search_field()}};
  for (const auto& [name, field] : fields) {
    SCOPED_TRACE(name);
    field->grab_focus();
    // Gives Ctrl+S something to save. The second pass adds a second copy, which needs at least two
    // owned and a limit above one.
    s->add_card("90000001");
    ASSERT_TRUE(s->dirty());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(s->dirty()) << "Ctrl+S saved";
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(s->dialog(), nullptr);
    // Both shortcuts open a dialog, so the title is what tells the search from the deck manager.
    EXPECT_EQ(s->dialog()->title_label()->text(), tr("BÚSQUEDA AVANZADA"));
    s->close_dialog(false);
    // Focused again so that Ctrl+M too is pressed from inside the field and not from wherever the
    // closed dialog left the focus.
    field->grab_focus();
    key(Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(s->dialog(), nullptr) << "Ctrl+M opened the deck manager";
    EXPECT_NE(s->dialog()->title_label()->text(), tr("BÚSQUEDA AVANZADA"));
    s->close_dialog(false);
    // Ctrl+A stays the field's: typing then replaces its text.
    field->set_text("Viejo");
    field->grab_focus();
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selected_text(), "Viejo");
  }
}
