#pragma once
// CustomizeScreen: the scene "customize", where the player browses, buys and equips the seven
// kinds of cosmetics. A tab grid picks the kind, a scrolling column lists its items with their
// state or price, and a preview panel shows the selected item live (a CosmeticPreview per
// kind), with its name, description, price line and one action button that buys (then
// equips) or equips it; a toast reports each result. Everything the player owns or wears goes
// through Game; the catalogue and its order are Cosmetics. Made by a scene request for the
// cosmetics shop (the shop's button) it is titled as a shop, offers "SOBRES" and leads back
// to the shop; otherwise it leads back to the main menu. Keys: cancel leaves,
// left and right change the tab from anywhere (taken before focus navigation), up and down
// wrap through the rows, accept presses the focused row; the pointer focuses the row it enters.
// The screen stands on the screen shell (backdrop, frame, top bar, toast, capture, cancel).
#include <string>
#include <vector>

#include "core/scene_request.h"
#include "kit/screen_shell.h"

class Button;
class BoxContainer;
class CosmeticPreview;
class EmojiEditor;
class Label;
class MenuBackground;
class ScrollContainer;

class CustomizeScreen : public ScreenShell, public SceneReceiver {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "customize";
  static constexpr const char* SHOP = "shop";
  /// The toast: over the frame at z 10, 1.8 s and a 0.6 s fade, placed in the top row.
  static constexpr ToastBand TOAST{120, 85, 10, 1.8, 0.6};

  /// The kinds in tab order and their tab titles.
  static const std::vector<std::pair<std::string, std::string>>& TABS();

  explicit CustomizeScreen(Node* parent = nullptr);
  ~CustomizeScreen() override;
  /// Opens as the cosmetics shop when the change asks for it.
  void receive(const SceneRequest& request) override { _shop_mode = request.cosmetics_shop; }

  /// Shows a kind: its tab pressed, its rows, its preview, the equipped item selected.
  void show_kind(const std::string& kind);
  /// Selects row i (nothing when it is already selected).
  void select(int i);
  /// Buys or equips the item of row i (the action button acts on the selected row).
  void act(int i);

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
  Label* title() const { return bar_title(); }
  Label* name_label() const { return _name; }
  Label* desc_label() const { return _desc; }
  Label* price_label() const { return _price; }
  Label* hint_label() const { return _hint; }
  MenuBackground* backdrop() const { return _bg; }

  bool input(const InputEvent& ev) override;

 protected:
  Control* make_backdrop(Node* parent) override;
  ToastBand toast_band() const override { return TOAST; }
  void build() override;
  bool cancel() override;
  /// The toast goes in the top row, between the title and the DP chip, where it covers no
  /// button.
  void place_toast(Toast* toast) override;

 private:
  void _build_top();
  void _build_content(BoxContainer* column);
  void _build_bottom(BoxContainer* column);
  void _rebuild_rows();
  void _rebuild_preview();
  void _refresh();
  void _refresh_action();
  void _change_tab(int step);
  void _leave();
  std::string _state_of(const std::string& id) const;

  std::string _kind = "sleeve";
  std::vector<std::string> _ids;
  std::vector<Button*> _rows;
  std::vector<Button*> _tabs;
  int _selected = -1;
  bool _shop_mode = false;
  bool _first_select = true;

  MenuBackground* _bg = nullptr;
  Label* _name = nullptr;
  Label* _desc = nullptr;
  Label* _price = nullptr;
  Label* _hint = nullptr;
  Button* _action = nullptr;
  Button* _shop_button = nullptr;
  BoxContainer* _row_box = nullptr;
  ScrollContainer* _scroll = nullptr;
  Control* _preview_box = nullptr;
  CosmeticPreview* _preview = nullptr;
};
