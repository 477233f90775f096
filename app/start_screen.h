#pragma once
// StartScreen: what the game shows until the title screen and its menus exist: the game's
// name, a line on what this build offers, and the cancel key to quit. It is registered
// under the title screen's name, so start-up already goes through Game's scene change.
#include "engine/ui/control.h"

class StartScreen : public Control {
  Q_OBJECT
 public:
  explicit StartScreen(Node* parent = nullptr);

 protected:
  void ready() override;
  bool unhandled_input(const InputEvent& ev) override;
};
