#pragma once
// CardCache: how the shop keeps the picture of a card face or back that flies, turns and
// scales — in the card's own coordinates at twice its size, so a turn or a tilt transforms
// the picture instead of drawing the face again every frame (the default cache is kept in
// device pixels and is redrawn whenever the scale or the rotation changes).
class Control;

class CardCache {
 public:
  /// Keeps c's picture in item coordinates at twice its current size.
  static void for_motion(Control* c);
};
