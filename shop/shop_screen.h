#pragma once
// ShopScreen: the scene "shop", where the player spends DP on card packs. The packs for sale
// (not hidden, file order) are listed on the left with their prices; the right panel shows the
// selected pack (its drawn art, description, cards per pack and guarantee, the odds of each
// rarity, how many of its cards the player owns, and every card it can hold grouped by
// rarity). Pressing a pack asks how many to buy; buying calls Game::buy_pack once per pack,
// stopping at the first refusal, and opens the card reveal (with its opening ceremony) on this
// screen. It stands on the screen shell (backdrop, frame, top bar, toast, the dialog as a
// ShellModal of the offer look, cancel); it owns the card detail popup and the routing of keys
// to its overlays: ceremony, popup, reveal, then the shell's dialog and leaving to the main
// menu. A build with ORVANDE_DEV_KEYS adds F10: +1000 DP, saved.
#include <memory>
#include <string>
#include <vector>

#include "cards/pack_data.h"
#include "kit/screen_shell.h"

class BoxContainer;
class CardData;
class Rng;
class Button;
class CardReveal;
class GridContainer;
class Label;
class PackArt;
class ScrollContainer;
class Tween;

class ShopScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "shop";
  static constexpr const char* CUSTOMIZE = "customize";
  static constexpr double DP_TWEEN = 0.6, WHEEL_STEP = 80;
  /// The toast: the full width 135 to 100 px above the bottom edge, over the reveal.
  static constexpr ToastBand TOAST{135, 100, 200, 2.0, 0.6};
  static constexpr int DEBUG_DP = 1000;
  /// The detail's card grid: six cards of 88 × 128 a row fit inside the detail panel.
  static constexpr int GRID_COLUMNS = 6, GRID_CARD_W = 88, GRID_CARD_H = 128, GRID_GAP = 8;
  /// True when this build has the developer key.
  static bool dev_keys();

  explicit ShopScreen(Node* parent = nullptr);
  ~ShopScreen() override;

  // --- browsing ---
  /// Selects pack i of the list (nothing when already selected; "move" after the first).
  void select(int i);
  int selected() const { return _selected; }
  const std::vector<PackData>& packs() const { return _packs; }
  /// Shows pack i in the detail panel (the grid rebuilt only when its key changed).
  void show_pack(int i);
  /// Writes every price label in its colour for the DP now.
  void refresh_prices();
  /// Runs the shown DP from one value to another.
  void tween_dp(int64_t from, int64_t to);
  /// Gives the list its focus back (when no dialog and no reveal is open).
  void restore_list_focus();

  // --- buying ---
  /// The purchase dialog for pack i (or "deny" and the missing-DP toast).
  void ask_to_buy(int i);
  /// Steps the dialog's quantity by −1 or +1.
  void step_quantity(int step);
  /// The dialog's COMPRAR (the dialog closes with the shell's close_modal()).
  void confirm_purchase();
  /// The generator of the pack rolls (not owned; nullptr: a fresh random one per pack).
  void set_rng(Rng* rng) { _rng = rng; }
  /// Buys up to count packs of pack i and opens the reveal; the number bought.
  int purchase(int i, int count);
  /// Opens the reveal of pulls (PackPull records) of pack i bought n times.
  void open_reveal(int i, const Record& pulls, int bought);
  /// The card detail popup for a card over parent (nullptr: the screen).
  void show_card_info(const std::string& id, const std::string& variant, Node* parent = nullptr);
  void close_card_info();
  /// Removes the reveal and refreshes the shop (called by the reveal itself).
  void reveal_closed();

  // --- for tests ---
  const std::vector<Button*>& pack_buttons() const { return _buttons; }
  const std::vector<Label*>& price_labels() const { return _prices; }
  Control* card_info() const { return _card_info; }
  CardReveal* reveal() const { return _reveal; }
  const std::vector<int>& qty_options() const { return _options; }
  int qty_choice() const { return _choice; }
  Label* question_label() const { return _question; }
  Label* qty_label() const { return _qty; }
  Label* modal_title() const;
  Button* qty_less() const { return _less; }
  Button* qty_more() const { return _more; }
  Button* buy_button() const { return _buy; }
  Label* title_label() const { return _title; }
  Label* desc_label() const { return _desc; }
  Label* info_label() const { return _info; }
  Label* odds_label() const { return _odds; }
  Label* owned_label() const { return _owned; }
  PackArt* pack_art() const { return _art; }
  ScrollContainer* detail_scroll() const { return _detail_scroll; }
  ScrollContainer* list_scroll() const { return _list_scroll; }
  /// Times the card grid was rebuilt, and the sections it holds now.
  int grid_builds() const { return _grid_builds; }
  int grid_sections() const;
  /// Holders of the grid's cards, in grid order, with the card id as their name.
  std::vector<Control*> grid_holders() const;
  double shown_dp() const { return _shown_dp; }

  bool input(const InputEvent& ev) override;

 protected:
  std::string music() const override { return "shop"; }
  Control* make_backdrop(Node* parent) override;
  ToastBand toast_band() const override { return TOAST; }
  void build() override;
  Control* refocus_target() override { return nullptr; }
  void modal_closed() override;

 private:
  void _build_top();
  void _build_content(BoxContainer* column);
  void _build_bottom(BoxContainer* column);
  void _rebuild_grid(const PackData& pack);
  void _refresh_dialog();
  void _set_buttons_focusable(bool on);
  void _place_art();
  bool _modal_pack_valid() const;
  bool _debug_key(const InputEvent& ev);
  Control* _popup_box(const CardData& card, const std::string& variant);

  std::vector<PackData> _packs;
  std::vector<Button*> _buttons;
  std::vector<Label*> _prices;
  int _selected = -1;
  std::string _cards_for;
  int _grid_builds = 0;
  double _shown_dp = 0;
  std::shared_ptr<Tween> _dp_tween;

  Label* _title = nullptr;
  Label* _desc = nullptr;
  Label* _info = nullptr;
  Label* _odds = nullptr;
  Label* _owned = nullptr;
  PackArt* _art = nullptr;
  Control* _art_wrap = nullptr;
  BoxContainer* _grid_box = nullptr;
  ScrollContainer* _detail_scroll = nullptr;
  ScrollContainer* _list_scroll = nullptr;

  Label* _question = nullptr;
  Label* _qty = nullptr;
  Button* _less = nullptr;
  Button* _more = nullptr;
  Button* _buy = nullptr;
  int _modal_pack = -1;
  std::vector<int> _options;
  int _choice = 0;

  Control* _card_info = nullptr;
  CardReveal* _reveal = nullptr;
  Rng* _rng = nullptr;
};
