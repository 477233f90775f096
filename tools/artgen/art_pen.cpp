/*
 * Paints lit, ink-outlined shapes by building a path and handing it to body, which does the
 * shading. A limb reaches body through tube and tube_path, while glow, eye and sparkle paint
 * directly with brushes of their own. The painter is shared with the caller, and its pen and brush
 * stay as the last step set them, so calling code must set its own again before it draws. The
 * static helpers leave that painter alone and only return geometry, colours or images.
 */
#include "tools/artgen/art_pen.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_palette.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A vector shorter than 1e-9 gives (0, 0) instead of a division by zero, so offsets built from it
// collapse onto the point itself when two points coincide.
QPointF unit(QPointF v) {
  const double len = std::hypot(v.x(), v.y());
  return len < 1e-9 ? QPointF(0, 0) : v / len;
}

}  // namespace

QColor ArtPen::ink(const QColor& base) {
  return ArtPalette::alpha(base.darker(330), 230);
}

void ArtPen::body(const QPainterPath& path, const QColor& base, double outline) {
  const QRectF r = path.boundingRect();
  // The gradient spans the path's own bounding box, so a small claw and a large torso both run
  // through the full range from light to dark.
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0.0, base.lighter(150));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, base.darker(190));
  _p.setPen(outline > 0 ? QPen(ink(base), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                        : Qt::NoPen);
  _p.setBrush(g);
  _p.drawPath(path);
  // A rim of light along the upper left: the shape shifted down-right cut from itself.
  if (r.width() > 6 && r.height() > 6) {
    // The shift grows with the shape: a 100 by 100 path moves by 5.2 and 6.2, and what the moved
    // copy leaves uncovered is the rim. Shapes of 6 units or less in either direction skip it, as
    // the fixed 1.2 would take up too much of them.
    QPainterPath rim =
        path.subtracted(path.translated(r.width() * 0.04 + 1.2, r.height() * 0.05 + 1.2));
    _p.setPen(Qt::NoPen);
    _p.setBrush(ArtPalette::alpha(base.lighter(190), 110));
    _p.drawPath(rim);
  }
}

void ArtPen::blob(QPointF c, double rx, double ry, const QColor& base, double degrees) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  // The last transform added acts first on the points, so the ellipse turns about its own centre
  // and then moves to c. Turning the path and not the painter keeps the light coming from the
  // upper left at any angle.
  t.translate(c.x(), c.y());
  t.rotate(degrees);
  body(t.map(path), base);
}

QPainterPath ArtPen::poly(const std::vector<QPointF>& pts) {
  QPainterPath path;
  if (pts.empty()) return path;
  path.moveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
  path.closeSubpath();
  return path;
}

std::vector<QPointF> ArtPen::smooth(const std::vector<QPointF>& pts, int n) {
  // With fewer than three points there is no curve to fit, so the input comes back unsampled and n
  // has no effect.
  if (pts.size() < 3) return pts;
  std::vector<QPointF> out;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // The missing neighbours at both ends are replaced by the end points themselves, so the curve
    // starts and stops exactly on the given points.
    const QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    const QPointF p3 = pts[std::min(i + 2, pts.size() - 1)];
    // t stops short of 1 because the next span begins with that same point, and only the last
    // point is added by hand. Four points with n = 8 give 3 * 8 + 1 = 25 samples; callers size
    // their width lists from the result.
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / n, t2 = t * t, t3 = t2 * t;
      out.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                           (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
    }
  }
  out.push_back(pts.back());
  return out;
}

QPainterPath ArtPen::tube_path(const std::vector<QPointF>& pts, const std::vector<double>& widths) {
  QPainterPath path;
  // One width per point is required; a mismatch gives an empty path, which draws nothing.
  if (pts.size() < 2 || widths.size() != pts.size()) return path;
  std::vector<QPointF> left, right;
  for (size_t i = 0; i < pts.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, so the two sides turn
    // gradually through a bend. The end points use their single neighbour.
    const QPointF a = pts[i == 0 ? 0 : i - 1], b = pts[std::min(i + 1, pts.size() - 1)];
    const QPointF d = unit(b - a), n(-d.y(), d.x());
    left.push_back(pts[i] + n * widths[i] * 0.5);
    right.push_back(pts[i] - n * widths[i] * 0.5);
  }
  path.moveTo(left[0]);
  for (size_t i = 1; i < left.size(); ++i) path.lineTo(left[i]);
  // Round the far end, then come back along the other side and round the near end.
  const double we = widths.back() * 0.5, ws = widths.front() * 0.5;
  // A quadratic curve reaches half way to its control point, so an end 20 wide (we = 10) bulges
  // 6.5 beyond the last point. Ends of width 1 or less stay flat, joined by the first lineTo of
  // the way back.
  if (we > 0.5)
    path.quadTo(pts.back() + unit(pts.back() - pts[pts.size() - 2]) * we * 1.3, right.back());
  for (size_t i = right.size(); i-- > 0;) path.lineTo(right[i]);
  if (ws > 0.5) path.quadTo(pts.front() - unit(pts[1] - pts[0]) * ws * 1.3, left[0]);
  path.closeSubpath();
  return path;
}

void ArtPen::tube(const std::vector<QPointF>& pts, const std::vector<double>& widths,
                  const QColor& base) {
  QPainterPath path = tube_path(pts, widths);
  // In a tight bend the two sides cross. Winding fill keeps the overlap solid, and simplified then
  // merges it into one outline, so no ink line runs across the inside of the tube.
  path.setFillRule(Qt::WindingFill);
  body(path.simplified(), base);
}

void ArtPen::limb(QPointF a, QPointF b, double w0, double w1, const QColor& base) {
  tube({a, (a + b) / 2, b}, {w0, (w0 + w1) / 2, w1}, base);
}

void ArtPen::eye(QPointF c, double r, const QColor& iris) {
  glow(c, r * 3.2, ArtPalette::alpha(iris, 120));
  // Painted from back to front over the glow: for r = 10 the socket is 12.5 by 11, the iris 10 by
  // 9, and the glint sits 3.5 up and left of the centre.
  _p.setPen(Qt::NoPen);
  _p.setBrush(QColor(12, 8, 10, 230));
  _p.drawEllipse(c, r * 1.25, r * 1.1);
  QRadialGradient g(c, r);
  g.setColorAt(0.0, iris.lighter(190));
  g.setColorAt(0.6, iris);
  g.setColorAt(1.0, iris.darker(160));
  _p.setBrush(g);
  _p.drawEllipse(c, r, r * 0.9);
  _p.setBrush(QColor(255, 255, 255, 230));
  _p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.28, r * 0.28);
}

void ArtPen::glow(QPointF c, double r, const QColor& colour) {
  if (r <= 0) return;
  QRadialGradient g(c, r);
  g.setColorAt(0.0, colour);
  // Half the alpha is already gone at 40% of the radius, which gives a tight core and a long faint
  // edge. An alpha of 200 is 100 there.
  g.setColorAt(0.4, ArtPalette::alpha(colour, colour.alpha() / 2));
  g.setColorAt(1.0, ArtPalette::alpha(colour, 0));
  _p.setPen(Qt::NoPen);
  _p.setBrush(g);
  _p.drawEllipse(c, r, r);
}

void ArtPen::sparkle(QPointF c, double r, const QColor& colour) {
  glow(c, r * 1.4, ArtPalette::alpha(colour, colour.alpha() / 2));
  // The four inner corners lie on the diagonals close to the centre, at 1.8 for r = 10, which
  // makes the arms thin.
  const double t = r * 0.18;
  _p.setPen(Qt::NoPen);
  _p.setBrush(colour.lighter(130));
  _p.drawPath(
      poly({c + QPointF(0, -r), c + QPointF(t, -t), c + QPointF(r, 0), c + QPointF(t, t),
            c + QPointF(0, r), c + QPointF(-t, t), c + QPointF(-r, 0), c + QPointF(-t, -t)}));
}

void ArtPen::horn(QPointF base, QPointF tip, double w, double bend, const QColor& colour) {
  const QPointF d = tip - base, n = unit(QPointF(-d.y(), d.x()));
  // A positive bend bows the horn to the right as seen from base to tip on screen. The curve
  // covers about half the distance to its control point, so a bend of 8 shifts the middle by about
  // 4.
  const QPointF mid = base + d * 0.5 + n * bend;
  const QPointF dn = n * w * 0.5;
  QPainterPath path;
  path.moveTo(base + dn);
  path.quadTo(mid + dn * 0.5, tip);
  path.quadTo(mid - dn * 0.5, base - dn);
  path.closeSubpath();
  body(path, colour, 2.0);
}

void ArtPen::wing(QPointF shoulder, const std::vector<QPointF>& tips, const QColor& membrane,
                  const QColor& bone) {
  if (tips.size() < 2) return;
  QPainterPath skin;
  skin.moveTo(shoulder);
  skin.lineTo(tips[0]);
  for (size_t i = 1; i < tips.size(); ++i) {
    // Each panel of membrane sags towards the shoulder between two finger tips.
    const QPointF sag = tips[i - 1] + (tips[i] - tips[i - 1]) * 0.5;
    // The control point is pulled 22% towards the shoulder and the edge follows by half of that:
    // where the midpoint lies 100 away, the membrane passes at 89.
    skin.quadTo(sag + (shoulder - sag) * 0.22, tips[i]);
  }
  skin.closeSubpath();
  body(skin, membrane, 2.5);
  _p.setPen(QPen(ink(bone), 2.0, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& t : tips) {
    _p.setPen(QPen(bone.darker(140), 5.0, Qt::SolidLine, Qt::RoundCap));
    _p.drawLine(shoulder, t);
    _p.setPen(QPen(bone.lighter(130), 2.0, Qt::SolidLine, Qt::RoundCap));
    _p.drawLine(shoulder, t);
  }
}

void ArtPen::feather_wing(QPointF shoulder, double len, double from_deg, double to_deg,
                          int feathers, const QColor& colour) {
  // Long feathers first (behind), the coverts over them.
  for (int row = 0; row < 2; ++row) {
    const double rl = row == 0 ? len : len * 0.55;
    const QColor c = row == 0 ? colour.darker(115) : colour.lighter(115);
    for (int i = 0; i < feathers; ++i) {
      // A single feather points to the middle of the span; the general formula would divide zero
      // by zero.
      const double t = feathers == 1 ? 0.5 : static_cast<double>(i) / (feathers - 1);
      const double a = (from_deg + (to_deg - from_deg) * t) * PI / 180.0;
      // Feathers in the middle of the fan are longest: with rl = 200 they run from 150 at both
      // edges to 200.
      const double l = rl * (0.75 + 0.25 * std::sin(t * PI));
      const QPointF dir(std::cos(a), std::sin(a));
      const QPointF tip = shoulder + dir * l;
      const QPointF n(-dir.y(), dir.x());
      const double w = rl * 0.16;
      QPainterPath f;
      f.moveTo(shoulder + n * w * 0.3);
      f.quadTo(shoulder + dir * l * 0.6 + n * w, tip);
      f.quadTo(shoulder + dir * l * 0.6 - n * w, shoulder - n * w * 0.3);
      f.closeSubpath();
      body(f, c, 1.6);
    }
  }
}

QImage ArtPen::soft_shape(const QImage& layer, const QColor& colour, int factor) {
  // A factor below 2 would hardly blur, and the sides of the reduced picture are held at 1 or
  // more, so a large factor on a small layer still leaves a picture to scale.
  factor = std::max(2, factor);
  const QSize small(std::max(1, layer.width() / factor), std::max(1, layer.height() / factor));
  QImage s = layer.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Two passes down and up smooth the steps of one bilinear pass.
  s = s.scaled(small * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage tinted(s.size(), QImage::Format_ARGB32_Premultiplied);
  tinted.fill(Qt::transparent);
  {
    // The inner block ends the painter before tinted is read again below.
    QPainter p(&tinted);
    p.drawImage(0, 0, s);
    // SourceIn keeps the alpha already in the picture and replaces its colour, so only the blurred
    // shape of the layer survives.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), colour);
  }
  return tinted.scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
