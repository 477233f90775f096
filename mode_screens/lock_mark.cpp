#include "lock_mark.h"

#include <QFontMetricsF>

#include "engine/ui/canvas.h"

bool LockMark::has_lock_glyph(const QFont& f) {
  return QFontMetricsF(f).inFontUcs4(0x1F512);
}

LockMark::LockMark(Color color, Node* parent) : Control(parent), _color(color) {
  set_mouse_filter(MouseFilter::Ignore);
}

void LockMark::draw(Canvas& c) {
  c.lock_icon(QRectF(0, 0, size().width(), size().height()), _color);
}
