/*
 * Replaces the lock character at the end of a button's caption with a drawn control when the title
 * font can't show it; callers must use the returned caption.
 */
#include "lock_mark.h"

#include <QFontMetricsF>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kit/ui_style.h"

bool LockMark::has_lock_glyph(const QFont& f) {
  return QFontMetricsF(f).inFontUcs4(0x1F512);
}

LockMark::LockMark(Color color, Node* parent) : Control(parent), _color(color) {
  set_mouse_filter(MouseFilter::Ignore);
}

void LockMark::draw(Canvas& c) {
  c.lock_icon(QRectF(0, 0, size().width(), size().height()), _color);
}

std::string LockMark::place(Button* b, const std::string& caption) {
  static const std::string glyph = "   🔒";
  // Lengths are in bytes. The size check comes before the subtraction, which would wrap around on
  // a shorter caption.
  if (has_lock_glyph(UI::title_font()) || caption.size() < glyph.size() ||
      caption.compare(caption.size() - glyph.size(), glyph.size(), glyph) != 0)
    return caption;
  auto* mark = new LockMark(UI::TEXT_DIM, b);
  mark->set_anchor(LEFT, 1);
  mark->set_anchor(RIGHT, 1);
  mark->set_anchor(TOP, 0.5);
  mark->set_anchor(BOTTOM, 0.5);
  // The offsets give a box 18 wide and 20 high, centred in height and 16 from the right edge.
  mark->set_offset(LEFT, -34);
  mark->set_offset(RIGHT, -16);
  mark->set_offset(TOP, -10);
  mark->set_offset(BOTTOM, 10);
  return caption.substr(0, caption.size() - glyph.size());
}
