#pragma once
// ModeModal: the dialog frame of the mode screens — a full-screen dimmed layer that stops
// the mouse, with one centred gold-glowing panel holding a column (title, then whatever the
// screen adds). The dim's opacity and the layer's depth are given by the screen. The owning
// ModeScreen shows one at a time; focus_first() gives the focus to the first enabled button
// in the column's tree order.
#include <string>

#include "engine/ui/control.h"

class BoxContainer;
class Button;

class ModeModal : public Control {
  Q_OBJECT
 public:
  static constexpr float DIM = 0.6f;
  static constexpr int DEPTH = 20;

  /// A dialog titled `title` ("" for none); `dim` is the dim layer's alpha, `depth` its z.
  explicit ModeModal(const std::string& title, float dim = DIM, int depth = DEPTH,
                     Node* parent = nullptr);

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
