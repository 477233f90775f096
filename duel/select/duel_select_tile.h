#pragma once
// DuelSelectTile: one 122 × 122 tile of the free-duel grid. A button that clips its content:
// the normal look is a dark violet box with a thin border; under the pointer, pressed or
// focused it turns amber with a 4 px border in the entry's colour. An opponent tile is
// filled by the rival's portrait, a fixed tile shows its glyph at 44 px; a black bar along
// the bottom carries the name in white, sized by its length (a long one on two lines).
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color.h"

class Label;
class Portrait;

class DuelSelectTile : public Button {
  Q_OBJECT
 public:
  static constexpr double SIDE = 122;
  static constexpr double BAR = 26;

  /// A tile named `name` in colour `col`; `slot` non-empty makes it a portrait tile with the
  /// name's first letter, else `glyph` is shown.
  DuelSelectTile(const std::string& name, Color col, const std::string& slot,
                 const std::string& glyph, Node* parent = nullptr);

  /// The name's font size: 12 px up to 11 characters, 9 up to 14, else 8.
  static int name_size(const std::string& name);
  /// Lines the name may take in the bar: one up to 14 characters, else two.
  static int name_lines(const std::string& name);
  Label* name_label() const { return _name; }
  Portrait* portrait() const { return _portrait; }
  Label* glyph_label() const { return _glyph; }

 private:
  Label* _name = nullptr;
  Portrait* _portrait = nullptr;
  Label* _glyph = nullptr;
};
