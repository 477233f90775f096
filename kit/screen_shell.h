#pragma once
// ScreenShell: what every menu and mode screen shares, set once; it reaches the game through
// the installed ShellHost. On entry it plays the screen's music (the menu's unless told), adds
// the screen's backdrop first (make_backdrop), then the toast, and calls build(); a screen
// that reads keys before the focus does asks for capture_input() and the shell gives the
// capture back on exit. A screen that moves its toast (place_toast) has it placed before
// every show. begin_column() (re)makes the frame: a
// margin (36 px unless told) around a column of spacing 14; top_bar() adds the row that holds
// the title in upper case over a 2 px rule, where the screen adds what its bar shows;
// begin_frame() is both, with the DP chip (add_dp_chip) closing the bar; add_bar_button() adds
// a pointer-only link to a sibling screen. add_hint_row() closes the column
// with the hint (in the player's keys) and, when asked, the VOLVER button (add_back_button),
// which leaves. One modal at a time: the first enabled button of a new modal takes the focus,
// the frame's controls give theirs up while it shows, and closing it gives them back, tells
// the screen (modal_closed) and gives the focus back to the screen's control (refocus_target). Cancel is always consumed: it closes the open modal
// ("back"), else asks the screen's cancel() hook, else plays "back" and goes to the main menu.
#include <QPointer>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/control.h"
#include "kit/toast.h"

class BoxContainer;
class Button;
class Label;
class ShellModal;

/// Where a screen's toast stands (pixels above the bottom edge, depth), how long it holds and
/// fades unless told otherwise, and its look.
struct ShellToastBand {
  double top_from_bottom, bottom_from_bottom;
  int z;
  double hold, fade;
  Toast::Look look = Toast::Look::Line;
};

class ScreenShell : public Control {
  Q_OBJECT
 public:
  static constexpr int MARGIN = 36;
  static constexpr int SPACING = 14;

  using ToastBand = ShellToastBand;
  /// The band of most screens: the full width 85 to 120 px above the bottom edge.
  static constexpr ToastBand TOAST_BAND{120, 85, 30, 2.0, 0.5};

  /// The DP chip's text, "DP  %d".
  static std::string dp_text(int64_t dp);

  explicit ScreenShell(Node* parent = nullptr);

  /// Shows a toast (already translated text) for the band's hold and fade.
  void show_toast(const std::string& text);
  /// Shows a toast (already translated text) with the given hold and fade.
  void show_toast(const std::string& text, double hold, double fade);
  Toast* toast() const { return _toast; }
  /// Shows the modal; refused (the modal freed, false) while another one is open.
  bool open_modal(ShellModal* m);
  /// Closes the open modal (with its closing sound when `sound`) and refocuses the screen's
  /// control.
  void close_modal(bool sound = true);
  ShellModal* modal() const { return _modal; }
  /// Plays "back" and changes to the main menu.
  void leave();
  /// The frame's column (nullptr before the first begin_frame()).
  BoxContainer* column() const { return _column; }
  /// The VOLVER button of the hint row (nullptr when the row has none).
  Button* back_button() const { return _back; }
  /// The DP chip's label.
  Label* dp_label() const { return _dp; }
  /// The top bar's title label (nullptr before the first top_bar()).
  Label* bar_title() const { return _bar_title; }

  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void ready() override;
  void exiting() override;
  /// The key of the music played on entry.
  virtual std::string music() const { return "menu"; }
  /// Builds the screen's widgets (after the backdrop and the toast exist).
  virtual void build() = 0;
  /// The backdrop under everything else, made on entry (nullptr: none).
  virtual Control* make_backdrop(Node* parent);
  /// The toast's band (asked once, on entry).
  virtual ToastBand toast_band() const { return TOAST_BAND; }
  /// The screen's own cancel handling before the default leave; true when consumed.
  virtual bool cancel() { return false; }
  /// The control that takes the focus back after a modal closes (nullptr: none).
  virtual Control* refocus_target();
  /// Called once a modal has closed, before the refocus.
  virtual void modal_closed() {}
  /// Places the toast before each show (the band's place unless a screen moves it).
  virtual void place_toast(Toast* toast) { (void)toast; }
  /// Makes this screen a (non-exclusive) capture node of the stage, so that its input() sees
  /// every event before the focus does, until it leaves the tree.
  void capture_input();
  /// Removes the previous frame and makes a new one: `margin` pixels around an empty column
  /// of the given spacing; returns the column.
  BoxContainer* begin_column(int margin = MARGIN, int spacing = SPACING);
  /// The same with a margin of its own on each side.
  BoxContainer* begin_column(int left, int top, int right, int bottom, int spacing);
  /// Adds the top bar to the column: a row of the given spacing whose first item, taking the
  /// spare width, is the title (translated by the caller) over its rule; returns the row.
  BoxContainer* top_bar(const std::string& title, int spacing = 12);
  /// begin_column() and top_bar(title) closed by the DP chip; returns the column.
  BoxContainer* begin_frame(const std::string& title);
  /// The body row of a list screen: a row filling the column's height (spacing 24) whose first
  /// item is a glowing gold panel at least `list_width` wide holding a column of the given
  /// spacing. The row, the panel and its list column.
  struct ListRow {
    BoxContainer* row = nullptr;
    PanelContainer* panel = nullptr;
    BoxContainer* list = nullptr;
  };
  static ListRow add_list_row(BoxContainer* column, double list_width, int list_spacing);
  /// Adds the DP chip (the balance now) to the row and returns its label (dp_label()).
  Label* add_dp_chip(Node* row, int font_size = 22);
  /// Adds a bar button that the keys pass by (no focus), centred across the row; returns it.
  Button* add_bar_button(Node* row, const std::string& caption);
  /// Adds the VOLVER button, which leaves, to the row (centred across it) and returns it.
  Button* add_back_button(Node* row, int font_size = 20);
  /// Makes the screen's own way-back button (one that does more than leave) its back_button().
  void set_back_button(Button* b) { _back = b; }
  /// Makes the screen's own balance chip (a text form of its own) its dp_label().
  void set_dp_label(Label* l) { _dp = l; }
  /// Removes the previous frame and makes an empty full-screen layer the new one, for a
  /// screen that places its widgets itself (its controls are parked under a modal alike).
  Control* begin_layer();
  /// Ends the column with the hint panel (the text passes through ShellHost::hint) and, when
  /// `with_back`, the VOLVER button that leaves.
  void add_hint_row(const std::string& hint, bool with_back = true);
  /// Plays a sound through the host, when there is one.
  static void sfx(const std::string& key);
  /// Changes to the scene of that name through the host, when there is one.
  static void go_to(const std::string& scene);

 private:
  void _drop_frame();

  Control* _bg = nullptr;
  Toast* _toast = nullptr;
  ToastBand _band = TOAST_BAND;
  ShellModal* _modal = nullptr;
  Control* _frame = nullptr;
  BoxContainer* _column = nullptr;
  Button* _back = nullptr;
  Label* _dp = nullptr;
  Label* _bar_title = nullptr;
  bool _captures = false;
  // Frame controls made unfocusable under a modal, with the focus mode they had.
  std::vector<std::pair<QPointer<Control>, FocusMode>> _parked;
};
