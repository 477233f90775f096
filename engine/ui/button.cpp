/*
 * Draws a button with text and an optional icon, and works out the size it needs. The draw state
 * from BaseButton picks the style box and font colour, while the measures and the content area
 * come from the "normal" style. Setters that change the content also update the minimum size; the
 * purely visual ones only queue a redraw.
 */
#include "engine/ui/button.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

Button::Button(const std::string& text, Node* parent) : BaseButton(parent), _text(text) { update_minimum_size(); }

void Button::set_text(const std::string& t) {
  if (t == _text) return;
  _text = t;
  update_minimum_size();
  queue_redraw();
}

void Button::set_icon(const QImage& img) {
  _icon = img;
  update_minimum_size();
  queue_redraw();
}

void Button::set_flat(bool on) {
  _flat = on;
  queue_redraw();
}

void Button::set_text_alignment(int a) {
  _text_align = a;
  queue_redraw();
}

std::string Button::state_style_name() const {
  switch (draw_state()) {
    case DrawState::Disabled: return "disabled";
    case DrawState::Pressed:
    case DrawState::HoverPressed: return "pressed";
    case DrawState::Hover: return "hover";
    default: return "normal";
  }
}

Color Button::state_font_color() const {
  switch (draw_state()) {
    case DrawState::Disabled: return color("font_disabled_color");
    case DrawState::Pressed:
    case DrawState::HoverPressed: return color("font_pressed_color");
    case DrawState::Hover: return color("font_hover_color");
    // Focus changes the text colour only at rest; the hover, pressed and disabled colours take
    // precedence.
    default: return has_focus() ? color("font_focus_color") : color("font_color");
  }
}

QSizeF Button::content_minimum_size() const {
  // Measuring with one fixed style keeps the button from changing size as its state changes.
  const StyleBox s = style("normal");
  const QFontMetricsF fm(font());
  double w = _text.empty() ? 0 : fm.horizontalAdvance(QString::fromStdString(_text));
  double h = _text.empty() ? 0 : fm.height();
  if (!_icon.isNull()) {
    w += _icon.width() + (_text.empty() ? 0 : constant("icon_separation", 6));
    h = std::max(h, static_cast<double>(_icon.height()));
  }
  const int outline = constant("outline_size", 0);
  // Rounded up so that text is not short of a fraction of a pixel: text of 50.3 with a 16 px icon
  // and a gap of 6 makes 72.3, so 73, plus margins and the outline on both sides.
  return QSizeF(std::ceil(w) + s.margin_left + s.margin_right + 2 * outline,
                std::ceil(h) + s.margin_top + s.margin_bottom + 2 * outline);
}

std::string Button::text_overflow() const {
  if (_text.empty()) return "";
  const StyleBox s = style("normal");
  // The margins are taken off again because room excludes them too; the outline stays in the need.
  // Only the width is compared.
  const QSizeF need = content_minimum_size() -
                      QSizeF(s.margin_left + s.margin_right, s.margin_top + s.margin_bottom);
  const QRectF room = rect().marginsRemoved(s.margins());
  constexpr double slack = 1.0;  // sub-pixel rounding of the measures
  if (need.width() > room.width() + slack)
    return "text " + std::to_string(int(need.width())) + " px wide in a box of " +
           std::to_string(int(room.width()));
  return "";
}

float Button::overdraw() const {
  float od = 0;
  // Takes the largest value over all the styles, so the result covers every state without
  // depending on the current one.
  for (const char* n : {"normal", "hover", "pressed", "disabled", "focus"}) od = std::max(od, style(n).overdraw());
  return od + constant("outline_size", 0);
}

void Button::draw(Canvas& c) {
  const std::string st = state_style_name();
  const bool rest = st == "normal" && !has_focus();
  // A flat button hides its box only at rest; hover, press, disabled and focus still draw it.
  if (!(_flat && rest)) style(st).draw(c, rect());
  if (has_focus() && !is_disabled()) style("focus").draw(c, rect());
  // The content area ignores the margins of the current style, so text and icon do not shift when
  // the state changes.
  draw_content(c, rect().marginsRemoved(style("normal").margins()));
}

void Button::draw_content(Canvas& c, const QRectF& content) {
  QRectF text_r = content;
  if (!_icon.isNull()) {
    // The icon shrinks to the content height but is never enlarged: a 32 x 64 icon in 32 px of
    // height is drawn 16 x 32. The lower bound of 1 below avoids a division by zero.
    const double ih = std::min(content.height(), static_cast<double>(_icon.height()));
    const double iw = _icon.width() * ih / std::max(1, _icon.height());
    double x = content.left();
    if (_text.empty()) x = content.left() + (content.width() - iw) / 2;
    c.texture(_icon, QRectF(x, content.top() + (content.height() - ih) / 2, iw, ih));
    text_r.setLeft(x + iw + constant("icon_separation", 6));
  }
  if (_text.empty()) return;
  Canvas::TextStyle ts;
  ts.font = font();
  ts.color = state_font_color();
  // Beside an icon the text is always left-aligned, so it stays next to the icon whatever
  // alignment was set.
  ts.align = _icon.isNull() ? _text_align : (Qt::AlignLeft | Qt::AlignVCenter);
  ts.outline_size = static_cast<float>(constant("outline_size", 0));
  ts.outline_color = color("font_outline_color");
  c.text(text_r, _text, ts);
}
