/*
 * Paints the scene behind a card's subject, from back to front, straight onto the caller's
 * painter. draw runs the sky, the far layer, the ground and the near layer; motes and vignette are
 * separate calls, so that the subject can be painted in between. Positions and sizes come from the
 * caller's Rng, which every step advances, so adding, removing or moving a draw changes the shapes
 * that follow. The helpers change the painter's pen and brush without restoring them, so each step
 * sets its own before drawing.
 */
#include "tools/artgen/art_backdrop.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "tools/artgen/art_pen.h"

namespace {

// Turns the ray angles in sky from degrees into the radians that cos and sin take.
constexpr double PI = 3.14159265358979323846;

// A ridge line across the window: n points between y_lo and y_hi, closed below to bottom.
QPainterPath ridge(Rng& rng, double y_lo, double y_hi, int n, double bottom, bool sharp) {
  QPainterPath path;
  path.moveTo(-10, bottom);
  double x = -10;
  // The line runs from 10 left of the window to 10 right of it, which keeps its ends out of view.
  // With n = 5 the step is 500 / 5 = 100 and the points fall at -10, 90 and so on up to 490.
  const double step = (ArtBackdrop::W + 20.0) / n;
  path.lineTo(x, rng.real_range(y_lo, y_hi));
  for (int i = 0; i < n; ++i) {
    const double nx = x + step, ny = rng.real_range(y_lo, y_hi);
    // A rounded segment draws a second height for its control point, which ends up at least 10
    // above the segment's right end. Rounded ridges therefore use more random numbers than sharp
    // ones.
    if (sharp)
      path.lineTo(nx, ny);
    else
      path.quadTo(x + step * 0.5, std::min(ny, rng.real_range(y_lo, y_hi)) - 10, nx, ny);
    x = nx;
  }
  path.lineTo(ArtBackdrop::W + 10, bottom);
  path.closeSubpath();
  return path;
}

// The gradient spans the shape's own bounding box, so a ridge closed at the window's bottom
// reaches the low colour only down there, not at its foot on the horizon.
void fill(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& low) {
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, low);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

// Five overlapping ellipses around c, spaced 0.22 w apart: with w = 200 their centres lie at -88,
// -44, 0, 44 and 88.
void cloud(QPainter& p, QPointF c, double w, const QColor& col, Rng& rng) {
  QPainterPath path;
  for (int i = 0; i < 5; ++i)
    path.addEllipse(c + QPointF((i - 2) * w * 0.22, rng.real_range(-w * 0.08, w * 0.05)),
                    w * rng.real_range(0.16, 0.26), w * rng.real_range(0.1, 0.16));
  // Under the default odd-even rule the overlaps would become holes. Winding fills them, and
  // simplified then merges the ellipses into one outline.
  path.setFillRule(Qt::WindingFill);
  fill(p, path.simplified(), col.lighter(115), ArtPalette::alpha(col.darker(115), col.alpha()));
}

}  // namespace

void ArtBackdrop::sky(QPainter& p, const Palette& pal, Rng& rng, Attribute land) {
  // The gradient ends 30 below the horizon, so the lowest sky colour is reached just behind the
  // ground's upper edge.
  QLinearGradient g(0, 0, 0, HORIZON + 30);
  g.setColorAt(0, pal.sky_top);
  g.setColorAt(0.65, ArtPalette::mix(pal.sky_top, pal.sky_low, 0.6));
  g.setColorAt(1, pal.sky_low);
  p.fillRect(QRectF(0, 0, W, H), g);
  ArtPen pen(p);
  // The light source: a sun, a moon or a glow through the water.
  const QPointF src(rng.real_range(90, 390), rng.real_range(50, 120));
  if (land == Attribute::DARK) {
    for (int i = 0; i < 60; ++i) {
      p.setPen(Qt::NoPen);
      p.setBrush(ArtPalette::alpha(QColor(0xffffff), static_cast<int>(rng.real_range(60, 220))));
      const double r = rng.real_range(0.6, 1.8);
      p.drawEllipse(QPointF(rng.real_range(0, W), rng.real_range(0, HORIZON - 40)), r, r);
    }
    pen.glow(src, 90, ArtPalette::alpha(pal.light, 110));
    p.setBrush(QColor(0xe8e0f8));
    p.drawEllipse(src, 26, 26);
    // A slightly smaller disc in the sky's colour, moved right and up, covers most of the moon and
    // leaves a crescent at the lower left. It must come after the bright disc.
    p.setBrush(ArtPalette::alpha(pal.sky_top, 235));
    p.drawEllipse(src + QPointF(11, -6), 23, 23);
  } else if (land == Attribute::WATER) {
    for (int i = 0; i < 6; ++i) {
      const double x = rng.real_range(0, W), w = rng.real_range(18, 50);
      QLinearGradient rg(x, 0, x + 40, H);
      rg.setColorAt(0, ArtPalette::alpha(pal.light, 90));
      rg.setColorAt(1, ArtPalette::alpha(pal.light, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(rg);
      // Each shaft leans to the right and widens by 30 on its way down: with w = 20 it is 20 wide
      // at the top and 50 at the bottom.
      QPainterPath ray;
      ray.moveTo(x, -5);
      ray.lineTo(x + w, -5);
      ray.lineTo(x + w + 90, H);
      ray.lineTo(x + 60, H);
      ray.closeSubpath();
      p.drawPath(ray);
    }
  } else {
    pen.glow(src, 150, ArtPalette::alpha(pal.light, 150));
    pen.glow(src, 40, ArtPalette::alpha(pal.light.lighter(120), 230));
    if (land == Attribute::LIGHT)
      for (int i = 0; i < 14; ++i) {
        // The 14 rays stand about 25.7 degrees apart. With 6 degrees of jitter either way and 3
        // degrees of half-width, two neighbours still keep about 7.7 degrees between them.
        const double a = i * (360.0 / 14) + rng.real_range(-6, 6);
        QPainterPath ray;
        ray.moveTo(src);
        ray.lineTo(src + QPointF(std::cos((a - 3) * PI / 180), std::sin((a - 3) * PI / 180)) * 520);
        ray.lineTo(src + QPointF(std::cos((a + 3) * PI / 180), std::sin((a + 3) * PI / 180)) * 520);
        ray.closeSubpath();
        // The light fades out at 420 while the rays are 520 long, so their cut ends are never
        // seen.
        QRadialGradient rg(src, 420);
        rg.setColorAt(0, ArtPalette::alpha(pal.light, 110));
        rg.setColorAt(1, ArtPalette::alpha(pal.light, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawPath(ray);
      }
  }
  if (land == Attribute::WIND || land == Attribute::LIGHT || land == Attribute::NONE)
    for (int i = 0; i < 4; ++i)
      cloud(p, QPointF(rng.real_range(0, W), rng.real_range(40, HORIZON - 70)),
            rng.real_range(120, 220),
            ArtPalette::alpha(ArtPalette::mix(pal.sky_low, QColor(0xffffff), 0.5), 170), rng);
  // Smoke rather than white cloud: tinted from the upper sky colour, wider, and kept at y 120 or
  // higher.
  if (land == Attribute::FIRE)
    for (int i = 0; i < 3; ++i)
      cloud(p, QPointF(rng.real_range(0, W), rng.real_range(30, 120)), rng.real_range(160, 260),
            ArtPalette::alpha(pal.sky_top.lighter(160), 150), rng);
}

void ArtBackdrop::far_layer(QPainter& p, Attribute land, const Palette& pal, Rng& rng) {
  // Mixing in 45 percent of the horizon's sky colour makes the layer look hazy and distant.
  const QColor far = ArtPalette::mix(pal.far, pal.sky_low, 0.45);
  switch (land) {
    case Attribute::FIRE: {
      // Volcano cones with glowing vents.
      for (int i = 0; i < 2; ++i) {
        const double x = rng.real_range(40, 440), h = rng.real_range(90, 140),
                     w = rng.real_range(110, 170);
        QPainterPath v;
        // The foot lies 10 below the horizon, where the ground painted later covers it, so no gap
        // opens between them. The mesas do the same.
        v.moveTo(x - w, HORIZON + 10);
        v.lineTo(x - 18, HORIZON - h);
        v.lineTo(x + 18, HORIZON - h);
        v.lineTo(x + w, HORIZON + 10);
        v.closeSubpath();
        fill(p, v, far, pal.far);
        ArtPen(p).glow(QPointF(x, HORIZON - h), 50, ArtPalette::alpha(pal.light, 200));
        p.setPen(QPen(ArtPalette::alpha(pal.mote, 200), 3));
        p.drawLine(QPointF(x - 4, HORIZON - h + 4), QPointF(x - 20, HORIZON - h + 50));
      }
      break;
    }
    // The sea has no ground plane, so this ridge itself has to reach the bottom of the window.
    case Attribute::WATER:
      fill(p, ridge(rng, HORIZON - 90, HORIZON - 30, 6, H, false), ArtPalette::alpha(far, 220),
           pal.far);
      break;
    case Attribute::EARTH: {
      // Flat-topped mesas.
      for (int i = 0; i < 3; ++i) {
        const double x = rng.real_range(0, W), w = rng.real_range(70, 150),
                     h = rng.real_range(50, 110);
        QPainterPath m;
        m.moveTo(x - w * 0.7, HORIZON + 10);
        m.lineTo(x - w * 0.5, HORIZON - h);
        m.lineTo(x + w * 0.5, HORIZON - h);
        m.lineTo(x + w * 0.7, HORIZON + 10);
        m.closeSubpath();
        fill(p, m, far, pal.far);
      }
      break;
    }
    case Attribute::DARK: {
      // Thin spires and a ruined tower.
      fill(p, ridge(rng, HORIZON - 120, HORIZON - 20, 14, H, true), far, pal.far);
      break;
    }
    case Attribute::LIGHT: {
      // Distant white peaks and a bank of cloud.
      fill(p, ridge(rng, HORIZON - 110, HORIZON - 40, 5, H, true),
           ArtPalette::mix(far, QColor(0xffffff), 0.4), far);
      cloud(p, QPointF(rng.real_range(80, 400), HORIZON - 20), 300,
            ArtPalette::alpha(QColor(0xfffaf0), 200), rng);
      break;
    }
    // Takes in WIND and NONE, which get low rounded hills.
    default:
      fill(p, ridge(rng, HORIZON - 80, HORIZON - 30, 5, H, false), far, pal.far);
      break;
  }
}

void ArtBackdrop::near_layer(QPainter& p, Attribute land, const Palette& pal, Rng& rng) {
  const QColor nearc = ArtPalette::mix(pal.far, pal.ground, 0.5);
  if (land == Attribute::WATER) {
    // Kelp fronds swaying from the sea floor.
    for (int i = 0; i < 7; ++i) {
      const double x = rng.real_range(0, W), h = rng.real_range(80, 200);
      std::vector<QPointF> pts = ArtPen::smooth({{x, H + 0.0},
                                                 {x + rng.real_range(-20, 20), H - h * 0.5},
                                                 {x + rng.real_range(-30, 30), H - h}});
      std::vector<double> w;
      // One width for each smoothed point, as the tube takes the two lists together. The frond is
      // 16 wide at the root and narrows towards 2: with 10 points the last one is 14 * 0.1 + 2 =
      // 3.4.
      for (size_t k = 0; k < pts.size(); ++k) w.push_back(14 * (1.0 - double(k) / pts.size()) + 2);
      fill(p, ArtPen::tube_path(pts, w), ArtPalette::alpha(pal.far.lighter(140), 200), pal.far);
    }
    // The sea gets kelp only; the ridge and the trees below belong to the other lands.
    return;
  }
  fill(p,
       ridge(rng, HORIZON - 30, HORIZON + 5, 7, H,
             land == Attribute::DARK || land == Attribute::EARTH),
       nearc, pal.ground);
  if (land == Attribute::WIND)
    for (int i = 0; i < 3; ++i) {
      const double x = rng.real_range(0, W), y = HORIZON - rng.real_range(0, 20);
      p.setPen(Qt::NoPen);
      p.setBrush(nearc.darker(130));
      // The crown reaches down to y + 4 and the trunk starts at y - 6, so the two overlap by 10
      // and no gap shows.
      p.drawEllipse(QPointF(x, y - 26), 22, 30);
      p.drawRect(QRectF(x - 3, y - 6, 6, 16));
    }
}

void ArtBackdrop::ground(QPainter& p, Attribute land, const Palette& pal) {
  QLinearGradient g(0, HORIZON, 0, H);
  g.setColorAt(0, pal.ground.lighter(120));
  g.setColorAt(1, pal.ground.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(0, HORIZON, W, H - HORIZON));
  if (land == Attribute::FIRE) {
    // Lava cracks across the ground.
    p.setPen(QPen(ArtPalette::alpha(pal.mote, 170), 2.5));
    // Every second crack starts 40 lower: i = 1 runs from (120, 310) to (160, 392).
    for (int i = 0; i < 5; ++i)
      p.drawLine(QPointF(20 + i * 100, HORIZON + 20 + (i % 2) * 40), QPointF(70 + i * 90, H));
  }
  // Mist along the horizon.
  QLinearGradient m(0, HORIZON - 40, 0, HORIZON + 50);
  // Clear at both ends and densest at y = 255, halfway between 210 and 300. The rectangle below
  // covers exactly that span, so the band has no hard edge.
  m.setColorAt(0, ArtPalette::alpha(pal.sky_low, 0));
  m.setColorAt(0.5, ArtPalette::alpha(pal.sky_low, 120));
  m.setColorAt(1, ArtPalette::alpha(pal.sky_low, 0));
  p.setBrush(m);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(0, HORIZON - 40, W, 90));
}

void ArtBackdrop::draw(QPainter& p, Attribute land, const Palette& pal, Rng& rng) {
  sky(p, pal, rng, land);
  far_layer(p, land, pal, rng);
  // The sea skips the ground plane; in its place the gradient below goes over the finished kelp
  // and darkens it with depth.
  if (land != Attribute::WATER) ground(p, land, pal);
  near_layer(p, land, pal, rng);
  if (land == Attribute::WATER) {
    QLinearGradient g(0, HORIZON, 0, H);
    g.setColorAt(0, ArtPalette::alpha(pal.ground, 0));
    g.setColorAt(1, pal.ground.darker(140));
    // The rectangle starts 20 above the gradient, where the first stop's zero alpha carries on, so
    // its upper edge stays invisible.
    p.fillRect(QRectF(0, HORIZON - 20, W, H), g);
  }
}

void ArtBackdrop::motes(QPainter& p, Attribute land, const Palette& pal, Rng& rng, int count) {
  ArtPen pen(p);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.real_range(0, W), rng.real_range(0, H));
    const double r = rng.real_range(1.5, 4.5);
    // In water a mote is a thin ring with a faint filling, like a bubble. Elsewhere it is a glow
    // with a small bright core: r = 2 gives a glow of radius 6 and a core of radius 1.
    if (land == Attribute::WATER) {
      p.setPen(QPen(ArtPalette::alpha(pal.mote, 170), 1.2));
      p.setBrush(ArtPalette::alpha(pal.mote, 40));
      p.drawEllipse(c, r * 1.4, r * 1.4);
    } else {
      pen.glow(c, r * 3, ArtPalette::alpha(pal.mote, 150));
      p.setPen(Qt::NoPen);
      p.setBrush(ArtPalette::alpha(pal.mote.lighter(130), 220));
      p.drawEllipse(c, r * 0.5, r * 0.5);
    }
  }
}

void ArtBackdrop::vignette(QPainter& p) {
  // The radius is 480 * 0.62 = 297.6. The picture stays clear up to about 164 from the centre, and
  // the corners, about 310 away, get the full darkness.
  QRadialGradient g(QPointF(W / 2.0, H / 2.0), W * 0.62);
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  g.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(0, 0, W, H));
}
