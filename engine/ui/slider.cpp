/*
 * Maps a horizontal pointer position to a value and draws the knob at the matching place. Presses
 * and drags go through _set_from_x, arrow keys add or subtract a step, and both end in set_value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

namespace {
constexpr double GRAB = 16;
}

Slider::Slider(Node* parent) : RangeControl(parent) {}

// An empty range gives 0 instead of dividing by zero.
double Slider::ratio() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

QSizeF Slider::content_minimum_size() const { return QSizeF(GRAB * 2, GRAB + 4); }

void Slider::_set_from_x(double x) {
  // The knob's centre travels from half a knob inside one edge to half a knob inside the other. At
  // width 116 and range 0 to 100, x = 58 gives (58 - 8) / 100 = 0.5, so the value is 50.
  const double w = std::max(1.0, size().width() - GRAB);
  set_value(_min + std::clamp((x - GRAB / 2) / w, 0.0, 1.0) * (_max - _min));
}

bool Slider::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton) {
    _dragging = ev.pressed;
    if (ev.pressed) {
      grab_focus();
      _set_from_x(from_stage(ev.pos).x());
    }
    return true;
  }
  if (ev.is_motion() && _dragging) {
    _set_from_x(from_stage(ev.pos).x());
    return true;
  }
  Stage* s = stage();
  if (s && has_focus() && ev.pressed) {
    // A step of 0 would leave the arrow keys without effect, so they use a twentieth of the range:
    // 5 for 0 to 100.
    const double st = _step > 0 ? _step : (_max - _min) / 20;
    if (s->input_map().is_action(ev, "ui_left", true)) {
      set_value(_value - st);
      return true;
    }
    if (s->input_map().is_action(ev, "ui_right", true)) {
      set_value(_value + st);
      return true;
    }
  }
  return false;
}

void Slider::draw(Canvas& c) {
  const double mid = size().height() / 2;
  const QRectF track(GRAB / 2, mid - 3, size().width() - GRAB, 6);
  style("slider").draw(c, track);
  style("grabber_area").draw(c, QRectF(track.left(), track.top(), track.width() * ratio(), track.height()));
  const QPointF knob(track.left() + track.width() * ratio(), mid);
  c.circle(knob, GRAB / 2, is_hovered() || _dragging ? Color(1, 1, 1) : Color(0.85f, 0.85f, 0.9f));
  if (has_focus()) c.circle_outline(knob, GRAB / 2 + 2, Color(0.9f, 0.8f, 0.4f), 2);
}
