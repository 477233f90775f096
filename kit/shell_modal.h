#pragma once
// ShellModal: the one dialog frame of the screens — a full-screen dimmed layer that stops the
// mouse, with one centred gold-glowing panel holding a column (title, then whatever the screen
// adds). How dark the dim is and how deep the layer sits come from one table of looks
// (`Look`), with the title's size, the panel's width and spacing, its glow and whether it pops
// in, so every dialog of a kind looks the same on every screen. The owning ScreenShell shows
// one at a time; focus_first() gives the focus to the control set by set_first(), else to the
// first enabled button in the column's tree order.
#include <QPointer>
#include <string>

#include "engine/ui/control.h"

class BoxContainer;
class Button;
class Label;

class ShellModal : public Control {
  Q_OBJECT
 public:
  /// The kinds of dialog, each with its look in STYLES.
  enum class Look {
    Plain,   // a question over the screen, under its toast
    Firm,    // a run's own dialog, darker, still under the toast
    Map,     // a node of a map, over the map's overlays
    Result,  // an outcome or a leave question, over everything the screen shows
    Record,  // a long record to read, darkest
    Offer,   // a purchase question over a shop's list, held still, under its reveal
    Editor,  // an editor's question or tool, held still, its width the dialog's own
    Menu,    // a front-end dialog (the hub's and the title's), a larger title and gaps
  };
  struct Style {
    float dim;       // the dim layer's alpha
    int depth;       // the layer's z among the screen's children
    int title_size;  // the title's font size
    int width;       // the panel column's least width
    int spacing;     // between the column's items
    float glow;      // the alpha of the panel's gold glow
    bool pop;        // the panel pops in on opening
  };
  static constexpr Style STYLES[] = {
      {0.6f, 20, 30, 460, 16, 0.25f, true},   {0.75f, 20, 30, 460, 16, 0.25f, true},
      {0.72f, 100, 30, 460, 16, 0.25f, true}, {0.75f, 200, 30, 460, 16, 0.25f, true},
      {0.78f, 200, 30, 460, 16, 0.25f, true}, {0.62f, 50, 28, 440, 16, 0.25f, false},
      {0.62f, 20, 28, 0, 12, 0.35f, false},   {0.6f, 20, 32, 420, 18, 0.25f, true}};
  /// The dim and depth of a look.
  static constexpr Style style(Look look) { return STYLES[static_cast<int>(look)]; }

  /// A dialog titled `title` ("" for none) in the given look.
  explicit ShellModal(const std::string& title, Look look = Look::Plain, Node* parent = nullptr);

  /// The panel's column, where the screen adds texts and rows.
  BoxContainer* column() const { return _column; }
  /// The centred panel (its stage rectangle is what the dialog covers).
  Control* panel() const { return _panel; }
  /// The title's label (nullptr for a dialog without a title).
  Label* title_label() const { return _title; }
  /// The control that takes the focus on opening in place of the first enabled button.
  void set_first(Control* c) { _first = c; }
  Control* first() const { return _first; }
  /// The sound played when the screen closes the dialog with a sound ("back"; "" for none).
  void set_closing_sound(const std::string& key) { _closing_sound = key; }
  const std::string& closing_sound() const { return _closing_sound; }
  /// Adds a dialog button at the end of the column (or of `row` when given) and returns it.
  Button* add_button(const std::string& text, Control* row = nullptr);
  /// The first enabled, focusable button in tree order (nullptr when none).
  Button* first_enabled() const;
  /// Gives the focus to the set_first() control, else to first_enabled(), at the end of the
  /// frame; false when there is none.
  bool focus_first();

 private:
  BoxContainer* _column = nullptr;
  Control* _panel = nullptr;
  Label* _title = nullptr;
  QPointer<Control> _first;
  std::string _closing_sound = "back";
};
