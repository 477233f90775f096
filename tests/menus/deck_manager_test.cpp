// The deck manager dialog over a real Game: the rows, switching with the unsaved-changes
// guard (save, discard, cancel), NUEVO and DUPLICAR (and both refused at ten decks), BORRAR
// with its confirmation (refused at one deck, the duel deck handed on), the duel deck, and
// every change saved at once.
#include "menus/deck_manager.h"

#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/stage.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "tests/menus/deck_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Tells two copies of the decks apart: game->decks in memory and the profile on disk. decks()
// brings them level before a test, the tests then act through the dialog's buttons, and stored()
// rereads the file, so a change that was saved at once differs from one held only in memory.
class DeckManagerTest : public DeckTest {
 protected:
  /// Decks named "Mazo 1".."Mazo n", deck i holding i + 1 copies of Brasa Menor (max 3).
  void decks(int n) {
    own_all();
    game->decks.clear();
    for (int i = 0; i < n; ++i) {
      DeckData d;
      d.deck_name = "Mazo " + std::to_string(i + 1);
      // Decks 1, 2 and 3 hold one, two and three copies, so a deck's size tells which one was
      // loaded or saved. From deck 4 on std::min keeps the count at 3, the limit of that card.
      d.main.assign(std::min(i + 1, 3), "90000001");
      game->decks.push_back(d);
    }
    game->set_active_deck(0);
    // Puts the starting decks on disk too. What a test changes in game->decks after this stays in
    // memory until the profile is saved again.
    game->save_profile();
  }
  // Opens the manager with its shortcut and returns the dialog the screen then shows, which may be
  // null. Use the result at once, as a later press can close or replace that dialog.
  DeckBuilderDialog* manager(DeckBuilder* s) {
    key(Qt::Key_M, Qt::ControlModifier);
    return s->dialog();
  }
  /// The profile as stored on disk.
  std::unique_ptr<Game> stored() {
    // A second Game on the same user root: load_profile() fills it from the file, and it shares no
    // deck list with the running game.
    auto g = std::make_unique<Game>(stage.get(), db, "", user.path().toStdString());
    g->load_profile();
    return g;
  }
  // Captions in button order. In the manager the deck rows come first, so buttons()[i] is the row
  // of deck i and the actions follow.
  static Strings titles(const DeckBuilderDialog* d) {
    Strings out;
    for (const Button* b : d->buttons()) out.push_back(b->text());
    return out;
  }
};

TEST_F(DeckManagerTest, RowsDescribeTheDecksAndTheEditedOneIsTheWorkingCopy) {
  decks(2);
  DeckData legal;
  legal.deck_name = "Listo";
  // Forty cards from twenty soldiers: soldier() wraps at 20, so each id goes in twice, under its
  // limit of 3.
  for (int i = 0; i < 40; ++i) legal.main.push_back(deck_kit::soldier(i));
  game->decks[1] = legal;
  game->set_active_deck(1);
  // Reports each broken rule by its text, since the "listo" row below depends on this deck being
  // legal.
  for (const auto& e : legal.validate(game->collection)) ADD_FAILURE() << e;
  DeckBuilder* s = open();
  // The screen opens on the duel deck, index 1 here, so deck 0 is loaded by hand to make the
  // edited deck and the duel deck differ.
  s->load_deck(0);
  s->name_field()->set_text("Editado");
  DeckBuilderDialog* d = manager(s);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->title_label()->text(), "MIS MAZOS  (2/10)");
  // The arrow and the unsaved name belong to the edited deck, while [EN USO] follows the duel
  // deck.
  EXPECT_EQ(titles(d), (Strings{"► Editado   ·   1 carta   ·   incompleto",
                                "   Listo   ·   40 cartas   ·   listo   [EN USO]", "NUEVO",
                                "DUPLICAR", "BORRAR", "USAR ESTE MAZO EN DUELO", "CERRAR"}));
  EXPECT_TRUE(d->buttons()[0]->has_focus()) << "the focus starts on the edited deck";
  grab("deck_manager_dialog.png");
  // The edited deck's row only closes, even with unsaved changes.
  d->buttons()[0]->press();
  frames();
  EXPECT_EQ(s->dialog(), nullptr);
  EXPECT_TRUE(s->dirty());
}

TEST_F(DeckManagerTest, SwitchingWithUnsavedChangesSavesDiscardsOrCancels) {
  decks(3);
  DeckBuilder* s = open();
  // Cancel: nothing happens.
  s->add_card("90000007");
  // Row 1 is Mazo 2, not the edited deck, so the press has to pass the guard first.
  manager(s)->buttons()[1]->press();
  frames();
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), "CAMBIOS SIN GUARDAR");
  EXPECT_EQ(titles(s->dialog()),
            (Strings{"GUARDAR Y CONTINUAR", "DESCARTAR Y CONTINUAR", "CANCELAR"}));
  EXPECT_TRUE(s->dialog()->buttons()[0]->has_focus());
  grab("deck_manager_guard.png");
  s->dialog()->button("CANCELAR")->press();
  frames();
  EXPECT_EQ(s->dialog(), nullptr);
  EXPECT_EQ(s->index(), 0);
  // Still dirty on deck 0, which lets the next step meet the guard again without a new edit.
  EXPECT_TRUE(s->dirty());
  // Discard: the edits are lost, the stored deck unchanged.
  manager(s)->buttons()[1]->press();
  frames();
  s->dialog()->button("DESCARTAR Y CONTINUAR")->press();
  frames();
  EXPECT_EQ(s->index(), 1);
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(game->decks[0].main, Strings{"90000001"});
  EXPECT_EQ(s->toast()->text(), "Editando «Mazo 2»");
  // Save: stored, then switched.
  s->add_card("90000007");
  manager(s)->buttons()[2]->press();
  frames();
  s->dialog()->button("GUARDAR Y CONTINUAR")->press();
  frames();
  EXPECT_EQ(s->index(), 2);
  // Mazo 2 started with two Brasa Menor; the third entry is the edit, read back from disk.
  EXPECT_EQ(stored()->decks[1].main, (Strings{"90000001", "90000001", "90000007"}));
  EXPECT_TRUE(s->list(DeckBuilder::POOL)->has_focus());
}

TEST_F(DeckManagerTest, NuevoAndDuplicar) {
  decks(2);
  // The copy will make three decks, so NUEVO counts from 3 + 1 and gives Mazo 4; a deck already
  // called Mazo 3 does not shift that.
  game->decks[1].deck_name = "Mazo 3";
  game->decks[1].main = {"90000002"};
  DeckBuilder* s = open();
  s->load_deck(1);
  s->add_card("90000007");  // unsaved: the copy is made of the stored deck after the guard
  manager(s)->button("DUPLICAR")->press();
  frames();
  s->dialog()->button("DESCARTAR Y CONTINUAR")->press();
  frames();
  ASSERT_EQ(game->decks.size(), 3u);
  EXPECT_EQ(game->decks[2].deck_name, "Mazo 3 (copia)");
  EXPECT_EQ(game->decks[2].main, Strings{"90000002"});
  EXPECT_EQ(s->index(), 2);
  EXPECT_EQ(s->toast()->text(), "Mazo duplicado");
  EXPECT_EQ(stored()->decks.size(), 3u) << "saved at once";
  manager(s)->button("NUEVO")->press();
  frames();
  ASSERT_EQ(game->decks.size(), 4u);
  EXPECT_EQ(game->decks[3].deck_name, "Mazo 4") << "counting from the number of decks plus one";
  EXPECT_EQ(s->index(), 3);
  EXPECT_EQ(s->deck().total(), 0);
  EXPECT_EQ(s->name_field()->text(), "Mazo 4");
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(s->toast()->text(), "Mazo nuevo creado");
  EXPECT_EQ(stored()->decks.size(), 4u);
}

TEST_F(DeckManagerTest, ToastsGoBesideTheManagerAsItGrowsWithRapidNewDecks) {
  decks(1);
  DeckBuilder* s = open();
  // Reads the dialog at call time, so the manager must be open. Both rectangles are in stage
  // coordinates: the toast may not overlap the panel and has to lie wholly on the stage.
  auto clear_of_panel = [&](const std::string& when) {
    const QRectF toast = s->toast()->stage_rect();
    const QRectF panel = s->dialog()->panel()->stage_rect();
    EXPECT_FALSE(toast.intersects(panel)) << when;
    EXPECT_TRUE(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT).contains(toast)) << when;
  };
  // NUEVO, then the manager again at once while "Mazo nuevo creado" still shows.
  for (int n = 2; n <= 10; ++n) {
    // Each pass adds one deck to the n - 1 already there, so the count equals n and the last pass
    // reaches the limit of ten.
    manager(s)->button("NUEVO")->press();
    frames();
    ASSERT_EQ(static_cast<int>(game->decks.size()), n);
    ASSERT_NE(manager(s), nullptr);
    // Full alpha shows that the toast is still up; the overlap check would mean little for a faded
    // one.
    EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
    clear_of_panel(std::to_string(n) + " decks");
    if (n == 10) grab("deck_manager_toast.png");
    key(Qt::Key_Escape);
  }
  // The refusal at ten decks, shown while the manager stays open.
  manager(s)->button("NUEVO")->press();
  frames();
  EXPECT_EQ(s->toast()->text(), trf("Máximo %d mazos", Game::MAX_DECKS));
  clear_of_panel("refused");
  // Without a dialog the toast keeps its band above the bottom bar.
  key(Qt::Key_Escape);
  s->show_toast("x");
  EXPECT_DOUBLE_EQ(s->toast()->stage_rect().top(), Stage::HEIGHT - 120);
}

TEST_F(DeckManagerTest, TenDecksRefuseNuevoAndDuplicarAndWriteNothing) {
  decks(10);
  DeckBuilder* s = open();
  for (const char* caption : {"NUEVO", "DUPLICAR"}) {
    DeckBuilderDialog* d = manager(s);
    ASSERT_NE(d, nullptr);
    // Reading the sounds also empties the record, so the check below sees just what the press
    // played.
    sounds();
    d->button(caption)->press();
    frames();
    EXPECT_EQ(sounds(), Strings{"deny"}) << caption;
    EXPECT_EQ(s->toast()->text(), "Máximo 10 mazos");
    EXPECT_EQ(s->dialog(), d) << "the dialog stays open";
    EXPECT_EQ(game->decks.size(), 10u);
    key(Qt::Key_Escape);
  }
  EXPECT_EQ(stored()->decks.size(), 10u);
}

TEST_F(DeckManagerTest, BorrarConfirmsWithCancelFocusedAndIsRefusedAtOneDeck) {
  decks(1);
  DeckBuilder* s = open();
  manager(s)->button("BORRAR")->press();
  frames();
  EXPECT_EQ(s->toast()->text(), "Debes conservar al menos un mazo");
  // rfind from position 0 matches only at the start, so this is a prefix test that ignores the
  // deck count in the title.
  EXPECT_EQ(s->dialog()->title_label()->text().rfind("MIS MAZOS", 0), 0u);
  key(Qt::Key_Escape);
  // The list is replaced under the open screen, so load_deck(1) must follow to take a working copy
  // from the new decks.
  decks(3);
  s->load_deck(1);
  s->add_card("90000007");  // unsaved edits go with the deck
  // BORRAR goes straight to its own question even with unsaved edits; the save guard does not come
  // up.
  manager(s)->button("BORRAR")->press();
  frames();
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), "BORRAR MAZO");
  EXPECT_TRUE(s->dialog()->button("CANCELAR")->has_focus());
  grab("deck_manager_delete.png");
  key(Qt::Key_Return);  // CANCELAR
  EXPECT_EQ(s->dialog(), nullptr);
  EXPECT_EQ(game->decks.size(), 3u);
  manager(s)->button("BORRAR")->press();
  frames();
  s->dialog()->button("BORRAR MAZO")->press();
  frames();
  ASSERT_EQ(game->decks.size(), 2u);
  EXPECT_EQ(game->decks[1].deck_name, "Mazo 3");
  EXPECT_EQ(s->index(), 1) << "the deck that took the place";
  EXPECT_EQ(s->deck().deck_name, "Mazo 3");
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(s->toast()->text(), "«Mazo 2» borrado");
  EXPECT_EQ(stored()->decks.size(), 2u);
  EXPECT_EQ(game->owned_copies("90000007"), 3) << "the owned cards are not touched";
}

TEST_F(DeckManagerTest, DeletingTheDuelDeckHandsTheRoleOn) {
  decks(3);
  game->set_active_deck(1);
  DeckBuilder* s = open();
  EXPECT_EQ(s->index(), 1);
  manager(s)->button("BORRAR")->press();
  frames();
  s->dialog()->button("BORRAR MAZO")->press();
  frames();
  // Removing index 1 moves Mazo 3 from 2 to 1, so the number stays 1 while the deck behind it
  // changes. That is why the name is checked as well.
  EXPECT_EQ(game->active_index, 1) << "the next deck is the duel deck now";
  EXPECT_EQ(game->decks[1].deck_name, "Mazo 3");
  EXPECT_EQ(s->index(), 1);
  EXPECT_EQ(s->tag_label()->text(), "MAZO 2/2  ·  EN USO");
  // The last deck, when it is the duel deck: the one before takes the role.
  manager(s)->button("BORRAR")->press();
  frames();
  s->dialog()->button("BORRAR MAZO")->press();
  frames();
  // With one deck left index 1 no longer exists, so the role falls back to 0.
  EXPECT_EQ(game->active_index, 0);
  EXPECT_EQ(s->index(), 0);
  EXPECT_EQ(stored()->active_index, 0);
}

TEST_F(DeckManagerTest, UsarEsteMazoSavesAndMakesItTheDuelDeck) {
  decks(2);
  DeckBuilder* s = open();
  s->load_deck(1);
  s->add_card("90000009");
  EXPECT_EQ(s->tag_label()->text(), "MAZO 2/2");
  // No guard to answer here: the action saves the edit itself and hands over the duel role in one
  // press.
  manager(s)->button("USAR ESTE MAZO EN DUELO")->press();
  frames();
  EXPECT_EQ(game->active_index, 1);
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(s->tag_label()->text(), "MAZO 2/2  ·  EN USO");
  EXPECT_EQ(s->toast()->text(), "«Mazo 2» es ahora tu mazo de duelo");
  auto g = stored();
  EXPECT_EQ(g->active_index, 1);
  EXPECT_EQ(g->decks[1].main, (Strings{"90000001", "90000001", "90000009"}));
}

TEST_F(DeckManagerTest, AnOpenDialogGivesWayToTheManagerAndCerrarReturnsToThePool) {
  decks(1);
  DeckBuilder* s = open();
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), "BÚSQUEDA AVANZADA");
  // The manager replaces the search dialog, but not the other way round: Ctrl+F below leaves the
  // manager in place.
  key(Qt::Key_M, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), "MIS MAZOS  (1/10)");
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(s->dialog()->title_label()->text(), "MIS MAZOS  (1/10)") << "Ctrl+F waits";
  s->dialog()->button("CERRAR")->press();
  frames();
  EXPECT_EQ(s->dialog(), nullptr);
  EXPECT_TRUE(s->list(DeckBuilder::POOL)->has_focus());
}

}  // namespace
