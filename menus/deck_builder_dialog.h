#pragma once
// DeckBuilderDialog: the frame of every dialog of the deck builder — a full-screen dim
// (black, alpha 0.62) that stops the pointer, one centred panel at least MIN_W wide with a
// gold border and glow, a centred gold title over a body column. While open it holds the
// stage's focus scope, so arrows never leave it. The screen owns opening and closing (one
// dialog at a time); the dialog only builds itself and hands out its buttons.
#include <functional>
#include <string>

#include "engine/ui/control.h"

class BoxContainer;
class Button;
class Label;

class DeckBuilderDialog : public Control {
  Q_OBJECT
 public:
  static constexpr double MIN_W = 420;
  static constexpr float DIM = 0.62f;

  /// A dialog titled title, its panel at least min_w wide.
  explicit DeckBuilderDialog(const std::string& title, double min_w = MIN_W,
                             Node* parent = nullptr);

  /// The column under the title.
  BoxContainer* body() const { return _body; }
  /// Adds a message label to the body.
  Label* add_message(const std::string& text);
  /// Adds a menu button to a row (nullptr: the body) that runs fn when pressed.
  Button* add_button(const std::string& text, std::function<void()> fn, Control* row = nullptr);
  /// The control that takes the focus on opening (the first button by default).
  void set_first(Control* c) { _first = c; }
  Control* first() const { return _first; }
  Label* title_label() const { return _title; }
  /// The centred panel (its stage rectangle is what the dialog covers).
  Control* panel() const { return _panel; }
  /// The buttons in the order they were added.
  const std::vector<Button*>& buttons() const { return _buttons; }
  /// The first button whose text is t, or nullptr.
  Button* button(const std::string& t) const;

  void process(double dt) override;

 protected:
  void exiting() override;

 private:
  Control* _panel = nullptr;
  Label* _title = nullptr;
  BoxContainer* _body = nullptr;
  Control* _first = nullptr;
  std::vector<Button*> _buttons;
};
