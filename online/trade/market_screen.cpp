/*
 * Holds the market screen's state and talks to the account client, while drawing is left to
 * _build. A change of tab, search, order or page goes through _refetch to _fetch, which stores the
 * answer in _data and rebuilds; a mere selection rebuilds from the held answer. Selling, buying
 * and withdrawing check their own conditions, then pass through _start_run to _run, which sets
 * _busy, awaits the server, reports in a toast and, on success, fetches again.
 */
#include "online/trade/market_screen.h"

#include <QString>
#include <algorithm>

#include "cards/card_db.h"
#include "core/account_link.h"
#include "core/game.h"
#include "engine/base/clock.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/stage.h"
#include "online/account/account.h"
#include "online/trade/price_edit.h"
#include "online/trade/trade_kit.h"
#include "render/menu_background.h"

namespace {
constexpr const char* NO_CONNECTION = "No se pudo conectar con el servidor.";
constexpr const char* NOT_SYNCED =
    "Hecho en el servidor; tu perfil se pondrá al día al volver a conectar.";
// Kept equal to the limit of the drawn list, so every row that can be pressed is also found by
// _held_offer.
constexpr size_t MAX_ROWS = 100;

}  // namespace

// The position in this table is also the item index in the order choice, which maps back through
// it.
const std::vector<std::pair<std::string, std::string>>& MarketScreen::SORTS() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"new", "Más nuevas"}, {"cheap", "Más baratas"}, {"dear", "Más caras"}};
  return t;
}

int64_t MarketScreen::free_copies(const std::string& id) {
  Game* g = Game::get();
  return g ? MarketRules::free_copies(g->owned_copies(id), g->deck_list(), id) : 0;
}

std::vector<std::string> MarketScreen::sellable(const std::string& q) {
  Game* g = Game::get();
  if (!g) return {};
  const std::string needle = Utf8::lower(q);
  std::vector<std::pair<std::string, std::string>> named;
  for (const auto& [id, copies] : g->owned_counts()) {
    if (free_copies(id) < 1) continue;
    std::string name = TradeKit::card_name(id);
    if (!needle.empty() && Utf8::lower(name).find(needle) == std::string::npos) continue;
    named.emplace_back(std::move(name), id);
  }
  // Pairs sort by name first, then by id, so cards sharing a name keep a steady order.
  std::sort(named.begin(), named.end());
  std::vector<std::string> out;
  for (auto& n : named) out.push_back(std::move(n.second));
  return out;
}

MarketScreen::MarketScreen(Node* parent) : ScreenShell(parent) {}

Control* MarketScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

void MarketScreen::build() {
  _build();
  _refetch();
}

void MarketScreen::set_tab(const std::string& tab) {
  if (_busy || tab == _tab) return;
  sfx("accept");
  _tab = tab;
  _page = 0;
  // A selection belongs to the list it was made in, so neither kind is carried to another tab.
  _sel_id.clear();
  _sel_offer = 0;
  _refetch();
}

void MarketScreen::search(const std::string& text) {
  _q = QString::fromStdString(text).trimmed().toStdString();
  _page = 0;
  _refetch();
}

void MarketScreen::set_sort(const std::string& sort) {
  _sort = sort;
  _page = 0;
  _refetch();
}

void MarketScreen::prev_page() {
  if (_page <= 0) return;
  --_page;
  _refetch();
}

void MarketScreen::next_page() {
  ++_page;
  _refetch();
}

void MarketScreen::select_offer(int64_t id) {
  _sel_offer = id;
  sfx("accept");
  _build();
}

void MarketScreen::select_card(const std::string& id) {
  _sel_id = id;
  sfx("accept");
  _build();
}

void MarketScreen::_refetch() {
  start(_fetch());
}

// Builds twice: once to show the loading state, and once when the answer is in. What was held
// stays in _data during the wait.
Task<> MarketScreen::_fetch() {
  ++_fetches;
  _loading = true;
  _build();
  const bool sell_tab = _tab == "sell";
  Account* acc = TradeKit::account();
  Record answer = Record::object();
  // Two plain awaits: GCC 12 mishandles co_await inside a conditional expression.
  if (acc && sell_tab)
    answer = co_await acc->market_list("", "new", 0, true);
  else if (acc)
    answer = co_await acc->market_list(_q, _sort, _page, _tab == "mine");
  _loading = false;
  if (sell_tab) {
    // The sell tab needs only "used" and "cfg": a failure keeps what is held, silently.
    if (!answer.empty()) _data = answer;
  } else if (answer.empty()) {
    _data = Record::object();
    show_toast(::tr(NO_CONNECTION));
  } else {
    _data = answer;
    // The server's page replaces the requested one, so the pager matches the rows actually served.
    _page = get_int(_data, "page", 0, 0, 1'000'000);
  }
  _build();
}

void MarketScreen::hold_answer(const Record& answer) {
  _data = answer.is_object() ? answer : Record::object();
  if (_tab != "sell") _page = get_int(_data, "page", 0, 0, 1'000'000);
  _build();
}

void MarketScreen::sell() {
  // The button's rules hold for every way in: no request the screen would refuse.
  if (_sel_id.empty() || get_int(_data, "used", 0, 0, 1'000'000) >= config().per) return;
  // What was typed counts, brought within the bounds, even while the field keeps the focus.
  if (_price_box) _price_box->commit();
  // _price is read only here, after the commit, because the field's value_changed handler is what
  // writes the typed price into it.
  _start_run("sell", Record{{"card", _sel_id}, {"price", _price}}, "¡Oferta publicada!");
}

void MarketScreen::buy() {
  const Record* offer = _held_offer();
  if (!offer || get_bool(*offer, "mine", false)) return;
  Game* g = Game::get();
  // Having exactly the price is enough: 100 DP buys an offer at 100.
  if (!g || g->dp() < get_int(*offer, "price", 0, 0, INT64_MAX)) return;
  _start_run("buy", Record{{"id", _sel_offer}}, "¡Compra hecha!");
}

void MarketScreen::cancel_offer() {
  if (!_held_offer()) return;
  _start_run("cancel", Record{{"id", _sel_offer}},
             "Oferta cancelada: la carta volvió a tu colección.");
}

void MarketScreen::_start_run(const std::string& op, Record args, const std::string& success) {
  if (_busy) return;
  start(_run(op, std::move(args), success));
}

Task<> MarketScreen::_run(std::string op, Record args, std::string success) {
  _busy = true;
  show_toast(::tr("Un momento…"));
  _build();
  // Without an account client this stands as the result, so that case takes the same failure path
  // as a refused operation.
  Record r = Record{{"ok", false}, {"err", "offline"}};
  if (Account* acc = TradeKit::account()) r = co_await acc->market_do(op, args);
  // Cleared before either rebuild below, since the action buttons are drawn disabled while it is
  // set.
  _busy = false;
  if (!get_bool(r, "ok", false)) {
    show_toast(MarketRules::err_text(get_str(r, "err", "", 64)));
    _build();
    co_return;
  }
  sfx("accept");
  // A trade the server made whose reload failed still stands: say so, not a failure.
  show_toast(get_bool(r, "synced", true) ? ::tr(success) : ::tr(NOT_SYNCED));
  // The sold, bought or withdrawn item may no longer be listed, so the selection goes before the
  // fetch redraws the screen.
  _sel_id.clear();
  _sel_offer = 0;
  co_await _fetch();
}

int64_t MarketScreen::_now() const {
  // Prefers the answer's time, so expiries are measured against the clock they came with; the
  // local clock serves only when the answer has none. The value stands still until the next
  // answer.
  return get_int(_data, "now", Clock::unix_time(), 0, INT64_MAX);
}

// The pointer leads into _data and is good only until the next answer replaces it. It is null when
// the selected offer is not on the held page.
const Record* MarketScreen::_held_offer() const {
  const Record* list = _data.is_object() && _data.contains("list") ? &_data["list"] : nullptr;
  if (!list || !list->is_array()) return nullptr;
  size_t n = 0;
  for (const Record& row : *list) {
    if (++n > MAX_ROWS) break;
    if (row.is_object() && get_int(row, "id", 0, 0, INT64_MAX) == _sel_offer) return &row;
  }
  return nullptr;
}

bool MarketScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  if (!s || !s->input_map().is_action_pressed(ev, "ui_cancel")) return false;
  if ((_search && _search->has_focus()) || (_price_box && _price_box->has_focus())) return false;
  return ScreenShell::unhandled_input(ev);
}
