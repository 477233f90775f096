/*
 * Draws a tick box or a sliding switch at the left of the content and leaves the text to Button.
 * content_minimum_size() reserves the width that draw_content() later takes from the text, so the
 * two must change together.
 */
#include "engine/ui/check_box.h"

#include <algorithm>

#include "engine/ui/canvas.h"

CheckBox::CheckBox(const std::string& text, Node* parent) : Button(text, parent) {
  set_toggle_mode(true);
  set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  update_minimum_size();
}

void CheckBox::set_switch_style(bool on) {
  _switch = on;
  // A switch is twice as wide as a box, so the minimum size changes with the style.
  update_minimum_size();
  queue_redraw();
}

QSizeF CheckBox::content_minimum_size() const {
  const QSizeF m = Button::content_minimum_size();
  const int box = constant("check_size", 18);
  // With a check_size of 18 the box takes 18 + 8 = 26 and the switch 36 + 8 = 44; without text the
  // gap is dropped.
  const double w = (_switch ? box * 2 : box) + (text().empty() ? 0 : 8);
  return QSizeF(m.width() + w, std::max(m.height(), box + 8.0));
}

void CheckBox::draw_content(Canvas& c, const QRectF& content) {
  const float box = static_cast<float>(constant("check_size", 18));
  const float y = static_cast<float>(content.top() + (content.height() - box) / 2);
  const Color edge = state_font_color();
  const Color on = color("font_hover_color");
  if (_switch) {
    const QRectF track(content.left(), y, box * 2, box);
    c.round_rect(track, box / 2, is_pressed() ? Color(0.35f, 0.6f, 0.35f) : Color(0.25f, 0.25f, 0.3f));
    const float knob_x = static_cast<float>(is_pressed() ? track.right() - box : track.left());
    // The radius leaves 2 pixels of track visible around the knob.
    c.circle(QPointF(knob_x + box / 2, y + box / 2), box / 2 - 2, on);
  } else {
    const QRectF r(content.left(), y, box, box);
    c.round_rect(r, 3, Color(0.06f, 0.06f, 0.08f));
    c.rect_outline(r, edge, 1.5f);
    if (is_pressed()) {
      c.polyline({QPointF(r.left() + box * 0.2, r.top() + box * 0.55), QPointF(r.left() + box * 0.42, r.top() + box * 0.78),
                  QPointF(r.left() + box * 0.82, r.top() + box * 0.25)},
                 on, 2.5f);
    }
  }
  QRectF text_r = content;
  text_r.setLeft(content.left() + (_switch ? box * 2 : box) + 8);
  Button::draw_content(c, text_r);
}
