/*
 * Builds the rival selection screen and turns focus, presses and keys into scene changes. build()
 * makes the entry list first, then one tile per entry, and that shared index links _entries,
 * _tiles and _selected. Focusing a tile calls select(), which refills the information panel and
 * starts a fade that process() finishes; pressing it calls activate(), which branches on the
 * entry's kind. While the rival's deck view is open, _view diverts key input away from the rest of
 * the screen.
 */
#include "duel/select/duel_select.h"

#include <QString>
#include <algorithm>

#include "cards/card_db.h"
#include "cards/deck_name.h"
#include "cards/media/custom_img.h"
#include "cards/rivals_file.h"
#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_screen.h"
#include "duel/select/duel_select_tile.h"
#include "duel/select/opponent_deck_view.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "kit/shell_host.h"
#include "kit/ui_style.h"
#include "render/menu_background.h"
#include "render/portrait.h"

namespace {
// Upper limit handed to the rivals loader.
constexpr int MAX_OPPONENTS = 200;

// The kind string is what activate() and _fill_info() compare against; the glyph is drawn on the
// tile.
struct FixedTile {
  const char* kind;
  const char* name;
  uint32_t col;
  const char* desc;
  const char* glyph;
};
constexpr FixedTile FIXED[] = {
    {"switch", "CAMBIAR MAZO", 0x16a085,
     "Elige con qué mazo vas a duelar. Cada pulsación pasa al siguiente.", "⇄"},
    {"deck", "EDITAR MAZOS", 0x2e86de,
     "Arma tu mazo antes de duelar. Necesitas entre 40 y 60 cartas válidas.", "✎"},
    {"back", "VOLVER", 0x922b21, "Regresa al menú principal.", "↩"},
};

// A missing color gives the default gold string, and one that QColor cannot parse gives UI::GOLD.
// Alpha is fixed at 1.
Color color_of(const Record& rec) {
  const QColor q(QString::fromStdString(get_str(rec, "color", "#d4af37", 16)));
  return q.isValid() ? Color(q.redF(), q.greenF(), q.blueF(), 1) : UI::GOLD;
}

// A text of the record: plain Spanish text (through tr) or an {"es", "en"} pair.
std::string text_of(const Record& rec, const char* key, size_t cap) {
  const Record v = rec.contains(key) ? rec[key] : Record();
  if (v.is_object()) {
    // A locale other than "es" reads the "en" text; when the chosen text is missing or empty, the
    // Spanish one is used.
    const std::string lang = Translation::locale() == "es" ? "es" : "en";
    const std::string local = get_str(v, lang, "", cap);
    return local.empty() ? get_str(v, "es", "", cap) : local;
  }
  return ::tr(get_str(rec, key, "", cap));
}
}  // namespace

// Shared by load_opponents() and set_opponents_file(). Being a local static, the path is
// constructed on first use, whatever the order in which other globals are initialized.
static std::string& opponents_file() {
  static std::string path;
  return path;
}

Record DuelSelect::load_opponents() {
  const std::string& over = opponents_file();
  return RivalsFile::load(CardDB::get(), over.empty() ? std::string(RivalsFile::PATH) : over,
                          MAX_OPPONENTS)
      .rivals;
}

// Affects later loads only: a screen that is already built keeps the entries it read in build().
void DuelSelect::set_opponents_file(const std::string& path) {
  opponents_file() = path;
}

DeckData DuelSelect::opponent_deck(const Record& rec) {
  return DeckData::from_counts(get_str(rec, "name", "Rival", 64), get_obj(rec, "main"),
                               get_obj(rec, "extra"));
}

// Having no Game counts as a problem too, so callers can treat an empty result as permission to
// start.
std::string DuelSelect::deck_problem() {
  Game* g = Game::get();
  return g ? g->active_deck_problem() : ::tr("No tienes ningún mazo.");
}

std::string DuelSelect::style_name(const std::string& key) {
  for (const auto& [k, name] : DuelAI::STYLE_NAMES)
    if (k == key) return ::tr(std::string(name));
  return ::tr("Equilibrado");
}

// Skipped records shift the indexes, so an entry's position is not its position in the opponents
// list. With three records and the second one disabled, the rivals are entries 0 and 1 and the
// fixed tiles 2 to 4. A value that is not an array gives just the fixed tiles.
std::vector<DuelSelect::Entry> DuelSelect::entries_for(const Record& opponents) {
  std::vector<Entry> out;
  if (opponents.is_array()) {
    for (const Record& rec : opponents) {
      if (!rec.is_object() || get_bool(rec, "disabled", false)) continue;
      Entry e;
      e.kind = "opponent";
      e.name = DuelVisuals::upper(::tr(get_str(rec, "name", "Rival", 64)));
      e.col = color_of(rec);
      // The whole record is kept: the panel reads its texts and rewards from it, and a duel
      // request carries it on.
      e.rec = rec;
      out.push_back(std::move(e));
    }
  }
  for (const FixedTile& f : FIXED)
    out.push_back(
        {f.kind, ::tr(f.name), ::tr(f.desc), f.glyph, Color::hex(f.col), Record::object()});
  return out;
}

// The number shown counts the main deck alone. Inactive decks get spaces in place of the arrow, as
// in "► Name  (40)" above "    Other  (38)  — incompleto".
std::string DuelSelect::deck_list_text() {
  Game* g = Game::get();
  if (!g) return "";
  std::string out;
  for (int i = 0; i < g->deck_count(); ++i) {
    const DeckData& d = *g->deck_at(i);
    const bool active = i == g->active_deck_index();
    const std::string bad = g->deck_problems(d).empty() ? "" : ::tr("  — incompleto");
    if (!out.empty()) out += "\n";
    out += fmt("%s %s  (%d)%s", active ? "►" : "   ", DeckName::shown(d.deck_name),
               static_cast<int>(d.main.size()), bad);
  }
  return out;
}

// The problem is passed in, so the caller can use one check for both the wording and the color.
std::string DuelSelect::deck_line_text(const std::string& problem) {
  if (!problem.empty()) return trf("Tu mazo no se puede usar: %s", problem);
  Game* g = Game::get();
  const DeckData* d = g ? g->active_deck() : nullptr;
  if (!d) return "";
  return trf("Mazo de duelo: «%s» (%d cartas)  ·  listo.", DeckName::shown(d->deck_name),
             static_cast<int>(d->main.size()));
}

// Turns on process(), which drives the panel's fade.
DuelSelect::DuelSelect(Node* parent) : ScreenShell(parent) {
  set_process(true);
}

Control* DuelSelect::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

ScreenShell::ToastBand DuelSelect::toast_band() const {
  // On its own dark box above the bottom of the content row, so it reads over the tiles and
  // the deck line alike.
  return {Stage::HEIGHT - TOAST_TOP, 0, 40, TOAST_HOLD, TOAST_FADE, Toast::Look::Boxed};
}

// The order matters: the tiles are made from _entries, and select() writes to labels that exist
// once the layout is built. When the first tile then receives focus, its select(0) finds the index
// already selected and does nothing.
void DuelSelect::build() {
  _entries = entries_for(load_opponents());
  _build_layout();
  capture_input();
  select(0);
  if (!_tiles.empty()) _tiles.front()->grab_focus_deferred();
}

void DuelSelect::_build_layout() {
  Game* g = Game::get();
  BoxContainer* column = begin_column(MARGIN, SPACING);
  add_dp_chip(top_bar(::tr("DUELO LIBRE")), 24);

  BoxContainer* content = UI::row(column, 24);
  content->set_v_size_flags(SIZE_EXPAND_FILL);
  auto* grid_panel = new PanelContainer(content);
  grid_panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 6, 10));
  grid_panel->set_custom_minimum_size(QSizeF(700, 0));
  auto* grid_scroll = new ScrollContainer(grid_panel);
  grid_scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  // Keeps the focused tile in view when the arrow keys move past the visible rows.
  grid_scroll->set_follow_focus(true);
  auto* grid = new GridContainer(COLUMNS, grid_scroll);
  grid->set_constant_override("h_separation", 12);
  grid->set_constant_override("v_separation", 12);
  _build_tiles(grid);

  auto* info_panel = new PanelContainer(content);
  info_panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 6, 14));
  info_panel->set_h_size_flags(SIZE_EXPAND_FILL);
  _info_scroll = new ScrollContainer(info_panel);
  _info_scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  _build_info(_info_scroll);

  BoxContainer* bottom = UI::row(column, 24);
  // Without a Game the line still appears, with an empty name and zero counts.
  Label* stats = UI::label(bottom,
                           trf("%s     Victorias: %d     Derrotas: %d", g ? g->display_name() : "",
                               g ? g->won_duels() : 0, g ? g->lost_duels() : 0),
                           20, UI::TEXT);
  stats->set_h_size_flags(SIZE_EXPAND_FILL);
  const std::string hint = ::tr("Flechas: mover     Enter: elegir     Esc: volver");
  ShellHost* h = ShellHost::get();
  UI::label(bottom, h ? h->hint(hint) : hint, 18, UI::TEXT_DIM);
}

void DuelSelect::_build_tiles(Control* grid) {
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    // The same "portrait_" plus id key is built again in _fill_info(); change both together, or
    // tile and panel would look up different pictures.
    const std::string slot =
        e.kind == "opponent" ? "portrait_" + get_str(e.rec, "id", "", 64) : std::string();
    auto* t = new DuelSelectTile(e.name, e.col, slot, e.glyph, grid);
    const int index = static_cast<int>(i);
    // Selection follows focus. Hovering grabs focus too, so mouse and keyboard reach select() by
    // the same path. The index is captured by value because the loop variable is gone when the
    // signal fires.
    connect(t, &Control::focus_entered, this, [this, index] { select(index); });
    connect(t, &Control::mouse_entered, t, [t] { t->grab_focus(); });
    connect(t, &BaseButton::pressed, this, [this, index] { activate(index); });
    _tiles.push_back(t);
  }
  if (_tiles.size() > 1) {
    // Closes the vertical path into a ring: up from the first tile goes to the last, and down from
    // the last goes to the first.
    _tiles.front()->set_focus_neighbor(TOP, _tiles.back());
    _tiles.back()->set_focus_neighbor(BOTTOM, _tiles.front());
  }
}

// Widgets stack in the order they are created here, so moving a line moves it on screen. Texts
// start empty and are set by _fill_info().
void DuelSelect::_build_info(Control* parent) {
  auto* col = UI::column(parent, 8);
  col->set_h_size_flags(SIZE_EXPAND_FILL);
  col->set_v_size_flags(SIZE_EXPAND_FILL);
  _info = col;
  _portrait = new Portrait(UI::GOLD, "?", "", col);
  _portrait->set_custom_minimum_size(QSizeF(130, 130));
  _portrait->set_h_size_flags(SIZE_SHRINK_BEGIN);
  _portrait->set_visible(false);
  _name = UI::label(col, "", 40, UI::GOLD, true);
  _title = UI::label(col, "", 22, UI::TEXT_DIM);
  auto* rule = new ColorRect(UI::GOLD_DIM, col);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  _desc = UI::label(col, "", 22, UI::TEXT);
  _desc->set_wrap(true);
  _desc->set_custom_minimum_size(QSizeF(300, 90));
  _reward = UI::label(col, "", 22, UI::GOLD_LIGHT);
  _reward->set_wrap(true);  // large text: wraps instead of widening the panel
  _reward->set_custom_minimum_size(QSizeF(300, 0));
  _deck_btn = UI::menu_button(::tr("Ver mazo del rival  (V)"), 18, 6);
  // Keeps focus on the tiles, since selection depends on it; from the keyboard the view is opened
  // with V instead.
  _deck_btn->set_focus_mode(FocusMode::None);
  _deck_btn->set_h_size_flags(SIZE_SHRINK_BEGIN);
  // menu_button() is given no parent, so the button is added by hand, at this point to sit below
  // the rewards.
  col->add_child(_deck_btn);
  connect(_deck_btn, &BaseButton::pressed, this, [this] { show_opp_deck(); });
  // An empty stretching control that pushes the deck line to the bottom of the panel and lets the
  // mouse through.
  auto* space = new Control(col);
  space->set_v_size_flags(SIZE_EXPAND_FILL);
  space->set_mouse_filter(MouseFilter::Ignore);
  _deck_line = UI::label(col, "", 20, READY_COLOR);
  _deck_line->set_wrap(true);
  _deck_line->set_custom_minimum_size(QSizeF(300, 0));
}

void DuelSelect::select(int index) {
  // Returning for the current index keeps a repeated focus event from restarting the fade or
  // replaying the sound.
  if (index == _selected || index < 0 || index >= static_cast<int>(_entries.size())) return;
  // _selected is -1 until the first selection, so opening the screen makes no move sound.
  if (_selected >= 0) sfx("move");
  _selected = index;
  _fill_info(_entries[static_cast<size_t>(index)]);
}

// Expects _selected to point at e already, because _deck_button_shown() reads _selected and not
// this argument. It also rechecks the active deck, so the deck line is current after each refill.
void DuelSelect::_fill_info(const Entry& e) {
  _name->set_text(e.name);
  _name->set_color_override("font_color", e.col);
  // Hidden first, so a picture from the previous rival does not stay up for an entry that has
  // none.
  _portrait->set_visible(false);
  if (e.kind == "opponent") {
    const std::string slot = "portrait_" + get_str(e.rec, "id", "", 64);
    if (!CustomImg::texture(slot).isNull()) {
      _portrait->col = e.col;
      // Cuts by UTF-8 character, so an accented first letter is not split into bytes.
      _portrait->letter = Utf8::cut(e.name, 1);
      _portrait->slot = slot;
      _portrait->set_visible(true);
      _portrait->queue_redraw();
    }
    _title->set_text(text_of(e.rec, "title", 120));
    std::string desc = text_of(e.rec, "desc", 2000);
    if (e.rec.contains("style"))
      desc += "\n\n" + trf("Estilo de juego: %s", style_name(get_str(e.rec, "style", "", 32)));
    _desc->set_text(desc);
    // A non-breaking space keeps each amount with its "DP" when the line wraps.
    _reward->set_text(QString::fromStdString(trf("Victoria: +%d DP     Derrota: +%d DP",
                                                 get_int(e.rec, "reward_win", 0, 0, 1000000),
                                                 get_int(e.rec, "reward_lose", 0, 0, 1000000)))
                          .replace(" DP", QStringLiteral("\u00a0DP"))
                          .toStdString());
    _reward->set_visible(true);
  } else {
    _title->set_text("");
    _desc->set_text(e.kind == "switch" ? deck_list_text() : e.desc);
    _reward->set_text("");
    _reward->set_visible(false);
  }
  // An empty title is hidden so that it takes no row in the column.
  _title->set_visible(!_title->text().empty());
  _deck_btn->set_visible(_deck_button_shown());
  const std::string problem = deck_problem();
  _deck_line->set_text(deck_line_text(problem));
  _deck_line->set_color_override("font_color", problem.empty() ? READY_COLOR : PROBLEM_COLOR);
  // Starts the fade: the panel turns invisible at once, and process() raises its alpha from the
  // next tick.
  _info->set_alpha(0);
  _fade_t = 0;
}

// Gates both the button and the V key, which calls show_opp_deck() without going through the
// button. A rival without main deck counts has nothing to show.
bool DuelSelect::_deck_button_shown() const {
  if (_selected < 0) return false;
  const Entry& e = _entries[static_cast<size_t>(_selected)];
  return e.kind == "opponent" && !get_obj(e.rec, "main").empty();
}

// Works on the given index, which need not be the selected one. A kind other than "opponent",
// "switch" or "deck" leaves the screen.
void DuelSelect::activate(int index) {
  if (index < 0 || index >= static_cast<int>(_entries.size())) return;
  const Entry& e = _entries[static_cast<size_t>(index)];
  Game* g = Game::get();
  if (!g) return;
  if (e.kind == "opponent") {
    // Checked at the moment of the press, so a deck that cannot be played stops here before any
    // scene change.
    const std::string problem = deck_problem();
    if (!problem.empty()) {
      sfx("deny");
      show_toast(::tr("Arregla tu mazo primero: ") + problem);
      return;
    }
    _goto(SceneRequest::duel(e.rec), "start");
  } else if (e.kind == "switch") {
    // Steps to the next deck and wraps: with 3 decks, index 2 gives (2 + 1) % 3 = 0. The count
    // test prevents a modulo by zero.
    if (g->deck_count() > 0) g->set_active_deck((g->active_deck_index() + 1) % g->deck_count());
    g->save_profile();
    sfx("accept");
    const int keep = index;
    _selected = -1;
    _selected = keep;
    // Called directly because select() returns early for the tile already selected, which would
    // leave the deck list and deck line showing the old deck.
    _fill_info(e);
  } else if (e.kind == "deck") {
    _goto("deck_builder", "accept");
  } else {
    leave();
  }
}

// A bare scene name such as "deck_builder" converts to a SceneRequest, while a duel passes one
// that carries the rival's record.
void DuelSelect::_goto(const SceneRequest& scene, const std::string& sound) {
  Game* g = Game::get();
  if (!g) return;
  sfx(sound);
  g->start(g->goto_scene(scene));
}

void DuelSelect::show_opp_deck() {
  // One view at a time: a second V or click while it is open is ignored.
  if (_view || !_deck_button_shown()) return;
  const Entry& e = _entries[static_cast<size_t>(_selected)];
  sfx("accept");
  // The view becomes a child of this screen, and a non-null _view is also the flag that input()
  // and unhandled_input() test.
  _view = new OpponentDeckView(e.name, e.col, get_obj(e.rec, "main"), this);
  connect(_view, &OpponentDeckView::close_requested, this, [this] { close_opp_deck(); });
}

void DuelSelect::close_opp_deck() {
  if (!_view) return;
  OpponentDeckView* v = _view;
  // Cleared before the removal, so the screen counts as closed from here on and a repeated call
  // returns at the top.
  _view = nullptr;
  remove_child(v);
  // Queued instead of deleted on the spot, because this can run inside the view's own
  // close_requested signal.
  v->queue_free();
  sfx("back");
}

void DuelSelect::process(double dt) {
  // A negative _fade_t means no fade is running. With FADE_IN at 0.2, 0.1 s gives alpha 0.5; at
  // 0.2 s alpha reaches 1 and the timer goes back to -1.
  if (_fade_t >= 0 && _info) {
    _fade_t += dt;
    _info->set_alpha(static_cast<float>(std::min(1.0, _fade_t / FADE_IN)));
    if (_fade_t >= FADE_IN) _fade_t = -1;
  }
}

bool DuelSelect::input(const InputEvent& ev) {
  // The open view comes first, so the Page keys and the wheel do not scroll the panel behind it.
  if (_view) return _view_key(ev);
  if (!_info_scroll) return false;
  double step = 0;
  if (ev.type == InputEvent::Type::Wheel) {
    // The sign is flipped: a delta of -1 gives +70 and scrolls down.
    step = -ev.delta.y() * WHEEL_STEP;
  } else if (ev.type == InputEvent::Type::Key && ev.pressed) {
    // Echo events are not filtered, so holding a Page key keeps scrolling.
    if (ev.key == Qt::Key_PageDown) step = PAGE_STEP;
    if (ev.key == Qt::Key_PageUp) step = -PAGE_STEP;
  }
  if (step == 0) return false;
  // The inner max keeps the upper bound from going below 0, since std::clamp needs its low bound
  // not to exceed the high one. The event counts as handled even when the panel is already at its
  // end.
  _info_scroll->set_scroll_v(std::clamp(_info_scroll->scroll_v() + step, 0.0,
                                        std::max(0.0, _info_scroll->max_scroll_v())));
  return true;
}

// Ignores echoes, so holding V does not open and close the view in turn.
bool DuelSelect::_is_v(const InputEvent& ev) {
  return ev.type == InputEvent::Type::Key && ev.pressed && !ev.echo && ev.key == Qt::Key_V;
}

bool DuelSelect::_view_key(const InputEvent& ev) {
  // With the view open no key reaches the tiles behind it (Enter on the focused tile would
  // start a duel from under the view); cancel, accept and V close it.
  if (ev.type != InputEvent::Type::Key && ev.type != InputEvent::Type::Action) return false;
  Stage* s = stage();
  // Releases and echoes are swallowed without closing, so the V press that opened the view cannot
  // close it by being held down.
  if (!s || !ev.pressed || ev.echo) return true;
  const InputMap& map = s->input_map();
  if (_is_v(ev) || map.is_action_pressed(ev, "ui_cancel") || map.is_action_pressed(ev, "ui_accept"))
    close_opp_deck();
  return true;
}

bool DuelSelect::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  // With the view open the shell's own handling is skipped as well, so a cancel meant for the view
  // does not also leave the screen.
  if (!s || _view) return false;
  if (_is_v(ev)) {
    show_opp_deck();
    return true;
  }
  return ScreenShell::unhandled_input(ev);
}
