#pragma once
// TextureRect: a picture drawn into the rectangle — stretched, kept in aspect (fitted and
// centred), covering (cropped to fill), centred at its own size, or tiled. It ignores
// the mouse by default.
#include <QImage>

#include "engine/ui/control.h"

class TextureRect : public Control {
  Q_OBJECT
 public:
  enum class Stretch { Scale, KeepAspect, KeepAspectCovered, Centered, Tile };
  explicit TextureRect(const QImage& img = {}, Node* parent = nullptr);
  void set_texture(const QImage& img);
  const QImage& texture() const { return _img; }
  void set_stretch(Stretch s);
  /// With expand off the picture's size is the minimum size.
  void set_expand(bool on);
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "TextureRect"; }
  /// Where the picture lands inside r for a stretch mode (Scale, KeepAspect, Centered).
  static QRectF fit_rect(QSizeF img, const QRectF& r, Stretch s);

 private:
  QImage _img;
  Stretch _stretch = Stretch::KeepAspect;
  bool _expand = true;
};
