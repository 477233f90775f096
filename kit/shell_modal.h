#pragma once
// ShellModal: the one dialog frame of the screens — a full-screen dimmed layer that stops the
// mouse, with one centred gold-glowing panel holding a column (title, then whatever the screen
// adds). How dark the dim is and how deep the layer sits come from one table of looks
// (`Look`), so every dialog of a kind looks the same on every screen. The owning ScreenShell
// shows one at a time; focus_first() gives the focus to the first enabled button in the
// column's tree order.
#include <string>

#include "engine/ui/control.h"

class BoxContainer;
class Button;

class ShellModal : public Control {
  Q_OBJECT
 public:
  /// The kinds of dialog, each with its dim and depth in STYLES.
  enum class Look {
    Plain,   // a question over the screen, under its toast
    Firm,    // a run's own dialog, darker, still under the toast
    Map,     // a node of a map, over the map's overlays
    Result,  // an outcome or a leave question, over everything the screen shows
    Record,  // a long record to read, darkest
  };
  struct Style {
    float dim;  // the dim layer's alpha
    int depth;  // the layer's z among the screen's children
  };
  static constexpr Style STYLES[] = {
      {0.6f, 20}, {0.75f, 20}, {0.72f, 100}, {0.75f, 200}, {0.78f, 200}};
  /// The dim and depth of a look.
  static constexpr Style style(Look look) { return STYLES[static_cast<int>(look)]; }

  /// A dialog titled `title` ("" for none) in the given look.
  explicit ShellModal(const std::string& title, Look look = Look::Plain, Node* parent = nullptr);

  /// The panel's column, where the screen adds texts and rows.
  BoxContainer* column() const { return _column; }
  /// Adds a dialog button at the end of the column (or of `row` when given) and returns it.
  Button* add_button(const std::string& text, Control* row = nullptr);
  /// The first enabled, focusable button in tree order (nullptr when none).
  Button* first_enabled() const;
  /// Gives the focus to first_enabled() at the end of the frame; false when there is none.
  bool focus_first();

 private:
  BoxContainer* _column = nullptr;
};
