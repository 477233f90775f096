#pragma once
// OnlineUI: the widget builders of the online screens (sign-in, lobby, the online result of
// the duel screen, mailbox, market): the gold-on-violet palette, the card panel and its
// style, the banner with its ornaments, the glass and gold buttons, the small caption, the
// text field with its icon (gold while focused) and the chip with its gem. Builders return
// new, unparented widgets the caller places and show their texts unchanged (callers pass
// translated texts); they keep no state.
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/style_box.h"
#include "kit/ui_style.h"

class BoxContainer;
class Button;
class Label;
class LineEdit;
class PanelContainer;

class OnlineUI {
 public:
  static constexpr Color GOLD_DEEP = Color::hex(0xa8801c);
  static constexpr Color INK = Color(0.04f, 0.03f, 0.09f, 1);
  static constexpr Color CARD_BG = Color(0.07f, 0.055f, 0.15f, 0.93f);
  static constexpr Color FIELD_BG = Color(0.03f, 0.025f, 0.07f, 0.95f);
  static constexpr Color FIELD_EDGE = Color(0.35f, 0.3f, 0.55f, 1);
  static constexpr Color ICON_DIM = Color(0.6f, 0.56f, 0.85f, 1);
  static constexpr Color GLASS_ACCENT = Color::hex(0x8f7fe0);
  static constexpr Color TEXT_PALE = Color::hex(0xb8b0e0);

  /// A field panel with its text entry.
  struct Field {
    PanelContainer* panel = nullptr;
    LineEdit* edit = nullptr;
  };

  /// The panel style: dark fill, accent border (4 on top), radius 14, margin 22, soft glow.
  static StyleBox card_style(Color accent = UI::GOLD);
  /// An empty panel in `card_style(accent)`; the caller puts one child in it.
  static PanelContainer* card(Color accent = UI::GOLD);
  /// A row of an ornament, the title and a flipped ornament; the subtitle under it when set.
  static BoxContainer* banner(const std::string& title, const std::string& subtitle = "",
                              int size = 52);
  /// A translucent button tinted by the accent.
  static Button* glass_button(const std::string& text, int font_size = 20,
                              Color accent = GLASS_ACCENT, int v_margin = 10);
  /// The gold call-to-action button.
  static Button* gold_button(const std::string& text, int font_size = 26, int v_margin = 14);
  /// A small caption over a field.
  static Label* caption(const std::string& text);
  /// A field: the icon kind, the placeholder, masked (password) or not.
  static Field field(const std::string& icon_kind, const std::string& placeholder,
                     bool masked = false);
  /// A pill with a gem icon in the colour and the text.
  static PanelContainer* chip(const std::string& text, Color color = UI::GOLD);
  /// The colour of a rating's tier.
  static Color tier_color(int rating);
  /// Fits a one-line label into `width` (stage pixels): its font shrinks, never below
  /// `min_size`, and a text still too wide is cut with "…". Measured at the text scale in
  /// force for the label, so call it once the label is in the tree.
  static void fit_line(Label* label, double width, int min_size);
  /// A colour from "rrggbb" or "#rrggbb" text (`fallback` when it is not one).
  static Color hex_text(const std::string& text, Color fallback = UI::GOLD);

 private:
  static StyleBox _btn_box(Color fill, Color border, float glow_alpha, float glow_size,
                           int v_margin);
};
