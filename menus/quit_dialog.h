#pragma once
// QuitDialog: the content of the hub's "SALIR" dialog — the question and two equal buttons,
// "CANCELAR" (focused when it shows; asks its owner to close the modal) and "SALIR" (ends the
// program through the exit hook, which tests replace). The hub offers it from its menu (not
// on a touch device); the title screen asks it on the cancel key.
#include <functional>

#include "engine/ui/box_container.h"

class Button;

class QuitDialog : public BoxContainer {
  Q_OBJECT
 public:
  explicit QuitDialog(Node* parent = nullptr);
  /// "CANCELAR", the control focused when the dialog shows.
  Control* first_focus() const;
  Button* cancel_button() const { return _cancel; }
  Button* quit_button() const { return _quit; }
  /// Replaces what "SALIR" does (nullptr: the default, which quits the application).
  static void set_exit_hook(std::function<void()> hook);
  /// What "SALIR" does: the exit hook, or quitting the application.
  static void quit();

 signals:
  void close_requested();

 private:
  Button* _cancel = nullptr;
  Button* _quit = nullptr;
};
