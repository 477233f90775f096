#pragma once
// BubbleOrnament: the decoration laid over an emote speech bubble, a control that draws
// itself over its whole rectangle: a 1 px frame inset 5 px in the edge colour at alpha
// 0.35, and at each corner of that frame a dark diamond (half-diagonal 6 px) holding a
// diamond of the edge colour (half-diagonal 4 px). The edge colour is white until set.
// It takes no mouse input.
#include "engine/ui/control.h"

class BubbleOrnament : public Control {
  Q_OBJECT
 public:
  static constexpr double INSET = 5, OUTER = 6, INNER = 4;
  static constexpr Color DARK = Color::hex(0x0c0820);

  explicit BubbleOrnament(Node* parent = nullptr);
  void set_edge_color(Color edge);
  Color edge_color() const { return _edge; }
  void draw(Canvas& c) override;

 protected:
  float overdraw() const override { return 2; }

 private:
  Color _edge = Color::white();
};
