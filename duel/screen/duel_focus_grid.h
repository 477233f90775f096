#pragma once
// DuelFocusGrid: the arrow-key neighbours of the duel board. Every focusable item (the
// human's hand cards, field cards of both sides, free slots and piles) is put into a row by
// the height of its centre (items within ROW_SPAN px of a row's first item share it); rows
// run top to bottom, items left to right. Left and right go to the row neighbours, up and
// down to the item of the next row nearest in x, so every item can be reached from any other.
#include <vector>

class Control;
class DuelScreen;

class DuelFocusGrid {
 public:
  static constexpr double ROW_SPAN = 40;
  /// Sets the four neighbours of every item.
  static void link(const std::vector<Control*>& items);
  /// The screen's focusable board items.
  static std::vector<Control*> items(DuelScreen& s);
  /// Links the screen's board items.
  static void link(DuelScreen& s);
};
