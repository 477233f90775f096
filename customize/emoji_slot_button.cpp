/*
 * Turns a right press into right_clicked and hands other input to Button.
 */
#include "customize/emoji_slot_button.h"

#include "core/game.h"
#include "engine/ui/input_event.h"

EmojiSlotButton::EmojiSlotButton(Node* parent) : Button("", parent) {
  set_meta(Game::MARK_RIGHT_CLICK, true);
}

bool EmojiSlotButton::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() && ev.button == Qt::RightButton) {
    // Releases and presses while disabled are consumed too, without a signal.
    if (ev.pressed && !is_disabled()) emit right_clicked();
    return true;
  }
  return Button::gui_input(ev);
}
