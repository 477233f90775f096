/*
 * Builds events by filling only the fields that belong to their type; the rest keep the struct's
 * defaults.
 */
#include "engine/ui/input_event.h"

InputEvent InputEvent::key_event(int key, bool pressed, const std::string& text, Qt::KeyboardModifiers mods, bool echo) {
  InputEvent e;
  e.type = Type::Key;
  e.key = key;
  e.pressed = pressed;
  e.text = text;
  e.mods = mods;
  e.echo = echo;
  return e;
}

InputEvent InputEvent::mouse_button(QPointF pos, int button, bool pressed, bool double_click) {
  InputEvent e;
  e.type = Type::MouseButton;
  e.pos = pos;
  e.button = button;
  e.pressed = pressed;
  e.double_click = double_click;
  return e;
}

InputEvent InputEvent::mouse_motion(QPointF pos, QPointF delta) {
  InputEvent e;
  e.type = Type::MouseMotion;
  e.pos = pos;
  e.delta = delta;
  return e;
}

// Steps share the delta field with mouse motion, so a reader must check the type before using it.
InputEvent InputEvent::wheel(QPointF pos, QPointF steps) {
  InputEvent e;
  e.type = Type::Wheel;
  e.pos = pos;
  e.delta = steps;
  return e;
}

// t is expected to be one of the three touch types and is not checked. A move counts as pressed,
// like a touch down; only TouchUp clears it.
InputEvent InputEvent::touch(Type t, QPointF pos, int finger) {
  InputEvent e;
  e.type = t;
  e.pos = pos;
  e.finger = finger;
  e.pressed = t != Type::TouchUp;
  return e;
}

InputEvent InputEvent::action_event(const std::string& action, bool pressed) {
  InputEvent e;
  e.type = Type::Action;
  e.action = action;
  e.pressed = pressed;
  return e;
}
