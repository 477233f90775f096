#pragma once
// CardViewCache: the still picture of a card face or back (or a card's halo), kept while the
// card is turned or squeezed. The platform layer caches a control's picture in device pixels,
// and Qt draws that picture again whenever the item is turned or its scale changes (a
// defence-position card repainted every frame, a face drawn again on every frame of a flip).
// A drawing through this cache while its painter turns or squeezes keeps its own image: the
// drawing runs once per key and scale into an image, and later frames only show that image.
//  - A quarter turn: the image is at the device scale and the device's sub-pixel phase and
//    is shown turned without resampling (other angles would soften it; they pass only while
//    a card turns, and are drawn directly).
//  - A squeeze (a painter whose two axes scale differently, as a flip narrows a card, also
//    on a tilted card; not a quarter turn): the image is at the larger of the two scales — the
//    card's size at rest — and is shown narrowed (and turned with the painter), so a flip
//    draws the face once and a texture on every other frame. The
//    image is dropped at the next drawing at rest, so only cards in the middle of a flip hold
//    one (at most SQUEEZE_SIDE pixels a side; a larger one draws directly).
// The key is the owner's text of everything its still drawing reads (the owner bumps a
// revision on every property change) and the canvas modulate; the image is made again when
// the key, the scale, the size or (turned) the sub-pixel phase changes. A painter at rest
// (translated, scaled the same on both axes) draws directly: the platform layer's own cache
// holds that picture, so faces at rest keep their exact pixels.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <string>

class Canvas;

class CardViewCache {
 public:
  /// The largest side of a squeezed card's image.
  static constexpr int SQUEEZE_SIDE = 1024;

  /// Draws paint (local coordinates over rect) through the cache as described above.
  void draw(Canvas& c, const QRectF& rect, const std::string& key,
            const std::function<void(Canvas&)>& paint);
  /// Forgets the image (the next turned or squeezed draw makes it again).
  void clear();
  /// Forgets a squeezed card's image (a turned one stays); draw does this at rest.
  void rest();
  /// How many times the image was made (tests).
  int renders() const { return _renders; }
  /// True while an image is held.
  bool holds() const { return !_img.isNull(); }
  /// Bytes of the image held.
  qsizetype bytes() const { return _img.sizeInBytes(); }
  /// The full key of the image held ("" when none).
  const std::string& key() const { return _key; }
  /// True when the painter's transform is a quarter turn (the turned path is taken).
  static bool turned(Canvas& c);
  /// True when the painter squeezes (the two axes scaled differently; not a quarter turn).
  static bool squeezed(Canvas& c);
  /// True when draw would show an image (turned or squeezed) rather than draw directly.
  static bool pictured(Canvas& c) { return turned(c) || squeezed(c); }

 private:
  void _draw_turned(Canvas& c, const QRectF& rect, const std::string& key,
                    const std::function<void(Canvas&)>& paint);
  void _draw_squeezed(Canvas& c, const QRectF& rect, const std::string& key,
                      const std::function<void(Canvas&)>& paint);

  QImage _img;
  QPointF _shift;  // the sub-pixel phase the image was drawn at (turned)
  double _scale = 1;  // the scale a squeezed card's image was drawn at
  bool _squeeze = false;  // the image is a squeezed card's
  std::string _key;
  int _renders = 0;
};
