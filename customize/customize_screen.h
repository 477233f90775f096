#pragma once
// CustomizeScreen: the scene "customize", where the player browses, buys and equips the seven
// kinds of cosmetics. A tab grid picks the kind, a scrolling column lists its items with their
// state or price, and a preview panel shows the selected item live (a CosmeticPreview per
// kind), with its name, description, price line and one action button that buys (then
// equips) or equips it; a toast reports each result. Everything the player owns or wears goes
// through Game; the catalogue and its order are Cosmetics. In shop mode (Game's one-shot
// cosmetics_shop_mode, read and cleared on entry) it is titled as a shop, offers "SOBRES" and
// leads back to the shop; otherwise it leads back to the main menu. Keys: cancel leaves,
// left and right change the tab from anywhere (taken before focus navigation), up and down
// wrap through the rows, accept presses the focused row; the pointer focuses the row it enters.
#include <string>
#include <vector>

#include "engine/ui/control.h"

class Button;
class BoxContainer;
class CosmeticPreview;
class EmojiEditor;
class Label;
class MenuBackground;
class ScrollContainer;

class CustomizeScreen : public Control {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "customize";
  static constexpr const char* SHOP = "shop";
  static constexpr double TOAST_HOLD = 1.8, TOAST_FADE = 0.6;

  /// The kinds in tab order and their tab titles.
  static const std::vector<std::pair<std::string, std::string>>& TABS();

  explicit CustomizeScreen(Node* parent = nullptr);
  ~CustomizeScreen() override;

  /// Shows a kind: its tab pressed, its rows, its preview, the equipped item selected.
  void show_kind(const std::string& kind);
  /// Selects row i (nothing when it is already selected).
  void select(int i);
  /// Buys or equips the item of row i (the action button acts on the selected row).
  void act(int i);
  /// Shows a toast (fully opaque; a running one is cut short) in the top row, between the
  /// title and the DP chip, where it covers no button.
  void toast(const std::string& text);

  /// The text of a row for an item of the current kind.
  std::string row_text(const std::string& id) const;

  const std::string& kind() const { return _kind; }
  int selected() const { return _selected; }
  bool shop_mode() const { return _shop_mode; }
  const std::vector<Button*>& rows() const { return _rows; }
  const std::vector<Button*>& tabs() const { return _tabs; }
  const std::vector<std::string>& row_ids() const { return _ids; }
  CosmeticPreview* preview() const { return _preview; }
  EmojiEditor* editor() const;
  Button* action_button() const { return _action; }
  Button* shop_button() const { return _shop_button; }
  Label* title() const { return _title; }
  Label* dp_label() const { return _dp; }
  Label* name_label() const { return _name; }
  Label* desc_label() const { return _desc; }
  Label* price_label() const { return _price; }
  Label* hint_label() const { return _hint; }
  Label* toast_label() const { return _toast; }
  /// Seconds the current toast has shown (negative: none).
  double toast_age() const { return _toast_age; }
  MenuBackground* backdrop() const { return _bg; }

  void process(double dt) override;
  bool input(const InputEvent& ev) override;
  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void ready() override;
  void exiting() override;

 private:
  void _build_top(BoxContainer* column);
  void _build_content(BoxContainer* column);
  void _build_bottom(BoxContainer* column);
  void _rebuild_rows();
  void _rebuild_preview();
  void _refresh();
  void _refresh_action();
  void _change_tab(int step);
  void _leave();
  void _place_toast();
  std::string _state_of(const std::string& id) const;

  std::string _kind = "sleeve";
  std::vector<std::string> _ids;
  std::vector<Button*> _rows;
  std::vector<Button*> _tabs;
  int _selected = -1;
  bool _shop_mode = false;
  bool _first_select = true;
  double _toast_age = -1;

  MenuBackground* _bg = nullptr;
  Label* _title = nullptr;
  Label* _dp = nullptr;
  Label* _name = nullptr;
  Label* _desc = nullptr;
  Label* _price = nullptr;
  Label* _hint = nullptr;
  Label* _toast = nullptr;
  Button* _action = nullptr;
  Button* _shop_button = nullptr;
  BoxContainer* _row_box = nullptr;
  ScrollContainer* _scroll = nullptr;
  Control* _preview_box = nullptr;
  CosmeticPreview* _preview = nullptr;
};
