#pragma once
// MainMenu: the hub ("main_menu"). A list of entries on the left (the root list, or the play
// list after "JUGAR"), an information panel for the selected entry on the right (CardArt
// with its accent tween, title, description, chips from HubModes), a top bar (heading, the
// profile badge with its Avatar, the DP panel with its Coin) and a bottom bar (player line,
// key hint, shortcut buttons with the missions dot and the mailbox count). It owns the modal
// frame every menu dialog opens in (how-to-play, achievements, options, quit), the toast,
// the fixed shortcut keys H, L, E, M, P and the cancel chain (key capture, dialog, play list,
// title). The first visit shows the starter reveal hook and then, once per settings file,
// the how-to-play pages. Every visit starts on the root list with entry 0 selected.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/screen_shell.h"
#include "menus/menu_items.h"
#include "modes/play_modes.h"

class BoxContainer;
class Button;
class CardArt;
class Label;
class MenuBackground;
class MenuIcon;
class OptionsDialog;
class PanelContainer;
class Tween;

class MainMenu : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = PlayModes::HUB_SCENE;
  static constexpr const char* TITLE_SCENE = "title";
  static constexpr double TOAST_HOLD = 1.8, TOAST_FADE = 0.6;
  static constexpr const char* HINT = "Flechas: mover     Enter: aceptar     Esc: volver";
  static constexpr Color BADGE_GREEN = Color::hex(0x7fe8a0);

  /// One shortcut of the bottom bar: caption, target scene ("" = a dialog of the hub).
  struct Shortcut {
    std::string id, caption, scene;
    bool signed_in_only = false;
  };
  static const std::vector<Shortcut>& SHORTCUTS();

  /// The starter reveal's step: called on a first visit with the step to run when it is done.
  /// Until the shop's reveal exists, the default runs the step at once.
  using StarterHook = std::function<void(MainMenu&, std::function<void()> done)>;
  static void set_starter_hook(StarterHook hook);
  /// Forces "a display is present" for the first-visit steps (tests); nullopt = the stage's.
  static void force_display(std::optional<bool> on);
  static bool has_display();

  explicit MainMenu(Node* parent = nullptr);
  ~MainMenu() override;

  // --- the list ---
  void show_group(bool play);
  void select(int i);
  void activate(int i);
  bool in_play() const { return _in_play; }
  int selected() const { return _selected; }
  const std::vector<MenuItem>& shown() const { return _shown; }
  const std::vector<Button*>& buttons() const { return _buttons; }
  const std::vector<MenuIcon*>& icons() const { return _icons; }

  // --- dialog frame and toast ---
  // The hub's dialogs stand in their own frame (MenuModal), not the shell's modal, so they
  // keep names of their own beside the shell's open_modal/close_modal/modal.
  /// Opens the dialog frame (ignored while one is open); the focus target gets the focus.
  void show_dialog(const std::string& title, Control* body, Control* focus);
  /// Closes the open dialog: "back", the settings saved, the selection refocused.
  void close_dialog();
  /// Removes the open dialog without a sound (a dialog that reloads the screen).
  void drop_dialog();
  static Button* make_modal_button(const std::string& text);
  /// The open dialog's layer (nullptr when none).
  Control* dialog() const { return _dialog; }
  OptionsDialog* options() const { return _options; }
  Label* toast_label() const;
  double toast_age() const;

  // --- dialogs and shortcuts ---
  void open_tutorial();
  void open_achievements();
  void open_options(int tab = 0);
  void open_quit();
  /// Goes to a scene with "accept", or answers "deny" and the coming-soon toast.
  void go_or_soon(const std::string& name, const std::string& scene);
  /// True while a key capture of the options dialog runs.
  bool capturing() const;

  // --- parts (tests) ---
  MenuBackground* backdrop() const { return _bg; }
  CardArt* art() const { return _art; }
  Label* info_title() const { return _info_title; }
  Label* info_desc() const { return _info_desc; }
  /// The chip values shown now, caption then value, and the status line ("" = none).
  const std::vector<std::pair<std::string, std::string>>& chip_texts() const { return _chip_texts; }
  const std::string& status_text() const { return _status_text; }
  Button* badge() const { return _badge; }
  Label* player_line() const { return _player; }
  Label* hint_label() const { return _hint; }
  const std::vector<Button*>& shortcut_buttons() const { return _shortcuts; }
  Button* missions_button() const { return _missions; }
  Button* mail_button() const { return _mail; }
  /// The mailbox caption for an unread count.
  static std::string mail_caption(int64_t unread);

  bool input(const InputEvent& ev) override;
  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// The toast stands 100 to 135 px above the bottom edge for TOAST_HOLD and TOAST_FADE.
  ToastBand toast_band() const override { return {135, 100, 10, TOAST_HOLD, TOAST_FADE}; }

 private:
  void _build_top(BoxContainer* column);
  void _build_content(BoxContainer* column);
  void _build_bottom(BoxContainer* column);
  void _build_list();
  void _wire_focus();
  void _play_intro();
  void _fill_extra(const MenuItem& item);
  void _relabel_mail();
  void _first_visit();
  void _after_welcome();
  void _focus_selected();
  void _set_list_focusable(bool on);
  bool _shortcut_key(int key);

  MenuBackground* _bg = nullptr;
  std::vector<MenuItem> _shown;
  std::vector<Button*> _buttons;
  std::vector<MenuIcon*> _icons;
  bool _in_play = false;
  int _selected = -1;
  BoxContainer* _list_box = nullptr;
  PanelContainer* _info_panel = nullptr;
  CardArt* _art = nullptr;
  Label* _info_title = nullptr;
  Label* _info_desc = nullptr;
  BoxContainer* _extra = nullptr;
  std::vector<std::pair<std::string, std::string>> _chip_texts;
  std::string _status_text;
  std::shared_ptr<Tween> _accent_tween;
  Button* _badge = nullptr;
  Label* _player = nullptr;
  Label* _hint = nullptr;
  std::vector<Button*> _shortcuts;
  Button* _missions = nullptr;
  Button* _mail = nullptr;
  Control* _dialog = nullptr;
  OptionsDialog* _options = nullptr;
};
