// The creatures of the water: aqua, fish, sea serpent.
#include <QRadialGradient>
#include <cmath>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/body_plan.h"

namespace {

// Draws three water creatures as layered vector shapes, painting from back to front so that later
// shapes hide the roots and seams of earlier ones. Look supplies the colours, the ornament level
// and the numbers that vary pose and proportions, while ArtPen does the inking and lends its
// QPainter for details drawn directly. Aqua and fish are self-contained. The sea serpent builds
// each neck with a shared helper, moving the painter for its side heads, and ends with a strip of
// waves over the waterline. Coordinates have y growing downwards, so negative y is up.
constexpr double PI = 3.14159265358979323846;

// Angles are in degrees. Since y grows downwards, 90 points down and -90 points up.
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// Rolling wave crests along the ground line.
void waves(ArtPen& pen, const QColor& c, double y, int crests) {
  // The outline drops to y 320 on both sides, so the fill covers what lies below the waterline as
  // well as the crests.
  QPainterPath w;
  w.moveTo(-400, 320);
  w.lineTo(-400, y);
  const double step = 800.0 / crests;
  for (int i = 0; i < crests; ++i) {
    const double x = -400 + i * step;
    // A quadratic curve reaches only halfway to its control point, so a control 26 above the line
    // gives a crest 13 high. The troughs return to y exactly, which keeps neighbouring crests
    // joined.
    w.quadTo(QPointF(x + step * 0.5, y - 26), QPointF(x + step, y));
  }
  w.lineTo(400, 320);
  w.closeSubpath();
  pen.body(w, c, 2);
  QPainter& p = pen.painter();
  p.setPen(QPen(ArtPalette::alpha(QColor(0xf0faff), 200), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < crests; ++i) {
    const double x = -400 + i * step;
    QPainterPath foam;
    foam.moveTo(x + step * 0.2, y - 8);
    foam.quadTo(QPointF(x + step * 0.5, y - 22), QPointF(x + step * 0.8, y - 8));
    p.drawPath(foam);
  }
}

}  // namespace

void BodyPlan::aqua(ArtPen& pen, const Look& look) {
  const bool bell = look.chance(0.45);
  // At least five arms keeps the divisor arms - 1 below well above zero.
  const int arms = look.n(5, 8);
  const double drift = look.r(-20, 20);
  QPainter& p = pen.painter();
  if (bell) {
    // A lantern jelly: a glowing bell trailing ribbons.
    for (int i = 0; i < arms; ++i) {
      // Spreads the ribbons evenly from -70 to 70; five of them land at -70, -35, 0, 35 and 70.
      const double x = -70 + i * (140.0 / (arms - 1));
      std::vector<QPointF> r =
          ArtPen::smooth({{x, 0}, {x + drift, 50}, {x - drift * 0.5, 95}, {x + drift, 138}});
      std::vector<double> w;
      // One width per smoothed point, tapering from 14 at the bell to just over 2 at the tip.
      for (size_t k = 0; k < r.size(); ++k) w.push_back(12 * (1.0 - double(k) / r.size()) + 2);
      pen.tube(r, w, ArtPalette::alpha(look.accent, 200));
    }
    pen.glow({0, -30}, 150, ArtPalette::alpha(look.accent, 90));
    QPainterPath b;
    b.moveTo(-100, 10);
    b.cubicTo(-110, -120, 110, -120, 100, 10);
    // Six scallops run back from right to left along the hem. They end at 100 - 6 * 33.3 = -99.8,
    // and closing the path bridges the last 0.2.
    for (int i = 0; i < 6; ++i)
      b.quadTo(QPointF(100 - i * 33.3 - 16, 26), QPointF(100 - (i + 1) * 33.3, 10));
    b.closeSubpath();
    p.setPen(QPen(ArtPalette::alpha(look.body.lighter(150), 230), 3));
    QRadialGradient g(QPointF(-20, -70), 150);
    g.setColorAt(0, ArtPalette::alpha(look.belly.lighter(130), 240));
    g.setColorAt(1, ArtPalette::alpha(look.body, 200));
    p.setBrush(g);
    p.drawPath(b);
    for (int i = 0; i < 3 + look.ornament * 2; ++i)
      pen.glow({look.r(-60, 60), look.r(-70, -10)}, 14,
               ArtPalette::alpha(look.accent.lighter(150), 200));
    pen.eye({-22, -40}, 8, look.eye);
    pen.eye({22, -40}, 8, look.eye);
  } else {
    // A reef octopus: curling arms around a domed head.
    for (int i = 0; i < arms; ++i) {
      // Fans the arms from 200 degrees through straight down to -20; five arms give 200, 145, 90,
      // 35 and -20. The segments below each start where the previous one ended and turn further
      // the same way, which makes the curl.
      const double a = 200 - i * (220.0 / (arms - 1));
      const QPointF s = polar({0, 10}, 30, a);
      const QPointF m = polar(s, 70, a + drift);
      const QPointF e = polar(m, 60, a + 60 + drift);
      const QPointF f = polar(e, 26, a + 150);
      std::vector<QPointF> r = ArtPen::smooth({s, m, e, f});
      std::vector<double> w;
      for (size_t k = 0; k < r.size(); ++k) w.push_back(28 * (1.0 - double(k) / r.size()) + 3);
      pen.tube(r, w, i % 2 ? look.body : look.body.darker(120));
      // Suckers sit on every fifth point of the centre line, starting at the fourth so the root
      // stays bare.
      for (size_t k = 3; k < r.size(); k += 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.belly);
        p.drawEllipse(r[k], 3.0, 3.0);
      }
    }
    // The head goes on after the arms to cover where they meet, and the eyes follow the spots so
    // that no spot lands over them.
    pen.blob({0, -50}, 74, 86, look.body);
    for (int i = 0; i < 5; ++i)
      pen.blob({look.r(-40, 40), look.r(-100, -30)}, look.r(5, 10), look.r(5, 10), look.accent);
    pen.eye({-26, -10}, 10, look.eye);
    pen.eye({26, -10}, 10, look.eye);
  }
  // Five studs arc over the crown from -150 to -30 degrees, the middle one at (0, -140).
  if (look.ornament >= 2)
    for (int i = 0; i < 5; ++i) pen.blob(polar({0, -50}, 90, -150 + i * 30), 7, 7, look.metal);
  for (int i = 0; i < 8; ++i) {
    p.setPen(QPen(ArtPalette::alpha(QColor(0xe0f8ff), 160), 1.5));
    p.setBrush(ArtPalette::alpha(QColor(0xe0f8ff), 40));
    p.drawEllipse(QPointF(look.r(-150, 150), look.r(-140, 100)), 5, 5);
  }
}

// The fish faces right, with its shape laid out around c. Here h is close to half the body height,
// and arch bends the outline and moves the tail with it.
void BodyPlan::fish(ArtPen& pen, const Look& look) {
  const bool lure = look.chance(0.35), tall = look.chance(0.5);
  const double h = tall ? 78 : 56, arch = look.r(-16, 16);
  QPainter& p = pen.painter();
  const QPointF c(10, 10);
  // Tail fan, far fins, body, scales, near fin, face.
  QPainterPath tail;
  // The tail root lies 10 inside the rear end of the body and shares its arch * 0.5 offset, so the
  // two stay joined however the fish bends.
  tail.moveTo(c + QPointF(-100, arch * 0.5));
  tail.quadTo(c + QPointF(-150, -60), c + QPointF(-168, -80 + arch));
  tail.quadTo(c + QPointF(-140, 0), c + QPointF(-168, 80 + arch));
  tail.quadTo(c + QPointF(-150, 60), c + QPointF(-100, arch * 0.5));
  pen.body(tail, look.accent.darker(110));
  QPainterPath dorsal;
  dorsal.moveTo(c + QPointF(-70, -h * 0.7));
  dorsal.quadTo(c + QPointF(-30, -h - 60), c + QPointF(40, -h * 0.85));
  dorsal.closeSubpath();
  pen.body(dorsal, look.accent);
  QPainterPath b;
  b.moveTo(c + QPointF(120, 0));
  // Both curves add arch to their front control point, which shifts back and belly the same way
  // instead of thickening the body. With h 78 and arch 0, the top curve is about 76 above the
  // centre at its midpoint.
  b.cubicTo(c + QPointF(80, -h * 1.4 + arch), c + QPointF(-60, -h * 1.2),
            c + QPointF(-110, arch * 0.5));
  b.cubicTo(c + QPointF(-60, h * 1.2), c + QPointF(80, h * 1.3 + arch), c + QPointF(120, 0));
  pen.body(b, look.body);
  p.save();
  // Belly and scales overrun the outline and are trimmed by this clip. The restore afterwards is
  // needed, or the near fin and lure would be cut off too.
  p.setClipPath(b);
  p.setPen(Qt::NoPen);
  p.setBrush(look.belly);
  p.drawEllipse(c + QPointF(10, h * 0.9), 110, h * 0.6);
  p.setPen(QPen(ArtPalette::alpha(look.body.darker(170), 130), 2));
  p.setBrush(Qt::NoBrush);
  for (int row = -3; row <= 3; ++row)
    for (int col = 0; col < 7; ++col)
      p.drawArc(QRectF(c.x() - 80 + col * 24 + (row % 2) * 12, c.y() + row * 18 - 10, 22, 22),
                90 * 16, 180 * 16);
  p.restore();
  QPainterPath fin;
  fin.moveTo(c + QPointF(44, 14));
  fin.quadTo(c + QPointF(0, 40), c + QPointF(-14, 78));
  fin.quadTo(c + QPointF(30, 60), c + QPointF(50, 30));
  fin.closeSubpath();
  pen.body(fin, look.accent.lighter(110), 2);
  p.setPen(QPen(ArtPen::ink(look.body), 3));
  p.setBrush(Qt::NoBrush);
  // The gill line spans 70 degrees either side of three o'clock, so it bulges towards the snout.
  p.drawArc(QRectF(c.x() + 50, c.y() - 40, 40, 80), -70 * 16, 140 * 16);
  pen.eye(c + QPointF(88, -14), 10, look.eye);
  if (lure) {
    QPainterPath stalk;
    stalk.moveTo(c + QPointF(90, -40));
    stalk.quadTo(c + QPointF(120, -130), c + QPointF(160, -96));
    p.setPen(QPen(look.body.darker(140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalk);
    // Glow and bulb must share the end point of the stalk, c + (160, -96), or the light comes
    // loose from it.
    pen.glow(c + QPointF(160, -96), 36, ArtPalette::alpha(look.accent.lighter(150), 230));
    pen.blob(c + QPointF(160, -96), 9, 9, look.accent.lighter(160));
    for (int i = 0; i < 5; ++i)
      pen.horn(c + QPointF(100 + i * 4, 10), c + QPointF(106 + i * 4, 22), 5, 0, QColor(0xf4f0e8));
  }
  if (look.ornament >= 2)
    for (int i = 0; i < 3 + look.ornament; ++i)
      pen.sparkle(c + QPointF(-60 + i * 30, -h * 0.3), 8, look.metal.lighter(140));
  for (int i = 0; i < 7; ++i) {
    p.setPen(QPen(ArtPalette::alpha(QColor(0xe0f8ff), 170), 1.5));
    p.setBrush(ArtPalette::alpha(QColor(0xe0f8ff), 40));
    // Bubbles climb from the snout at fixed places, their radii cycling through 3, 4 and 5.
    p.drawEllipse(c + QPointF(140 + i * 3, -30 - i * 18), 3 + i % 3, 3 + i % 3);
  }
}

namespace {

// One rising neck with its crest fin and finned head.
void serpent_neck(ArtPen& pen, const Look& look, double sway, double rise, const QColor& body) {
  std::vector<QPointF> neck =
      ArtPen::smooth({{-20, 130}, {20, 70}, {-20 + sway, 0}, {30, -70 - rise}, {70, -100 - rise}});
  std::vector<double> nw;
  for (size_t i = 0; i < neck.size(); ++i) nw.push_back(58 - 26.0 * i / neck.size());
  // The crest fin runs along the back of the neck.
  QPainter& p = pen.painter();
  // Each fin spans three points, and the i + 3 test keeps its far end inside the list.
  for (size_t i = 4; i + 3 < neck.size(); i += 3) {
    const QPointF a = neck[i], b = neck[i + 3];
    // For a neck climbing upwards this normal points left, to the back, as the head looks right.
    const QPointF d = b - a, n(d.y(), -d.x());
    const double len = std::hypot(n.x(), n.y());
    // Scales the normal to the fin height, 46 at ornament 2. Coinciding points would give length
    // zero, so the offset then stays zero instead of dividing by it. Part of the height is hidden,
    // because fins start at the centre line and the neck is drawn over them.
    const QPointF o = len > 0 ? n / len * (34 + look.ornament * 6) : QPointF();
    pen.body(ArtPen::poly({a, a + o * 0.5 + (b - a) * 0.2, b + o, b}), look.accent, 2);
  }
  pen.tube(neck, nw, body);
  p.save();
  // Clips to the same points and widths as the tube, so the belly plates, pushed towards the
  // throat, cannot spill past its edge.
  p.setClipPath(ArtPen::tube_path(neck, nw));
  for (size_t i = 2; i < neck.size(); i += 3) {
    p.setPen(Qt::NoPen);
    p.setBrush(ArtPalette::alpha(look.belly, 170));
    p.drawEllipse(neck[i] + QPointF(12, 6), 20, 8);
  }
  p.restore();
  // Keeps a fixed (14, -8) offset from the end of the neck, so the two must change together.
  const QPointF head(84, -108 - rise);
  QPainterPath skull;
  skull.moveTo(head + QPointF(-34, -18));
  skull.quadTo(head + QPointF(20, -36), head + QPointF(70, -4));
  skull.quadTo(head + QPointF(30, 22), head + QPointF(-30, 20));
  skull.closeSubpath();
  pen.body(skull, body.lighter(110));
  for (int i = 0; i < 3; ++i)
    pen.horn(head + QPointF(-20 + i * 4, -10 + i * 8), head + QPointF(-70 - i * 6, -30 + i * 22),
             14, 4, look.accent.lighter(110));
  pen.eye(head + QPointF(12, -10), 7, look.eye);
  for (int i = 0; i < 4; ++i)
    pen.horn(head + QPointF(36 + i * 8, 8), head + QPointF(38 + i * 8, 16), 5, 0, QColor(0xf4f0e8));
}

}  // namespace

void BodyPlan::sea_serpent(ArtPen& pen, const Look& look) {
  const double sway = look.r(-30, 30), rise = look.r(0, 30);
  const int coils = look.n(1, 2);
  // Some rise with two or three heads (the side ones smaller, behind).
  const int heads = look.chance(0.4) ? look.n(2, 3) : 1;
  // Coils breaking the water behind, then the rising necks and finned heads.
  for (int k = 0; k < coils; ++k) {
    const double x = -120 + k * 70;
    std::vector<QPointF> arc =
        ArtPen::smooth({{x - 40, 110}, {x - 20, 60}, {x + 20, 60}, {x + 40, 110}});
    pen.tube(arc, std::vector<double>(arc.size(), 30 - k * 4), look.body.darker(120));
  }
  QPainter& p = pen.painter();
  const double side_sway = look.r(-20, 20), side_rise = look.r(-20, 10);
  // Counts down so that the main head is painted last, in front of the others.
  for (int k = heads - 1; k >= 0; --k) {
    // k 0 is the main head in front; 1 to the left, 2 to the right, both smaller.
    if (k == 0) {
      serpent_neck(pen, look, sway, rise, look.body);
      continue;
    }
    p.save();
    // Points are scaled first, then turned, then moved. The 34 sinks the shortened necks: the left
    // base, local (-20, 130), ends near (-96, 131), below the waterline at 112, where without it
    // the base would show at about 97. Neither neck is mirrored, so the side heads also look
    // right.
    p.translate(k == 1 ? -105 : 70, 34);
    p.rotate(k == 1 ? -14 : 16);
    p.scale(0.74, 0.74);
    serpent_neck(pen, look, side_sway * (k == 1 ? 1 : -1), rise + side_rise, look.body.darker(118));
    p.restore();
  }
  // Comes last so the water covers the neck bases and the feet of the coils.
  waves(pen, ArtPalette::mix(look.body, QColor(0x2a80c0), 0.6), 112, 11);
}
