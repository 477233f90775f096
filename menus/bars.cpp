/*
 * Every row is laid out from its index and the current width: fill_rect() and draw() share
 * track_width(), so a resize needs no stored rectangles.
 */
#include "menus/bars.h"

#include <algorithm>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"

// A maxv of 0 or less becomes 1 because fill_rect() divides by it.
Bars::Bars(std::vector<Row> rows, int maxv, Node* parent)
    : Control(parent), _rows(std::move(rows)), _maxv(std::max(1, maxv)) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(0, ROW_H * std::max<size_t>(1, _rows.size())));
}

// Stays at 0 when the control is narrower than the reserved 175 px.
double Bars::track_width() const {
  return std::max(0.0, size().width() - RESERVED_W);
}

QRectF Bars::fill_rect(int i) const {
  if (i < 0 || i >= static_cast<int>(_rows.size())) return {};
  const double w = track_width();
  // Values outside 0 to _maxv stop at the track's ends, though draw() still prints the real
  // number. At width 375 the track is 200, so 3 of 4 fills 150.
  const double v = std::clamp(_rows[i].value, 0, _maxv);
  return QRectF(TRACK_X, ROW_H * i + 4, w * v / _maxv, TRACK_H);
}

void Bars::draw(Canvas& c) {
  const double w = track_width();
  Canvas::TextStyle label;
  label.font = UI::title_font();
  label.font.setPixelSize(15);
  label.color = UI::TEXT_DIM;
  label.align = Qt::AlignLeft | Qt::AlignVCenter;
  Canvas::TextStyle value = label;
  value.font = font();
  value.font.setPixelSize(15);
  value.color = UI::GOLD_LIGHT;
  for (size_t i = 0; i < _rows.size(); ++i) {
    const double y = ROW_H * static_cast<double>(i);
    // Text boxes centred on the row's baseline at y + 18.
    c.text(QRectF(0, y + 2, LABEL_W, 22), _rows[i].label, label);
    const QRectF track(TRACK_X, y + 4, w, TRACK_H);
    c.rect(track, TRACK);
    const QRectF fill = fill_rect(static_cast<int>(i));
    if (fill.width() > 0) c.rect(fill, _rows[i].color);
    c.rect_outline(track, UI::GOLD_DIM.with_alpha(0.7f), 1);
    c.text(QRectF(130 + w, y + 2, 40, 22), std::to_string(_rows[i].value), value);
  }
}
