#pragma once
// TitleGold: the game's name in the title font, drawn as a path: a dark shadow 7 px down,
// a dark outline, and the glyph body filled with the vertical gold ramp (light at the top,
// deep at the bottom) with a slanted shine band crossing it from left to right every
// 1 / SHINE_RATE seconds. Only the glyph body takes the gold and the shine: both are drawn
// with the body's path as the clip, so raster and GL give the same picture at any window
// size. The ramp and the band are computed in design pixels from the widget's own rectangle
// (`shine`), the band keeping its look at every window scale. On the raster engine the still
// part (shadow, outline, ramp) is kept as a picture in device pixels, with the body's coverage
// beside it, and each frame fills only the band's strip through that coverage.
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class TitleGold : public Control {
  Q_OBJECT
 public:
  static constexpr Color TOP = Color(1.0f, 0.93f, 0.62f, 1);
  static constexpr Color MIDDLE = Color(0.88f, 0.69f, 0.20f, 1);
  static constexpr Color BOTTOM = Color(0.55f, 0.36f, 0.08f, 1);
  static constexpr Color SHINE = Color(1.0f, 0.98f, 0.88f, 1);
  static constexpr Color OUTLINE = Color::hex(0x22120a);
  static constexpr double SHINE_RATE = 0.28, BAND = 70, SLANT = 60;
  static constexpr int OUTLINE_PX = 14, SHADOW_DOWN = 7;

  /// Where the ramp runs and the band stands, in the widget's design pixels.
  struct Shine {
    double y_top = 0, y_bot = 100, shine_x = -500;
  };
  /// The ramp and band of a title of width w and height h at time t.
  static Shine shine(double w, double h, double t);
  /// The ramp colour at k (0 top, 1 bottom; clamped).
  static Color ramp(double k);

  TitleGold(const std::string& text, int size, Node* parent = nullptr);
  double time() const { return _t; }
  void set_time(double t);
  Shine current() const { return shine(rect().width(), rect().height(), _t); }
  /// The glyph body's outline path in the widget's coordinates.
  QPainterPath body() const;
  void draw(Canvas& c) override;
  /// Times the still part (shadow, outline, ramp) was drawn into its kept picture.
  int still_renders() const { return _still_renders; }

 protected:
  void process(double dt) override;

 private:
  std::string _text;
  QFont _font;
  QSizeF _path_size;
  void _make_paths();
  void _draw_still(QPainter& p, const Canvas& c) const;
  QLinearGradient _band(const Canvas& c, QPolygonF* strip) const;
  bool _draw_kept(QPainter& p, const Canvas& c);

  QPainterPath _body, _outline;
  double _t = 0;
  QString _kept_key;  // transform, phase, size and colours the pictures were drawn for
  QImage _kept, _mask;  // the still part, and the body's coverage for the band
  int _still_renders = 0;
};
