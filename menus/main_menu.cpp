/*
 * Lays out the hub's middle section and drives it: a group of entries becomes a column of buttons,
 * and the selected entry fills the panel beside it. show_group replaces the entries, the buttons
 * and the icons together, so one index addresses all three vectors. Focus does the selecting:
 * hover gives a button the focus, its focus_entered signal calls select, and a press calls
 * activate. The panels must exist before show_group runs, because select writes straight into the
 * labels and the art.
 */
#include "menus/main_menu.h"

#include "core/achievements.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "kit/juice.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "menus/card_art.h"
#include "menus/hub_modes.h"
#include "menus/menu_icon.h"
#include "render/menu_background.h"

namespace {
// The icon ends at x = 14 + 28 = 42, which leaves 20 px before the text margin of 62 used by both
// row styles.
constexpr double ICON_SIDE = 28, ICON_LEFT = 14;

StyleBox list_rest() {
  StyleBox b = UI::box(Color(0.1f, 0.08f, 0.2f, 0.55f), Color(0.25f, 0.2f, 0.4f, 0.6f), 1, 3, 4);
  b.margin_left = 62;
  return b;
}

StyleBox list_active() {
  StyleBox b = UI::box(Color(0.3f, 0.21f, 0.07f, 0.92f), UI::GOLD, 2, 3, 4);
  b.border_left = 6;
  // Same left margin as the resting style, so the caption keeps its inset when a row lights up.
  b.margin_left = 62;
  b.set_shadow(UI::GOLD.with_alpha(0.22f), 8);
  return b;
}

Button* list_button(const std::string& text) {
  auto* b = new Button(text);
  b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  b->set_custom_minimum_size(QSizeF(0, 32));
  b->set_font_override(UI::title_font());
  b->set_font_size_override(20);
  b->set_color_override("font_color", UI::TEXT_DIM);
  for (const char* k : {"font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, Color::white());
  b->set_style_override("normal", list_rest());
  for (const char* k : {"hover", "pressed", "focus"}) b->set_style_override(k, list_active());
  return b;
}
}  // namespace

MainMenu::MainMenu(Node* parent) : ScreenShell(parent) {}

MainMenu::~MainMenu() = default;

Control* MainMenu::make_backdrop(Node* parent) {
  _bg = new MenuBackground(parent);
  return _bg;
}

void MainMenu::build() {
  BoxContainer* column = begin_column(40, 16);
  _build_top(column);
  _build_content(column);
  _build_bottom(column);

  capture_input();
  // Needs the list box and the information panel that _build_content has just made.
  show_group(false);
  // Comes last because a dialog opened on a first visit switches off focus on the buttons made by
  // show_group, and closing it refocuses the selected one.
  _first_visit();
}

void MainMenu::_build_content(BoxContainer* column) {
  auto* content = new BoxContainer(false, column);
  content->set_separation(24);
  content->set_v_size_flags(SIZE_EXPAND_FILL);
  content->set_mouse_filter(MouseFilter::Ignore);

  auto* list_panel = new PanelContainer(content);
  list_panel->set_style_override("panel",
                                 UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.18f)));
  list_panel->set_custom_minimum_size(QSizeF(450, 0));
  _list_box = new BoxContainer(true, list_panel);
  _list_box->set_separation(4);

  _info_panel = new PanelContainer(content);
  _info_panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 24));
  _info_panel->set_h_size_flags(SIZE_EXPAND_FILL);
  auto* row = new BoxContainer(false, _info_panel);
  row->set_separation(28);
  _art = new CardArt(row);
  _art->set_custom_minimum_size(QSizeF(CardArt::MIN_W, CardArt::MIN_H));
  _art->set_v_size_flags(SIZE_SHRINK_CENTER);
  _art->set_title_font(UI::title_font());
  auto* text = new BoxContainer(true, row);
  text->set_separation(14);
  text->set_h_size_flags(SIZE_EXPAND_FILL);
  _info_title = UI::label("", 38, UI::GOLD, true);
  _info_title->set_wrap(true);
  _info_title->set_custom_minimum_size(QSizeF(200, 0));
  text->add_child(_info_title);
  auto* rule = new ColorRect(UI::GOLD_DIM, text);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);
  _info_desc = UI::label("", 22, UI::TEXT);
  _info_desc->set_wrap(true);
  _info_desc->set_custom_minimum_size(QSizeF(200, 0));
  _info_desc->set_v_size_flags(SIZE_EXPAND_FILL);
  text->add_child(_info_desc);
  _extra = new BoxContainer(true, text);
  _extra->set_separation(8);

  UI::guard_all(content);
}

void MainMenu::show_group(bool play) {
  _in_play = play;
  for (Button* b : _buttons) {
    // Detached at once so old and new buttons never share the column, but freed later, since this
    // can run inside the pressed signal of one of these very buttons ("play" or "back").
    _list_box->remove_child(b);
    b->queue_free();
  }
  _buttons.clear();
  // The icons are children of the buttons and go with them; only the pointers are dropped here.
  _icons.clear();
  // With -1 the select(0) below takes effect even if entry 0 was selected before, and it stays
  // silent, because select plays "move" only when it leaves an earlier selection.
  _selected = -1;
  _shown = MenuItems::shown(play, Achievements::DISABLED_MODES(), Mobile::is_mobile());
  _build_list();
  _wire_focus();
  select(0);
  if (!_buttons.empty() && !_dialog) _buttons[0]->grab_focus_deferred();
  _play_intro();
}

void MainMenu::_build_list() {
  for (size_t i = 0; i < _shown.size(); ++i) {
    const MenuItem& item = _shown[i];
    Button* b = list_button(::tr(item.name));
    _list_box->add_child(b);
    auto* icon = new MenuIcon(item.id, b);
    icon->set_rect(QRectF(ICON_LEFT, (32 - ICON_SIDE) / 2, ICON_SIDE, ICON_SIDE));
    // The 32 above is only the minimum height, so the icon is centred again whenever the button
    // gets its real one: at 40 px its top is (40 - 28) / 2 = 6. The icon is the connection's
    // context, so the handler ends with it.
    connect(b, &Control::resized, icon, [b, icon] {
      icon->set_rect(QRectF(ICON_LEFT, (b->rect().height() - ICON_SIDE) / 2, ICON_SIDE, ICON_SIDE));
    });
    const int index = static_cast<int>(i);
    connect(b, &Control::focus_entered, this, [this, index] { select(index); });
    // Hover moves the focus and leaves the selecting to focus_entered. Under an open dialog it
    // does nothing, so the pointer cannot pull the focus back to the list.
    connect(b, &Control::mouse_entered, this, [this, b] {
      if (!_dialog && b->focus_mode() != FocusMode::None) b->grab_focus();
    });
    connect(b, &Button::pressed, this, [this, index] { activate(index); });
    _buttons.push_back(b);
    _icons.push_back(icon);
  }
}

// Closes the list into a ring: up from the first entry leads to the last, and down from the last
// to the first.
void MainMenu::_wire_focus() {
  if (_buttons.empty()) return;
  _buttons.front()->set_focus_neighbor(TOP, _buttons.back());
  _buttons.back()->set_focus_neighbor(BOTTOM, _buttons.front());
}

void MainMenu::_play_intro() {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    _buttons[i]->set_alpha(1);
    // Staggers the rows with 0.05, 0.11, 0.17 and so on, 0.06 more for each one.
    Juice::pop_in(_buttons[i], 0.05 + 0.06 * static_cast<double>(i), 0.9, 0.3);
  }
}

void MainMenu::select(int i) {
  // Choosing the current entry again must do nothing: show_group calls select(0) and then focuses
  // button 0, whose focus_entered calls select(0) a second time.
  if (i < 0 || i >= static_cast<int>(_shown.size()) || i == _selected) return;
  if (_selected >= 0) sfx("move");
  _selected = i;
  const MenuItem& item = _shown[i];
  for (size_t k = 0; k < _icons.size(); ++k)
    _icons[k]->set_col(static_cast<int>(k) == i ? item.color.lightened(0.35f) : UI::TEXT_DIM);
  _info_title->set_text(::tr(item.name));
  _info_desc->set_text(::tr(item.desc));
  _art->set_entry(item.id, item.name);
  _fill_extra(item);

  // The running tween is stopped first, or two of them would write the accent and the panel's
  // alpha at once. Reading the start colour from the art lets an interrupted fade go on from the
  // colour it had reached.
  if (_accent_tween) _accent_tween->kill();
  const Color from = _art->accent(), to = item.color;
  CardArt* art = _art;
  _accent_tween = Tween::create(_art);
  _accent_tween->method(
      [art, from, to](double t) { art->set_accent(from.lerp(to, static_cast<float>(t))); }, 0, 1,
      0.3);
  _info_panel->set_alpha(0);
  _accent_tween->parallel().alpha(_info_panel, 1.0, 0.25);
  if (Juice::on()) {
    // The pivot is the middle of the art, so it grows from 94 % evenly to all sides.
    _art->set_pivot(QPointF(_art->rect().width() / 2, _art->rect().height() / 2));
    _art->set_scale(QPointF(0.94, 0.94));
    _accent_tween->parallel()
        .scale(_art, QPointF(1, 1), 0.3)
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out);
  }
}

void MainMenu::_fill_extra(const MenuItem& item) {
  for (Node* n : _extra->children()) {
    _extra->remove_child(n);
    n->queue_free();
  }
  // Cleared before the check for a game, so without one the area and its accessors are empty
  // instead of keeping the previous entry's values.
  _chip_texts.clear();
  _status_text.clear();
  Game* g = Game::get();
  if (!g) return;
  const HubModes::Chips chips = HubModes::chips(item.id, *g);
  _chip_texts = chips.chips;
  _status_text = chips.status;
  if (!chips.chips.empty()) {
    auto* row = new BoxContainer(false, _extra);
    row->set_separation(10);
    for (const auto& [caption, value] : chips.chips) {
      auto* panel = new PanelContainer(row);
      panel->set_style_override(
          "panel", UI::box(Color(0.12f, 0.09f, 0.22f, 0.9f), item.color.darkened(0.2f), 1, 6, 8));
      auto* col = new BoxContainer(true, panel);
      col->set_separation(2);
      // Upper-casing goes through QString because accented letters take several bytes in a UTF-8
      // std::string. _chip_texts keeps the caption as it came.
      col->add_child(
          UI::label(QString::fromStdString(caption).toUpper().toStdString(), 12, UI::TEXT_DIM));
      col->add_child(UI::label(value, 22, UI::GOLD_LIGHT, true));
    }
  }
  if (!chips.status.empty()) {
    Label* line = UI::label(chips.status, 18, item.color.lightened(0.4f));
    line->set_wrap(true);
    _extra->add_child(line);
  }
}

void MainMenu::activate(int i) {
  if (i < 0 || i >= static_cast<int>(_shown.size())) return;
  // A copy, not a reference: show_group replaces _shown, and item.id is still compared after that
  // call.
  const MenuItem item = _shown[i];
  if (item.id == "play" || item.id == "options" || item.id == "quit") {
    sfx("accept");
    if (item.id == "play") show_group(true);
    if (item.id == "options") open_options(0);
    if (item.id == "quit") open_quit();
    return;
  }
  if (item.id == "back") {
    sfx("back");
    show_group(false);
    return;
  }
  go_or_soon(item.name, item.scene);
}

void MainMenu::go_or_soon(const std::string& name, const std::string& scene) {
  Game* g = Game::get();
  if (!g) return;
  // Asked before leaving, so an entry whose scene does not exist keeps the player on the hub with
  // a toast. The name arrives untranslated and is translated only for that toast.
  if (g->scene_exists(scene)) {
    sfx("accept");
    go_to(scene);
    return;
  }
  sfx("deny");
  show_toast(MenuItems::soon_text(::tr(name), scene));
}
