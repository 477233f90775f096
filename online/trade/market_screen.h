#pragma once
// MarketScreen (scene "mercado"): single cards traded for DP through the server's market.
// Three tabs share one search text and one order: COMPRAR (every offer, with the order
// choice), VENDER (the player's cards with a copy no deck uses, filtered here by display
// name) and MIS OFERTAS (the player's own offers). The offer tabs ask the server for one
// page and follow the page it served; the sell tab asks only for the settings and the count
// of active offers. The detail panel shows the chosen card and its action: publishing at a
// price typed within the market's bounds, or stepped by 10 with − and +, the wheel or the
// arrows (with the proceeds after the fee, rounded down), buying (refused here for one's own offer
// or too few DP, with an orange line), or withdrawing. The server carries out every trade on the
// cloud profile and the account client reloads it; one operation runs at a time (`_busy`). Outcomes
// show in a toast (2.6 s, fading 0.6 s). VOLVER, or the cancel action while neither the search
// entry nor the price has the focus, go back to the main menu. Building lives in
// market_screen_build.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "kit/screen_shell.h"
#include "online/trade/market_rules.h"

class BoxContainer;
class Button;
class Label;
class LineEdit;
class OptionButton;
class PriceEdit;

class MarketScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "mercado";
  static constexpr double TOAST_HOLD = 2.6, TOAST_FADE = 0.6;
  static constexpr Color WARN = Color::hex(0xffa040);
  /// The orders of the buy tab: wire value and shown text.
  static const std::vector<std::pair<std::string, std::string>>& SORTS();

  explicit MarketScreen(Node* parent = nullptr);

  /// Opens a tab ("buy", "sell", "mine"); ignored while busy or when it is open.
  void set_tab(const std::string& tab);
  /// Stores the search text (trimmed), goes to page 0 and fetches.
  void search(const std::string& text);
  /// Stores the order, goes to page 0 and fetches.
  void set_sort(const std::string& sort);
  /// One page back or on, then fetches.
  void prev_page();
  void next_page();
  /// Selects an offer (buy, mine) or a card (sell), plays "accept" and rebuilds.
  void select_offer(int64_t id);
  void select_card(const std::string& id);
  /// The actions of the detail panel (each ignored while an operation runs).
  void sell();
  void buy();
  void cancel_offer();
  /// Copies of the card the player may sell: owned less the most in any one deck.
  static int64_t free_copies(const std::string& id);
  /// The card ids listed in the sell tab for a search text, sorted by display name.
  static std::vector<std::string> sellable(const std::string& q);
  /// Holds an answer as a fetch of the open tab would, and rebuilds (tests).
  void hold_answer(const Record& answer);
  /// The held answer's settings (the defaults before any answer).
  MarketRules::Config config() const { return MarketRules::config(_data); }

  const std::string& tab() const { return _tab; }
  const std::string& query() const { return _q; }
  const std::string& sort() const { return _sort; }
  int64_t page() const { return _page; }
  const Record& data() const { return _data; }
  const std::string& sel_id() const { return _sel_id; }
  int64_t sel_offer() const { return _sel_offer; }
  int64_t price() const { return _price; }
  bool busy() const { return _busy; }
  bool loading() const { return _loading; }
  int fetches() const { return _fetches; }

  const std::vector<Button*>& rows() const { return _rows; }
  const std::vector<Button*>& tab_buttons() const { return _tabs; }
  LineEdit* search_field() const { return _search; }
  OptionButton* sort_choice() const { return _sort_box; }
  Button* search_button() const { return _search_btn; }
  Button* prev_button() const { return _prev; }
  Button* next_button() const { return _next; }
  Label* pager_label() const { return _pager; }
  Label* list_note() const { return _note; }
  PriceEdit* price_box() const { return _price_box; }
  /// The price's − (direction −1) or + button.
  Button* price_step_button(int direction) const {
    return direction < 0 ? _price_less : _price_more;
  }
  Label* proceeds_label() const { return _proceeds; }
  Button* publish_button() const { return _publish; }
  Button* buy_button() const { return _buy; }
  Button* cancel_button() const { return _cancel; }
  Label* warn_label() const { return _warn; }
  Label* bottom_line() const { return _line; }
  Label* dp_chip_label() const { return _dp_label; }
  Button* back_button() const { return _back; }

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// The toast stands in the bottom margin below the VOLVER row, for TOAST_HOLD and TOAST_FADE.
  ToastBand toast_band() const override { return {48, 10, 60, TOAST_HOLD, TOAST_FADE}; }
  bool unhandled_input(const InputEvent& ev) override;

 private:
  // market_screen.cpp
  Task<> _fetch();
  void _refetch();
  Task<> _run(std::string op, Record args, std::string success);
  void _start_run(const std::string& op, Record args, const std::string& success);
  int64_t _now() const;
  const Record* _held_offer() const;
  // market_screen_build.cpp
  void _build();
  void _clear_refs();
  void _build_header(BoxContainer* column);
  void _build_tabs(BoxContainer* column);
  void _filters(BoxContainer* parent);
  void _build_offers(BoxContainer* parent);
  void _build_sell_list(BoxContainer* parent);
  void _build_pager(BoxContainer* parent);
  void _build_detail(BoxContainer* parent);
  void _detail_sell(BoxContainer* col, const std::string& id);
  void _detail_buy(BoxContainer* col, const Record& offer);
  void _detail_mine(BoxContainer* col, const Record& offer);
  void _update_proceeds();

  std::string _tab = "buy";
  std::string _q;
  std::string _sort = "new";
  int64_t _page = 0;
  Record _data = Record::object();
  std::string _sel_id;
  int64_t _sel_offer = 0;
  int64_t _price = 100;
  bool _busy = false;
  bool _loading = false;
  int _fetches = 0;

  Control* _body = nullptr;
  std::vector<Button*> _rows;
  Button* _chosen_row = nullptr;
  std::vector<Button*> _tabs;
  LineEdit* _search = nullptr;
  OptionButton* _sort_box = nullptr;
  Button* _search_btn = nullptr;
  Button* _prev = nullptr;
  Button* _next = nullptr;
  Label* _pager = nullptr;
  Label* _note = nullptr;
  PriceEdit* _price_box = nullptr;
  Button* _price_less = nullptr;
  Button* _price_more = nullptr;
  std::string _price_typed;  // the price field's text while a rebuild replaces it
  Label* _proceeds = nullptr;
  Button* _publish = nullptr;
  Button* _buy = nullptr;
  Button* _cancel = nullptr;
  Label* _warn = nullptr;
  Label* _line = nullptr;
  Label* _dp_label = nullptr;
  Button* _back = nullptr;
};
