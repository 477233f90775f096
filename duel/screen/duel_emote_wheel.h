#pragma once
// DuelEmoteWheel: the open emote wheel, a framed panel over the duel screen's right column
// that stops the mouse: the title, one button per phrase ("%d  %s", index plus one) and,
// when the loadout holds stickers, a grid of four columns with one animated sticker button
// each. No button takes the keyboard focus (the digit keys reach the phrases). It is built
// anew each time it opens, so it always shows the current loadout; the emote layer reacts
// to its presses through the two callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/panel_container.h"

class Button;
class GridContainer;

class DuelEmoteWheel : public PanelContainer {
  Q_OBJECT
 public:
  static constexpr QPointF POS{1028, 262};
  static constexpr double PHRASE_W = 200, PHRASE_H = 28, STICKER_W = 47, STICKER_H = 38,
                          STICKER_INSET = 3;
  static constexpr int COLUMNS = 4, SPACING = 4;

  /// The wheel for the loadout's sticker ids (in slot order).
  explicit DuelEmoteWheel(const std::vector<std::string>& stickers, Node* parent = nullptr);

  /// Called with the phrase index or the sticker id pressed.
  std::function<void(int)> on_phrase;
  std::function<void(const std::string&)> on_sticker;

  const std::vector<Button*>& phrase_buttons() const { return _phrases; }
  const std::vector<Button*>& sticker_buttons() const { return _stickers; }
  /// The sticker grid, or null when the loadout is empty.
  GridContainer* grid() const { return _grid; }

 private:
  std::vector<Button*> _phrases;
  std::vector<Button*> _stickers;
  GridContainer* _grid = nullptr;
};
