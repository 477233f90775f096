/*
 * Paints a portrait either as a bordered picture or as a bust built from circles and a letter. The
 * picture is looked up again at each draw, and a null image falls through to the bust, so an empty
 * slot and a slot without a picture look the same.
 */
#include "render/portrait.h"

#include <QFontMetricsF>
#include <QPainter>

#include "cards/media/custom_img.h"
#include "kit/ui_style.h"
#include "engine/ui/canvas.h"

namespace {
// The bust, in pixels about the centre.
constexpr double SHOULDER_R = 62, SHOULDER_DY = 30;
constexpr double HEAD_R = 34, HEAD_DY = -16;
constexpr float RING_W = 3;
constexpr int LETTER_PX = 42;
constexpr double LETTER_BASELINE = 10;
constexpr Color LETTER_COLOR = Color(0, 0, 0, 0.55f);
}  // namespace

Portrait::Portrait(Color c, const std::string& l, const std::string& s, Node* parent)
    : Control(parent), col(c), letter(l), slot(s) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(MIN_SIDE, MIN_SIDE));
}

bool Portrait::shows_picture() const {
  return !slot.empty() && !CustomImg::texture(slot).isNull();
}

void Portrait::draw(Canvas& c) {
  const QRectF r = rect();
  if (!slot.empty()) {
    const QImage img = CustomImg::texture(slot);
    if (!img.isNull()) {
      CustomImg::draw_cover(c.painter(), img, r, c.modulate().to_q());
      c.rect_outline(r, col, BORDER);
      return;
    }
  }
  const QPointF mid = r.center();
  c.save();
  // Intersecting keeps a clip that is already set. It is needed even at the minimum side of 150:
  // the shoulders reach down to 75 + 30 + 62 = 167.
  c.painter().setClipRect(r, Qt::IntersectClip);
  c.rect(r, col.darkened(0.7f));
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  c.circle(mid + QPointF(0, SHOULDER_DY), static_cast<float>(SHOULDER_R), col.darkened(0.35f));
  c.circle(mid + QPointF(0, HEAD_DY), static_cast<float>(HEAD_R), col.lightened(0.1f));
  c.circle_outline(mid + QPointF(0, HEAD_DY), static_cast<float>(HEAD_R), col.lightened(0.45f),
                   RING_W);
  if (!letter.empty()) {
    QFont f = UI::title_font();
    f.setPixelSize(LETTER_PX);
    const double w = QFontMetricsF(f).horizontalAdvance(QString::fromStdString(letter));
    // The y given is the text's baseline, and half the advance is taken off x: a 30 wide letter
    // about a centre of 75 starts at 60.
    c.text_at(QPointF(mid.x() - w / 2, mid.y() + LETTER_BASELINE), letter, f, LETTER_COLOR);
  }
  c.restore();
  c.rect_outline(r, col, BORDER);  // stroked inside the rectangle
}
