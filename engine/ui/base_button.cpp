/*
 * Turns mouse, key and action input into button signals and a draw state. A press sets _held, and
 * the matching release clears it and may end in press(), which flips a toggle button and emits the
 * click. Changes of hover, focus or state go through state_changed(), which subclasses can
 * override.
 */
#include "engine/ui/base_button.h"

#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

BaseButton::BaseButton(Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_cursor(Qt::PointingHandCursor);
  connect(this, &Control::mouse_entered, this, [this] { state_changed(); });
  connect(this, &Control::mouse_exited, this, [this] { state_changed(); });
  connect(this, &Control::focus_entered, this, [this] { state_changed(); });
  connect(this, &Control::focus_exited, this, [this] {
    // Losing the focus abandons the hold, so a later release does not click.
    _held = false;
    state_changed();
  });
}

void BaseButton::set_disabled(bool on) {
  if (_disabled == on) return;
  _disabled = on;
  _held = false;
  state_changed();
}

void BaseButton::set_pressed(bool on) {
  if (!_toggle || _pressed == on) return;
  _pressed = on;
  emit toggled(on);
  state_changed();
}

BaseButton::DrawState BaseButton::draw_state() const {
  if (_disabled) return DrawState::Disabled;
  const bool down = _held || (_toggle && _pressed);
  if (down) return is_hovered() ? DrawState::HoverPressed : DrawState::Pressed;
  if (is_hovered()) return DrawState::Hover;
  return DrawState::Normal;
}

// On a toggle button toggled is emitted before pressed, so click handlers already see the new
// state.
void BaseButton::press() {
  if (_disabled) return;
  if (_toggle) set_pressed(!_pressed);
  emit pressed();
}

bool BaseButton::gui_input(const InputEvent& ev) {
  if (_disabled) return ev.is_mouse_button();
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton) {
    if (ev.pressed) {
      _held = true;
      emit button_down();
      state_changed();
    } else if (_held) {
      _held = false;
      emit button_up();
      state_changed();
      // Dragging off the button before letting go cancels the click, though button_up is still
      // emitted.
      if (rect().contains(from_stage(ev.pos))) press();
    }
    return true;
  }
  Stage* s = stage();
  if (ev.is_key() && s && has_focus() && s->input_map().is_action(ev, "ui_accept")) {
    // Key repeats are swallowed, so holding the key gives one button_down and one click on
    // release.
    if (ev.pressed && !ev.echo) {
      _held = true;
      emit button_down();
      state_changed();
    } else if (!ev.pressed && _held) {
      _held = false;
      emit button_up();
      state_changed();
      press();
    }
    return true;
  }
  if (ev.type == InputEvent::Type::Action && ev.action == "ui_accept" && has_focus()) {
    if (!ev.pressed) press();
    return true;
  }
  return false;
}
