#pragma once
// ArtPen: the shaded shapes every picture is built from, over a QPainter. Shapes are lit
// from the upper left: a fill runs from a lightened to a darkened tone across the shape,
// an ink outline closes it and a rim of light picks out its upper edge. Tubes (necks,
// tails, vines, serpents) follow a polyline with a width per point. The soft layers
// (glow, shadow) are made by scaling a picture down and up again, so they repeat exactly.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

class ArtPen {
 public:
  explicit ArtPen(QPainter& p) : _p(p) {}
  QPainter& painter() { return _p; }

  /// Fills a path with the lit gradient of base and outlines it in ink.
  void body(const QPainterPath& path, const QColor& base, double outline = 3.0);
  /// A lit ellipse (centre, radii, turn in degrees).
  void blob(QPointF c, double rx, double ry, const QColor& base, double degrees = 0);
  /// A tapered limb from a (width w0) to b (width w1), with round ends.
  void limb(QPointF a, QPointF b, double w0, double w1, const QColor& base);
  /// A tube along pts with one width per point, lit and outlined.
  void tube(const std::vector<QPointF>& pts, const std::vector<double>& widths, const QColor& base);
  /// The outline of such a tube (closed path).
  static QPainterPath tube_path(const std::vector<QPointF>& pts, const std::vector<double>& widths);
  /// A smooth curve through points (Catmull-Rom), sampled n times per span.
  static std::vector<QPointF> smooth(const std::vector<QPointF>& pts, int n = 8);
  /// A glowing eye: dark socket, coloured iris with a bright core, a glint.
  void eye(QPointF c, double r, const QColor& iris);
  /// A radial glow fading from colour to clear.
  void glow(QPointF c, double r, const QColor& colour);
  /// A four-pointed sparkle.
  void sparkle(QPointF c, double r, const QColor& colour);
  /// A horn or claw: a curved spike from base (width w) bending towards tip.
  void horn(QPointF base, QPointF tip, double w, double bend, const QColor& colour);
  /// A closed polygon path.
  static QPainterPath poly(const std::vector<QPointF>& pts);
  /// A membrane wing from the shoulder: finger tips, lit and ribbed.
  void wing(QPointF shoulder, const std::vector<QPointF>& tips, const QColor& membrane,
            const QColor& bone);
  /// A feathered wing: rows of feathers fanning from the shoulder over the angle span.
  void feather_wing(QPointF shoulder, double len, double from_deg, double to_deg, int feathers,
                    const QColor& colour);

  /// A soft copy of a picture's shape: its alpha blurred (factor = reduction), in colour.
  static QImage soft_shape(const QImage& layer, const QColor& colour, int factor);
  /// The ink colour of a base colour (its darkest tone).
  static QColor ink(const QColor& base);

 private:
  QPainter& _p;
};
