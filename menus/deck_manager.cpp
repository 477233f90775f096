/*
 * Runs the deck menu of a DeckBuilder screen through static functions without state: the stored
 * decks belong to Game and the unsaved edits to the screen. open builds the dialog whose buttons
 * call the actions. pick, create and duplicate hand their work to _guard as a step, which runs
 * once unsaved edits are saved or dropped. Adding or deleting a deck changes the list in Game,
 * then saves the profile, then loads a deck into the screen.
 */
#include "menus/deck_manager.h"

#include "cards/deck_data.h"
#include "cards/deck_name.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "menus/deck_builder.h"
#include "menus/deck_builder_dialog.h"

namespace {

// The pointer is not checked, so these functions need an existing Game.
Game& game() {
  return *Game::get();
}

// The copy goes through the dictionary form, so it carries just what to_dict writes and from_dict
// reads.
DeckData copy_of(const DeckData& d) {
  return DeckData::from_dict(d.to_dict());
}

}  // namespace

std::string DeckManager::row_text(const DeckData& deck, bool edited, bool active) {
  const std::string name =
      deck.deck_name.empty() ? tr("(sin nombre)") : DeckName::shown(deck.deck_name);
  const bool ready = game().deck_problems(deck).empty();
  return fmt("%s%s   ·   %s   ·   %s%s", edited ? "► " : "   ", name,
             trf(deck.main.size() == 1 ? "%d carta" : "%d cartas", deck.main.size()),
             tr(ready ? "listo" : "incompleto"), active ? "   " + tr("[EN USO]") : std::string());
}

// The cut comes after the suffix is added, so a long name loses part of the suffix: 20 characters
// plus the 8 of " (copia)" are cut to 24 and end in " (co".
std::string DeckManager::copy_name(const std::string& name) {
  return Utf8::cut(DeckName::shown(name) + tr(" (copia)"), NAME_CHARS);
}

void DeckManager::open(DeckBuilder& s) {
  Game& g = game();
  auto* d = new DeckBuilderDialog(
      fmt("%s  (%d/%d)", tr("MIS MAZOS"), g.deck_count(), Game::MAX_DECKS), 560);
  Button* edited = nullptr;
  for (int i = 0; i < g.deck_count(); ++i) {
    const bool is_edited = i == s.index();
    // The edited deck is read from the screen, so its row counts cards that are not saved yet.
    const DeckData& deck = is_edited ? s.deck() : *g.deck_at(i);
    Button* b = d->add_button(row_text(deck, is_edited, i == g.active_deck_index()),
                              [&s, i] { pick(s, i); });
    b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (is_edited) edited = b;
  }
  auto* line = new BoxContainer(false, d->body());
  line->set_separation(8);
  for (auto [caption, fn] : {std::pair{"NUEVO", &create}, std::pair{"DUPLICAR", &duplicate},
                             std::pair{"BORRAR", &ask_delete}}) {
    // fn is captured with an initialiser because a lambda cannot portably capture a structured
    // binding by name in C++17.
    Button* b = d->add_button(
        tr(caption), [&s, fn = fn] { fn(s); }, line);
    b->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  }
  d->add_button(tr("USAR ESTE MAZO EN DUELO"), [&s] { use_in_duel(s); });
  d->add_button(tr("CERRAR"), [&s] { s.close_dialog(); });
  if (edited) d->set_first(edited);
  s.open_dialog(d);
}

// The open dialog is closed first, as the step or the question takes its place. step is taken by
// value and copied into the buttons, which run after this function has returned.
void DeckManager::_guard(DeckBuilder& s, std::function<void()> step) {
  s.close_dialog(false);
  if (!s.dirty()) {
    step();
    return;
  }
  auto* d = new DeckBuilderDialog(tr("CAMBIOS SIN GUARDAR"));
  d->add_message(trf("«%s» tiene cambios sin guardar.", s.deck_label()));
  d->add_button(tr("GUARDAR Y CONTINUAR"), [&s, step] {
    s.close_dialog(false);
    // When saving fails the step is dropped, and the edits stay on the screen.
    if (s.save()) step();
  });
  d->add_button(tr("DESCARTAR Y CONTINUAR"), [&s, step] {
    s.close_dialog(false);
    s.load_deck(s.index());  // drops the edits
    step();
  });
  d->add_button(tr("CANCELAR"), [&s] { s.close_dialog(); });
  s.open_dialog(d);
}

// Picking the deck already being edited just closes the dialog and keeps its unsaved edits.
void DeckManager::pick(DeckBuilder& s, int i) {
  if (i == s.index()) {
    s.close_dialog();
    return;
  }
  _guard(s, [&s, i] {
    s.load_deck(i);
    s.show_toast(trf("Editando «%s»", s.deck_label()));
  });
}

// Tested before _guard, so the player is not asked about unsaved changes for a deck that could not
// be added anyway.
bool DeckManager::_full(DeckBuilder& s) {
  if (!game().decks_full()) return false;
  game().play_sfx("deny");
  s.show_toast(trf("Máximo %d mazos", Game::MAX_DECKS));
  return true;
}

void DeckManager::create(DeckBuilder& s) {
  if (_full(s)) return;
  _guard(s, [&s] {
    DeckData deck;
    deck.deck_name = game().new_deck_name();
    const int at = game().add_deck(deck);
    // A negative index means no deck was added: the profile is not written and the screen keeps
    // its deck.
    if (at < 0) return;
    game().save_profile();
    s.load_deck(at);
    s.show_toast(tr("Mazo nuevo creado"));
  });
}

void DeckManager::duplicate(DeckBuilder& s) {
  if (_full(s)) return;
  _guard(s, [&s] {
    Game& g = game();
    const int from = s.index();
    // The source is the stored deck, not the screen's copy. By now _guard has saved or dropped the
    // edits, so the duplicate includes them only if they were saved. It is copied before add_deck,
    // and stored is not used once the list has grown.
    const DeckData* stored = g.deck_at(from);
    DeckData copy = stored ? copy_of(*stored) : DeckData();
    copy.deck_name = copy_name(copy.deck_name);
    const int at = g.add_deck(copy);
    if (at < 0) return;
    g.save_profile();
    s.load_deck(at);
    s.show_toast(tr("Mazo duplicado"));
  });
}

void DeckManager::ask_delete(DeckBuilder& s) {
  if (game().deck_count() <= 1) {
    game().play_sfx("deny");
    s.show_toast(tr("Debes conservar al menos un mazo"));
    return;
  }
  s.close_dialog(false);
  auto* d = new DeckBuilderDialog(tr("BORRAR MAZO"));
  d->add_message(trf("¿Borrar «%s»? Tus cartas no se pierden, solo el mazo.", s.deck_label()));
  d->add_button(tr("BORRAR MAZO"), [&s] { delete_edited(s); });
  Button* cancel = d->add_button(tr("CANCELAR"), [&s] { s.close_dialog(); });
  d->set_first(cancel);
  s.open_dialog(d);
}

// No _guard here, as unsaved edits go together with the deck. The label is read first because the
// toast needs it after the deck is gone.
void DeckManager::delete_edited(DeckBuilder& s) {
  s.close_dialog(false);
  const std::string name = s.deck_label();
  const int at = s.index();
  // delete_deck answers with a text; anything but an empty one stops here, before the profile is
  // saved.
  if (!game().delete_deck(at).empty()) return;
  game().save_profile();
  s.load_deck(at);
  s.show_toast(trf("«%s» borrado", name));
}

void DeckManager::use_in_duel(DeckBuilder& s) {
  s.close_dialog(false);
  // Saving comes first, so a failed save leaves the active deck as it was.
  if (!s.save()) return;
  game().set_active_deck(s.index());
  game().save_profile();
  s.refresh_deck();
  s.show_toast(trf("«%s» es ahora tu mazo de duelo", s.deck_label()));
}
