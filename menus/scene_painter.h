#pragma once
// ScenePainter: the drawing primitives of the menu scenes, in pixels from the centre of the
// picture window (y downwards), each counting as one shape. Colours come from the accent:
// light is it lightened by 55 %, dark darkened by 55 %.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <string>
#include <vector>

#include "engine/ui/color.h"

class Canvas;

class ScenePainter {
 public:
  using Pts = std::vector<QPointF>;

  /// Moves the canvas origin to the window centre (restore() puts it back).
  ScenePainter(Canvas& c, const QRectF& window, Color accent, double t, const QFont& font);
  ~ScenePainter();

  /// The centre plus an offset turned by an angle.
  static QPointF pt(QPointF centre, QPointF off, double angle);
  /// 2n corners alternating R and r, the first straight up.
  static Pts star_pts(double outer, double inner, int n);
  /// 4n corners from angle 0; of every four the second and third lie on R.
  static Pts gear_pts(double outer, double inner, int teeth);

  void poly(QPointF centre, const Pts& pts, double angle, Color col);
  void outline(QPointF centre, const Pts& pts, double angle, Color col, float width,
               bool closed = true);
  void rect_r(QPointF centre, double w, double h, double angle, Color col,
              Color edge = Color::transparent());
  void disc(QPointF centre, double r, Color col);
  void ring(QPointF centre, double r, Color col, float width);
  void arc(QPointF centre, double r, double from, double to, Color col, float width);
  void line(QPointF a, QPointF b, Color col, float width);
  /// Five discs shrinking by 17 % each, alpha 0.06 + 0.03 i.
  void glow(QPointF centre, double radius, Color col);
  /// Text centred on a point.
  void text(QPointF centre, const std::string& s, int px, Color col);
  /// The accent gradient over the window; the gold frame around it.
  void background();
  void frame();
  /// A point given from the window's top left corner.
  QPointF from_corner(double x, double y) const;

  double t;
  double w, h;
  Color accent, light, dark;
  QFont font;
  int count = 0;
  double bob() const;

 private:
  Canvas& _c;
};
