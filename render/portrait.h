#pragma once
// Portrait: a duellist's face, used on every screen that shows a rival or the player. When
// `slot` names a picture slot that holds a picture (CustomImg: the player's own picture,
// else a packaged one), the picture covers the widget with a border in `col`; otherwise a
// flat bust is drawn in the duellist's colour: a dark ground, shoulders, a head with a ring,
// the initial `letter` and the border. The bust's measures are fixed pixels about the
// centre and are cut at the widget's rectangle (the shoulders never spill over a
// neighbour). After changing a field, call queue_redraw(). It handles no input.
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Portrait : public Control {
  Q_OBJECT
 public:
  static constexpr double MIN_SIDE = 150;
  static constexpr float BORDER = 4;

  explicit Portrait(Color col = Color::white(), const std::string& letter = "?",
                    const std::string& slot = "", Node* parent = nullptr);

  Color col;
  std::string letter;
  std::string slot;

  /// True when the slot is set and holds a picture (the bust is not drawn then).
  bool shows_picture() const;
  void draw(Canvas& c) override;
};
