/*
 * Runs the editing of one deck on a working copy, _deck, taken from the stored deck at _index
 * through a to_dict and from_dict round trip. An edit changes _deck, sets the dirty flag and
 * refills the deck lists; save() writes a copy back, while revert() and load_deck() replace the
 * working copy and clear the flag. Dialogs open and close through the shell's modal, and closing
 * one hands the focus to the pool. Cancel and list cycling arrive in input(), the Ctrl shortcuts
 * in unhandled_input().
 */
#include "menus/deck_builder.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_name.h"
#include "core/game.h"
#include "kit/juice.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/stage.h"
#include "kit/toast.h"
#include "menus/card_pool_filter.h"
#include "menus/card_thumbs.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "menus/deck_manager.h"
#include "render/card_view.h"
#include "render/rarity_badge.h"

namespace {

// Key repeats are refused, so holding Ctrl+S saves once. The modifier is tested as a bit, so
// Ctrl+Shift+S matches as well.
bool ctrl_key(const InputEvent& ev, int key) {
  return ev.is_key() && ev.pressed && !ev.echo && (ev.mods & Qt::ControlModifier) && ev.key == key;
}

}  // namespace

DeckBuilder::DeckBuilder(Node* parent) : ScreenShell(parent) {
  setObjectName(QStringLiteral("DeckBuilder"));
}

DeckBuilder::~DeckBuilder() = default;

void DeckBuilder::build() {
  Game* g = Game::get();
  if (!g) return;
  _index = g->active_deck_index();
  if (const DeckData* stored = g->deck_at(_index)) _deck = DeckData::from_dict(stored->to_dict());
  _thumbs =
      new CardThumbs([this](const std::string& id, const QImage& img) { _on_icon(id, img); }, this);
  // _deck must be loaded by now, because the top bar puts its name in the field. The lists exist
  // only after this call, so the refills and the focus come later.
  _build();
  refresh_pool();
  refresh_deck();
  _highlight(POOL);
  _lists[POOL]->grab_focus();
  // The refills above may have asked for icons before the badge images were ready; the wait builds
  // them again.
  if (!RarityBadge::is_ready()) wait_for_badges();
  capture_input();
  _entry_motion();
}

// nullptr both when nothing is open and when the open modal is of another type.
DeckBuilderDialog* DeckBuilder::dialog() const {
  return dynamic_cast<DeckBuilderDialog*>(modal());
}

// The null check lets this be called before the layout has created the lists.
int DeckBuilder::focused_list() const {
  for (int i = 0; i < 3; ++i)
    if (_lists[i] && _lists[i]->has_focus()) return i;
  return -1;
}

std::string DeckBuilder::deck_label() const {
  return _deck.deck_name.empty() ? ::tr("(sin nombre)") : DeckName::shown(_deck.deck_name);
}

void DeckBuilder::mark_dirty() {
  _dirty = true;
  _update_title();
}

void DeckBuilder::add_card(const std::string& id) {
  Game* g = Game::get();
  // DeckData decides whether the copy fits; an empty string means it was added, any other text is
  // the reason shown to the player.
  const std::string refused = _deck.add_card(id, g->owned_cards());
  if (!refused.empty()) {
    sfx("deny");
    show_toast(refused);
    return;
  }
  sfx("accept");
  mark_dirty();
  refresh_deck();
  _pulse_summary(true);
}

void DeckBuilder::remove_card(const std::string& id) {
  if (!_deck.remove_card(id)) {
    sfx("deny");
    return;
  }
  sfx("back");
  mark_dirty();
  refresh_deck();
  _pulse_summary(false);
  const int f = focused_list();
  // The refill can leave another row selected, so the detail panel follows the focused deck list.
  // With the focus on the pool or outside the lists, the panel keeps its card.
  if (f == MAIN || f == EXTRA) show_card(CardDB::get().get_card(_lists[f]->selected_id()));
}

bool DeckBuilder::save() {
  Game* g = Game::get();
  // Game receives a copy, and the dirty flag falls only after a deck is stored. A refused save
  // therefore still counts as unsaved changes.
  const DeckData copy = DeckData::from_dict(_deck.to_dict());
  if (!g->set_deck(_index, copy)) {
    // An edited index off the list (no stored deck to replace): the deck is appended, never
    // written out of range.
    const int at = g->add_deck(copy);
    if (at < 0) {
      sfx("deny");
      show_toast(trf("Máximo %d mazos", Game::MAX_DECKS));
      return false;
    }
    // The new slot becomes the edited one, so the next save replaces it instead of appending a
    // second deck.
    _index = at;
  }
  g->save_profile();
  _dirty = false;
  _update_title();
  sfx("accept");
  show_toast(::tr("Mazo guardado"));
  return true;
}

// With no stored deck at _index, this gives a blank deck and leaves the index as it was.
void DeckBuilder::revert() {
  Game* g = Game::get();
  const DeckData* stored = g->deck_at(_index);
  _deck = stored ? DeckData::from_dict(stored->to_dict()) : DeckData();
  _set_name_field(_deck.deck_name);
  _dirty = false;
  refresh_deck();
  sfx("back");
  show_toast(::tr("Mazo restablecido al último guardado"));
}

// The name is kept and the stored deck is not touched, which is why revert() can bring the cards
// back.
void DeckBuilder::empty_deck() {
  if (_deck.total() == 0) return;
  _deck.main.clear();
  _deck.extra.clear();
  mark_dirty();
  refresh_deck();
  sfx("back");
  show_toast(::tr("Mazo vaciado (RESTABLECER lo recupera)"));
}

void DeckBuilder::load_deck(int i) {
  Game* g = Game::get();
  const int n = g->deck_count();
  // With 3 stored decks, i = 5 loads deck 2 and i = -1 loads deck 0. With none, the index is 0 and
  // the working copy is blank.
  _index = n == 0 ? 0 : std::clamp(i, 0, n - 1);
  _deck = n == 0 ? DeckData() : DeckData::from_dict(g->deck_at(_index)->to_dict());
  _set_name_field(_deck.deck_name);
  _dirty = false;
  refresh_pool();
  refresh_deck();
  _lists[POOL]->grab_focus();
}

// The text_changed handler returns early while _naming is set. Without the flag, loading a deck
// would write the displayed name back into _deck and mark it dirty.
void DeckBuilder::_set_name_field(const std::string& name) {
  _naming = true;
  _name->set_text(DeckName::shown(name));
  _naming = false;
}

void DeckBuilder::place_toast(Toast* toast) {
  constexpr double H = TOAST.top_from_bottom - TOAST.bottom_from_bottom, GAP = 8, EDGE = 4;
  QRectF band(0, Stage::HEIGHT - TOAST.top_from_bottom, Stage::WIDTH, H);
  if (modal() && modal()->panel()) {
    // The panel's rectangle is measured next, so any pending layout has to be applied first.
    Control::flush_layout();
    // The panel with its glow; the toast goes below it, else above it.
    const QRectF panel = modal()->panel()->stage_rect().adjusted(0, -GAP, 0, GAP);
    if (band.intersects(panel)) {
      // H is 120 - 85 = 35 px. The panel already includes the 8 px gap above and below, so the
      // band may touch it but must stay 4 px from the stage's edge.
      if (panel.bottom() + H <= Stage::HEIGHT - EDGE) {
        band.moveTop(panel.bottom());
      } else if (panel.top() - H >= EDGE) {
        band.moveTop(panel.top() - H);
      } else {
        // A panel of the screen's height: the wider side beside it, on up to two lines.
        const bool left = panel.left() >= Stage::WIDTH - panel.right();
        const double x0 = left ? GAP : panel.right() + GAP,
                     x1 = left ? panel.left() - GAP : Stage::WIDTH - GAP;
        // Twice the height, raised by half a line: the 70 px band stays centred on the usual one.
        // The maximum keeps the width from going negative beside a very wide panel.
        band = QRectF(x0, band.top() - H / 2, std::max(0.0, x1 - x0), 2 * H);
      }
    }
  }
  toast->set_rect(band);
}

bool DeckBuilder::open_dialog(DeckBuilderDialog* d) {
  if (!open_modal(d)) return false;
  Control::flush_layout();
  sfx("accept");
  if (Control* f = d->first()) f->grab_focus();
  // Done once the modal is open, since place_toast() looks for its panel and moves the toast clear
  // of it.
  place_toast(toast());
  return true;
}

void DeckBuilder::close_dialog(bool sound) {
  close_modal(sound);
}

void DeckBuilder::modal_closed() {
  // With no modal left, place_toast() returns the toast to its usual band.
  place_toast(toast());
  _lists[POOL]->grab_focus();
}

void DeckBuilder::open_manager() {
  if (modal()) close_dialog();
  DeckManager::open(*this);
}

void DeckBuilder::open_search() {
  if (modal()) return;
  open_dialog(_filter->make_dialog());
}

void DeckBuilder::wait_for_badges() {
  _thumbs->start_badge_wait([this] { _rebuild_icons(); });
}

void DeckBuilder::leave() {
  sfx("back");
  go_to(Game::MAIN_MENU);
}

void DeckBuilder::_pulse_summary(bool added) {
  Juice::pulse(_summary, added ? Color(0.8f, 1.4f, 0.9f) : Color(1.4f, 0.9f, 0.8f), 1.06);
}

// Each press undoes one layer only: a dialog, then a focused text field, then the unsaved changes
// question, and finally the screen itself.
void DeckBuilder::_escape() {
  if (modal()) {
    close_dialog();
    return;
  }
  Stage* s = stage();
  Control* f = s ? s->focused() : nullptr;
  if (f && (f == _name || f == _filter->search_field())) {
    _lists[POOL]->grab_focus();
    return;
  }
  if (_dirty) {
    _exit_dialog();
    return;
  }
  leave();
}

void DeckBuilder::_exit_dialog() {
  auto* d = new DeckBuilderDialog(::tr("CAMBIOS SIN GUARDAR"));
  d->add_message(::tr("Tienes cambios sin guardar en este mazo."));
  d->add_button(::tr("GUARDAR Y SALIR"), [this] {
    // Closes without a sound because save() and leave() play their own. If the deck list is full,
    // save() returns false and the player stays on the screen with the edits intact.
    close_dialog(false);
    if (save()) leave();
  });
  d->add_button(::tr("SALIR SIN GUARDAR"), [this] {
    close_dialog(false);
    leave();
  });
  d->add_button(::tr("SEGUIR EDITANDO"), [this] { close_dialog(); });
  open_dialog(d);
}

bool DeckBuilder::input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s || ev.is_pointer() || !ev.pressed || ev.echo) return false;
  if (dynamic_cast<PopupMenu*>(s->modal_popup())) return false;  // an open option list first
  const InputMap& m = s->input_map();
  if (m.is_action_pressed(ev, "ui_cancel")) {
    _escape();
    return true;
  }
  const int f = focused_list();
  // Arrows pass through when a dialog is open or no list has the focus, so a text field can still
  // use them.
  if (modal() || f < 0) return false;
  if (m.is_action_pressed(ev, "ui_right") || m.is_action_pressed(ev, "ui_left")) {
    // Adding 2 modulo 3 is one step back: left from the pool (0) gives 2, the Extra Deck, and
    // right from there gives (2 + 1) % 3 = 0.
    focus_list((f + (m.is_action_pressed(ev, "ui_right") ? 1 : 2)) % 3);
    return true;
  }
  return false;
}

bool DeckBuilder::unhandled_input(const InputEvent& ev) {
  if (ctrl_key(ev, Qt::Key_S)) {
    // Under a dialog Ctrl+S is consumed without saving. Ctrl+M instead replaces the open dialog,
    // and Ctrl+F leaves it as it is.
    if (!modal()) save();
    return true;
  }
  if (ctrl_key(ev, Qt::Key_M)) {
    open_manager();
    return true;
  }
  if (ctrl_key(ev, Qt::Key_F)) {
    open_search();
    return true;
  }
  return false;
}
