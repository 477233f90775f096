#pragma once
// InputEvent: one key, mouse, wheel, touch or action event in stage coordinates (the
// 1280×720 design space), as the stage routes it. Keys carry Qt key codes; keys of the
// numeric keypad carry KEYPAD in their code, so the main-row digits stay distinct from
// the keypad's. Auto-repeated key presses have echo set. A marker names synthetic events
// ("long_press" on the right click a long touch produces).
#include <Qt>
#include <QPointF>
#include <string>

struct InputEvent {
  enum class Type { Key, MouseButton, MouseMotion, Wheel, TouchDown, TouchUp, TouchMove, Action };
  /// Added to the key code of keypad keys.
  static constexpr int KEYPAD = 0x20000000;

  Type type = Type::Key;
  int key = 0;             // Qt::Key, plus KEYPAD for keypad keys
  std::string text;        // typed characters (key events)
  Qt::KeyboardModifiers mods = Qt::NoModifier;  // held with keys and mouse buttons
  bool pressed = false;    // key, button, touch down, action
  bool echo = false;       // auto-repeat
  int button = 0;          // Qt::MouseButton value
  bool double_click = false;
  QPointF pos;             // stage coordinates
  QPointF delta;           // motion since the last event, or wheel steps (y > 0 = up)
  int finger = 0;          // touch point index
  std::string action;      // Action events
  std::string marker;      // synthetic events

  bool is_key() const { return type == Type::Key; }
  bool is_mouse_button() const { return type == Type::MouseButton; }
  bool is_motion() const { return type == Type::MouseMotion; }
  bool is_touch() const { return type == Type::TouchDown || type == Type::TouchUp || type == Type::TouchMove; }
  /// True for pointer events (mouse, wheel, touch), which carry a position.
  bool is_pointer() const { return type != Type::Key && type != Type::Action; }
  /// A key press or release.
  static InputEvent key_event(int key, bool pressed, const std::string& text = "",
                              Qt::KeyboardModifiers mods = Qt::NoModifier, bool echo = false);
  /// A mouse button press or release at pos.
  static InputEvent mouse_button(QPointF pos, int button, bool pressed, bool double_click = false);
  /// The pointer moved to pos.
  static InputEvent mouse_motion(QPointF pos, QPointF delta = {});
  /// Wheel steps at pos (y > 0 = away from the user, scrolls up).
  static InputEvent wheel(QPointF pos, QPointF steps);
  /// A touch point went down, moved or lifted.
  static InputEvent touch(Type t, QPointF pos, int finger = 0);
  /// An action press or release (as if its key were used).
  static InputEvent action_event(const std::string& action, bool pressed);
};
