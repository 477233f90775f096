/*
 * Turns button, touch and motion events into three signals. A button or touch edge returns true
 * and so counts as handled, while motion returns false even after it has been reported.
 */
#include "shop/press_catcher.h"

#include "engine/ui/input_event.h"

PressCatcher::PressCatcher(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Stop);
}

bool PressCatcher::gui_input(const InputEvent& ev) {
  using T = InputEvent::Type;
  if (ev.type == T::MouseButton || ev.type == T::TouchDown || ev.type == T::TouchUp) {
    // Sent as the left button, so handlers need one test for mouse and finger.
    const int button = ev.type == T::MouseButton ? ev.button : static_cast<int>(Qt::LeftButton);
    const bool down = ev.type == T::MouseButton ? ev.pressed : ev.type == T::TouchDown;
    if (down)
      emit pressed(button, ev.pos);
    else
      emit released(button, ev.pos);
    return true;
  }
  if (ev.type == T::MouseMotion || ev.type == T::TouchMove) {
    emit moved(ev.pos);
    return false;
  }
  return false;
}
