#pragma once
// Crest: the decorative emblem above the online screens' banners: a gold shield with a
// lighter rim, a dark inner field and a four-pointed star, drawn centred on its widget
// (96 x 96 by default). No state; ignores the mouse.
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Crest : public Control {
  Q_OBJECT
 public:
  static constexpr Color FIELD = Color::hex(0x1a1033);

  explicit Crest(Node* parent = nullptr);
  void draw(Canvas& c) override;
};
