#pragma once
// ModeScreen: what every single-player mode screen shares, set once. On entry it plays the
// menu music, adds the animated backdrop first, the toast, and calls build(). begin_frame()
// (re)makes the frame: 36 px margins, a column of spacing 14 whose top row holds the title
// in upper case over a 2 px rule and the DP chip; add_hint_row() closes the column with the
// hint (through Game::hint) and, when asked, the VOLVER button. One modal at a time: the
// first enabled button of a new modal takes the focus and closing it gives the focus back
// to the screen's control (refocus_target). Cancel is always consumed: it closes the open
// modal ("back"), else asks the screen's cancel() hook, else plays "back" and goes to the
// main menu. Stars are round(skill × 5) clamped to 1..5.
#include <QPointer>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/control.h"

class BoxContainer;
class Button;
class Container;
class Label;
class MenuBackground;
class ModeModal;
class ModeToast;

class ModeScreen : public Control {
  Q_OBJECT
 public:
  static constexpr int MARGIN = 36;
  static constexpr int SPACING = 14;

  /// The number of stars of a skill: round(skill × 5) clamped to 1..5.
  static int star_count(double skill);
  /// "★" repeated star_count(skill) times.
  static std::string stars(double skill);
  /// The colour of a record's "color" ("#rrggbb" or "rrggbb"), else `def`.
  static Color record_color(const Record& rec, Color def);
  /// The DP chip's text, "DP  %d".
  static std::string dp_text(int64_t dp);

  explicit ModeScreen(Node* parent = nullptr);

  /// Shows a toast (already translated text) with the given hold and fade.
  void show_toast(const std::string& text, double hold = 2.0, double fade = 0.5);
  ModeToast* toast() const { return _toast; }
  /// Shows the modal; refused (the modal freed, false) while another one is open.
  bool open_modal(ModeModal* m);
  /// Closes the open modal (with "back" when `sound`) and refocuses the screen's control.
  void close_modal(bool sound = true);
  ModeModal* modal() const { return _modal; }
  /// Plays "back" and changes to the main menu.
  void leave();
  /// The frame's column (nullptr before the first begin_frame()).
  BoxContainer* column() const { return _column; }
  /// The VOLVER button of the hint row (nullptr when the row has none).
  Button* back_button() const { return _back; }
  /// The DP chip's label.
  Label* dp_label() const { return _dp; }

  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void ready() override;
  /// Builds the screen's widgets (after the backdrop and the toast exist).
  virtual void build() = 0;
  /// The screen's own cancel handling before the default leave; true when consumed.
  virtual bool cancel() { return false; }
  /// The control that takes the focus back after a modal closes (nullptr: none).
  virtual Control* refocus_target();
  /// Removes the previous frame and builds a new one titled `title` (translated by the
  /// caller); returns the column.
  BoxContainer* begin_frame(const std::string& title);
  /// Removes the previous frame and makes an empty full-screen layer the new one, for a
  /// screen that places its widgets itself (its controls are parked under a modal alike).
  Control* begin_layer();
  /// Ends the column with the hint panel (the text passes through Game::hint) and, when
  /// `with_back`, the VOLVER button that leaves.
  void add_hint_row(const std::string& hint, bool with_back = true);
  /// A horizontal or vertical box with the given spacing, mouse ignored.
  static BoxContainer* box(bool vertical, int spacing, Node* parent);
  /// A label added to parent.
  static Label* add_label(Node* parent, const std::string& text, int size, Color color,
                          bool title = false);
  /// Plays a sound through the game, when there is one.
  static void sfx(const std::string& key);

 private:
  MenuBackground* _bg = nullptr;
  ModeToast* _toast = nullptr;
  ModeModal* _modal = nullptr;
  Control* _frame = nullptr;
  BoxContainer* _column = nullptr;
  Button* _back = nullptr;
  Label* _dp = nullptr;
  std::vector<QPointer<Control>> _parked;  // frame controls unfocusable under a modal
};
