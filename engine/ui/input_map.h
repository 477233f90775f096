#pragma once
// InputMap: named actions and the keys and mouse buttons bound to each, stored as Qt key
// codes (keypad keys carry InputEvent::KEYPAD). Keys can be rebound: giving an action a
// key that another action holds swaps them — the other action receives the key the
// first one gave up. The map also tracks which actions are held, from the events the
// stage routes through note().
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/input_event.h"

class InputMap {
 public:
  InputMap();
  /// Adds or replaces an action with its keys and mouse buttons.
  void add_action(const std::string& action, const std::vector<int>& keys,
                  const std::vector<int>& mouse_buttons = {});
  /// The engine's navigation actions: ui_accept (Enter, keypad Enter, Space), ui_cancel
  /// (Escape), ui_up/down/left/right (arrows), ui_focus_next (Tab), ui_focus_prev (Backtab).
  void add_ui_defaults();
  bool has_action(const std::string& action) const { return _actions.count(action) > 0; }
  /// Action names in alphabetical order.
  std::vector<std::string> actions() const;
  /// Keys of an action (empty when unknown).
  std::vector<int> keys(const std::string& action) const;
  /// Replaces the keys of an action (creates it when missing).
  void set_keys(const std::string& action, const std::vector<int>& keys);
  /// Puts key into slot `slot` of action (appending when the slot does not exist). When
  /// another action holds the key, it takes this action's old key of that slot in its
  /// place (or just loses the key when there was none). Returns the other action's name,
  /// "" when there was no clash.
  std::string rebind(const std::string& action, int key, int slot = 0);
  /// The action a key is bound to ("" = none; the first in name order on ties).
  std::string action_of_key(int key) const;
  /// True when the event is a press or release of one of the action's inputs (echo
  /// presses count only when allow_echo).
  bool is_action(const InputEvent& ev, const std::string& action, bool allow_echo = false) const;
  /// True when the event presses the action (not a release, not an echo).
  bool is_action_pressed(const InputEvent& ev, const std::string& action) const;
  /// Every action the event belongs to.
  std::vector<std::string> actions_of(const InputEvent& ev) const;
  /// Tracks held actions from a routed event.
  void note(const InputEvent& ev);
  /// True while an input of the action is held down.
  bool is_held(const std::string& action) const;
  /// Forgets held inputs (focus loss).
  void release_all() { _held.clear(); }
  /// The name players see for a key ("Esc", "Enter", "Up", "A", "Num 1").
  static std::string key_name(int key);
  /// The key code for a name given by key_name (0 when unknown).
  static int key_from_name(const std::string& name);
  /// {action: [key names]} of every action.
  Record to_record() const;

 private:
  struct Binding {
    std::vector<int> keys;
    std::vector<int> buttons;
  };
  std::map<std::string, Binding> _actions;
  std::set<int> _held_keys;
  std::set<std::string> _held;
};
