#pragma once
// NameTagChip: the small chip that shows a player's name badge (NameBadge, cleaned by
// NameTag) right after the name: a panel in the badge colour holding the badge text in the
// title font, ignoring the pointer and kept out of the touch enlargement ("no_touch_size").
// apply() colours the name label and places the chip, named "NameTagChip", directly after the
// label in its container, replacing a chip already there; under a parent that does no layout
// it also puts the chip beside the name's text as it stands then (a caller that changes the
// name later places the chip again). Badge texts are plain text.
#include <string>

#include "engine/base/record.h"

class Control;
class Label;

class NameTagChip {
 public:
  static constexpr const char* NODE_NAME = "NameTagChip";
  /// Gap between a name's text and its chip when the parent does no layout.
  static constexpr double GAP = 6;

  /// A new chip for a record with "b" (font size in pixels), unparented.
  static Control* chip(const Record& badge, int font_size = 14);
  /// Colours the label by "nc" and places a chip after it; the chip, or nullptr when the
  /// record has no "b" or the label has no parent (the record is cleaned first).
  static Control* apply(Label* name_label, const Record& badge, int chip_size = 14);
};
