// MarketScreen: building the header, the tabs, the lists with their filter row and pager,
// the detail panel and the bottom line. Every build discards the widgets of the last.
#include <QString>

#include "cards/card_db.h"
#include "core/account_link.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "kit/ui_style.h"
#include "online/trade/market_screen.h"
#include "online/trade/price_edit.h"
#include "online/trade/trade_kit.h"
#include "online/ui/online_ui.h"
#include "render/card_view.h"

namespace {
constexpr Color TAB_ON = Color(1.25f, 1.15f, 0.8f, 1), TAB_OFF = Color(0.62f, 0.62f, 0.74f, 1);
// Must not exceed the limit _held_offer searches, or a row past it could be selected without its
// details ever showing.
constexpr size_t MAX_ROWS = 100;

// The keys are the values _tab takes, and the order is that of the buttons from left to right.
const std::vector<std::pair<std::string, std::string>>& TABS() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"buy", "COMPRAR"}, {"sell", "VENDER"}, {"mine", "MIS OFERTAS"}};
  return t;
}

// Without a game the balance counts as 0, so any offer priced above 0 shows as unaffordable.
int64_t dp_now() {
  Game* g = Game::get();
  return g ? g->dp() : 0;
}
}  // namespace

// Forgets the pointers into the discarded widgets, so a part that the next build leaves out reads
// as null instead of dangling. _price_typed is left alone on purpose, since it carries the
// player's typing over to the new field.
void MarketScreen::_clear_refs() {
  _rows.clear();
  _chosen_row = nullptr;
  _tabs.clear();
  _search = nullptr;
  _sort_box = nullptr;
  _search_btn = _prev = _next = _publish = _buy = _cancel = _back = nullptr;
  _pager = _note = _proceeds = _warn = _line = _dp_label = nullptr;
  _price_box = nullptr;
  _price_less = _price_more = nullptr;
}

// Works in a fixed order: save what the player was typing, detach the old body, forget its
// pointers, build anew, then put text and focus back. It reads only held state and asks the server
// for nothing, so it can be called after any change.
void MarketScreen::_build() {
  // Unsubmitted typing and the entry's focus survive a rebuild (an answer may land while
  // the player types).
  const bool typing = _search && _search->has_focus();
  const std::string typed = _search ? _search->text() : _q;
  // (A field given back its typing keeps it until it really has the focus again.)
  if (_price_box && (_price_box->has_focus() || !_price_typed.empty()))
    _price_typed = _price_box->text();
  // The old field is leaving: what it would take from its typing on the way out is not a price.
  if (_price_box) QObject::disconnect(_price_box, nullptr, this, nullptr);
  // A rebuild often starts in the handler of a button inside this body, for example when a row is
  // pressed. Deleting it at once would destroy the sender in the middle of its own signal, so it
  // is taken out of the tree now and freed later.
  if (_body) {
    remove_child(_body);
    _body->queue_free();
  }
  // Has to come after the old search and price fields were read above, and before the builders,
  // which fill in only the pointers of the widgets they create.
  _clear_refs();
  auto* margin = new MarginContainer(this);
  margin->set_anchors_preset(Preset::FullRect);
  margin->set_margins(30, 26, 30, 52);
  margin->set_mouse_filter(MouseFilter::Ignore);
  _body = margin;
  BoxContainer* column = UI::column(margin, 12);
  _build_header(column);
  _build_tabs(column);

  // Signed out, neither list nor detail is built, so the search, price and row pointers stay
  // empty. The code at the end of this function tests them for that reason.
  if (!AccountLink::get()->logged_in()) {
    Label* l = UI::label(column, ::tr("Inicia sesión para usar el mercado."), 22, UI::TEXT_DIM);
    l->set_v_size_flags(SIZE_EXPAND_FILL);
    l->set_alignment(Qt::AlignCenter);
  } else {
    BoxContainer* split = UI::row(column, 14);
    split->set_v_size_flags(SIZE_EXPAND_FILL);
    PanelContainer* list_panel = TradeKit::panel(split);
    list_panel->set_h_size_flags(SIZE_EXPAND_FILL);
    list_panel->set_stretch_ratio(1.5);
    BoxContainer* list_col = UI::column(list_panel, 8);
    if (_tab == "sell")
      _build_sell_list(list_col);
    else
      _build_offers(list_col);
    PanelContainer* detail = TradeKit::panel(split);
    detail->set_h_size_flags(SIZE_EXPAND_FILL);
    detail->set_stretch_ratio(1.0);
    _build_detail(UI::column(detail, 8));
  }

  BoxContainer* bottom = UI::row(column, 12);
  // Before any answer this yields the defaults, so the line reads 5% commission, 0 of 10 offers
  // and 7 days.
  const MarketRules::Config cfg = config();
  const int64_t used = get_int(_data, "used", 0, 0, 1'000'000);
  const std::string line =
      cfg.days == 1 ? trf("Comisión del mercado: %d%%.  Ofertas activas: %d de %d.  Duran %d día.",
                          cfg.fee, used, cfg.per, cfg.days)
                    : trf("Comisión del mercado: %d%%.  Ofertas activas: %d de %d.  Duran %d días.",
                          cfg.fee, used, cfg.per, cfg.days);
  _line = UI::label(bottom, line, 17, UI::TEXT_DIM);
  _line->set_h_size_flags(SIZE_EXPAND_FILL);
  _line->set_v_size_flags(SIZE_SHRINK_CENTER);
  _back = UI::menu_button(::tr("VOLVER"), 20, 8);
  connect(_back, &Button::pressed, this, [this] { leave(); });
  bottom->add_child(_back);

  // The new entry was created empty. It gets the unsubmitted text only if the old one had the
  // focus; otherwise it shows _q, the search the list was made with.
  if (_search) {
    _search->set_text(typing ? typed : _q);
    if (typing) _search->grab_focus_deferred();
  }
  if (_price_box && !_price_typed.empty()) {
    // The price field takes its focus back (asked for in the detail panel).
  } else if (!typing) {
    // Keyboard focus goes to the chosen row, else to the first row, else to the first tab. The
    // tabs are built even when signed out, so _tabs[0] exists on every build.
    if (_chosen_row)
      _chosen_row->grab_focus_deferred();
    else if (!_rows.empty())
      _rows.front()->grab_focus_deferred();
    else
      _tabs[0]->grab_focus_deferred();
  }
}

void MarketScreen::_build_header(BoxContainer* column) {
  BoxContainer* top = UI::row(column, 12);
  BoxContainer* head = TradeKit::header(::tr("MERCADO"), top);
  head->set_h_size_flags(SIZE_EXPAND_FILL);
  PanelContainer* chip = OnlineUI::chip(fmt("DP  %d", dp_now()), UI::GOLD);
  chip->set_v_size_flags(SIZE_SHRINK_CENTER);
  top->add_child(chip);
  // Takes the chip's last child as its text label; the cast gives null if that child is some other
  // widget.
  _dp_label = dynamic_cast<Label*>(chip->child(chip->child_count() - 1));
}

void MarketScreen::_build_tabs(BoxContainer* column) {
  BoxContainer* row = UI::row(column, 8);
  for (const auto& [key, text] : TABS()) {
    Button* b = OnlineUI::glass_button(::tr(text), 19, UI::GOLD, 6);
    b->set_custom_minimum_size(QSizeF(190, 0));
    b->set_self_modulate(key == _tab ? TAB_ON : TAB_OFF);
    // The handler runs long after this loop, so it keeps its own copy of the key.
    const std::string k = key;
    connect(b, &Button::pressed, this, [this, k] { set_tab(k); });
    row->add_child(b);
    _tabs.push_back(b);
  }
}

// Shared by all three tabs. The order choice exists only on the buy tab, so _sort_box is null on
// the others.
void MarketScreen::_filters(BoxContainer* parent) {
  BoxContainer* row = UI::row(parent, 8);
  _search = new LineEdit("");
  _search->set_placeholder(::tr("Buscar carta por nombre"));
  _search->set_max_length(40);
  _search->set_h_size_flags(SIZE_EXPAND_FILL);
  row->add_child(_search);
  connect(_search, &LineEdit::text_submitted, this,
          [this](const QString& t) { search(t.toStdString()); });
  if (_tab == "buy") {
    _sort_box = new OptionButton();
    for (const auto& s : SORTS()) _sort_box->add_item(::tr(s.second));
    // The current order is selected before the handler below is connected, so this selection
    // cannot start a fetch from inside a build. With _sort "cheap" the index is 1.
    for (size_t i = 0; i < SORTS().size(); ++i)
      if (SORTS()[i].first == _sort) _sort_box->select(static_cast<int>(i));
    row->add_child(_sort_box);
    connect(_sort_box, &OptionButton::item_selected, this, [this](int i) {
      // The index comes from the widget, so one outside the table, such as -1 for no choice, is
      // ignored.
      if (i >= 0 && i < static_cast<int>(SORTS().size()))
        set_sort(SORTS()[static_cast<size_t>(i)].first);
    });
  }
  _search_btn = OnlineUI::glass_button(::tr("BUSCAR"), 17, UI::GOLD, 4);
  row->add_child(_search_btn);
  // The text is read when the button is pressed, not when it is built, so it includes typing that
  // was not submitted with Enter.
  connect(_search_btn, &Button::pressed, this, [this] { search(_search->text()); });
}

void MarketScreen::_build_offers(BoxContainer* parent) {
  _filters(parent);
  if (_loading) _note = UI::label(parent, ::tr("Cargando…"), 18, UI::TEXT_DIM);
  auto* scroll = new ScrollContainer(parent);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  // Moving through the rows with the keyboard scrolls the list along, keeping the focused row in
  // view.
  scroll->set_follow_focus(true);
  scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(scroll, 5);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  const Record rows = get_arr(_data, "list", MAX_ROWS);
  // The empty note waits for the end of loading, because until then an empty list only means that
  // no answer has come.
  if (!_loading && rows.empty())
    _note = UI::label(list,
                      _tab == "mine" ? ::tr("No tienes ofertas activas.") : ::tr("No hay ofertas."),
                      18, UI::TEXT_DIM);
  for (const Record& r : rows) {
    if (!r.is_object()) continue;
    const int64_t id = get_int(r, "id", 0, 0, INT64_MAX);
    const bool chosen = id == _sel_offer;
    // With 90000 s left, a 500 DP offer reads as its card name, "500 DP", the seller and "1d 1h".
    const std::string text =
        fmt("%s   ·   %d DP   ·   %s   ·   %s", TradeKit::card_name(get_str(r, "card", "", 64)),
            get_int(r, "price", 0, 0, INT64_MAX), get_str(r, "seller", "", 40),
            MarketRules::time_left(get_int(r, "exp", 0, 0, INT64_MAX), _now()));
    Button* b = TradeKit::row(text, chosen ? UI::GOLD_LIGHT : Color::white(), chosen);
    b->set_font_size_override(17);
    list->add_child(b);
    // Captures the id and not the record, because the local list of rows is gone once this
    // function returns.
    connect(b, &Button::pressed, this, [this, id] { select_offer(id); });
    _rows.push_back(b);
    if (chosen) _chosen_row = b;
  }
  _build_pager(parent);
}

// Pages count from 0 inside and from 1 on screen: _page 0 of 3 pages with 25 offers reads "1 / 3
// (25)". The page count is at least 1, so an empty market still reads "1 / 1".
void MarketScreen::_build_pager(BoxContainer* parent) {
  BoxContainer* row = UI::row(parent, 10);
  row->set_alignment(BoxContainer::Align::Center);
  const int64_t pages = get_int(_data, "pages", 1, 1, 1'000'000);
  _prev = OnlineUI::glass_button("‹", 20, UI::GOLD, 2);
  _prev->set_custom_minimum_size(QSizeF(46, 0));
  _prev->set_disabled(_page <= 0);
  connect(_prev, &Button::pressed, this, [this] { prev_page(); });
  row->add_child(_prev);
  _pager = UI::label(
      row, fmt("%d / %d   (%d)", _page + 1, pages, get_int(_data, "total", 0, 0, INT64_MAX)), 17,
      UI::TEXT);
  _pager->set_v_size_flags(SIZE_SHRINK_CENTER);
  _next = OnlineUI::glass_button("›", 20, UI::GOLD, 2);
  _next->set_custom_minimum_size(QSizeF(46, 0));
  // With 3 pages the button is off from _page 2 on. next_page itself has no upper check, so this
  // is what stops the player at the last page.
  _next->set_disabled(_page + 1 >= pages);
  connect(_next, &Button::pressed, this, [this] { next_page(); });
  row->add_child(_next);
}

void MarketScreen::_build_sell_list(BoxContainer* parent) {
  _filters(parent);
  auto* scroll = new ScrollContainer(parent);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_follow_focus(true);
  scroll->set_v_size_flags(SIZE_EXPAND_FILL);
  BoxContainer* list = UI::column(scroll, 5);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  // The list comes from the player's own collection and _q, not from the server's answer, so it is
  // complete even while a fetch runs and needs no loading note.
  const std::vector<std::string> ids = sellable(_q);
  if (ids.empty())
    _note = UI::label(list, ::tr("No tienes cartas libres para vender."), 18, UI::TEXT_DIM);
  for (const std::string& id : ids) {
    const bool chosen = id == _sel_id;
    // The number shown is the copies free to sell, not those owned: 3 owned with 2 in a deck reads
    // ×1.
    Button* b = TradeKit::row(fmt("%s   ×%d", TradeKit::card_name(id), free_copies(id)),
                              chosen ? UI::GOLD_LIGHT : Color::white(), chosen);
    b->set_font_size_override(17);
    list->add_child(b);
    connect(b, &Button::pressed, this, [this, id] { select_card(id); });
    _rows.push_back(b);
    if (chosen) _chosen_row = b;
  }
}

void MarketScreen::_build_detail(BoxContainer* parent) {
  // Points into _data, so it is used only within this build; the button handlers go through
  // _held_offer again when pressed.
  const Record* offer = _tab == "sell" ? nullptr : _held_offer();
  // An empty id covers three cases with the same prompt: nothing selected, a selected offer that
  // is not on the held page, and an offer without a card.
  const std::string id = _tab == "sell" ? _sel_id : (offer ? get_str(*offer, "card", "", 64) : "");
  if (id.empty()) {
    Label* l = UI::label(parent, ::tr("Elige una carta de la lista."), 19, UI::TEXT_DIM);
    l->set_wrap(true);
    return;
  }
  BoxContainer* line = UI::row(parent, 12);
  auto* face = new CardView(line);
  face->set_custom_minimum_size(QSizeF(CardView::W * 0.56, CardView::H * 0.56));
  face->set_v_size_flags(SIZE_SHRINK_BEGIN);
  const CardDB& db = CardDB::get();
  face->set_card(db.get_card(db.migrate_id(id)));
  BoxContainer* col = UI::column(line, 8);
  col->set_h_size_flags(SIZE_EXPAND_FILL);
  Label* name = UI::label(col, TradeKit::card_name(id), 24, UI::GOLD, true);
  name->set_wrap(true);
  // On the two offer tabs a non-empty id can only have come from an offer, so the pointer is not
  // null when it is dereferenced here.
  if (_tab == "sell")
    _detail_sell(col, id);
  else if (_tab == "buy")
    _detail_buy(col, *offer);
  else
    _detail_mine(col, *offer);
}

void MarketScreen::_detail_sell(BoxContainer* col, const std::string& id) {
  Game* g = Game::get();
  const MarketRules::Config cfg = config();
  UI::label(col,
            trf("Tienes %d (libres para vender: %d)", g ? g->owned_copies(id) : 0, free_copies(id)),
            17, UI::TEXT);
  UI::label(col, ::tr("Precio en DP"), 17, UI::TEXT_DIM);
  // _price outlives the selection and may date from other settings, so it is fitted again on each
  // build: 100 under a min of 200 becomes 200.
  _price = MarketRules::fit_price(_price, cfg);
  // The price is typed, or stepped by the buttons, the wheel and the arrows.
  BoxContainer* row = UI::row(col, 6);
  Button* less = _price_less = OnlineUI::glass_button("\u2212", 20, UI::GOLD, 4);
  _price_box = new PriceEdit();
  Button* more = _price_more = OnlineUI::glass_button("+", 20, UI::GOLD, 4);
  _price_box->set_range(cfg.min, cfg.max, MarketRules::PRICE_STEP);
  _price_box->set_value(_price);
  _price_box->set_h_size_flags(SIZE_EXPAND_FILL);
  _price_box->set_font_size_override(20);
  _price_box->set_color_override("font_color", UI::TEXT);
  _price_box->set_style_override("normal",
                                 UI::box(OnlineUI::FIELD_BG, OnlineUI::FIELD_EDGE, 1, 8, 8));
  _price_box->set_style_override("focus", UI::box(OnlineUI::FIELD_BG, UI::GOLD, 2, 8, 8));
  for (Button* b : {less, more}) {
    b->set_custom_minimum_size(QSizeF(44, 0));
    b->set_focus_mode(FocusMode::None);  // the keyboard steps with the arrows in the field
  }
  row->add_child(less);
  row->add_child(_price_box);
  row->add_child(more);
  // The field is the connection's context object, so Qt drops the connection when the field is
  // destroyed and a press can't reach a dead one through it.
  connect(less, &Button::pressed, _price_box, [this] { _price_box->step(-1); });
  connect(more, &Button::pressed, _price_box, [this] { _price_box->step(1); });
  // Comes after set_value, which would otherwise replace the restored typing with the last
  // accepted price.
  if (!_price_typed.empty()) {
    // Typing a rebuild interrupted carries on where it was.
    _price_box->set_text(_price_typed);
    _price_box->grab_focus_deferred();
    // The saved text is dropped only once the focus has really arrived. Until then a further
    // rebuild restores it again; if it were never dropped, each later rebuild would pull the focus
    // back to this field.
    connect(_price_box, &Control::focus_entered, this, [this] { _price_typed.clear(); });
  }
  _proceeds = UI::label(col, "", 17, UI::GOLD_LIGHT);
  // The first text is set by hand, because value_changed is connected only on the next line and so
  // did not report the set_value above.
  _update_proceeds();
  // A new price changes only the proceeds label. A full rebuild here would replace the field under
  // the player's hands at every step.
  connect(_price_box, &PriceEdit::value_changed, this, [this](int64_t v) {
    _price = v;
    _update_proceeds();
  });
  _publish = UI::menu_button(::tr("PUBLICAR"), 20, 8);
  // The same limit as in sell(): with 10 offers allowed, the tenth active one turns the button
  // off.
  _publish->set_disabled(_busy || get_int(_data, "used", 0, 0, 1'000'000) >= cfg.per);
  connect(_publish, &Button::pressed, this, [this] { sell(); });
  col->add_child(_publish);
}

// The label exists only while a card is open in the sell tab, hence the null test. At 100 DP and
// 5% it reads 95 DP.
void MarketScreen::_update_proceeds() {
  if (!_proceeds) return;
  const int64_t fee = config().fee;
  _proceeds->set_text(
      trf("Recibirás %d DP (comisión %d%%)", MarketRules::proceeds(_price, fee), fee));
}

void MarketScreen::_detail_buy(BoxContainer* col, const Record& offer) {
  const int64_t price = get_int(offer, "price", 0, 0, INT64_MAX);
  UI::label(col, trf("Precio: %d DP", price), 18, UI::TEXT);
  UI::label(col, trf("Vendedor: %s", get_str(offer, "seller", "", 40)), 17, UI::TEXT);
  UI::label(
      col,
      trf("Caduca en %s", MarketRules::time_left(get_int(offer, "exp", 0, 0, INT64_MAX), _now())),
      17, UI::TEXT_DIM);
  // Strictly less, in step with buy(): 100 DP against a price of 100 is enough, 99 is not.
  const bool short_of_dp = dp_now() < price;
  _buy = UI::menu_button(::tr("COMPRAR"), 20, 8);
  // buy() checks ownership and balance again when pressed, and _start_run checks _busy, so the
  // disabled state only mirrors those rules.
  _buy->set_disabled(_busy || get_bool(offer, "mine", false) || short_of_dp);
  connect(_buy, &Button::pressed, this, [this] { buy(); });
  col->add_child(_buy);
  // Only a lack of DP gets a line; the player's own offer just leaves the button disabled.
  if (short_of_dp) {
    _warn = UI::label(col, ::tr("No tienes DP suficientes."), 17, WARN);
    _warn->set_wrap(true);
  }
}

// No seller line, since these offers are the player's own. The time left counts from the answer's
// clock, like the rows of the list.
void MarketScreen::_detail_mine(BoxContainer* col, const Record& offer) {
  UI::label(col, trf("Precio: %d DP", get_int(offer, "price", 0, 0, INT64_MAX)), 18, UI::TEXT);
  UI::label(
      col,
      trf("Caduca en %s", MarketRules::time_left(get_int(offer, "exp", 0, 0, INT64_MAX), _now())),
      17, UI::TEXT_DIM);
  _cancel = UI::menu_button(::tr("CANCELAR OFERTA"), 20, 8);
  // Turned off while an operation runs, when _start_run would ignore the press anyway.
  _cancel->set_disabled(_busy);
  connect(_cancel, &Button::pressed, this, [this] { cancel_offer(); });
  col->add_child(_cancel);
}
