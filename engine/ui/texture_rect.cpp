/*
 * Shows one picture in a control, with the stretch mode deciding where it lands. Covering and
 * tiling have their own drawing, and the other modes get a target rectangle from one static
 * function.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>

#include "engine/ui/canvas.h"

TextureRect::TextureRect(const QImage& img, Node* parent) : Control(parent), _img(img) {
  set_mouse_filter(MouseFilter::Ignore);
}

void TextureRect::set_texture(const QImage& img) {
  _img = img;
  update_minimum_size();
  queue_redraw();
}

void TextureRect::set_stretch(Stretch s) {
  _stretch = s;
  queue_redraw();
}

void TextureRect::set_expand(bool on) {
  _expand = on;
  update_minimum_size();
}

// With expand on, or without a picture, the control asks for no space of its own.
QSizeF TextureRect::content_minimum_size() const { return _expand || _img.isNull() ? QSizeF() : QSizeF(_img.size()); }

QRectF TextureRect::fit_rect(QSizeF img, const QRectF& r, Stretch s) {
  // An empty size would divide by zero below.
  if (img.isEmpty()) return r;
  switch (s) {
    case Stretch::KeepAspect: {
      // The smaller ratio fits both sides: 200×100 in a 100×100 area gives 0.5, so 100×50,
      // centred.
      const double k = std::min(r.width() / img.width(), r.height() / img.height());
      const QSizeF sz = img * k;
      return QRectF(r.center() - QPointF(sz.width() / 2, sz.height() / 2), sz);
    }
    case Stretch::Centered:
      return QRectF(r.center() - QPointF(img.width() / 2, img.height() / 2), img);
    default: return r;
  }
}

void TextureRect::draw(Canvas& c) {
  if (_img.isNull()) return;
  switch (_stretch) {
    case Stretch::KeepAspectCovered: c.texture_cover(_img, rect()); break;
    case Stretch::Tile:
      // Tiles start at the top left and keep full size, so the last ones may reach past the edge.
      for (double y = 0; y < size().height(); y += _img.height()) {
        for (double x = 0; x < size().width(); x += _img.width()) c.texture(_img, QRectF(QPointF(x, y), _img.size()));
      }
      break;
    default: c.texture(_img, fit_rect(_img.size(), rect(), _stretch)); break;
  }
}
