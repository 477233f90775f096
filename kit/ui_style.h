#pragma once
// UI: the style kit every screen builds its widgets with — a palette of six colours, the
// serif title font, flat framed boxes, a glowing box, the menu button, a label builder,
// the DP chip, a column/row builder and two wrappers that let a tall column scroll instead
// of pushing the layout past the 1280×720 design space. Builders return new widgets (under
// the parent when one is given) or style boxes. The only state is the cached title font.
#include <QFont>
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/style_box.h"

class BoxContainer;
class Button;
class Container;
class Control;
class Label;
class Node;
class PanelContainer;

class UI {
 public:
  static constexpr Color GOLD = Color::hex(0xd4af37);
  static constexpr Color GOLD_DIM = Color::hex(0x8a7020);
  static constexpr Color GOLD_LIGHT = Color::hex(0xf3da85);
  static constexpr Color PANEL_BG = Color(0.05f, 0.04f, 0.11f, 0.84f);
  static constexpr Color TEXT = Color::hex(0xe8e2ff);
  static constexpr Color TEXT_DIM = Color::hex(0x9d96c0);
  static constexpr int TITLE_WEIGHT = 700;

  /// The families the title font is looked up by, in order.
  static const std::vector<std::string>& TITLE_FAMILIES();
  /// The shared title font (the same object on every call).
  static const QFont& title_font();
  /// A flat box: fill, border colour and width on all sides, one radius, one margin.
  static StyleBox box(Color fill, Color border, float border_width = 2, float radius = 4,
                      float margin = 14);
  /// box() with border 2, radius 6, margin 16 and a halo of the glow colour, size 12.
  static StyleBox glow_box(Color fill, Color border, Color glow);
  /// A panel container drawn with the style box, under the parent when one is given.
  static PanelContainer* boxed(const StyleBox& box, Node* parent = nullptr);
  /// A push button in the menu style, with the hover and press motion attached.
  static Button* menu_button(const std::string& text, int font_size = 20, float margin = 8);
  /// A label with a font size, a font colour and, when asked, the title font.
  static Label* label(const std::string& text, int font_size, Color color, bool title = false);
  /// The same label, added to the parent.
  static Label* label(Node* parent, const std::string& text, int font_size, Color color,
                      bool title = false);
  /// A column (vertical) or row of controls with the separation, under the parent, letting
  /// the pointer through to what lies below its gaps.
  static BoxContainer* stack(bool vertical, int separation, Node* parent);
  /// stack() as a row.
  static BoxContainer* row(Node* parent, int separation);
  /// stack() as a column.
  static BoxContainer* column(Node* parent, int separation);
  /// The DP chip under the parent: a gold-rimmed panel, centred across its row, around the
  /// balance label (title font, light gold), with `lead` (a coin) before it when given;
  /// returns the label, which the screen keeps to update the balance.
  static Label* dp_chip(Node* parent, const std::string& text, int font_size = 24,
                        Control* lead = nullptr);
  /// Wraps a column so that it keeps its width claim but scrolls vertically when the
  /// space is shorter than its content; returns the wrapper holding it.
  static Control* guard(Control* c);
  /// Wraps every child control of a container in place (order kept).
  static void guard_all(Container* c);
};
