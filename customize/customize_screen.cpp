/*
 * Runs the screen where cosmetics are browsed, bought and equipped, by tab, row list and preview.
 * build() lays out the controls and ends in show_kind(), which rebuilds the rows and the preview
 * for a kind and selects the equipped item. Focusing a row leads to select(), pressing it to
 * act(), which asks Game to buy or equip and then refreshes the texts. _ids and _rows run in
 * parallel and _selected indexes both, so they must be rebuilt together. Ownership and DP stay in
 * Game and are read again at each refresh.
 */
#include "customize/customize_screen.h"

#include <QFontMetricsF>

#include "core/game.h"
#include "kit/mobile.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "catalog/cosmetics.h"
#include "customize/aura_preview.h"
#include "customize/emoji_editor.h"
#include "customize/frame_samples.h"
#include "customize/fx_preview.h"
#include "customize/mat_preview_live.h"
#include "customize/sleeve_samples.h"
#include "customize/theme_preview.h"
#include "render/menu_background.h"

namespace {
// Enter and Esc are spelled as the words Settings::hint() looks for, so a rewording must keep
// them.
constexpr const char* HINT =
    "◄ ►: cambiar pestaña     Arriba/Abajo: elegir     Enter: comprar / equipar     Esc: volver";

// Kinds whose names are feminine in the purchase toast.
bool feminine(const std::string& kind) {
  return kind == "sleeve" || kind == "fx" || kind == "aura";
}
}  // namespace

// The order here is the order of the buttons and of the left and right steps. _tabs is filled from
// it, so _tabs[i] belongs to entry i.
const std::vector<std::pair<std::string, std::string>>& CustomizeScreen::TABS() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"sleeve", "FUNDAS"}, {"mat", "TAPETES"},    {"frame", "MARCOS"}, {"fx", "EFECTOS"},
      {"theme", "TEMAS"},   {"aura", "DESTELLOS"}, {"emoji", "EMOJIS"}};
  return t;
}

CustomizeScreen::CustomizeScreen(Node* parent) : ScreenShell(parent) {}

CustomizeScreen::~CustomizeScreen() = default;

// Null while another kind's preview is shown, so callers must test it.
EmojiEditor* CustomizeScreen::editor() const {
  return dynamic_cast<EmojiEditor*>(_preview);
}

Control* CustomizeScreen::make_backdrop(Node* parent) {
  _bg = new MenuBackground(parent);
  return _bg;
}

void CustomizeScreen::build() {
  BoxContainer* column = begin_column(40, 16);
  _build_top();
  _build_content(column);
  _build_bottom(column);
  toast()->set_wrap(true);
  capture_input();
  // Has to come last: it fills the tabs, row box, preview box, labels and DP chip made by the
  // steps above.
  show_kind("sleeve");
}

void CustomizeScreen::_build_top() {
  BoxContainer* top =
      top_bar(_shop_mode ? ::tr("TIENDA: COSMÉTICOS") : ::tr("PERSONALIZAR"), 16);
  // The button is made in shop mode only, and place_toast() later uses its presence to find the
  // free space beside the title.
  if (_shop_mode) {
    _shop_button = add_bar_button(top, ::tr("SOBRES"));
    connect(_shop_button, &Button::pressed, this, [this] {
      sfx("accept");
      go_to(SHOP);
    });
  }
  add_dp_chip(top, 24);
}

void CustomizeScreen::_build_content(BoxContainer* column) {
  const ListRow body = add_list_row(column, 500, 8);
  BoxContainer* content = body.row;
  BoxContainer* list_col = body.list;
  auto* tab_grid = new GridContainer(4, list_col);
  tab_grid->set_constant_override("h_separation", 4);
  tab_grid->set_constant_override("v_separation", 4);
  for (size_t i = 0; i < TABS().size(); ++i) {
    Button* tab = UI::menu_button(::tr(TABS()[i].second), 14, 6);
    tab->set_toggle_mode(true);
    tab->set_h_size_flags(SIZE_EXPAND_FILL);
    // Tabs take no focus, so a click on one leaves keyboard focus to the rows.
    tab->set_focus_mode(FocusMode::None);
    // Copied for the handler, which runs long after this loop has ended.
    const std::string kind = TABS()[i].first;
    connect(tab, &Button::pressed, this, [this, kind] {
      sfx("accept");
      show_kind(kind);
    });
    tab_grid->add_child(tab);
    _tabs.push_back(tab);
  }
  _scroll = new ScrollContainer(list_col);
  _scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  _scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  // Lets the list scroll along when keys move the focus to a row out of view, including the
  // equipped row focused by show_kind().
  _scroll->set_follow_focus(true);
  // Room for a focused row's growth and for the scroll bar beside the rows.
  auto* row_margin = new MarginContainer(_scroll);
  row_margin->set_margins(6, 4, 14, 4);
  row_margin->set_h_size_flags(SIZE_EXPAND_FILL);
  _row_box = new BoxContainer(true, row_margin);
  _row_box->set_separation(6);
  _row_box->set_h_size_flags(SIZE_EXPAND_FILL);

  PanelContainer* preview_panel = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 24));
  preview_panel->set_h_size_flags(SIZE_EXPAND_FILL);
  content->add_child(preview_panel);
  auto* info = new BoxContainer(true, preview_panel);
  info->set_separation(12);
  _preview_box = new Control(info);
  _preview_box->set_custom_minimum_size(QSizeF(0, 300));
  // Keeps a preview that draws beyond its box from covering the name and description below.
  _preview_box->set_clip_contents(true);
  _preview_box->set_mouse_filter(MouseFilter::Pass);
  _name = UI::label("", 34, UI::GOLD, true);
  info->add_child(_name);
  _desc = UI::label("", 20, UI::TEXT);
  _desc->set_wrap(true);
  info->add_child(_desc);
  _price = UI::label("", 22, UI::GOLD_LIGHT, true);
  info->add_child(_price);
  _action = UI::menu_button("", 22, 10);
  _action->set_custom_minimum_size(QSizeF(300, 0));
  _action->set_h_size_flags(SIZE_SHRINK_BEGIN);
  _action->set_focus_mode(FocusMode::None);
  // _selected is read at the press, so this one button serves whichever row is current.
  connect(_action, &Button::pressed, this, [this] { act(_selected); });
  info->add_child(_action);

  UI::guard_all(content);
}

void CustomizeScreen::_build_bottom(BoxContainer* column) {
  PanelContainer* bottom = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 10));
  column->add_child(bottom);
  Game* game = Game::get();
  _hint = UI::label(game ? game->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM);
  bottom->add_child(_hint);
  // On touch devices there are no keys to name.
  if (Mobile::is_mobile()) bottom->set_visible(false);
}

// Equipped is tested before owned, so an equipped item never shows as merely owned. Without a Game
// everything counts as owned, which hides prices, and act() then does nothing.
std::string CustomizeScreen::_state_of(const std::string& id) const {
  Game* g = Game::get();
  if (!g) return "owned";
  if (g->equipped_cosmetic(_kind) == id) return "equipped";
  return g->owns_cosmetic(_kind, id) ? "owned" : "locked";
}

// An owned item that is not equipped gets no tag; a locked one priced at 500 ends in "500 DP".
std::string CustomizeScreen::row_text(const std::string& id) const {
  const Record& item = Cosmetics::item(_kind, id);
  std::string text = ::tr(get_str(item, "name", ""));
  const std::string state = _state_of(id);
  std::string tag;
  if (state == "equipped")
    tag = _kind == "sleeve" ? ::tr("EQUIPADA") : ::tr("EQUIPADO");
  else if (state == "locked")
    tag = trf("%d DP", get_int(item, "price", 0, 0, 1000000000));
  if (!tag.empty()) text += "   ·   " + tag;
  return text;
}

// An unknown kind falls back to "sleeve". Rows and preview are rebuilt before the selection,
// because select() reads _ids and hands the id to the new preview.
void CustomizeScreen::show_kind(const std::string& kind) {
  _kind = Cosmetics::is_kind(kind) ? kind : "sleeve";
  for (size_t i = 0; i < _tabs.size(); ++i) {
    // Signals are blocked while the state is set, so a tab cannot call back into show_kind().
    // Setting every tab also presses the current one again after a click has toggled it off.
    const QSignalBlocker quiet(_tabs[i]);
    _tabs[i]->set_pressed(TABS()[i].first == _kind);
  }
  _rebuild_rows();
  _rebuild_preview();
  // select() ignores the index already selected, so without this reset going from row 0 of one
  // kind to row 0 of the next would leave the old name and an empty preview.
  _selected = -1;
  _first_select = true;
  // The first row is taken when no listed item is equipped.
  int pick = 0;
  if (Game* g = Game::get()) {
    const std::string equipped = g->equipped_cosmetic(_kind);
    for (size_t i = 0; i < _ids.size(); ++i)
      if (_ids[i] == equipped) pick = static_cast<int>(i);
  }
  if (!_rows.empty()) {
    // Selecting before focusing makes the select() call from focus_entered a repeat, which returns
    // early and plays no sound.
    select(pick);
    _rows[pick]->grab_focus();
  }
  _refresh();
}

void CustomizeScreen::_rebuild_rows() {
  for (Button* b : _rows) {
    // Old rows leave the box before new ones are added, so the two sets never share the column.
    _row_box->remove_child(b);
    b->queue_free();
  }
  _rows.clear();
  _ids.clear();
  for (const Record& item : Cosmetics::list(_kind)) _ids.push_back(get_str(item, "id", "classic"));
  for (size_t i = 0; i < _ids.size(); ++i) {
    Button* row = UI::menu_button(row_text(_ids[i]), 20, 7);
    row->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->set_h_size_flags(SIZE_EXPAND_FILL);
    const int idx = static_cast<int>(i);
    connect(row, &Control::focus_entered, this, [this, idx] { select(idx); });
    // Hovering takes the focus, so mouse and keys reach select() by the same path.
    connect(row, &Control::mouse_entered, row, [row] { row->grab_focus(); });
    connect(row, &Button::pressed, this, [this, idx] { act(idx); });
    _row_box->add_child(row);
    _rows.push_back(row);
  }
  const int n = static_cast<int>(_rows.size());
  for (int i = 0; i < n; ++i) {
    // Up and down wrap around: with five rows, row 0 goes up to (0 + 5 - 1) % 5 = 4, and row 4
    // goes down to 0. Adding n avoids a negative remainder.
    _rows[i]->set_focus_neighbor(TOP, _rows[(i + n - 1) % n]);
    _rows[i]->set_focus_neighbor(BOTTOM, _rows[(i + 1) % n]);
    // Left and right point back to the row itself, so focus cannot slip out of the list sideways.
    _rows[i]->set_focus_neighbor(LEFT, _rows[i]);
    _rows[i]->set_focus_neighbor(RIGHT, _rows[i]);
  }
  _scroll->set_scroll_v(0);
}

void CustomizeScreen::_rebuild_preview() {
  // The pointer is cleared along with the old preview, so editor() and select() cannot reach a
  // discarded one.
  if (_preview) {
    _preview_box->remove_child(_preview);
    _preview->queue_free();
    _preview = nullptr;
  }
  CosmeticPreview* p = nullptr;
  if (_kind == "sleeve")
    p = new SleeveSamples();
  else if (_kind == "mat")
    p = new MatPreviewLive();
  else if (_kind == "frame")
    p = new FrameSamples();
  else if (_kind == "fx")
    p = new FxPreview();
  else if (_kind == "theme")
    p = new ThemePreview();
  else if (_kind == "aura")
    p = new AuraPreview();
  else {
    // The last branch takes any kind not named above, so a new kind needs its own branch or it
    // gets the emoji editor. The editor's messages are shown as this screen's toast.
    auto* editor = new EmojiEditor();
    connect(editor, &EmojiEditor::notify, this,
            [this](const std::string& text) { show_toast(text); });
    p = editor;
  }
  _preview = p;
  _preview_box->add_child(p);
}

void CustomizeScreen::select(int i) {
  // Repeated focus on the same row stops here, without a sound or another preview update.
  if (i < 0 || i >= static_cast<int>(_ids.size()) || i == _selected) return;
  if (!_first_select)
    sfx("move");
  _first_select = false;
  _selected = i;
  const Record& item = Cosmetics::item(_kind, _ids[i]);
  _name->set_text(Utf8::upper(::tr(get_str(item, "name", ""))));
  _desc->set_text(::tr(get_str(item, "desc", "")));
  if (_preview) _preview->set_item(_ids[i]);
  _refresh_action();
}

void CustomizeScreen::_refresh_action() {
  if (_selected < 0 || _selected >= static_cast<int>(_ids.size())) return;
  Game* g = Game::get();
  const std::string& id = _ids[_selected];
  const int64_t price = get_int(Cosmetics::item(_kind, id), "price", 0, 0, 1000000000);
  const std::string state = _state_of(id);
  if (state == "equipped") {
    _action->set_text(::tr("EQUIPADO"));
    _action->set_disabled(true);
    _price->set_text(::tr("Es el que estás usando."));
  } else if (state == "owned") {
    _action->set_text(::tr("EQUIPAR"));
    _action->set_disabled(false);
    _price->set_text(::tr("Ya es tuyo."));
  } else {
    _action->set_text(trf("COMPRAR  ·  %d DP", price));
    _action->set_disabled(false);
    const int64_t dp = g ? g->dp() : 0;
    // With a price of 500 and 320 DP the text says 180 are missing. The button stays enabled, so a
    // press still goes through buy_cosmetic() and shows its refusal.
    _price->set_text(dp >= price ? trf("Precio: %d DP", price)
                                 : trf("Precio: %d DP  (te faltan %d)", price, price - dp));
  }
}

void CustomizeScreen::_refresh() {
  // All rows are rewritten, because equipping one item also removes the tag from the one equipped
  // before.
  for (size_t i = 0; i < _rows.size(); ++i) _rows[i]->set_text(row_text(_ids[i]));
  Game* g = Game::get();
  dp_label()->set_text(dp_text(g ? g->dp() : 0));
  _refresh_action();
}

// The state is read once, before anything is bought, so a purchase does not run on into the owned
// branch. An equipped item changes nothing and only refreshes the screen.
void CustomizeScreen::act(int i) {
  Game* g = Game::get();
  if (!g || i < 0 || i >= static_cast<int>(_ids.size())) return;
  const std::string id = _ids[i];
  const std::string name = ::tr(get_str(Cosmetics::item(_kind, id), "name", ""));
  const std::string state = _state_of(id);
  std::string refusal;
  if (state == "locked") {
    refusal = g->buy_cosmetic(_kind, id);
    if (refusal.empty()) {
      sfx("buy");
      // A bought emoji pack takes two calls of its own, the second with the empty sticker slots in
      // view, instead of equip_cosmetic().
      if (_kind == "emoji") {
        g->equip_sticker_pack(id);
        g->emoji_fill_empty(id);
      } else {
        g->equip_cosmetic(_kind, id);
      }
      show_toast(
          trf(feminine(_kind) ? "¡%s comprada y equipada!" : "¡%s comprado y equipado!", name));
    }
  } else if (state == "owned") {
    refusal = g->equip_cosmetic(_kind, id);
    if (refusal.empty()) {
      sfx("accept");
      show_toast(trf("Equipado: %s", name));
    }
  }
  // Buying and equipping both report through this text: empty means done, anything else is shown
  // to the player as the reason.
  if (!refusal.empty()) {
    sfx("deny");
    show_toast(refusal);
  }
  // The editor is refreshed here because buying or equipping a pack can change what it shows.
  if (EmojiEditor* e = editor()) e->refresh();
  _refresh();
}

void CustomizeScreen::place_toast(Toast* toast) {
  constexpr double GAP = 24;
  // Pending layout is applied first, since the positions read below would otherwise be out of
  // date.
  Control::flush_layout();
  Label* title = bar_title();
  const QRectF rect = title->stage_rect();
  // The text is measured because the label itself may be wider than its words. A title starting at
  // 40 with 300 of text puts the toast at 364, after the gap of 24.
  const double text_w =
      QFontMetricsF(title->font()).horizontalAdvance(QString::fromStdString(title->text()));
  // The first control right of the title: the shop button, else the DP chip.
  const auto* chip = dynamic_cast<const Control*>(dp_label()->parent_node());
  const Control* right = _shop_button ? static_cast<const Control*>(_shop_button) : chip;
  const double x0 = rect.left() + text_w + GAP,
               x1 = right ? right->stage_rect().left() - GAP : Stage::WIDTH - GAP;
  // Up to two lines (wrapped) centred on the title row.
  const double h = std::max(rect.height(), 2 * QFontMetricsF(toast->font()).lineSpacing());
  // The width stops at 0 when a long title leaves no room, so the rectangle is never inverted.
  toast->set_rect(QRectF(x0, rect.center().y() - h / 2, std::max(0.0, x1 - x0), h));
}

void CustomizeScreen::_change_tab(int step) {
  const int n = static_cast<int>(TABS().size());
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (TABS()[i].first == _kind) at = i;
  sfx("accept");
  // Wraps at both ends of the seven tabs: from the first, (0 - 1 + 7) % 7 = 6, and from the last,
  // (6 + 1 + 7) % 7 = 0.
  show_kind(TABS()[(at + step + n) % n].first);
}

bool CustomizeScreen::input(const InputEvent& ev) {
  // Left and right belong to the tabs wherever the focus is: focus navigation would walk
  // into the preview panel otherwise.
  Stage* s = stage();
  // Pointer events are left alone so that rows and buttons can still receive them.
  if (!s || ev.is_pointer()) return false;
  if (s->input_map().is_action_pressed(ev, "ui_left")) {
    _change_tab(-1);
    return true;
  }
  if (s->input_map().is_action_pressed(ev, "ui_right")) {
    _change_tab(1);
    return true;
  }
  return false;
}

bool CustomizeScreen::cancel() {
  sfx("back");
  _leave();
  return true;
}

void CustomizeScreen::_leave() {
  // Goes back to where the mode belongs: the shop for the cosmetics shop, otherwise the main menu.
  go_to(_shop_mode ? SHOP : Game::MAIN_MENU);
}
