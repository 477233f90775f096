#pragma once
// Button: a push button with a text (and an optional icon picture) drawn over a style box
// per state — "normal", "hover", "pressed", "disabled", "focus" (drawn over the others
// while focused) — and a font colour per state ("font_color", "font_hover_color",
// "font_pressed_color", "font_focus_color", "font_disabled_color"). A flat button draws
// no box at rest. Its minimum size is the text plus the box's content margins.
#include <QImage>

#include "engine/ui/base_button.h"

class Button : public BaseButton {
  Q_OBJECT
 public:
  explicit Button(const std::string& text = "", Node* parent = nullptr);
  void set_text(const std::string& t);
  const std::string& text() const { return _text; }
  void set_icon(const QImage& img);
  const QImage& icon() const { return _icon; }
  void set_flat(bool on);
  bool is_flat() const { return _flat; }
  /// Qt::Alignment of the text (centred by default).
  void set_text_alignment(int a);
  QSizeF content_minimum_size() const override;
  /// "" when the text (and icon) fit inside the box's content margins, else how they do not.
  std::string text_overflow() const;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Button"; }
  /// The style box name for the current state.
  std::string state_style_name() const;
  /// The font colour for the current state.
  Color state_font_color() const;

 protected:
  void theme_refresh() override { update_minimum_size(); queue_redraw(); }
  float overdraw() const override;
  /// Draws the text and icon into the content rectangle.
  virtual void draw_content(Canvas& c, const QRectF& content);

 private:
  std::string _text;
  QImage _icon;
  bool _flat = false;
  int _text_align = Qt::AlignCenter;
};
