#pragma once
// KeyRebind: the TECLAS tab of the options dialog — one row per rebindable action with the
// key bound to it, a message line and "RESTABLECER TECLAS". Pressing a key button starts a
// capture; the next fresh key press that comes 250 ms or more later on the frame loop's
// clock becomes the action's key (modifiers, repeats and presses without a code are passed
// on; Escape is captured like any key). A key another action holds is exchanged, and the
// message names the action that moved. A second press of the same button cancels, another
// button moves the capture, and a tab change, a close or an early cancel end it unbound.
#include <QObject>
#include <QPointer>
#include <map>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

class BoxContainer;
struct InputEvent;

class KeyRebind : public QObject {
  Q_OBJECT
 public:
  static constexpr double READY_DELAY = 0.25;
  static constexpr double BUTTON_W = 230;

  KeyRebind();
  /// Builds the tab's rows into a column (forgetting earlier buttons).
  void build(BoxContainer* column);
  /// Starts, moves or cancels a capture for an action.
  void start_capture(const std::string& action);
  /// Ends a running capture without binding; the buttons show their keys again.
  void stop_capture();
  bool capturing() const { return !_action.empty(); }
  const std::string& capture_action() const { return _action; }
  /// True while a running capture does not take keys yet.
  bool before_ready() const;
  /// The capture hook: true when the event became the captured key.
  bool capture_input(const InputEvent& ev);
  /// Every action back to its default keys; the message says so.
  void reset_keys();
  /// Every key button shows its action's key name.
  void refresh_buttons();

  Button* button(const std::string& action) const;
  Label* message() const { return _msg; }
  /// The message after a capture (the action that lost the key, if any, is named).
  static std::string capture_message(const std::string& action, const std::string& key_name,
                                     const std::string& moved, const std::string& moved_key);

 private:
  /// Scrolls the tab so that the message shows.
  void _show_message();

  std::map<std::string, QPointer<Button>> _buttons;
  QPointer<Label> _msg;
  std::string _action;
  double _ready_at = 0;
};
