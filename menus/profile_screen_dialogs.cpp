// ProfileScreen's three pickers: the title list, the avatar grid and the card picker with
// its filter chips and the batched tile fill.
#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/player_identity.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "kit/ui_style.h"
#include "menus/profile_picture.h"
#include "menus/profile_screen.h"
#include "menus/profile_tile.h"
#include "render/card_view.h"

namespace {
// Set as the modulate of a locked avatar tile, it darkens picture and caption together to roughly
// a third, slightly towards blue.
constexpr Color LOCKED_TINT = Color(0.35f, 0.35f, 0.4f);

}  // namespace

// Builds the shell the three pickers share: a full-stage layer, a dimming rect, a centred panel
// and a titled column, which is returned for the caller to fill. The title comes in untranslated
// and is translated here. Callers must first check that _dialog is empty, because _layer is
// overwritten without releasing an earlier one.
BoxContainer* ProfileScreen::_open_layer(const std::string& key, const std::string& title,
                                         QSizeF size) {
  commit();
  sfx("accept");
  // The key is also the "a dialog is open" flag: the open methods refuse to run while it is set,
  // close_dialog does nothing while it is empty, and the card methods run only when it is "card".
  _dialog = key;
  _tiles.clear();
  _picker_chips.clear();
  // Only the card picker sets these again, so for the other two dialogs they stay null.
  _picker_search = nullptr;
  _picker_count = _picker_empty = nullptr;
  _grid = nullptr;
  _layer = new Control(this);
  _layer->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  // The layer spans the stage and stops the mouse, so the screen beneath gets no clicks while a
  // dialog is up.
  _layer->set_mouse_filter(MouseFilter::Stop);
  _layer->set_z(60);
  auto* dim = new ColorRect(Color(0, 0, 0, 0.78f), _layer);
  dim->set_anchors_preset(Preset::FullRect);
  _layer_centre = new CenterContainer(_layer);
  _layer_centre->set_mouse_filter(MouseFilter::Ignore);
  auto* panel = new PanelContainer(_layer_centre);
  panel->set_style_override("panel",
                            UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.3f)));
  panel->set_custom_minimum_size(size);
  auto* col = new BoxContainer(true, panel);
  col->set_separation(10);
  UI::label(col, ::tr(title), 26, UI::GOLD, true);
  return col;
}

void ProfileScreen::_fit_layer() {
  // Placed after each fill: a size once grown under a taller content would never shrink.
  if (!_layer_centre) return;
  // The layout is brought up to date first, so that the centre is placed with the sizes of the
  // content just added.
  Control::flush_layout();
  _layer_centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
}

// Does nothing when no dialog is open. Otherwise it drops each pointer into the layer before the
// layer goes, then refreshes the screen so that a new choice shows.
void ProfileScreen::close_dialog() {
  if (_dialog.empty()) return;
  // Cancels a tile fill that is waiting for its next frame: on waking it finds its number outdated
  // and returns without touching the grid.
  ++_generation;
  _dialog.clear();
  _tiles.clear();
  _picker_chips.clear();
  _picker_search = nullptr;
  _picker_count = _picker_empty = nullptr;
  _grid = nullptr;
  _area = nullptr;
  _layer_centre = nullptr;
  // Taken out of the tree at once but freed later: this often runs inside the pressed signal of a
  // button that belongs to the layer, and deleting that button during its own signal would break
  // it.
  remove_child(_layer);
  _layer->queue_free();
  _layer = nullptr;
  _refresh();
}

namespace {
// The scrolling area and CERRAR of a dialog, in the column.
BoxContainer* scrolling_area(BoxContainer* col, double min_h) {
  auto* scroll = new ScrollContainer(col);
  // Without sideways scrolling the column takes the width of the view, which gives wrapped
  // descriptions a width to wrap to.
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_v_size_flags(Control::SIZE_EXPAND_FILL);
  scroll->set_custom_minimum_size(QSizeF(0, min_h));
  // Moving the focus by keyboard or pad scrolls the focused tile into view.
  scroll->set_follow_focus(true);
  auto* area = new BoxContainer(true, scroll);
  area->set_separation(6);
  area->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  return area;
}
}  // namespace

// Lists the available titles as pressable rows, then the remaining active achievements as disabled
// ones. Focus goes to the first row, or to the close button when there are no rows.
void ProfileScreen::open_title_dialog() {
  Game* g = Game::get();
  if (!g || !_dialog.empty()) return;
  BoxContainer* col = _open_layer("title", "ELIGE TU TÍTULO", QSizeF(640, 560));
  _area = scrolling_area(col, 380);
  const Record active = Achievements::active();
  // Finds a title's description through the achievement of the same name. The first match wins,
  // and a title without one gets an empty text.
  auto desc_of = [&](const std::string& name) {
    for (const Record& row : active)
      if (get_str(row, "name", "") == name) return ::tr(get_str(row, "desc", ""));
    return std::string();
  };
  const auto titles = g->available_titles();
  const std::string current = g->current_title();
  // Both passes build their rows here, so _tiles holds them in the order shown, available titles
  // first.
  auto row = [&](const std::string& caption, Color colour, bool is_current,
                 const std::string& desc) {
    BoxContainer* line = UI::row(_area, 12);
    auto* tile = new ProfileTile(QSizeF(250, 52), is_current, line);
    tile->set_caption(caption, colour, 20, Qt::AlignLeft | Qt::AlignVCenter);
    Label* d = UI::label(line, desc, 15, UI::TEXT_DIM);
    d->set_wrap(true);
    d->set_custom_minimum_size(QSizeF(320, 0));
    d->set_h_size_flags(SIZE_EXPAND_FILL);
    d->set_v_size_flags(SIZE_SHRINK_CENTER);
    _tiles.push_back(tile);
    return tile;
  };
  for (const std::string& t : titles) {
    const bool cur = t == current;
    ProfileTile* tile = row(trf("« %s »", ::tr(t)), cur ? UI::GOLD_LIGHT : UI::TEXT, cur,
                            t == PlayerIdentity::DEFAULT_TITLE ? "" : desc_of(t));
    // The title is captured by value because the list it comes from is local and gone by the time
    // of the press. The game is fetched again for the same reason of lifetime.
    connect(tile, &Button::pressed, this, [this, t] {
      Game* gg = Game::get();
      if (!gg) return;
      gg->set_title(t);
      gg->save_profile();
      sfx("accept");
      close_dialog();
    });
  }
  // The heading is added on the first locked row, so it does not appear when every active
  // achievement is already available as a title.
  bool heading = false;
  for (const Record& r : active) {
    const std::string name = get_str(r, "name", "");
    // An achievement whose name is among the available titles already has its row above.
    if (std::find(titles.begin(), titles.end(), name) != titles.end()) continue;
    if (!heading) {
      UI::label(_area, ::tr("POR DESBLOQUEAR"), 16, UI::TEXT_DIM, true);
      heading = true;
    }
    ProfileTile* tile = row(std::string(ProfileTile::LOCK) + " " + ::tr(name), UI::TEXT_DIM, false,
                            ::tr(get_str(r, "desc", "")));
    tile->set_disabled(true);
  }
  Button* close = UI::menu_button(::tr("CERRAR"), 20, 8);
  connect(close, &Button::pressed, this, [this] {
    sfx("back");
    close_dialog();
  });
  col->add_child(close);
  _fit_layer();
  (_tiles.empty() ? static_cast<Control*>(close) : _tiles.front())->grab_focus_deferred();
}

// Shows a grid of four columns: the "no avatar" tile, then the fixed avatars, then those of the
// rivals. Locked ones show their progress in place of their name, which stays readable in the
// tooltip.
void ProfileScreen::open_avatar_dialog() {
  Game* g = Game::get();
  if (!g || !_dialog.empty()) return;
  BoxContainer* col = _open_layer("avatar", "ELIGE TU AVATAR", QSizeF(700, 600));
  Label* line = UI::label(col,
                          trf("Gana %d duelos contra un duelista para desbloquear su avatar.",
                              PlayerIdentity::AVATAR_WINS),
                          15, UI::TEXT_DIM);
  line->set_wrap(true);
  line->set_custom_minimum_size(QSizeF(660, 0));
  _area = scrolling_area(col, 420);
  auto* grid = new GridContainer(4, _area);
  grid->set_constant_override("h_separation", 10);
  grid->set_constant_override("v_separation", 10);
  // The empty id stands for "no avatar". As it is always in the list, _tiles has at least one
  // entry and front() below is valid.
  std::vector<std::string> ids = {""};
  for (const auto& [id, name] : PlayerIdentity::AVATARS()) ids.push_back(id);
  for (const Record& r : g->rival_avatar_list()) ids.push_back(get_str(r, "id", ""));
  const std::string current = g->avatar_id();
  for (const std::string& id : ids) {
    const std::string name = id.empty() ? ::tr("Sin avatar") : ::tr(g->avatar_name(id));
    const bool unlocked = g->avatar_unlocked(id);
    auto* tile = new ProfileTile(QSizeF(150, 190), id == current, grid);
    tile->set_picture(new ProfilePicture(id, id.empty() ? g->display_name() : name));
    // Capped at the goal, so a count never reads higher than its target.
    const int64_t wins = std::min<int64_t>(g->avatar_wins(id), PlayerIdentity::AVATAR_WINS);
    tile->set_caption(
        unlocked ? name : fmt("%s %d/%d", ProfileTile::LOCK, wins, PlayerIdentity::AVATAR_WINS),
        id == current ? UI::GOLD_LIGHT : UI::TEXT, 13, Qt::AlignCenter);
    tile->set_tooltip(name);
    // Tinted but not disabled: a locked tile can still take the focus and be pressed, and
    // _choose_avatar answers with the deny sound.
    if (!unlocked) tile->set_modulate(LOCKED_TINT);
    connect(tile, &Button::pressed, this, [this, id] { _choose_avatar(id); });
    _tiles.push_back(tile);
  }
  Button* close = UI::menu_button(::tr("CERRAR"), 20, 8);
  connect(close, &Button::pressed, this, [this] {
    sfx("back");
    close_dialog();
  });
  col->add_child(close);
  _fit_layer();
  _tiles.front()->grab_focus_deferred();
}

// Checks the lock itself, since locked tiles call it too. A refusal leaves the dialog open; a
// success saves the profile and closes it.
void ProfileScreen::_choose_avatar(const std::string& id) {
  Game* g = Game::get();
  if (!g) return;
  if (!g->avatar_unlocked(id)) {
    sfx("deny");
    return;
  }
  g->set_avatar(id);
  g->save_profile();
  sfx("accept");
  close_dialog();
}

// Builds the search field, the chips, the count and an empty area, then leaves the content to
// _fill_picker, which runs again for each change of text or filter.
void ProfileScreen::open_card_picker() {
  Game* g = Game::get();
  if (!g || !_dialog.empty()) return;
  BoxContainer* col = _open_layer("card", "ELIGE TU CARTA FAVORITA", QSizeF(860, 640));
  _picker_filter = "all";
  _picker_search = new LineEdit("", col);
  _picker_search->set_placeholder(::tr("Buscar por nombre…"));
  _picker_search->set_font_size_override(20);
  _picker_search->set_focus_mode(FocusMode::All);
  connect(_picker_search, &LineEdit::text_changed, this, [this] { _fill_picker(); });
  auto* chips = UI::row(col, 6);
  for (const FavFilter& f : FAV_FILTERS()) {
    Button* b = UI::menu_button(::tr(f.caption), 14, 4);
    b->set_toggle_mode(true);
    const std::string key = f.key;
    connect(b, &Button::pressed, this, [this, key] {
      sfx("move");
      set_picker_filter(key);
    });
    chips->add_child(b);
    // Pushed in the order of FAV_FILTERS(), because _fill_picker pairs chips and filters by index.
    _picker_chips.push_back(b);
  }
  _picker_count = UI::label(col, "", 15, UI::TEXT_DIM);
  _area = scrolling_area(col, 380);
  Button* close = UI::menu_button(::tr("CERRAR"), 20, 8);
  connect(close, &Button::pressed, this, [this] {
    sfx("back");
    close_dialog();
  });
  col->add_child(close);
  // Must come after the search field, count label and area exist, since the fill reads or writes
  // all three.
  _fill_picker();
  _picker_search->grab_focus_deferred();
}

void ProfileScreen::set_picker_filter(const std::string& key) {
  if (_dialog != "card") return;
  _picker_filter = key;
  _fill_picker();
}

// Rebuilds the whole result: marks the chips, empties the area, finds the matches, then shows
// either a message or a new grid filled by _fill_tiles.
void ProfileScreen::_fill_picker() {
  if (_dialog != "card" || !_area) return;
  // A new number makes any fill still running for the previous search stop, so its tiles cannot
  // mix with these.
  const int gen = ++_generation;
  for (size_t i = 0; i < _picker_chips.size(); ++i) {
    // Muted so that changing the state here cannot come back through the chip's own handler into
    // another fill.
    const QSignalBlocker quiet(_picker_chips[i]);
    // Set for every chip, so just one stays down, and pressing the active chip again does not
    // leave it released.
    _picker_chips[i]->set_pressed(FAV_FILTERS()[i].key == _picker_filter);
  }
  for (Node* c : _area->children()) {
    _area->remove_child(c);
    c->queue_free();
  }
  _tiles.clear();
  _grid = nullptr;
  _picker_empty = nullptr;
  std::vector<const CardData*> cards = owned_matches(_picker_search->text(), _picker_filter);
  // The ids of all matches are known at once, while _tiles grows over several frames and may be
  // shorter for a while.
  _picker_ids.clear();
  for (const CardData* c : cards) _picker_ids.push_back(c->id);
  _picker_count->set_text(
      trf(cards.size() == 1 ? "%d carta" : "%d cartas", static_cast<int64_t>(cards.size())));
  if (cards.empty()) {
    _picker_empty =
        UI::label(_area, ::tr("No tienes ninguna carta con ese nombre."), 18, UI::TEXT_DIM);
    _fit_layer();
    return;
  }
  _grid = new GridContainer(6, _area);
  _grid->set_constant_override("h_separation", 8);
  _grid->set_constant_override("v_separation", 8);
  // The list is moved into the task, which keeps its own copy of it after this function has
  // returned.
  start(_fill_tiles(gen, std::move(cards)));
  _fit_layer();
}

// Adds tiles in batches of PICKER_BATCH with a frame between them, so a large collection does not
// hold up a single frame. Tiles keep the order of the card list.
Task<> ProfileScreen::_fill_tiles(int gen, std::vector<const CardData*> cards) {
  Game* g = Game::get();
  const std::string fav = g ? g->fav_card_id() : "";
  for (size_t i = 0; i < cards.size(); ++i) {
    if (gen != _generation || !_grid) co_return;
    // The first batch needs no wait: the pauses fall at i = PICKER_BATCH, twice that, and so on.
    if (i > 0 && i % PICKER_BATCH == 0) {
      co_await Await::next_frame();
      // Checked again because the dialog may have closed or the search changed during the wait,
      // and _grid would then be null or belong to another fill.
      if (gen != _generation || !_grid) co_return;
    }
    const CardData* c = cards[i];
    auto* tile = new ProfileTile(QSizeF(124, 196), c->id == fav, _grid);
    auto* face = new CardView();
    face->set_card(c);
    tile->set_picture(face);
    tile->set_caption(fmt("%s ×%d", c->card_name(), g ? g->owned_copies(c->id) : 0),
                      c->id == fav ? UI::GOLD_LIGHT : UI::TEXT, 13, Qt::AlignCenter);
    tile->set_tooltip(c->card_name());
    const std::string id = c->id;
    connect(tile, &Button::pressed, this, [this, id] {
      Game* gg = Game::get();
      if (!gg) return;
      gg->set_fav_card(id);
      gg->save_profile();
      sfx("accept");
      close_dialog();
    });
    _tiles.push_back(tile);
  }
}
