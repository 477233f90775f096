#pragma once
// Coin: the small gold coin beside the player's DP count — a gold disc, a light ring and a
// dark diamond, drawn centred on its widget. No state; ignores the mouse.
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Coin : public Control {
  Q_OBJECT
 public:
  static constexpr Color FACE = Color::hex(0xd4af37);
  static constexpr Color RING = Color::hex(0xf3da85);
  static constexpr Color MARK = Color::hex(0x8a7020);
  static constexpr double MIN_SIDE = 26;

  explicit Coin(Node* parent = nullptr);
  void draw(Canvas& c) override;
};
