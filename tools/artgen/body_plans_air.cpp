// The creatures of the air: dragon, winged beast, fairy, insect, thunder.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/body_plan.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Angles are in degrees and y grows downwards, so they turn clockwise on screen: 0 is right, 90 is
// down and -90 is up. From (0, 0) with r = 10, -90 gives (0, -10).
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// A wingless wyrm: a long body in an S rising to a horned, whiskered head, four short legs.
void wyrm(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  // Random values come one after another from the look's shared generator, so adding, removing or
  // moving a draw changes the ones that follow, and with them the picture of an existing card.
  const double sway = look.r(-25, 25), rise = look.r(0, 30);
  // Seven points at the default 8 samples per span give 49 samples. The indices used below for
  // fins, legs and belly depend on that density.
  std::vector<QPointF> spine = ArtPen::smooth({{-160, 60},
                                               {-110, 110},
                                               {-40, 120},
                                               {0, 60 + sway * 0.5},
                                               {-20, -10},
                                               {30, -70 - rise},
                                               {90, -90 - rise}});
  std::vector<double> w;
  for (size_t i = 0; i < spine.size(); ++i) {
    const double t = static_cast<double>(i) / (spine.size() - 1);
    // The width swells from 10 at the tail to 72 a little past the middle. The factor 0.85 stops
    // the sine early, so the neck is still about 38 wide where the head joins.
    w.push_back(10 + 62 * std::sin(t * PI * 0.85));
  }
  // Fins along the back first, so the body overlaps their roots.
  for (size_t i = 6; i + 4 < spine.size(); i += 4) {
    const QPointF a = spine[i], b = spine[i + 4];
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Nearly coinciding samples have no usable direction, and dividing by len would blow up the
    // normal.
    if (len < 1) continue;
    // This normal points to the left of the spine's run from tail to head, which is up where the
    // body runs right: the side of the back.
    const QPointF n(d.y() / len, -d.x() / len);
    pen.body(ArtPen::poly({a, b + n * (w[i] * 0.5 + 22 + look.ornament * 5), b}), look.accent, 2);
  }
  // Two far legs, the body, two near legs.
  for (size_t k : {spine.size() / 3, spine.size() * 2 / 3}) {
    const QPointF hip = spine[k];
    pen.limb(hip, hip + QPointF(-14, 40), 16, 10, look.body.darker(130));
  }
  pen.tube(spine, w, look.body);
  p.save();
  // The clip is the body's own outline, so belly scales that reach past its edge are cut off
  // there. It has to be lifted again before the near legs, which stand outside the body.
  p.setClipPath(ArtPen::tube_path(spine, w));
  p.setPen(Qt::NoPen);
  p.setBrush(ArtPalette::alpha(look.belly, 200));
  for (size_t i = 2; i + 1 < spine.size(); i += 2)
    p.drawEllipse(spine[i] + QPointF(6, 10), w[i] * 0.35, w[i] * 0.18);
  p.restore();
  // Two samples further along the spine than the far legs, so that both of a pair can be seen.
  for (size_t k : {spine.size() / 3 + 2, spine.size() * 2 / 3 + 2}) {
    const QPointF hip = spine[k];
    pen.limb(hip, hip + QPointF(18, 42), 18, 11, look.body);
    for (int t = -1; t <= 1; ++t)
      pen.horn(hip + QPointF(18, 42), hip + QPointF(26 + t * 6, 54), 6, 2, look.belly.lighter(120));
  }
  // Head: long snout, branched horns, whiskers, a mane.
  const QPointF head = spine.back() + QPointF(14, -4);
  p.save();
  p.translate(head);
  p.scale(1.4, 1.4);
  p.translate(-head);
  // A mane of spikes sweeping back from the crown.
  for (int i = 0; i < 5; ++i)
    pen.horn(head + QPointF(-18 - i * 4, -6 + i * 6), head + QPointF(-58 - i * 6, 2 + i * 14), 12,
             4, look.accent.darker(120));
  for (int side = 0; side < 2; ++side) {
    // The horns come before the skull, which then covers their roots.
    const QPointF base = head + QPointF(-12 + side * 10, -16);
    const QPointF tip = base + QPointF(-40 + side * 16, -54);
    pen.horn(base, tip, 12, -8, look.ornament >= 2 ? look.metal : look.belly.lighter(110));
    // The side branch starts half way along the straight line from base to tip and shares the
    // horn's colour, which turns to metal from ornament 2 on.
    pen.horn(base + (tip - base) * 0.5, base + (tip - base) * 0.5 + QPointF(-22, -8), 8, 2,
             look.ornament >= 2 ? look.metal : look.belly.lighter(110));
  }
  QPainterPath skull;
  skull.moveTo(head + QPointF(-24, -16));
  skull.quadTo(head + QPointF(20, -30), head + QPointF(64, -4));
  skull.lineTo(head + QPointF(62, 10));
  skull.quadTo(head + QPointF(20, 22), head + QPointF(-20, 20));
  skull.closeSubpath();
  pen.body(skull, look.body.lighter(110));
  pen.eye(head + QPointF(12, -8), 7, look.eye);
  // The eye leaves its glint brush on the painter. Without this the open whisker curves would be
  // filled as areas.
  p.setBrush(Qt::NoBrush);
  for (int side = 0; side < 2; ++side) {
    QPainterPath whisker;
    whisker.moveTo(head + QPointF(56, 6));
    whisker.cubicTo(head + QPointF(90, 20 + side * 20), head + QPointF(70, 60 + side * 30),
                    head + QPointF(110, 70 + side * 36));
    p.setPen(QPen(look.accent.lighter(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(whisker);
  }
  if (look.ornament >= 1)
    pen.glow(head + QPointF(80, -30), 20, ArtPalette::alpha(look.accent, 200));
  // The orb goes on top of its glow, so only the halo around it shows.
  if (look.ornament >= 1) pen.blob(head + QPointF(80, -30), 9, 9, look.metal.lighter(130));
}

// A bird of prey in flight: both wings spread high, tail fanned, talons out.
void soar(ArtPen& pen, const Look& look) {
  // lift is added on one side and subtracted on the other, which mirrors the wings. At 10 the left
  // one spans -165 to -90 and the right one -15 to -90, both higher than at 0.
  const double lift = look.r(-15, 15);
  const QColor far = look.body.darker(125);
  pen.feather_wing({-10, -20}, 190, -175 + lift, -100 + lift, 8, far);
  pen.feather_wing({10, -20}, 190, -5 - lift, -80 - lift, 8, look.body);
  // Five feathers at 70 to 110 degrees, centred on straight down. The body is painted afterwards
  // and covers the point where they meet.
  for (int i = 0; i < 5; ++i)
    pen.limb({0, 50}, polar({0, 50}, 64, 70 + i * 10), 20, 8,
             i % 2 ? look.body : look.accent.darker(120));
  pen.blob({0, 10}, 46, 64, look.body);
  pen.blob({6, 24}, 28, 40, look.belly);
  // side takes the values -1 and 1 and mirrors the x coordinates, so one set of numbers serves
  // both legs.
  for (int side = -1; side <= 1; side += 2) {
    pen.limb({side * 16.0, 60}, {side * 30.0, 100}, 14, 9, look.accent.darker(130));
    for (int t = -1; t <= 1; ++t)
      pen.horn({side * 30.0, 100}, {side * 30.0 + t * 12, 118}, 6, side * 3.0, QColor(0x2a2020));
  }
  const QPointF head(16, -58);
  pen.blob(head, 30, 27, look.body.lighter(110));
  QPainterPath beak;
  beak.moveTo(head + QPointF(18, -10));
  beak.quadTo(head + QPointF(52, -6), head + QPointF(50, 18));
  beak.quadTo(head + QPointF(36, 4), head + QPointF(18, 10));
  beak.closeSubpath();
  pen.body(beak, QColor(0xf0b030), 2);
  pen.eye(head + QPointF(6, -6), 6.5, look.eye);
  // Two to five crest spikes with the ornament step, each one starting lower and leaning further
  // back than the one before.
  for (int i = 0; i < 2 + look.ornament; ++i)
    pen.horn(head + QPointF(-14, -14 + i * 5), head + QPointF(-44 - i * 4, -40 + i * 12), 9, -4,
             look.ornament >= 2 ? look.metal : look.accent);
}

// A great moth: two pairs of patterned wings spread wide, feathered feelers.
void moth(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  const double lift = look.r(-12, 12);
  // Drawn once, outside the loops, so all four wings share one colour; the lower pair only darkens
  // it.
  const QColor wing = ArtPalette::turn(look.accent, look.r(-60, 60), 0.9);
  for (int side = -1; side <= 1; side += 2) {
    for (int pair = 0; pair < 2; ++pair) {
      // pair 0 is the upper wing and pair 1 the lower. The angles mirror across the vertical: 205
      // on the left matches -25 on the right, and 150 matches 30.
      const double a = side < 0 ? (pair ? 150 : 205) : (pair ? 30 : -25);
      const double len = pair ? 110 : 150;
      QPainterPath w;
      const QPointF base(side * 6.0, pair ? 10 : -20);
      // Multiplying by side keeps the tilt mirrored. A lift of 10 gives 195 and -15 for the upper
      // pair, so both sides droop by the same amount.
      const QPointF tip = polar(base, len, a + side * lift);
      w.moveTo(base);
      w.cubicTo(polar(base, len * 0.7, a - 40), polar(tip, len * 0.3, a - 100), tip);
      w.cubicTo(polar(tip, len * 0.35, a + 100), polar(base, len * 0.6, a + 45), base);
      pen.body(w, pair ? wing.darker(120) : wing, 2.5);
      // An eye spot and a rim band on each wing.
      const QPointF spot = polar(base, len * 0.6, a + side * lift);
      pen.blob(spot, len * 0.16, len * 0.16, look.belly.lighter(120));
      pen.blob(spot, len * 0.09, len * 0.09, look.body.darker(160));
      pen.glow(spot, len * 0.08, ArtPalette::alpha(look.eye, 200));
      // Set anew for each wing, since the blobs and the glow above have replaced the pen and
      // brush.
      p.setPen(QPen(ArtPalette::alpha(look.belly.lighter(150), 150), 3));
      p.setBrush(Qt::NoBrush);
      p.drawLine(base, tip);
    }
  }
  // The body follows the wings, so their roots disappear under it.
  pen.blob({0, 0}, 18, 70, look.body, 0);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(ArtPalette::alpha(look.body.darker(200), 180), 3));
    p.drawLine(QPointF(-14, 20 + i * 12), QPointF(14, 20 + i * 12));
  }
  pen.blob({0, -74}, 20, 18, look.body.lighter(110));
  pen.eye({-9, -76}, 6, look.eye);
  pen.eye({9, -76}, 6, look.eye);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath f;
    f.moveTo(side * 6.0, -90);
    f.quadTo(side * 30.0, -140, side * 60.0, -150);
    p.setPen(QPen(look.body.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(f);
    for (int k = 1; k < 6; ++k) {
      // Five barbs at even steps along the curve; k leaves out 0 and 6, so the root and the tip
      // stay bare.
      const QPointF q = f.pointAtPercent(k / 6.0);
      p.setPen(QPen(look.body.darker(120), 2));
      p.drawLine(q, q + QPointF(side * 8.0, -8));
    }
  }
  if (look.ornament >= 2)
    for (int i = 0; i < 8; ++i)
      pen.sparkle({look.r(-150, 150), look.r(-120, 120)}, 6, look.metal.lighter(150));
}

// A living thunderhead: a towering cloud with a scowling face, striking the ground.
void thunderhead(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  // Two to seven strikes, as the ornament step adds up to three.
  const int strikes = look.n(2, 4) + look.ornament;
  // Bolts first, from the cloud's belly to the ground.
  for (int i = 0; i < strikes; ++i) {
    // Spreads the bolts evenly from -80 to 80: five of them start at -80, -40, 0, 40 and 80. The
    // max keeps the divisor from reaching zero.
    const double x0 = -80 + i * (160.0 / std::max(1, strikes - 1));
    QPainterPath b;
    QPointF q(x0, 30);
    b.moveTo(q);
    // Five steps of 22 carry the bolt from y = 30 to y = 140, the ground line of the plan space,
    // while x wanders at random. Changing the count or the step makes the bolts miss the ground.
    for (int k = 0; k < 5; ++k) {
      q += QPointF(look.r(-26, 26), 22);
      b.lineTo(q);
    }
    // Needed on every pass, because the glow that ends the previous bolt leaves a gradient brush
    // and no pen.
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(ArtPalette::alpha(look.accent, 110), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(b);
    p.setPen(QPen(look.accent.lighter(170), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(b);
    // q now holds the last point, so the glow marks where the bolt strikes.
    pen.glow(q, 14, ArtPalette::alpha(look.accent.lighter(150), 200));
  }
  // The cloud: overlapping puffs, darker below.
  const QColor c = look.body;
  // Each entry is a centre x, a centre y and a radius. They are painted in this order, so later
  // puffs overlap earlier ones.
  const std::array<std::array<double, 3>, 9> puffs = {{{-90, 10, 50},
                                                       {90, 10, 50},
                                                       {-50, -30, 62},
                                                       {50, -34, 60},
                                                       {0, -60, 70},
                                                       {-20, 20, 56},
                                                       {30, 18, 54},
                                                       {-110, -20, 36},
                                                       {112, -26, 36}}};
  for (const auto& q : puffs)
    pen.blob({q[0], q[1]}, q[2], q[2] * 0.86, c.darker(q[1] > 0 ? 125 : 100));
  pen.glow({0, -30}, 90, ArtPalette::alpha(look.accent, 80));
  // Brows, eyes, a grim mouth.
  for (int side = -1; side <= 1; side += 2) {
    // The inner ends of the brows sit lower than the outer ones, at -44 against -58, which makes
    // the scowl. side mirrors the shape for the other eye.
    pen.body(ArtPen::poly(
                 {{side * 12.0, -44}, {side * 56.0, -58}, {side * 52.0, -46}, {side * 14.0, -34}}),
             c.darker(170), 1.5);
    pen.eye({side * 32.0, -30}, 9, look.eye);
  }
  p.setPen(QPen(c.darker(220), 5, Qt::SolidLine, Qt::RoundCap));
  // Clears the brush left by the eyes, so the mouth stays a line. Its middle rises to y = -1 while
  // the corners stay at 4, which turns it down into a frown.
  p.setBrush(Qt::NoBrush);
  QPainterPath m;
  m.moveTo(-26, 4);
  m.quadTo(0, -6, 26, 4);
  p.drawPath(m);
  // From ornament 2 on, five sparkles from -160 to -20 degrees form an arc over the top of the
  // cloud.
  if (look.ornament >= 2)
    for (int i = 0; i < 5; ++i)
      pen.sparkle(polar({0, -60}, 100, -160 + i * 35), 10, look.metal.lighter(150));
}

}  // namespace

// About one dragon in three is a wyrm, decided by the first draw; the rest get the winged form
// below. That form is layered from back to front, so the order of the calls decides what covers
// what: far wing, tail, far leg, trunk, near legs, neck, head, near wing, spikes.
void BodyPlan::dragon(ArtPen& pen, const Look& look) {
  if (look.chance(0.35)) {
    wyrm(pen, look);
    return;
  }
  const double spread = look.r(-15, 20), neck_up = look.r(0, 40), tail_curl = look.r(-30, 30);
  // One to three horns: the third is possible only from ornament 2 on, when the horns also turn to
  // metal.
  const int horns = look.n(1, 2) + (look.ornament >= 2 ? 1 : 0);
  const QColor membrane = ArtPalette::mix(look.body, look.accent, 0.35).darker(115);
  const QPointF shoulder(-10, -30);
  // Far wing, then the tail, the far legs and the body.
  pen.wing(shoulder + QPointF(14, -6),
           {polar(shoulder, 150, -120 + spread), polar(shoulder, 170, -95 + spread),
            polar(shoulder, 140, -70 + spread), polar(shoulder, 90, -40 + spread)},
           membrane.darker(130), look.body.darker(120));
  {
    // Four points give 25 samples, and the width falls from 49 at the trunk to just under 5 at the
    // end. The added 3 keeps the tail from thinning to nothing before the barb.
    std::vector<QPointF> tail =
        ArtPen::smooth({{-30, 40}, {-90, 75}, {-135, 95 + tail_curl}, {-158, 58 + tail_curl}});
    std::vector<double> w;
    for (size_t i = 0; i < tail.size(); ++i)
      w.push_back(46.0 * (1.0 - double(i) / tail.size()) + 3);
    pen.tube(tail, w, look.body);
    pen.horn(tail.back(), tail.back() + QPointF(-18, -22), 16, 4, look.accent);
  }
  // The far leg is darker and comes before the trunk, so its upper part is hidden.
  pen.limb({30, 50}, {40, 130}, 30, 18, look.body.darker(125));
  pen.blob({0, 30}, 78, 58, look.body, -8);
  // Belly plates.
  for (int i = 0; i < 5; ++i) {
    QPainterPath plate;
    plate.addEllipse(QPointF(22 + i * 9, 2 + i * 13), 26 - i * 2, 7);
    pen.body(plate, look.belly, 1.4);
  }
  pen.limb({-40, 55}, {-30, 132}, 34, 20, look.body);
  pen.limb({50, 45}, {70, 132}, 26, 16, look.body);
  // Two claws for each near foot, their tips on the ground line at y = 140. The far leg has none.
  for (double x : {-38.0, -22.0, 60.0, 76.0}) pen.horn({x, 132}, {x + 10, 140}, 8, 2, look.belly);
  // Neck and head.
  std::vector<QPointF> neck = ArtPen::smooth({{40, 0}, {75, -40}, {90, -80 - neck_up}});
  std::vector<double> nw;
  // Narrows from 54 at the chest to about 35 behind the head.
  for (size_t i = 0; i < neck.size(); ++i) nw.push_back(54 - 20.0 * i / neck.size());
  pen.tube(neck, nw, look.body);
  // Uses the same neck_up as the last neck point, which keeps the head 10 right of and 12 above
  // the neck's end however far the neck is raised.
  const QPointF head(100, -92 - neck_up);
  QPainter& hp = pen.painter();
  hp.save();
  // Moving to the head, scaling and moving back enlarges around the head itself: that point stays
  // put, and one 10 away lands 13.5 away. pen draws on this same painter, so its shapes and
  // outlines grow too.
  hp.translate(head);
  hp.scale(1.35, 1.35);
  hp.translate(-head);
  for (int i = 0; i < horns; ++i)
    pen.horn(head + QPointF(-14 + i * 8, -12), head + QPointF(-52 + i * 14, -50 - i * 12), 13, -6,
             look.ornament >= 2 ? look.metal : look.belly);
  QPainterPath skull;
  skull.moveTo(head + QPointF(-26, -14));
  skull.quadTo(head + QPointF(10, -30), head + QPointF(56, -6));
  skull.lineTo(head + QPointF(58, 8));
  skull.quadTo(head + QPointF(20, 12), head + QPointF(-20, 22));
  skull.closeSubpath();
  pen.body(skull, look.body);
  QPainterPath jaw;
  jaw.moveTo(head + QPointF(-14, 16));
  jaw.quadTo(head + QPointF(24, 34), head + QPointF(50, 18));
  jaw.lineTo(head + QPointF(20, 14));
  jaw.closeSubpath();
  pen.body(jaw, look.body.darker(115), 2);
  for (int i = 0; i < 4; ++i)
    pen.horn(head + QPointF(22 + i * 8, 12), head + QPointF(24 + i * 8, 19), 4, 0,
             QColor(0xf4f0e0));
  pen.eye(head + QPointF(8, -8), 6.5, look.eye);
  // Back to plan coordinates; the wing and spikes below would otherwise be enlarged and shifted as
  // well.
  hp.restore();
  // Near wing over the shoulder.
  pen.wing(shoulder,
           {polar(shoulder, 185, -155 + spread), polar(shoulder, 215, -124 + spread),
            polar(shoulder, 185, -96 + spread), polar(shoulder, 120, -60 + spread)},
           membrane, look.body);
  // Back spikes.
  for (int i = 0; i < 5 + look.ornament; ++i) {
    // The sine lets the row follow the curve of the back. Each ornament step adds one spike and 3
    // units of height: 18 tall at step 0, 27 at step 3.
    const QPointF b(-60 + i * 16, -18 - std::sin(i * 0.6) * 8);
    pen.horn(b, b + QPointF(-8, -18 - look.ornament * 3), 10, 2, look.accent);
  }
}

// Four in ten are drawn in flight by soar. The others stand on the ground with the far wing behind
// the body and the near wing painted last, over it.
void BodyPlan::winged_beast(ArtPen& pen, const Look& look) {
  if (look.chance(0.4)) {
    soar(pen, look);
    return;
  }
  const double lift = look.r(-20, 25), crest = look.r(0.6, 1.4);
  const bool hooked = look.chance(0.6);
  const int tail_feathers = look.n(4, 7);
  // Far wing raised, tail fan, body, legs, near wing.
  pen.feather_wing({-5, -35}, 165, -160 + lift, -60 + lift, 7, look.body.darker(125));
  for (int i = 0; i < tail_feathers; ++i) {
    // Dividing by the count, not by one less, leaves the last feather short of 200: five feathers
    // lie at 150, 160, 170, 180 and 190, fanned around straight left, behind the bird.
    const double a = 150 + i * (50.0 / tail_feathers);
    pen.limb({-40, 40}, polar({-40, 40}, 110, a), 22, 8,
             i % 2 ? look.body : look.accent.darker(120));
  }
  for (double x : {-5.0, 25.0}) {
    // The leg ends at y = 128 and the talons cover the last 12 units to the ground. The + 6 in
    // their x pushes them forwards, the way the bird faces.
    pen.limb({x, 60}, {x + 8, 128}, 16, 8, look.accent.darker(130));
    for (int t = -1; t <= 1; ++t)
      pen.horn({x + 8, 128}, {x + 8 + t * 14 + 6, 140}, 6, 2, look.accent.darker(150));
  }
  pen.blob({0, 20}, 62, 70, look.body, 20);
  pen.blob({12, 40}, 34, 44, look.belly, 20);
  // Head with a beak.
  const QPointF head(52, -62);
  pen.blob(head, 36, 32, look.body.lighter(110));
  for (int i = 0; i < 3 + look.ornament; ++i)
    pen.horn(head + QPointF(-18, -18 + i * 5), head + QPointF(-58 - i * 4, -50 * crest + i * 14),
             10, -4, look.ornament >= 2 ? look.metal : look.accent);
  QPainterPath beak;
  beak.moveTo(head + QPointF(22, -14));
  // A hooked beak ends 18 below the head's centre, a straight one 10 units further out and only 4
  // below.
  beak.quadTo(head + QPointF(64, -10), head + QPointF(hooked ? 62 : 72, hooked ? 18 : 4));
  beak.quadTo(head + QPointF(46, 4), head + QPointF(22, 14));
  beak.closeSubpath();
  pen.body(beak, QColor(0xf0b030), 2);
  pen.eye(head + QPointF(10, -6), 7, look.eye);
  pen.feather_wing({-10, -20}, 180, -190 + lift, -95 + lift, 8, look.body);
}

// Painted from back to front: wings, a halo, the gown, the arms, the hair and then the face. The
// face must follow the hair, which would otherwise cover it.
void BodyPlan::fairy(ArtPen& pen, const Look& look) {
  const double tilt = look.r(-12, 12);
  const int wings = look.n(2, 3);
  QPainter& p = pen.painter();
  // Gossamer wings: translucent petals behind the shoulders.
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < wings; ++i) {
      // The pairs mirror each other, 235 and -55 for the first, but tilt is added with the same
      // sign on both sides, so the whole fan leans one way.
      const double a = (side < 0 ? 200 : -20) + side * (-35 + i * 38) + tilt;
      QPainterPath w;
      const QPointF s(0, -40), tip = polar(s, 150 - i * 25, a);
      w.moveTo(s);
      // Control points at equal angles on either side of the axis make each petal symmetrical
      // about its vein.
      w.cubicTo(polar(s, 90, a - 28), polar(tip, 30, a - 80), tip);
      w.cubicTo(polar(tip, 30, a + 80), polar(s, 90, a + 28), s);
      p.setPen(QPen(ArtPalette::alpha(look.accent.lighter(140), 200), 2));
      p.setBrush(ArtPalette::alpha(look.accent, 90));
      p.drawPath(w);
      p.setPen(QPen(ArtPalette::alpha(look.accent.lighter(170), 140), 1.2));
      p.drawLine(s, polar(s, (150 - i * 25) * 0.8, a));
    }
  pen.glow({0, -20}, 150, ArtPalette::alpha(look.accent, 60));
  // Flowing gown.
  QPainterPath gown;
  gown.moveTo(-22, -30);
  gown.cubicTo(-50, 40, -90, 90, -70, 130);
  gown.quadTo(0, 112, 76, 134);
  gown.cubicTo(86, 90, 46, 40, 22, -30);
  gown.closeSubpath();
  pen.body(gown, look.body);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(ArtPalette::alpha(look.body.darker(150), 120), 2));
    p.drawLine(QPointF(-8 + i * 6, -10), QPointF(-50 + i * 36, 122));
  }
  const double arm_a = look.r(-80, 10), arm_b = look.r(100, 170);
  // The hands are worked out first because the sparkle below needs the end of the right arm as
  // well.
  const QPointF hand_a = polar({18, -28}, 62, arm_a), hand_b = polar({-18, -28}, 56, arm_b);
  pen.limb({-18, -28}, hand_b, 12, 8, look.belly);
  pen.limb({18, -28}, hand_a, 12, 8, look.belly);
  // Adds 10 units in the arm's own direction, so the sparkle sits just beyond the hand at any
  // angle.
  pen.sparkle(hand_a + polar({0, 0}, 10, arm_a), 22, look.accent.lighter(150));
  const QColor hair_colour = ArtPalette::turn(look.accent, look.r(-90, 90), look.r(0.7, 1.1));
  // Head, flowing hair, circlet.
  const QPointF head(0, -62);
  {
    std::vector<QPointF> hair = ArtPen::smooth({head + QPointF(-4, -22), head + QPointF(-40, 4),
                                                head + QPointF(-52, 50), head + QPointF(-34, 86)});
    std::vector<double> w;
    for (size_t i = 0; i < hair.size(); ++i) w.push_back(34 - 26.0 * i / hair.size());
    pen.tube(hair, w, hair_colour);
  }
  pen.blob(head, 24, 28, look.belly.lighter(105));
  pen.eye(head + QPointF(8, -2), 4.5, look.eye);
  if (look.ornament >= 1) {
    p.setPen(QPen(look.metal, 3));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, anticlockwise from the right: this one runs from
    // 20 to 160 degrees, over the brow.
    p.drawArc(QRectF(head.x() - 26, head.y() - 34, 52, 30), 20 * 16, 140 * 16);
    pen.sparkle(head + QPointF(0, -32), 9 + look.ornament * 3, look.metal.lighter(140));
  }
  for (int i = 0; i < 6 + look.ornament * 3; ++i)
    pen.sparkle({look.r(-140, 140), look.r(-130, 120)}, look.r(4, 10), look.accent.lighter(160));
}

// Three in ten are moths. The rest share legs, thorax, head and feelers, and an even draw picks a
// beetle's shell and horn or a wasp's wings, abdomen and sting.
void BodyPlan::insect(ArtPen& pen, const Look& look) {
  if (look.chance(0.3)) {
    moth(pen, look);
    return;
  }
  const bool beetle = look.chance(0.5);
  // Drawn before the two forms part, so the beetle's extra draws for its spots can't change the
  // feelers.
  const double ant = look.r(-20, 20);
  QPainter& p = pen.painter();
  // Six legs in three pairs, far ones darker.
  for (int side = 0; side < 2; ++side) {
    const QColor lc = side == 0 ? look.body.darker(150) : look.body.darker(110);
    for (int i = 0; i < 3; ++i) {
      const QPointF hip(-20 + i * 36, 40);
      // The three pairs splay out: knees go 30 back, straight up and 30 forward. side shifts the
      // near legs by 8 at the knee and 16 at the foot, so the far ones show beside them.
      const QPointF knee = hip + QPointF(-30 + i * 30 + side * 8, -30);
      const QPointF foot = knee + QPointF(-20 + i * 26 + side * 8, 100);
      pen.limb(hip, knee, 12, 9, lc);
      pen.limb(knee, foot, 9, 4, lc);
    }
  }
  if (!beetle) {
    // Wasp-like: veined clear wings over a long striped abdomen.
    for (int i = 0; i < 2; ++i) {
      QPainterPath w;
      w.addEllipse(QPointF(-60 + i * 30, -60 - i * 10), 90 - i * 16, 30);
      QTransform t;
      // Turns the wing about (-20, -40), where it joins the body, and not about the origin. The
      // second wing turns 18 degrees further.
      t.translate(-20, -40);
      t.rotate(-25 - i * 18);
      t.translate(20, 40);
      p.setPen(QPen(ArtPalette::alpha(look.accent.lighter(150), 200), 2));
      p.setBrush(ArtPalette::alpha(look.accent, 70));
      p.drawPath(t.map(w));
    }
    pen.blob({-75, 40}, 72, 38, look.belly, 18);
    for (int i = 0; i < 4; ++i) {
      QPainterPath band;
      band.addEllipse(QPointF(-100 + i * 22, 48 - i * 6), 7, 30);
      p.setPen(Qt::NoPen);
      p.setBrush(ArtPalette::alpha(look.body.darker(200), 200));
      p.drawPath(band);
    }
    pen.horn({-140, 62}, {-168, 82}, 10, 2, look.body.darker(160));
  } else {
    // Beetle: a domed shell split down the back, a horn on the head.
    pen.blob({-40, 20}, 96, 64, look.body, -6);
    p.setPen(QPen(ArtPen::ink(look.body), 3));
    p.drawLine(QPointF(-40, -42), QPointF(-46, 82));
    for (int i = 0; i < 3 + look.ornament; ++i)
      pen.glow({look.r(-110, 20), look.r(-20, 60)}, 10, ArtPalette::alpha(look.accent, 160));
  }
  pen.blob({30, 10}, 38, 34, look.body.lighter(110));
  const QPointF head(74, -6);
  pen.blob(head, 30, 27, look.body);
  if (beetle)
    pen.horn(head + QPointF(14, -14), head + QPointF(36, -88 - look.ornament * 10), 20, -14,
             look.body.lighter(120));
  p.setPen(QPen(ArtPen::ink(look.body), 3, Qt::SolidLine, Qt::RoundCap));
  // The feelers are open curves and must not be filled with the brush left by the head.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    QPainterPath a;
    a.moveTo(head + QPointF(6 + i * 6, -22));
    a.quadTo(head + QPointF(30 + i * 10, -80 + ant), head + QPointF(70 + i * 8, -90 + ant));
    p.drawPath(a);
  }
  pen.horn(head + QPointF(20, 16), head + QPointF(40, 30), 8, 6, look.body.darker(140));
  pen.eye(head + QPointF(12, -4), 11, look.eye);
}

// About one in three is a thunderhead; the others are the spirit below, whose torso covers the
// point where its bolts meet.
void BodyPlan::thunder(ArtPen& pen, const Look& look) {
  if (look.chance(0.35)) {
    thunderhead(pen, look);
    return;
  }
  // Three to eight bolts, fanned over 170 degrees above the core: three of them point to -175, -90
  // and -5 before sway is added.
  const int bolts = look.n(3, 5) + look.ornament;
  const double sway = look.r(-15, 15);
  QPainter& p = pen.painter();
  // Draws a zigzag of six equal steps turned 35 degrees to alternate sides. The sideways parts
  // cancel, so it ends on the line given by deg, at about 82% of len: 210 reaches roughly 172.
  auto bolt = [&](QPointF a, double deg, double len, double w) {
    std::vector<QPointF> pts{a};
    QPointF c = a;
    for (int i = 0; i < 6; ++i) {
      c = polar(c, len / 6, deg + ((i % 2) ? 35 : -35));
      pts.push_back(c);
    }
    QPainterPath path;
    path.moveTo(pts[0]);
    for (const QPointF& q : pts) path.lineTo(q);
    p.setBrush(Qt::NoBrush);
    // A faint stroke three times as wide goes under the bright one and serves as its halo.
    p.setPen(QPen(ArtPalette::alpha(look.accent, 90), w * 3, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(look.accent.lighter(160), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  };
  // A storm spirit: a crackling core with a cloud mantle and arcing arms.
  for (int i = 0; i < bolts; ++i)
    bolt({0, -10}, -175 + i * (170.0 / std::max(1, bolts - 1)) + sway, 210, 5.5);
  for (int i = 0; i < 5; ++i)
    pen.blob({-70 + i * 35.0, 70 + (i % 2) * 14.0}, 44, 32, look.body.darker(110));
  QPainterPath torso;
  torso.moveTo(-50, 70);
  torso.cubicTo(-70, 0, -40, -50, 0, -56);
  torso.cubicTo(40, -50, 70, 0, 50, 70);
  torso.closeSubpath();
  pen.body(torso, look.body);
  pen.glow({0, 10}, 60, ArtPalette::alpha(look.accent, 200));
  pen.sparkle({0, 10}, 26, look.accent.lighter(170));
  // sway lowers one hand while it raises the other. The glows below repeat the same terms, so they
  // stay on the hands.
  pen.limb({-40, -30}, {-110, -60 + sway}, 22, 12, look.body);
  pen.limb({40, -30}, {110, -70 - sway}, 22, 12, look.body);
  pen.glow({-112, -60 + sway}, 28, ArtPalette::alpha(look.accent, 220));
  pen.glow({112, -70 - sway}, 28, ArtPalette::alpha(look.accent, 220));
  const QPointF head(0, -82);
  pen.blob(head, 30, 28, look.body.lighter(115));
  for (int i = -1; i <= 1; ++i)
    pen.horn(head + QPointF(i * 14, -20), head + QPointF(i * 30, -64 - (i == 0) * 14), 10, 0,
             look.ornament >= 2 ? look.metal : look.accent);
  pen.eye(head + QPointF(-10, 0), 6, look.eye);
  pen.eye(head + QPointF(12, 0), 6, look.eye);
  // Four thin bolts over everything else. Starting at y = 90 with a length of 60, one pointing
  // straight down ends at about 139, just on the ground.
  for (int i = 0; i < 4; ++i) bolt({look.r(-120, 120), 90}, 90 + look.r(-20, 20), 60, 2);
}
