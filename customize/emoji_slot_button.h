#pragma once
// EmojiSlotButton: one slot of the emote-wheel editor, a button that also takes right clicks
// (and the touch long press, which arrives as one): it carries Game's mark for controls that
// take right clicks, so the right click empties the slot instead of leaving the screen.
#include "engine/ui/button.h"

class EmojiSlotButton : public Button {
  Q_OBJECT
 public:
  explicit EmojiSlotButton(Node* parent = nullptr);
  bool gui_input(const InputEvent& ev) override;

 signals:
  /// A right click (or a long press) on the slot.
  void right_clicked();
};
