/*
 * Draws a selectable tile with an optional picture and a caption that is cut to fit. The
 * constructor fixes the style boxes from the current mark, and set_picture and set_caption supply
 * the content. size_changed keeps the picture above the caption strip, and draw_content paints the
 * caption on each redraw, with a drawn lock where the font lacks the sign.
 */
#include "menus/profile_tile.h"

#include <QFontMetricsF>

#include "kit/ui_style.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"

namespace {
constexpr Color FILL = Color(0.12f, 0.09f, 0.22f, 0.9f);
constexpr Color FILL_ACTIVE = Color(0.2f, 0.15f, 0.36f, 0.95f);
constexpr double CAPTION_H = 20;
}  // namespace

ProfileTile::ProfileTile(QSizeF size, bool current, Node* parent)
    : Button("", parent), _current(current) {
  set_flat(false);
  set_focus_mode(FocusMode::All);
  set_custom_minimum_size(size);
  _caption_color = current ? UI::GOLD_LIGHT : UI::TEXT;
  const StyleBox rest =
      current ? UI::box(FILL, UI::GOLD, 3, 6, 2) : UI::box(FILL, UI::GOLD_DIM, 1, 6, 2);
  const StyleBox active = UI::box(FILL_ACTIVE, UI::GOLD_LIGHT, 3, 6, 2);
  set_style_override("normal", rest);
  // A disabled tile looks like a resting one; the caller marks it as locked through caption and
  // colour.
  set_style_override("disabled", rest);
  for (const char* k : {"hover", "pressed", "focus"}) set_style_override(k, active);
}

void ProfileTile::set_picture(Control* picture) {
  _picture = picture;
  add_child(picture);
  picture->set_mouse_filter(MouseFilter::Ignore);
  // Places the picture straight away, as the tile may already have its size and get no further
  // resize.
  size_changed();
}

void ProfileTile::set_caption(const std::string& text, Color color, int font_size, int align) {
  _caption = text;
  _caption_color = color;
  _caption_size = font_size;
  _align = align;
  queue_redraw();
}

QSizeF ProfileTile::content_minimum_size() const {
  return QSizeF(0, 0);
}

bool ProfileTile::font_has_lock(const QFont& f) {
  // The sign lies above 0xFFFF and does not fit in one QChar, hence the UCS-4 query.
  return QFontMetricsF(f).inFontUcs4(0x1F512);
}

void ProfileTile::size_changed() {
  Button::size_changed();
  if (!_picture) return;
  // A tile of 150 × 190 gives a picture of 142 × 164 from (4, 4), ending at y = 168, just where
  // draw_content starts the caption (190 − 22).
  const QSizeF inner(size().width() - 8, size().height() - 26);
  _picture->set_custom_minimum_size(inner);  // a card face asks for its full size otherwise
  _picture->set_rect(QRectF(QPointF(4, 4), inner));
}

void ProfileTile::draw_content(Canvas& c, const QRectF&) {
  if (_caption.empty()) return;
  QRectF r = _picture ? QRectF(4, size().height() - 22, size().width() - 8, CAPTION_H)
                      : rect().adjusted(10, 4, -10, -4);
  Canvas::TextStyle ts;
  ts.font = _picture ? font() : UI::title_font();
  ts.font.setPixelSize(_caption_size);
  ts.color = _caption_color;
  ts.align = _align;
  std::string text = _caption;
  const std::string lock = LOCK;
  if (text.rfind(lock, 0) == 0 && !font_has_lock(ts.font)) {
    // Draw the lock ourselves, then the rest of the caption after it.
    text = Utf8::trim(text.substr(lock.size()));
    const QFontMetricsF fm(ts.font);
    const double side = _caption_size * 0.9;
    // The width is capped so that lock, gap and text together stay inside r. The capped value
    // serves only to centre them; the cutting is done below.
    const double tw =
        std::min(r.width() - side - 4, fm.horizontalAdvance(QString::fromStdString(text)));
    double x = r.left();
    if (_align & Qt::AlignHCenter) x = r.center().x() - (side + 4 + tw) / 2;
    c.lock_icon(QRectF(x, r.center().y() - side / 2, side, side), _caption_color);
    r.setLeft(x + side + 4);
    // The start was already centred by hand, so centring the text again in the shortened rect
    // would pull it away from the lock.
    ts.align = (_align & ~Qt::AlignHCenter) | Qt::AlignLeft;
  }
  const QFontMetricsF fm(ts.font);
  const QString shown = fm.elidedText(QString::fromStdString(text), Qt::ElideRight, r.width());
  c.text(r, shown.toStdString(), ts);
}
