#pragma once
// CardViewCache: the still picture of a card face or back, kept for a turned card. The
// platform layer caches a control's picture in device pixels, and Qt draws that picture again
// whenever the item is turned (a defence-position card repainted every frame). A face drawn
// through this cache while its painter turns or shears keeps its own image: the drawing runs
// once per key and scale into an image at the device scale, and later frames only show that
// image turned. Only quarter turns are cached (other angles would resample the picture and
// soften it; they pass only while a card turns). The key is the owner's text of everything its
// still drawing reads (the owner bumps a revision on every property change) and the canvas
// modulate; the image is made again when the key, the device scale, the size or the device's
// sub-pixel phase changes. An unturned painter draws directly (the platform layer's own cache holds
// that picture), so unturned faces keep their exact pixels.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <string>

class Canvas;

class CardViewCache {
 public:
  /// Draws paint (local coordinates over rect) through the cache as described above.
  void draw(Canvas& c, const QRectF& rect, const std::string& key,
            const std::function<void(Canvas&)>& paint);
  /// Forgets the image (the next turned draw makes it again).
  void clear();
  /// How many times the image was made (tests).
  int renders() const { return _renders; }
  /// True while an image is held.
  bool holds() const { return !_img.isNull(); }
  /// The full key of the image held ("" when none).
  const std::string& key() const { return _key; }
  /// True when the painter's transform is a quarter turn (the cached path is taken).
  static bool turned(Canvas& c);

 private:
  QImage _img;
  QPointF _shift;  // the sub-pixel phase the image was drawn at
  std::string _key;
  int _renders = 0;
};
