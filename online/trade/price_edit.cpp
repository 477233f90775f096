/*
 * Keeps a whole-number value and the text of its field in step. Typing, stepping and setting all
 * reach the value through `_take`, which stores it and raises `value_changed`. `_showing` marks
 * text the class writes itself, so that `_typed` does not treat it as typing. A typed number
 * outside the range stays in the field without becoming the value until `commit` or `step` clamps
 * it.
 */
#include "online/trade/price_edit.h"

#include <algorithm>
#include <string>

#include "engine/ui/input_event.h"

PriceEdit::PriceEdit(Node* parent) : LineEdit("", parent) {
  connect(this, &LineEdit::text_changed, this, [this] { _typed(); });
  connect(this, &LineEdit::text_submitted, this, [this] { commit(); });
  // Enter followed by leaving the field commits twice; the second pass finds the value unchanged
  // and raises no signal.
  connect(this, &Control::focus_exited, this, [this] { commit(); });
}

void PriceEdit::set_range(int64_t min, int64_t max, int64_t step) {
  _min = min;
  // Raising the maximum to at least the minimum keeps the bounds valid for `std::clamp`.
  _max = std::max(min, max);
  _step = std::max<int64_t>(1, step);
  set_max_length(static_cast<int>(std::to_string(_max).size()));
  // Clamps the current value to the new bounds and rewrites the text.
  set_value(_value);
}

void PriceEdit::set_value(int64_t v) {
  // The signal goes out before the text is rewritten, so directly connected listeners still see
  // the old text. The text is then built from `_value`, not `v`, and so shows a value set by such
  // a listener.
  _take(std::clamp(v, _min, _max));
  _showing = true;
  set_text(std::to_string(_value));
  _showing = false;
}

void PriceEdit::step(int direction) {
  // Starts from the typed number even if it is out of range and not yet the value; an empty field
  // steps from `_value`.
  const int64_t shown = read(text());
  set_value(stepped(shown < 0 ? _value : shown, direction, _min, _max, _step));
}

void PriceEdit::commit() {
  const int64_t typed = read(text());
  set_value(typed < 0 ? _value : typed);
}

int64_t PriceEdit::read(const std::string& text) {
  int64_t v = -1;
  for (char ch : text) {
    if (ch < '0' || ch > '9') continue;
    // The cap leaves room for the next multiplication by 10, so a long run of digits cannot
    // overflow. Non-digits are skipped: "1a2" reads as 12.
    v = std::min<int64_t>((v < 0 ? 0 : v) * 10 + (ch - '0'), INT64_MAX / 20);
  }
  return v;
}

int64_t PriceEdit::stepped(int64_t price, int direction, int64_t min, int64_t max, int64_t step) {
  step = std::max<int64_t>(1, step);
  const int64_t from = std::max(price, min) - min;
  const int64_t below = from / step;  // the steps at or under the price
  const bool on_step = from % step == 0;
  // With min 100 and step 50, a price of 130 gives `below` 0 and goes up to 150 or down to 100. A
  // price of 150 lies on a step, so down takes one off and gives 100. At the minimum `k` becomes
  // -1 and the clamp restores 100.
  const int64_t k = direction > 0 ? below + 1 : on_step ? below - 1 : below;
  return std::clamp(min + k * step, min, std::max(min, max));
}

bool PriceEdit::gui_input(const InputEvent& ev) {
  if (ev.type == InputEvent::Type::Wheel) {
    // The wheel steps without focus, and a purely horizontal turn is consumed without a step.
    if (ev.delta.y() != 0) step(ev.delta.y() > 0 ? 1 : -1);
    return true;
  }
  if (ev.is_key() && has_focus()) {
    // Dropping the keypad bit lets keypad arrows match the same key codes.
    const int key = ev.key & ~InputEvent::KEYPAD;
    const bool plain = !(ev.mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (key == Qt::Key_Up || key == Qt::Key_Down)) {
      // The release is consumed too, but only the press steps.
      if (ev.pressed) step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
    // Only digits are typed; other characters are refused here, shortcuts go on.
    if (ev.pressed && plain && !ev.text.empty() && static_cast<unsigned char>(ev.text[0]) >= 0x20 &&
        ev.text.find_first_not_of("0123456789") != std::string::npos)
      return true;
  }
  return LineEdit::gui_input(ev);
}

void PriceEdit::_typed() {
  if (_showing) return;
  // A pasted text keeps its digits only.
  std::string digits;
  for (char ch : text())
    if (ch >= '0' && ch <= '9') digits += ch;
  if (digits != text()) {
    // The digits may be shorter than the text the caret stood in, so its position is limited to
    // their end.
    const int caret_at = std::min<int>(caret(), static_cast<int>(digits.size()));
    _showing = true;
    set_text(digits);
    set_caret(caret_at);
    _showing = false;
  }
  const int64_t v = read(digits);
  // With a range of 50 to 200, typing "150" passes through 1 and 15, which leave the value alone,
  // and takes 150.
  if (v >= _min && v <= _max) _take(v);
}

void PriceEdit::_take(int64_t v) {
  if (v == _value) return;
  // Stored before the signal, so a listener calling `value()` reads the new number.
  _value = v;
  emit value_changed(v);
}
