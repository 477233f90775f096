/*
 * The constructor fixes the fallback letter once, while draw() lets source() choose the picture
 * each time, so the widget stores no image and has none to refresh.
 */
#include "menus/avatar.h"

#include "cards/media/art_store.h"
#include "cards/media/custom_img.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"

Avatar::Avatar(const std::string& name, Node* parent) : Control(parent) {
  const std::string trimmed = Utf8::trim(Utf8::valid(name));
  // The name is trimmed first, so one made only of spaces also gives "?".
  _letter = Utf8::upper(Utf8::cut(trimmed.empty() ? "?" : trimmed, 1));
  set_custom_minimum_size(QSizeF(MIN_SIDE, MIN_SIDE));
  set_size(QSizeF(MIN_SIDE, MIN_SIDE));
  set_mouse_filter(MouseFilter::Ignore);
}

Avatar::Source Avatar::source(QImage* picture) const {
  QImage img;
  Source src = Source::Initial;
  // Without a Game, or when the lookups give only null images, src stays Initial.
  if (Game* g = Game::get()) {
    img = CustomImg::texture(g->player_slot());
    if (!img.isNull()) {
      src = Source::Portrait;
    } else if (const CardData* fav = g->fav_card()) {
      img = ArtStore::texture_for(fav);
      if (!img.isNull()) src = Source::FavouriteCard;
    }
  }
  if (src == Source::Initial) img = QImage();
  if (picture) *picture = img;
  return src;
}

void Avatar::draw(Canvas& c) {
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  c.painter().setRenderHint(QPainter::SmoothPixmapTransform, true);
  const QPointF o(size().width() / 2, size().height() / 2);
  QImage img;
  if (source(&img) != Source::Initial) {
    // The 30 px square has the diameter of the disc and the ring.
    c.texture_cover(img, QRectF(o - QPointF(15, 15), QSizeF(30, 30)));
  } else {
    c.circle(o, 15, DISC);
    QFont f = UI::title_font();
    f.setPixelSize(20);
    // Half the measured advance is taken off x, so narrow and wide letters both sit centred.
    const double w = QFontMetricsF(f).horizontalAdvance(QString::fromStdString(_letter));
    c.text_at(QPointF(o.x() - w / 2, o.y() + 7), _letter, f, LETTER);
  }
  c.circle_outline(o, 15, RING, 2);
}
