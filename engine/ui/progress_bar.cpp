/*
 * Holds a value clamped to a range and draws the fill over its share of the width. Changes to the
 * value pass through set_value(), which redraws only when the clamped result differs.
 */
#include "engine/ui/progress_bar.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

ProgressBar::ProgressBar(Node* parent) : Control(parent) { set_mouse_filter(MouseFilter::Ignore); }

void ProgressBar::set_range(double min, double max) {
  _min = min;
  // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
  _max = std::max(min, max);
  set_value(_value);
}

void ProgressBar::set_value(double v) {
  v = std::clamp(v, _min, _max);
  if (v == _value) return;
  _value = v;
  queue_redraw();
}

// An empty range gives 0 instead of dividing by zero. A value of 30 in 20 to 70 gives 0.2, shown
// as 20%.
double ProgressBar::ratio() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void ProgressBar::set_show_percentage(bool on) {
  _percent = on;
  update_minimum_size();
  queue_redraw();
}

QSizeF ProgressBar::content_minimum_size() const {
  return QSizeF(8, _percent ? std::ceil(QFontMetricsF(font()).height()) : 8);
}

void ProgressBar::draw(Canvas& c) {
  style("background").draw(c, rect());
  if (ratio() > 0) style("fill").draw(c, QRectF(0, 0, size().width() * ratio(), size().height()));
  if (!_percent) return;
  Canvas::TextStyle ts;
  ts.font = font();
  ts.color = color("font_color");
  ts.align = Qt::AlignCenter;
  c.text(rect(), std::to_string(static_cast<int>(std::lround(ratio() * 100))) + "%", ts);
}
