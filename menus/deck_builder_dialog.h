#pragma once
// DeckBuilderDialog: every dialog of the deck builder, a ShellModal of the editor look (dim
// 0.62, held still) whose panel is at least MIN_W wide, with a body column under the title and
// buttons that run a function. While open it holds the stage's focus scope, so arrows never
// leave it. The screen opens and closes it through the shell (one dialog at a time); the
// dialog only builds itself and hands out its buttons.
#include <functional>
#include <string>
#include <vector>

#include "kit/shell_modal.h"

class BoxContainer;
class Button;
class Label;

class DeckBuilderDialog : public ShellModal {
  Q_OBJECT
 public:
  static constexpr double MIN_W = 420;

  /// A dialog titled title, its panel at least min_w wide.
  explicit DeckBuilderDialog(const std::string& title, double min_w = MIN_W,
                             Node* parent = nullptr);

  /// The column under the title.
  BoxContainer* body() const { return _body; }
  /// Adds a message label to the body.
  Label* add_message(const std::string& text);
  /// Adds a menu button to a row (nullptr: the body) that runs fn when pressed; the first one
  /// takes the focus on opening unless set_first() names another control.
  Button* add_button(const std::string& text, std::function<void()> fn, Control* row = nullptr);
  /// The buttons in the order they were added.
  const std::vector<Button*>& buttons() const { return _buttons; }
  /// The first button whose text is t, or nullptr.
  Button* button(const std::string& t) const;

  void process(double dt) override;

 protected:
  void exiting() override;

 private:
  BoxContainer* _body = nullptr;
  std::vector<Button*> _buttons;
};
