#pragma once
// Orn: the ornament beside a banner title: a gold line across the middle in 24 segments,
// opaque at the end that faces the title and fading to nothing at the outer end, with a
// light gold diamond near the outer end. Unflipped the title is to its right; flipped, the
// mirror image. At least 120 x 20, centred vertically in its row. Ignores the mouse.
#include "engine/ui/control.h"

class Orn : public Control {
  Q_OBJECT
 public:
  static constexpr int SEGMENTS = 24;
  static constexpr double DIAMOND = 12;

  explicit Orn(bool flip = false, Node* parent = nullptr);
  bool flip() const { return _flip; }
  void draw(Canvas& c) override;

 private:
  bool _flip;
};
