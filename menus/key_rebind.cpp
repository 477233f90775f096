/*
 * Lets the player pick a new key for an action and keeps the key buttons in step with Game's
 * bindings. build() makes the buttons, a click goes to start_capture(), and capture_input() then
 * takes the key, stores it through Game and rewrites the buttons and the message. A non-empty
 * _action is the sole sign that a capture runs. The widgets belong to the tab and may be destroyed
 * before this object, so they are held through QPointer and tested before use.
 */
#include "menus/key_rebind.h"

#include "core/game.h"
#include "core/settings.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_event.h"
#include "engine/ui/scroll_container.h"
#include "menus/options_tabs.h"

namespace {

// Game must already exist: the pointer is dereferenced without a test.
Game& game() {
  return *Game::get();
}

// Without a frame loop the clock stands at 0, so a capture begun then stays in its waiting time.
double now() {
  FrameLoop* loop = FrameLoop::instance();
  return loop ? loop->time() : 0;
}

bool is_modifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
         key == Qt::Key_Super_R;
}

std::string label_of(const std::string& action) {
  for (const Settings::KeyAction& a : Settings::KEY_ACTIONS())
    if (action == a.action) return ::tr(a.label);
  return action;
}

}  // namespace

KeyRebind::KeyRebind() = default;

void KeyRebind::build(BoxContainer* column) {
  _buttons.clear();
  for (const Settings::KeyAction& a : Settings::KEY_ACTIONS()) {
    auto* row = new BoxContainer(false);
    row->set_separation(12);
    Label* caption = UI::label(::tr(a.label), 20, UI::TEXT);
    caption->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    row->add_child(caption);
    Button* b = OptionsTabs::dialog_button(game().key_name(a.action), 20);
    // Wide enough for the capture prompt, so the button keeps its width while it waits.
    b->set_custom_minimum_size(QSizeF(BUTTON_W, 40));
    b->set_name(std::string("key_") + a.action);
    // The handler captures its own copy of the id, so it does not depend on the loop variable.
    const std::string action = a.action;
    connect(b, &Button::pressed, this, [this, action] { start_capture(action); });
    row->add_child(b);
    column->add_child(row);
    _buttons[action] = b;
  }
  _msg = UI::label(
      ::tr("Elige una acción y pulsa la tecla nueva. Clic en el botón otra vez para cancelar."), 15,
      UI::TEXT_DIM);
  _msg->set_wrap(true);
  _msg->set_custom_minimum_size(QSizeF(740, 0));
  column->add_child(_msg);
  Button* reset = OptionsTabs::dialog_button(::tr("RESTABLECER TECLAS"));
  reset->set_name("reset_keys");
  connect(reset, &Button::pressed, this, [this] { reset_keys(); });
  column->add_child(reset);
}

Button* KeyRebind::button(const std::string& action) const {
  auto it = _buttons.find(action);
  // Also null when the button was built but has since been destroyed.
  return it == _buttons.end() ? nullptr : it->second.data();
}

void KeyRebind::start_capture(const std::string& action) {
  if (action == _action) {
    stop_capture();
    return;
  }
  // Ends any other capture before the new prompt is set, because stop_capture() rewrites every
  // button and would replace the prompt with the key name.
  stop_capture();
  Button* b = button(action);
  if (!b) return;
  _action = action;
  b->set_text(::tr("Pulsa una tecla…"));
  _ready_at = now() + READY_DELAY;
}

void KeyRebind::stop_capture() {
  if (_action.empty()) return;
  // Looked up before _action is cleared, since the action is the key into the map.
  const bool shown = button(_action) != nullptr;
  _action.clear();
  if (shown) refresh_buttons();
}

bool KeyRebind::before_ready() const {
  // The small tolerance absorbs rounding: a capture started at 10.0 takes keys from 10.25 on.
  return capturing() && now() < _ready_at - 1e-9;
}

bool KeyRebind::capture_input(const InputEvent& ev) {
  if (!capturing() || !ev.is_key() || !ev.pressed || ev.echo) return false;
  if (before_ready()) return false;
  if (ev.key == 0 || ev.key == Qt::Key_unknown || is_modifier(ev.key)) return false;
  const std::string action = _action;
  // Returns the action that had to give up this key, or an empty string if none did. Two bindings
  // may thus have changed, which is why all buttons are refreshed below.
  const std::string moved = game().set_binding(action, ev.key);
  if (_msg)
    _msg->set_text(capture_message(action, game().key_name(action), moved,
                                   moved.empty() ? "" : game().key_name(moved)));
  _action.clear();
  refresh_buttons();
  _show_message();
  return true;
}

std::string KeyRebind::capture_message(const std::string& action, const std::string& key_name,
                                       const std::string& moved, const std::string& moved_key) {
  std::string text = trf("%s → %s", label_of(action), key_name);
  if (!moved.empty()) text += "   (" + trf("%s pasa a %s", label_of(moved), moved_key) + ")";
  return text;
}

void KeyRebind::_show_message() {
  if (!_msg) return;
  for (Node* n = _msg->parent_node(); n; n = n->parent_node())
    if (auto* scroll = dynamic_cast<ScrollContainer*>(n)) {
      // The new text may wrap to another height, so the layout is settled before the scroll
      // position is worked out.
      Control::flush_layout();
      scroll->ensure_visible(_msg);
      return;
    }
}

void KeyRebind::reset_keys() {
  stop_capture();
  game().reset_bindings();
  refresh_buttons();
  if (_msg) _msg->set_text(::tr("Teclas por defecto restauradas."));
  _show_message();
}

void KeyRebind::refresh_buttons() {
  for (auto& [action, b] : _buttons)
    if (b) b->set_text(game().key_name(action));
}
