#pragma once
// BaseButton: the pressable part of every button. It tracks hover, the pressed-down
// state and disabled; a click is a press and release of the left button over it, or the
// action "ui_accept" while it has the focus. Toggle buttons flip `pressed` on each click.
// Signals: button_down, button_up, pressed (the click), toggled. A disabled button
// ignores everything. Buttons take the focus on click and by keyboard (FocusMode::All).
#include "engine/ui/control.h"

class BaseButton : public Control {
  Q_OBJECT
 public:
  enum class DrawState { Normal, Hover, Pressed, Disabled, HoverPressed };
  explicit BaseButton(Node* parent = nullptr);
  void set_disabled(bool on);
  bool is_disabled() const { return _disabled; }
  void set_toggle_mode(bool on) { _toggle = on; }
  bool toggle_mode() const { return _toggle; }
  /// For toggle buttons: the on state (emits toggled when it changes).
  void set_pressed(bool on);
  bool is_pressed() const { return _pressed; }
  /// True while the left button or accept key holds the button down.
  bool is_held() const { return _held; }
  /// The state the button draws in.
  DrawState draw_state() const;
  /// Clicks the button from code (as a user click would, unless disabled).
  void press();
  bool gui_input(const InputEvent& ev) override;

 signals:
  void button_down();
  void button_up();
  void pressed();
  void toggled(bool on);

 protected:
  virtual void state_changed() { queue_redraw(); }

 private:
  bool _disabled = false;
  bool _toggle = false;
  bool _pressed = false;
  bool _held = false;
};
