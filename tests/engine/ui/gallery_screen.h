#pragma once
// GalleryScreen: a test screen that shows every control and container of the platform
// layer in its states (rest, hover, pressed, focused, disabled, checked, selected,
// scrolled), so a person can look at the whole kit in one picture.
#include "engine/ui/control.h"

class Button;
class PopupMenu;

class GalleryScreen : public Control {
  Q_OBJECT
 public:
  GalleryScreen();
  /// Puts the controls into their shown states (after the screen entered the stage).
  void show_states();
  Button* focused_button() const { return _focus; }
  PopupMenu* popup() const { return _popup; }

 private:
  Button* _hover = nullptr;
  Button* _focus = nullptr;
  PopupMenu* _popup = nullptr;
};
