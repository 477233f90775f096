/*
 * Paints a numbered disc from the stored number and tint; the setters store a new value and queue
 * a redraw.
 */
#include "online/ui/medal.h"

#include <algorithm>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"

Medal::Medal(int n, Color tint, Node* parent) : Control(parent), _n(n), _tint(tint) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(54, 54));
  set_h_size_flags(SIZE_SHRINK_CENTER);
}

void Medal::set_n(int n) {
  _n = n;
  queue_redraw();
}

void Medal::set_tint(Color tint) {
  _tint = tint;
  queue_redraw();
}

void Medal::draw(Canvas& c) {
  const QSizeF sz = rect().size();
  // The measures are those of a 54-unit medal, scaled to the widget's smaller side.
  const double s = std::min(sz.width(), sz.height()) / 54.0;
  const QPointF o(sz.width() / 2, sz.height() / 2);
  c.circle(o, static_cast<float>(26 * s), _tint.darkened(0.5f));
  // Drawn over the darker disc, it leaves a rim 4 units wide showing.
  c.circle(o, static_cast<float>(22 * s), _tint);
  c.circle_outline(o, static_cast<float>(22 * s), _tint.lightened(0.5f), static_cast<float>(2 * s));
  Canvas::TextStyle st;
  st.font = UI::title_font();
  // The number is 28 pixels high at the default size. The floor of 8 also keeps the size positive
  // for an empty widget, as Qt rejects a pixel size of zero.
  st.font.setPixelSize(std::max(8, static_cast<int>(28 * s)));
  st.color = INK;
  st.align = Qt::AlignCenter;
  c.text(QRectF(QPointF(0, 0), sz), std::to_string(_n), st);
}
