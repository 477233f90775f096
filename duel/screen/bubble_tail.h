#pragma once
// BubbleTail: the pointer of an emote speech bubble, a control that draws itself: a
// triangle in the edge colour from its right edge (2 px from the top to 2 px from the
// bottom) to a point 1 px in at mid-height, and inside it a triangle in the fill colour
// from 1 px beyond the right edge (6 px in from top and bottom) to 7 px in, so that laid
// over the bubble's border it covers the border where the two join. Both colours are
// white until set. It takes no mouse input.
#include "engine/ui/control.h"

class BubbleTail : public Control {
  Q_OBJECT
 public:
  explicit BubbleTail(Node* parent = nullptr);
  void set_colors(Color fill, Color edge);
  Color fill_color() const { return _fill; }
  Color edge_color() const { return _edge; }
  void draw(Canvas& c) override;

 protected:
  float overdraw() const override { return 2; }

 private:
  Color _fill = Color::white();
  Color _edge = Color::white();
};
