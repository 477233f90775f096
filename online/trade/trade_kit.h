#pragma once
// TradeKit: the small builders the mailbox and market screens share besides the screen
// shell's: the gold header with its outlined title over a rule, the list or detail panel, and
// the list row button (left-aligned clipped text, a gold frame 2 wide when selected, a dim
// frame 1 wide otherwise). Builders keep no state.
#include <string>

#include "engine/ui/color.h"

class BoxContainer;
class Button;
class Label;
class Node;
class PanelContainer;
class Account;

class TradeKit {
 public:
  /// The account client, nullptr while the no-account stand-in is installed.
  static Account* account();
  /// The display name of a card id after id migration; the id itself for an unknown card.
  static std::string card_name(const std::string& id);
  /// The title in gold over a thin gold rule, under the parent; returns the column.
  static BoxContainer* header(const std::string& title, Node* parent);
  /// A dark panel with a gold edge under the parent.
  static PanelContainer* panel(Node* parent);
  /// A list row: left-aligned, clipped text in the colour, framed by the selection.
  static Button* row(const std::string& text, Color color, bool selected);
};
