/*
 * Keeps the keys and mouse buttons bound to each action, matches events against them and tracks
 * which actions are held. Events pass through is_action, which the press test, the list of
 * matching actions and the held state all build on. Rebinding swaps keys between actions, and the
 * name functions turn key codes into the text shown to players and back.
 */
#include "engine/ui/input_map.h"

#include <QKeySequence>
#include <algorithm>

#include "engine/ui/input_actions.h"

namespace {

struct KeyName {
  int key;
  const char* name;
};

// Names players see; everything else comes from Qt's portable key text.
const KeyName NAMES[] = {
    {Qt::Key_Escape, "Esc"},       {Qt::Key_Return, "Enter"},   {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, "Espacio"},    {Qt::Key_Up, "Arriba"},      {Qt::Key_Down, "Abajo"},
    {Qt::Key_Left, "Izquierda"},   {Qt::Key_Right, "Derecha"},  {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backspace, "Retroceso"}, {Qt::Key_Delete, "Supr"},  {Qt::Key_Shift, "Mayús"},
    {Qt::Key_Control, "Ctrl"},     {Qt::Key_Alt, "Alt"},
};

}  // namespace

InputMap::InputMap() = default;

// Replaces the whole binding, so keys and buttons set earlier for this action are lost.
void InputMap::add_action(const std::string& action, const std::vector<int>& keys, const std::vector<int>& buttons) {
  _actions[action] = Binding{keys, buttons};
}

void InputMap::add_ui_defaults() {
  using A = InputActions;
  // Keypad keys carry the KEYPAD bit in their code, so the keypad's Enter must be bound with it to
  // match.
  add_action(A::UI_ACCEPT, {Qt::Key_Return, Qt::Key_Enter | InputEvent::KEYPAD, Qt::Key_Space});
  add_action(A::UI_CANCEL, {Qt::Key_Escape});
  add_action(A::UI_UP, {Qt::Key_Up});
  add_action(A::UI_DOWN, {Qt::Key_Down});
  add_action(A::UI_LEFT, {Qt::Key_Left});
  add_action(A::UI_RIGHT, {Qt::Key_Right});
  add_action(A::UI_FOCUS_NEXT, {Qt::Key_Tab});
  // Qt reports Shift+Tab as its own key, Key_Backtab.
  add_action(A::UI_FOCUS_PREV, {Qt::Key_Backtab});
}

std::vector<std::string> InputMap::actions() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : _actions) out.push_back(name);
  return out;
}

std::vector<int> InputMap::keys(const std::string& action) const {
  auto it = _actions.find(action);
  return it == _actions.end() ? std::vector<int>{} : it->second.keys;
}

// Leaves the buttons alone and creates the action if it is new.
void InputMap::set_keys(const std::string& action, const std::vector<int>& keys) { _actions[action].keys = keys; }

std::string InputMap::action_of_key(int key) const {
  for (const auto& [name, b] : _actions) {
    if (std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end()) return name;
  }
  return "";
}

// Puts key into the slot and returns the name of the action that had to give it up, or "". With
// accept = {Return, Space} and cancel = {Esc}, binding Esc to slot 0 of accept gives accept {Esc,
// Space} and cancel {Return}, and returns cancel. A slot past the end appends, so slot 5 of a
// one-key action becomes its second key.
std::string InputMap::rebind(const std::string& action, int key, int slot) {
  auto& mine = _actions[action].keys;
  slot = std::max(0, slot);
  // 0 stands for an empty slot: there is then no old key to trade.
  const int old = slot < static_cast<int>(mine.size()) ? mine[slot] : 0;
  if (old == key) return "";
  std::string other;
  for (auto& [name, b] : _actions) {
    if (name == action) continue;
    auto it = std::find(b.keys.begin(), b.keys.end(), key);
    if (it == b.keys.end()) continue;
    other = name;
    // The other action takes over the key this one gives up; without one it just loses it.
    if (old != 0 && std::find(b.keys.begin(), b.keys.end(), old) == b.keys.end()) *it = old;
    else b.keys.erase(it);
    break;
  }
  // The action may already hold the key in another slot: move it instead of doubling it.
  auto dup = std::find(mine.begin(), mine.end(), key);
  // From {A, B}, putting B in slot 0 first makes {A, A}, then {B, A}, so the two keys trade
  // places. With an empty slot the duplicate is erased and the key appended below.
  if (dup != mine.end()) {
    *dup = old;
    if (old == 0) mine.erase(dup);
  }
  if (slot < static_cast<int>(mine.size())) mine[slot] = key;
  else mine.push_back(key);
  return other;
}

bool InputMap::is_action(const InputEvent& ev, const std::string& action, bool allow_echo) const {
  // Action events match by name alone, even for an action without a binding, and before the echo
  // test.
  if (ev.type == InputEvent::Type::Action) return ev.action == action;
  if (ev.echo && !allow_echo) return false;
  auto it = _actions.find(action);
  if (it == _actions.end()) return false;
  if (ev.type == InputEvent::Type::Key) {
    // Only the key code is compared; modifiers held with it play no part.
    return std::find(it->second.keys.begin(), it->second.keys.end(), ev.key) != it->second.keys.end();
  }
  if (ev.type == InputEvent::Type::MouseButton) {
    return std::find(it->second.buttons.begin(), it->second.buttons.end(), ev.button) != it->second.buttons.end();
  }
  return false;
}

bool InputMap::is_action_pressed(const InputEvent& ev, const std::string& action) const {
  return ev.pressed && !ev.echo && is_action(ev, action);
}

std::vector<std::string> InputMap::actions_of(const InputEvent& ev) const {
  std::vector<std::string> out;
  for (const auto& [name, b] : _actions) {
    if (is_action(ev, name, true)) out.push_back(name);
  }
  return out;
}

// Updates the held set from actions and keys; mouse buttons do not count. Echoes are skipped
// because a repeat changes nothing about what is held.
void InputMap::note(const InputEvent& ev) {
  if (ev.type == InputEvent::Type::Action) {
    if (ev.pressed) _held.insert(ev.action);
    else _held.erase(ev.action);
    return;
  }
  if (ev.type != InputEvent::Type::Key || ev.echo) return;
  for (const auto& name : actions_of(ev)) {
    if (ev.pressed) _held.insert(name);
    else _held.erase(name);
  }
}

bool InputMap::is_held(const std::string& action) const { return _held.count(action) > 0; }

// Splits off the keypad bit, names the plain key and puts "Num " in front again: Key_1 with KEYPAD
// gives "Num 1".
std::string InputMap::key_name(int key) {
  const bool keypad = (key & InputEvent::KEYPAD) != 0;
  const int k = key & ~InputEvent::KEYPAD;
  std::string name;
  for (const auto& n : NAMES) {
    if (n.key == k) name = n.name;
  }
  if (name.empty()) name = QKeySequence(k).toString(QKeySequence::PortableText).toStdString();
  return keypad ? "Num " + name : name;
}

int InputMap::key_from_name(const std::string& name) {
  std::string n = name;
  int flag = 0;
  if (n.rfind("Num ", 0) == 0) {
    flag = InputEvent::KEYPAD;
    n = n.substr(4);
  }
  // The table goes first because its display names, such as "Espacio", are not Qt's portable text.
  for (const auto& kn : NAMES) {
    if (n == kn.name) return kn.key | flag;
  }
  const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(n), QKeySequence::PortableText);
  // Returns 0 for text that names no key, the same value rebind() uses for an empty slot.
  if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) return 0;
  return seq[0].toCombined() | flag;
}

// Writes key names, not codes, one array per action, such as "ui_cancel": ["Esc"]. Mouse buttons
// are not included.
Record InputMap::to_record() const {
  Record r = Record::object();
  for (const auto& [name, b] : _actions) {
    Record list = Record::array();
    for (int k : b.keys) list.push_back(key_name(k));
    r[name] = list;
  }
  return r;
}
