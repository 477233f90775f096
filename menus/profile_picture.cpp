/*
 * Paints an avatar's image, or a lettered disc in its place; the letter is fixed in the
 * constructor, while the image is looked up at each draw.
 */
#include "menus/profile_picture.h"

#include <algorithm>

#include "cards/media/custom_img.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "menus/avatar.h"

ProfilePicture::ProfilePicture(std::string avatar_id, const std::string& name, Node* parent)
    : Control(parent), _id(std::move(avatar_id)) {
  set_mouse_filter(MouseFilter::Ignore);
  // Trimming comes before the cut, so " ana" gives "A" and not a space; a blank name gives "?".
  const std::string first = Utf8::upper(Utf8::cut(Utf8::trim(name), 1));
  _letter = first.empty() ? "?" : first;
}

bool ProfilePicture::has_picture() const {
  return !CustomImg::texture(Game::avatar_slot(_id)).isNull();
}

void ProfilePicture::draw(Canvas& c) {
  const QRectF r = rect();
  const QImage img = CustomImg::texture(Game::avatar_slot(_id));
  if (!img.isNull()) {
    c.texture_cover(img, r);
    return;
  }
  // In a 56 x 56 box the ring's radius is 28 and the disc's 28 - 2.8 = 25.2, leaving a thin gold
  // rim.
  const double side = std::min(r.width(), r.height());
  const QPointF mid = r.center();
  c.circle(mid, static_cast<float>(side / 2), Avatar::RING);
  c.circle(mid, static_cast<float>(side / 2 - std::max(2.0, side * 0.05)), Avatar::DISC);
  Canvas::TextStyle ts;
  ts.font = UI::title_font();
  ts.font.setPixelSize(std::max(10, static_cast<int>(side * 0.5)));
  ts.color = Avatar::LETTER;
  ts.align = Qt::AlignCenter;
  c.text(r, _letter, ts);
}
