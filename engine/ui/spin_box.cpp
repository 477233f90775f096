/*
 * Shows a number between two arrow zones and changes it by one step per click, wheel event or key
 * press. Each input path only proposes a value to set_value, which the base class keeps in range.
 * Text for display and for measuring comes from the same number_text, so both are formatted alike.
 */
#include "engine/ui/spin_box.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

namespace {
constexpr double ARROW_W = 26;

std::string number_text(double v, double step) {
  // Whole numbers lose their decimals only when the step is at least 1: with step 1, 5 shows as
  // "5", while with step 0.5, 2 shows as "2.00", so the decimals do not come and go between steps.
  if (step >= 1 && std::floor(v) == v) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

SpinBox::SpinBox(Node* parent) : RangeControl(parent) {}

void SpinBox::set_prefix(const std::string& p) {
  _prefix = p;
  update_minimum_size();
  queue_redraw();
}

void SpinBox::set_suffix(const std::string& s) {
  _suffix = s;
  update_minimum_size();
  queue_redraw();
}

std::string SpinBox::display_text() const {
  std::string t = number_text(_value, _step);
  if (!_prefix.empty()) t = _prefix + " " + t;
  if (!_suffix.empty()) t += " " + _suffix;
  return t;
}

QSizeF SpinBox::content_minimum_size() const {
  const QFontMetricsF fm(font());
  const StyleBox s = style("normal");
  // Measuring the maximum instead of the current value keeps the minimum width steady while the
  // number changes.
  std::string widest = _prefix + " " + number_text(_max, _step) + " " + _suffix;
  return QSizeF(std::ceil(fm.horizontalAdvance(QString::fromStdString(widest))) + 2 * ARROW_W + s.margin_left +
                    s.margin_right,
                std::ceil(fm.height()) + s.margin_top + s.margin_bottom);
}

bool SpinBox::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton) {
    if (ev.pressed) {
      grab_focus();
      const double x = from_stage(ev.pos).x();
      if (x < ARROW_W) set_value(_value - _step);
      else if (x > size().width() - ARROW_W) set_value(_value + _step);
    }
    // Releases and clicks on the number itself are consumed too, so they do not travel on to a
    // parent.
    return true;
  }
  if (ev.type == InputEvent::Type::Wheel) {
    // The wheel works without focus and counts as used even at a limit, so a surrounding scroll
    // container does not move.
    set_value(_value + (ev.delta.y() > 0 ? _step : -_step));
    return true;
  }
  Stage* s = stage();
  if (s && has_focus() && ev.pressed) {
    if (s->input_map().is_action(ev, "ui_right", true)) {
      set_value(_value + _step);
      return true;
    }
    if (s->input_map().is_action(ev, "ui_left", true)) {
      set_value(_value - _step);
      return true;
    }
  }
  return false;
}

void SpinBox::draw(Canvas& c) {
  style("normal").draw(c, rect());
  if (has_focus()) style("focus").draw(c, rect());
  Canvas::TextStyle ts;
  ts.font = font();
  ts.color = color("font_color");
  ts.align = Qt::AlignCenter;
  c.text(QRectF(0, 0, ARROW_W, size().height()), "\u2212", ts);
  c.text(QRectF(size().width() - ARROW_W, 0, ARROW_W, size().height()), "+", ts);
  c.text(rect().adjusted(ARROW_W, 0, -ARROW_W, 0), display_text(), ts);
}
