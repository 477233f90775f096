/*
 * Builds the pack list and detail panel, then keeps them in step with the selection and the
 * player's DP. Hover gives a button focus, focus selects its pack, and selecting fills the panel;
 * pressing the button starts a purchase. purchase() collects the pulls of all packs bought and
 * hands them to one CardReveal, which stays in _reveal until reveal_closed() removes it and
 * refreshes the shop. While _reveal is set, the list buttons take no focus and input() sends keys
 * to the overlay.
 */
#include "shop/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "cards/card_db.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/menu_background.h"
#include "shop/card_reveal.h"
#include "shop/pack_art.h"
#include "shop/shop_format.h"

namespace {
constexpr const char* HINT = "Flechas: elegir sobre     Enter: comprar     Esc: volver";

ColorRect* rule(Node* parent, Color c = UI::GOLD_DIM) {
  auto* r = new ColorRect(c, parent);
  r->set_custom_minimum_size(QSizeF(0, 2));
  r->set_mouse_filter(Control::MouseFilter::Ignore);
  return r;
}

Label* wrapped(const std::string& text, int size, Color color, bool title = false) {
  Label* l = UI::label(text, size, color, title);
  l->set_wrap(true);
  l->set_custom_minimum_size(QSizeF(200, 0));
  return l;
}
}  // namespace

bool ShopScreen::dev_keys() {
#ifdef ORVANDE_DEV_KEYS
  return true;
#else
  return false;
#endif
}

ShopScreen::ShopScreen(Node* parent) : ScreenShell(parent) {}

ShopScreen::~ShopScreen() {
  // The tween's callback writes to this screen, so it must not run once the members are gone.
  if (_dp_tween) _dp_tween->kill();
}

Control* ShopScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

// The order matters: _packs is filled before _build_content() makes one button and one price label
// per pack, and refresh_prices() needs those labels.
void ShopScreen::build() {
  Game* game = Game::get();
  if (CardDB* db = &CardDB::get())
    for (const PackData& p : db->packs())
      if (!p.hidden) _packs.push_back(p);
  _shown_dp = game ? static_cast<double>(game->dp()) : 0;
  BoxContainer* column = begin_column(40, 16);
  _build_top();
  _build_content(column);
  _build_bottom(column);
  refresh_prices();
  if (!_packs.empty()) {
    // Selecting before the focus arrives keeps the opening silent: _selected is still -1 here, and
    // the select(0) that the focus triggers later returns early.
    select(0);
    _buttons[0]->grab_focus_deferred();
  } else {
    _title->set_text(::tr("SIN SOBRES"));
    _desc->set_text(::tr("No hay sobres en data/packs.json."));
    _art->set_visible(false);
  }
  capture_input();
  set_alpha(0);
  Tween::create(this)->alpha(this, 1.0, 0.3);
}

void ShopScreen::_build_top() {
  BoxContainer* top = top_bar(::tr("TIENDA"));
  Button* cosmetics = add_bar_button(top, ::tr("COSMÉTICOS"));
  connect(cosmetics, &Button::pressed, this, [this] {
    if (modal() || _reveal) return;
    Game* g = Game::get();
    if (!g) return;
    sfx("accept");
    g->start(g->goto_scene(SceneRequest::cosmetics(CUSTOMIZE)));
  });
  add_dp_chip(top, 24);
}

void ShopScreen::_build_content(BoxContainer* column) {
  const ListRow body = add_list_row(column, 540, 10);
  BoxContainer* content = body.row;
  BoxContainer* list = body.list;
  list->add_child(UI::label(::tr("SOBRES A LA VENTA"), 18, UI::TEXT_DIM, true));
  for (size_t i = 0; i < _packs.size(); ++i) {
    Button* b = UI::menu_button(Utf8::upper(::tr(_packs[i].pack_name)), 21, 12);
    b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
    b->set_custom_minimum_size(QSizeF(0, 62));
    // Overridden in every state, so the caption does not shift when the button is hovered or
    // pressed. The right margin of 110 keeps the space the price label fills.
    for (const char* state : {"normal", "hover", "pressed", "focus", "disabled"}) {
      StyleBox sb = b->style(state);
      sb.margin_left = 20;
      sb.margin_right = 110;
      b->set_style_override(state, sb);
    }
    Label* price = UI::label("", 20, UI::GOLD_LIGHT, true);
    price->set_alignment(Qt::AlignRight | Qt::AlignVCenter);
    price->set_mouse_filter(MouseFilter::Ignore);
    b->add_child(price);
    // The label is placed by hand whenever the button changes size: 94 wide, ending 16 short of
    // the right edge. With the label as context, the connection ends when the label is destroyed.
    connect(b, &Control::resized, price, [b, price] {
      price->set_rect(QRectF(b->size().width() - 110, 0, 110 - 16, b->size().height()));
    });
    const int idx = static_cast<int>(i);
    connect(b, &Control::focus_entered, this, [this, idx] { select(idx); });
    // Ignored under a dialog or the reveal, where taking focus would pull the keyboard away from
    // the overlay and change the selection behind it.
    connect(b, &Control::mouse_entered, b, [this, b] {
      if (!modal() && !_reveal) b->grab_focus();
    });
    connect(b, &Button::pressed, this, [this, idx] { ask_to_buy(idx); });
    list->add_child(b);
    _buttons.push_back(b);
    _prices.push_back(price);
  }

  PanelContainer* detail = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 6, 24));
  detail->set_h_size_flags(SIZE_EXPAND_FILL);
  content->add_child(detail);
  auto* col = new BoxContainer(true, detail);
  col->set_separation(18);
  auto* row = new BoxContainer(false, col);
  row->set_separation(28);
  _art_wrap = new MarginContainer(row);
  _art_wrap->set_v_size_flags(SIZE_SHRINK_BEGIN);
  _art = new PackArt(_art_wrap);
  auto* text = new BoxContainer(true, row);
  text->set_separation(12);
  text->set_h_size_flags(SIZE_EXPAND_FILL);
  _title = wrapped("", 32, UI::GOLD, true);
  text->add_child(_title);
  rule(text);
  _desc = wrapped("", 19, UI::TEXT);
  text->add_child(_desc);
  _info = wrapped("", 18, UI::GOLD_LIGHT);
  text->add_child(_info);
  text->add_child(UI::label(::tr("PROBABILIDAD DE CADA CARTA"), 15, UI::TEXT_DIM, true));
  _odds = UI::label("", 19, UI::TEXT);
  text->add_child(_odds);
  auto* spacer = new Control(text);
  spacer->set_v_size_flags(SIZE_EXPAND_FILL);
  spacer->set_mouse_filter(MouseFilter::Ignore);
  _owned = wrapped("", 17, UI::TEXT_DIM);
  text->add_child(_owned);
  rule(col);
  col->add_child(UI::label(::tr("CARTAS QUE SALEN EN ESTE SOBRE"), 15, UI::TEXT_DIM, true));
  _grid_box = new BoxContainer(true, col);
  _grid_box->set_separation(14);

  UI::guard_all(content);
  // Each cast gives null when the parent is another kind of node, so users of _detail_scroll check
  // it first.
  _list_scroll = dynamic_cast<ScrollContainer*>(body.panel->parent_node());
  _detail_scroll = dynamic_cast<ScrollContainer*>(detail->parent_node());
  if (_detail_scroll) {
    connect(_detail_scroll, &Control::resized, this, [this] { _place_art(); });
    Control* guard = dynamic_cast<Control*>(_detail_scroll->parent_node());
    if (guard) connect(guard, &Control::resized, this, [this] { _place_art(); });
  }
}

// Centres the pack art in the visible height of the panel. A view 540 high with art 300 high
// leaves 540 - 48 - 300 = 192, so the top margin is 96; art taller than the view gets 0.
void ShopScreen::_place_art() {
  if (!_detail_scroll || !_art_wrap) return;
  auto* wrap = dynamic_cast<MarginContainer*>(_art_wrap);
  const double art_h = _art->minimum_size().height();
  const double free = std::max(0.0, _detail_scroll->size().height() - 48 - art_h);
  if (wrap) wrap->set_margins(0, static_cast<int>(free / 2), 0, 0);
}

void ShopScreen::_build_bottom(BoxContainer* column) {
  PanelContainer* bottom = UI::boxed(UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 10));
  column->add_child(bottom);
  auto* row = new BoxContainer(false, bottom);
  Game* game = Game::get();
  Label* name = UI::label(game ? game->display_name() : "", 20, UI::TEXT);
  name->set_h_size_flags(SIZE_EXPAND_FILL);
  row->add_child(name);
  row->add_child(UI::label(game ? game->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM));
}

// Returning early on the current index matters because focus events call this too, and regaining
// focus must not replay the sound or refill the panel.
void ShopScreen::select(int i) {
  if (i < 0 || i >= static_cast<int>(_packs.size()) || i == _selected) return;
  if (_selected >= 0) sfx("move");
  _selected = i;
  show_pack(i);
}

void ShopScreen::show_pack(int i) {
  if (i < 0 || i >= static_cast<int>(_packs.size())) return;
  const PackData& pack = _packs[i];
  _art->set_pack(pack);
  _title->set_text(Utf8::upper(::tr(pack.pack_name)));
  _desc->set_text(::tr(pack.description));
  _info->set_text(ShopFormat::info_line(pack));
  _odds->set_text(ShopFormat::odds_lines(pack));
  Game* g = Game::get();
  const std::vector<const CardData*> pool = pack.obtainable();
  int owned = 0;
  // Counts distinct cards owned, not copies, to match the pool size shown beside it.
  for (const CardData* c : pool)
    if (g && g->owned_copies(c->id) > 0) ++owned;
  _owned->set_text(trf("Cartas que pueden salir: %d\nYa tienes: %d",
                       static_cast<int64_t>(pool.size()), owned));
  const std::string key = ShopFormat::grid_key(pack.id, g ? g->owned_cards() : Record::object());
  // Only the last key is remembered: refreshing the same pack with an unchanged collection keeps
  // the grid, but going from one pack to another and back rebuilds it each time.
  if (key != _cards_for) {
    _cards_for = key;
    _rebuild_grid(pack);
  }
}

void ShopScreen::refresh_prices() {
  Game* g = Game::get();
  const int64_t dp = g ? g->dp() : 0;
  for (size_t i = 0; i < _prices.size(); ++i) {
    _prices[i]->set_text(trf("%d DP", _packs[i].price));
    _prices[i]->set_color_override("font_color",
                                   dp >= _packs[i].price ? UI::GOLD_LIGHT : ShopFormat::COL_BAD);
  }
}

// Moves only the displayed number; the caller has already changed the real DP. A running tween is
// killed first, otherwise both would write to the same label. The label shows the starting value
// at once, before the first step.
void ShopScreen::tween_dp(int64_t from, int64_t to) {
  if (_dp_tween) _dp_tween->kill();
  _shown_dp = static_cast<double>(from);
  dp_label()->set_text(dp_text(from));
  _dp_tween = Tween::create(this);
  _dp_tween->method(
      [this](double v) {
        _shown_dp = v;
        dp_label()->set_text(dp_text(static_cast<int64_t>(std::llround(v))));
      },
      static_cast<double>(from), static_cast<double>(to), DP_TWEEN);
  _dp_tween->trans(Tween::Trans::Quad).ease(Tween::Ease::Out);
}

// With focus off, keyboard navigation cannot land on the list behind the reveal.
void ShopScreen::_set_buttons_focusable(bool on) {
  for (Button* b : _buttons) b->set_focus_mode(on ? FocusMode::All : FocusMode::None);
}

void ShopScreen::restore_list_focus() {
  if (!_reveal) _set_buttons_focusable(true);
  // The focus is given in a deferred call, by which time the screen may be gone or another overlay
  // open. The QPointer covers the first case and the repeated checks cover the second.
  QPointer<ShopScreen> self(this);
  if (Stage* s = stage())
    s->loop().call_deferred(
        [self] {
          if (!self || self->_reveal || self->modal()) return;
          const int i = self->_selected;
          if (i >= 0 && i < static_cast<int>(self->_buttons.size()))
            self->_buttons[i]->grab_focus();
        },
        this);
}

// Packs are bought one at a time until a call yields no cards. If 3 are asked for and the third is
// refused, the pulls of 2 packs sit in one flat array and 2 is returned. When nothing was bought,
// the player gets the "deny" sound and a toast, and no reveal opens.
int ShopScreen::purchase(int i, int count) {
  Game* g = Game::get();
  if (!g || i < 0 || i >= static_cast<int>(_packs.size())) return 0;
  const PackData& pack = _packs[i];
  // Read before the first purchase, so the counter can run down from the old amount.
  const int64_t before = g->dp();
  Record pulls = Record::array();
  int bought = 0;
  for (int k = 0; k < count; ++k) {
    Record got = g->buy_pack(pack.id, _rng);
    if (!got.is_array() || got.empty()) break;
    for (const Record& r : got) pulls.push_back(r);
    ++bought;
  }
  if (pulls.empty()) {
    sfx("deny");
    show_toast(::tr("No se pudo comprar el sobre."));
    return 0;
  }
  sfx("buy");
  g->stat_add("packs", bought);
  // buy_pack saved before the counter rose and stat_add does not save: keep the count.
  g->save_profile();
  g->check_achievements();
  tween_dp(before, g->dp());
  refresh_prices();
  open_reveal(i, pulls, bought);
  return bought;
}

// Only one reveal can be open; a second request is dropped. _reveal is set before the ceremony
// starts, so input() can already route keys to it.
void ShopScreen::open_reveal(int i, const Record& pulls, int bought) {
  if (_reveal || i < 0 || i >= static_cast<int>(_packs.size())) return;
  _set_buttons_focusable(false);
  _art->set_frozen(true);  // hidden under the overlay: no redraw every frame
  _reveal = new CardReveal(this, i, _packs[i], pulls, bought);
  _reveal->set_z(60);
  add_child(_reveal);
  _reveal->start_ceremony();
}

void ShopScreen::reveal_closed() {
  if (_reveal) {
    remove_child(_reveal);
    // The reveal itself calls this method, so it is still running here; deleting it directly would
    // destroy an object in use.
    _reveal->queue_free();
    _reveal = nullptr;
  }
  // The popup may have been opened with the reveal as its parent, so the pointer is not kept past
  // it.
  _card_info = nullptr;
  _art->set_frozen(false);
  refresh_prices();
  // select() would return early on the unchanged index, while the owned counts may have risen, so
  // the panel is refilled directly.
  show_pack(_selected);
  restore_list_focus();
}

bool ShopScreen::_debug_key(const InputEvent& ev) {
#ifdef ORVANDE_DEV_KEYS
  if (!ev.is_key() || !ev.pressed || ev.echo || ev.key != Qt::Key_F10) return false;
  Game* g = Game::get();
  if (!g) return true;
  const int64_t before = g->dp();
  g->add_dp(DEBUG_DP);
  g->save_profile();
  tween_dp(before, g->dp());
  refresh_prices();
  show_toast(::tr("(prueba) +1000 DP"));
  return true;
#else
  (void)ev;
  return false;
#endif
}

// Overlays are asked from the topmost down: ceremony, card popup, reveal. Each branch returns, so
// one key press acts on one layer only. True means the event is used up.
bool ShopScreen::input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s) return false;
  if (_debug_key(ev)) return true;
  if (ev.type == InputEvent::Type::Wheel) {
    if (modal() || _reveal || _card_info || !_detail_scroll) return false;
    if (ev.delta.y() == 0) return false;
    // Only the sign of the delta counts: any upward turn scrolls back by one WHEEL_STEP, 80,
    // however large the delta.
    const double notches = ev.delta.y() > 0 ? -1 : 1;
    _detail_scroll->set_scroll_v(_detail_scroll->scroll_v() + notches * WHEEL_STEP);
    return true;
  }
  if (ev.is_pointer()) return false;
  const InputMap& map = s->input_map();
  const bool accept = map.is_action_pressed(ev, "ui_accept");
  const bool cancel = map.is_action_pressed(ev, "ui_cancel");
  if (_reveal && _reveal->ceremony_running()) {
    if (accept) _reveal->ceremony_action();
    if (cancel) _reveal->skip_ceremony();
    // Every other key is swallowed too, so nothing behind the ceremony reacts to it.
    return true;
  }
  if (_card_info) {
    if (accept || cancel) close_card_info();
    return true;
  }
  if (_reveal) {
    // Once the actions show, the focused button takes accept itself.
    if (accept && _reveal->next_hidden() < 0) return false;
    if (accept) _reveal->reveal_slot(_reveal->next_hidden(), false);
    // Cancel works in two stages: the first press turns over all remaining cards, and a later one
    // closes the reveal once its actions show. Between the two it is swallowed without effect.
    if (cancel) {
      if (_reveal->next_hidden() >= 0)
        _reveal->reveal_all();
      else if (_reveal->actions_shown())
        _reveal->close();
    }
    // Other keys, such as the arrows, pass through once the actions show, so focus can move
    // between their buttons; before that they are swallowed.
    if (!accept && !cancel && _reveal->actions_shown()) return false;
    return true;
  }
  return false;
}

