#pragma once
// EmojiEditor: the sticker-pack preview, an editor of the eight-slot emote wheel. It shows the
// wheel's slots (the selected one edged in light gold), an information line with the number of
// usable stickers on the wheel, and a 14-column grid of the 42 stickers of every pack in
// catalogue order (owned ones in full colour, the rest dimmed; the wheel's edged in gold, the
// selected pack's in blue). A left click on a slot selects it, a right click (or a long press)
// empties it; a click on an owned sticker takes it off the wheel or puts it into the first
// empty slot (else the selected one); a click on a sticker not owned emits notify with the
// pack that holds it. Every change is stored through Game and saved. No button takes focus.
#include <string>
#include <vector>

#include "customize/cosmetic_preview.h"

class Button;
class EmojiSlotButton;
class Label;
class Sticker;

class EmojiEditor : public CosmeticPreview {
  Q_OBJECT
 public:
  static constexpr int SLOTS = 8, COLUMNS = 14;
  static constexpr double SLOT = 52, CELL = 38;

  explicit EmojiEditor(Node* parent = nullptr);
  /// The pack selected in the list (its stickers are edged in blue).
  void set_item(const std::string& id) override;
  /// Redraws the slots, the grid and the information line from the profile.
  void refresh();

  int selected_slot() const { return _selected; }
  const std::vector<EmojiSlotButton*>& slot_buttons() const { return _slots; }
  const std::vector<Button*>& grid_buttons() const { return _grid; }
  /// The sticker ids of the grid, in order.
  const std::vector<std::string>& grid_ids() const { return _ids; }
  const std::vector<Sticker*>& slot_stickers() const { return _slot_stickers; }
  const std::vector<Sticker*>& grid_stickers() const { return _grid_stickers; }
  Label* info() const { return _info; }
  /// What a grid button's edge says: "wheel", "pack", "owned" or "locked".
  std::string grid_state(int i) const;

  void click_slot(int i);
  void right_click_slot(int i);
  void click_sticker(int i);

 signals:
  /// A message to toast.
  void notify(const std::string& text);

 private:
  std::vector<std::string> _wheel() const;
  void _store(const std::vector<std::string>& wheel);
  void _style_slot(int i);
  void _style_cell(int i);

  std::vector<EmojiSlotButton*> _slots;
  std::vector<Sticker*> _slot_stickers;
  std::vector<Button*> _grid;
  std::vector<Sticker*> _grid_stickers;
  std::vector<std::string> _ids;
  Label* _info = nullptr;
  int _selected = 0;
};
