#pragma once
// OnlineUI: the widget builders of the online screens (sign-in, lobby): the banner, the card
// panel, the glass and gold buttons, the small caption, the text field with its icon (gold
// while focused), the coloured chip. Builders return new, unparented widgets the caller
// places; they keep no state.
#include <string>

#include "engine/ui/color.h"

class BoxContainer;
class Button;
class Label;
class LineEdit;
class PanelContainer;

class OnlineUI {
 public:
  static constexpr Color GOLD_LIGHT = Color::hex(0xf3da85);
  static constexpr Color CARD_BG = Color(0.06f, 0.05f, 0.14f, 0.92f);
  static constexpr Color FIELD_BG = Color(0.09f, 0.07f, 0.18f, 0.95f);
  static constexpr Color FIELD_EDGE = Color(0.35f, 0.3f, 0.55f, 1);
  static constexpr Color ICON_DIM = Color(0.6f, 0.56f, 0.85f, 1);

  /// A field panel with its text entry.
  struct Field {
    PanelContainer* panel = nullptr;
    LineEdit* edit = nullptr;
  };

  /// The title (size given) and, when not empty, a subtitle under it, centred.
  static BoxContainer* banner(const std::string& title, const std::string& subtitle, int size);
  /// A panel in the online card style (dark glass, gold edge, glow).
  static PanelContainer* card();
  /// A translucent button tinted by the accent.
  static Button* glass_button(const std::string& text, int font_size, Color accent, int v_margin);
  /// The gold call-to-action button.
  static Button* gold_button(const std::string& text, int font_size, int v_margin);
  /// A small upper-case caption over a field.
  static Label* caption(const std::string& text);
  /// A field: the icon kind, the placeholder, hidden (password) or not.
  static Field field(const std::string& icon_kind, const std::string& placeholder, bool hidden);
  /// A rounded chip with a coloured edge and text.
  static PanelContainer* chip(const std::string& text, Color color);
};
