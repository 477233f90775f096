#pragma once
// Coin: the small gold coin beside the player's DP count — a gold disc, a light ring and a
// dark diamond, drawn centred on its widget. No state; ignores the mouse.
#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class Coin : public Control {
  Q_OBJECT
 public:
  static constexpr Color FACE = UI::GOLD;
  static constexpr Color RING = UI::GOLD_LIGHT;
  static constexpr Color MARK = UI::GOLD_DIM;
  static constexpr double MIN_SIDE = 26;

  explicit Coin(Node* parent = nullptr);
  void draw(Canvas& c) override;
};
