// The creatures of the land: warrior, spellcaster, beast, beast-warrior, dinosaur, reptile.
#include <cmath>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/body_plan.h"

namespace {

// Paints creature figures onto an ArtPen as layered shapes with hard-coded coordinates, varied by
// numbers, chances and colours read from a Look. Each BodyPlan method settles its main choices
// first, then works roughly from back to front, because a later shape covers an earlier one. The
// two weapon bearers share stance for legs and torso and blade for what they hold. Y grows
// downward, with feet near 135, so negative angles point up. Direct QPainter calls go through the
// painter that pen.painter() returns, and its pen and brush stay set until changed.
constexpr double PI = 3.14159265358979323846;

// Turns a distance and an angle in degrees into a point around c. Because y points down, angles
// run clockwise on screen: polar({0, 0}, 10, -90) gives (0, -10), straight up. Called with centre
// {0, 0}, it yields a plain direction vector.
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// An upright body: legs apart, torso, shoulders; returns nothing, the caller adds the rest.
void stance(ArtPen& pen, const QColor& legs, const QColor& torso, double wide) {
  // Wide pushes the feet apart while the hips stay at x -18 and 18: with 14 the feet land at -44
  // and 48. The left leg is darker and painted first, so it reads as the far one.
  pen.limb({-18, 40}, {-30 - wide, 136}, 30, 20, legs.darker(115));
  pen.limb({18, 40}, {34 + wide, 136}, 30, 20, legs);
  pen.blob({-32 - wide, 136}, 22, 9, legs.darker(140));
  pen.blob({38 + wide, 136}, 22, 9, legs.darker(130));
  // The torso is painted after the legs because its lower edge, at y 48 and below, hides the leg
  // tops at y 40.
  QPainterPath t;
  t.moveTo(-44, -52);
  t.quadTo(0, -70, 44, -52);
  t.lineTo(32, 48);
  t.quadTo(0, 58, -32, 48);
  t.closeSubpath();
  pen.body(t, torso);
}

// Draws a weapon held at hand and pointing along deg. Kind 0 is a sword, 1 an axe, and every other
// value falls through to the spear. All sizes across the weapon are built from the unit normal n,
// so the shape turns as a whole with deg.
void blade(ArtPen& pen, QPointF hand, double deg, double len, const QColor& steel,
           const QColor& hilt, int kind) {
  const QPointF tip = polar(hand, len, deg), back = polar(hand, -24, deg);
  const QPointF n = polar({0, 0}, 1, deg + 90);
  if (kind == 0) {  // sword
    // The sword keeps nearly its full width for 85% of len and then narrows to the tip: with len
    // 128 the taper starts about 109 from the hand. The cross guard is painted afterwards, over
    // the root of the steel.
    pen.body(ArtPen::poly({hand + n * 9, polar(hand, len * 0.85, deg) + n * 8, tip,
                           polar(hand, len * 0.85, deg) - n * 8, hand - n * 9}),
             steel, 2);
    pen.limb(hand + n * 22, hand - n * 22, 9, 9, hilt);
  } else if (kind == 1) {  // axe
    pen.limb(back, tip, 8, 7, hilt.darker(120));
    const QPointF h = polar(hand, len * 0.8, deg);
    QPainterPath head;
    // The axe head bulges only towards n, so it has one cutting side. It grips the shaft from 16
    // ahead of h to 14 behind it.
    head.moveTo(h + polar({0, 0}, 16, deg));
    head.quadTo(h + n * 60, h - polar({0, 0}, 30, deg) + n * 40);
    head.lineTo(h - polar({0, 0}, 14, deg));
    head.closeSubpath();
    pen.body(head, steel, 2);
  } else {  // spear
    pen.limb(back, tip, 7, 6, hilt.darker(120));
    // The spear point starts at tip and goes 40 further, so a spear reaches len + 40 from the
    // hand, 168 for a len of 128.
    pen.body(ArtPen::poly({tip + n * 10, polar(tip, 40, deg), tip - n * 10}), steel, 2);
  }
  // The fist goes last so that it closes over the grip of whichever weapon was drawn.
  pen.blob(hand, 10, 10, hilt);
}

}  // namespace

// Builds an armoured fighter from the cape forward to the helmet. Weapon is handed to blade as its
// kind, while shield and helm_kind each select one of three forms further down.
void BodyPlan::warrior(ArtPen& pen, const Look& look) {
  const int weapon = look.n(0, 2), shield = look.n(0, 2);
  const double raise = look.r(-60, -10), plume = look.r(0.7, 1.3);
  const QColor steel = ArtPalette::mix(look.body, QColor(0xd8dce4), look.r(0.15, 0.5));
  const int helm_kind = look.n(0, 2);
  const QColor cloth = look.accent.darker(120);
  // Cape behind, then the stance, the arms and the head.
  QPainterPath cape;
  cape.moveTo(-40, -50);
  cape.cubicTo(-90, 0, -110, 80, -96, 130);
  cape.quadTo(-30, 110, 30, 124);
  cape.lineTo(40, -50);
  cape.closeSubpath();
  pen.body(cape, cloth.darker(130));
  stance(pen, look.belly, steel, look.r(0, 14));
  pen.body(ArtPen::poly({{-36, 8}, {36, 8}, {40, 30}, {-40, 30}}), look.belly.darker(120), 2);
  pen.blob({0, 19}, 10, 10, look.metal);
  // The 30.0 matters: these points are brace-initialised, and turning a non-constant int into a
  // double inside braces is a narrowing conversion that the language forbids. The same holds for
  // the other braced points computed from a loop counter.
  if (look.ornament >= 2)
    for (int i = 0; i < 3; ++i)
      pen.horn({-30 + i * 30.0, -56}, {-30 + i * 30.0, -72}, 14, 0, look.metal);
  pen.blob({-48, -46}, 24, 18, steel.lighter(110));
  pen.blob({48, -46}, 24, 18, steel.lighter(110));
  // Weapon arm raised, shield arm forward.
  const QPointF hand = polar({52, -44}, 70, raise);
  pen.limb({52, -44}, hand, 24, 16, steel);
  blade(pen, hand, raise - 50, 128, steel.lighter(130), look.metal, weapon);
  pen.limb({-48, -40}, {-60, 20}, 24, 18, steel.darker(110));
  QPainterPath sh;
  // Shield 0 is an oval. The others share one outline with a flat top and differ in where the
  // bottom point ends, y 86 for 1 and y 70 otherwise. It is painted after the left arm and hides
  // the hand at (-60, 20).
  if (shield == 0) {
    sh.addEllipse(QPointF(-62, 16), 44, 48);
  } else {
    sh.moveTo(-104, -30);
    sh.lineTo(-20, -30);
    sh.quadTo(-20, 50, -62, shield == 1 ? 86 : 70);
    sh.quadTo(-104, 50, -104, -30);
    sh.closeSubpath();
  }
  pen.body(sh, look.accent);
  pen.sparkle({-62, 16}, 18 + look.ornament * 4, look.metal.lighter(120));
  // Helmet with a visor slit and a plume.
  const QPointF head(4, -92);
  std::vector<QPointF> pl =
      ArtPen::smooth({head + QPointF(0, -28), head + QPointF(-40, -54 * plume),
                      head + QPointF(-90, -40 * plume), head + QPointF(-110, -6)});
  // One width per smoothed point. Using i + 1 over size + 1 keeps the sine strictly between its
  // zeros, so the plume swells from a little over 4 to about 28 in the middle and thins out again.
  std::vector<double> pw;
  for (size_t i = 0; i < pl.size(); ++i)
    pw.push_back(24 * std::sin(PI * (i + 1.0) / (pl.size() + 1)) + 4);
  // The plume and the side horns must come before the helmet, which covers their roots. The third
  // form, the front crest, is painted after it because it lies on the metal.
  if (helm_kind == 0) pen.tube(pl, pw, look.accent);
  // Side is -1 and then 1, and multiplying both the x offsets and the bend by it makes the second
  // horn a mirror image of the first.
  if (helm_kind == 1)
    for (int side = -1; side <= 1; side += 2)
      pen.horn(head + QPointF(side * 26, -12), head + QPointF(side * 58, -52), 16, side * -10,
               look.belly.lighter(140));
  QPainterPath helm;
  helm.moveTo(head + QPointF(-30, 26));
  helm.lineTo(head + QPointF(-32, -10));
  helm.quadTo(head + QPointF(0, -44), head + QPointF(32, -10));
  helm.lineTo(head + QPointF(30, 26));
  helm.quadTo(head + QPointF(0, 34), head + QPointF(-30, 26));
  pen.body(helm, steel.lighter(115));
  QPainter& p = pen.painter();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 8, 12, 230));
  // The slit runs from -22 to 24 around the head centre and the eye glow sits at 10, so the face
  // looks slightly to the right.
  p.drawRect(QRectF(head.x() - 22, head.y() - 2, 46, 8));
  pen.glow(head + QPointF(10, 2), 12, ArtPalette::alpha(look.eye, 200));
  if (helm_kind == 2)
    pen.body(ArtPen::poly({head + QPointF(-4, -40), head + QPointF(4, -40), head + QPointF(10, -6),
                           head + QPointF(-10, -6)}),
             look.accent, 2);
  // The middle spike is tallest: tips lie 54, 62, 70, 62 and 54 above the head centre. Tips are
  // spaced 14 apart but roots only 10, which fans the crown outwards.
  if (look.ornament >= 3)
    for (int i = -2; i <= 2; ++i)
      pen.horn(head + QPointF(i * 10, -30), head + QPointF(i * 14, -54 - (2 - std::abs(i)) * 8), 8,
               0, look.metal);
}

void BodyPlan::spellcaster(ArtPen& pen, const Look& look) {
  // Hat is tested twice, since the hood has to go behind the face and the hat in front of it.
  // Keeping the answer in one variable ensures that exactly one of them is painted.
  const bool hat = look.chance(0.5), beard = look.chance(0.4);
  const double staff_tilt = look.r(-16, 10), lean = look.r(-8, 8);
  QPainter& p = pen.painter();
  // Robe widening to the ground, sleeves, the staff and its orb.
  QPainterPath robe;
  // Lean moves the shoulders, and later the head, while the hem stays planted on the ground.
  robe.moveTo(-30 + lean, -50);
  robe.cubicTo(-60, 20, -100, 90, -96, 138);
  robe.quadTo(0, 128, 96, 138);
  robe.cubicTo(90, 80, 56, 20, 30 + lean, -50);
  robe.closeSubpath();
  pen.body(robe, look.body);
  p.setPen(QPen(look.metal, 4));
  // Qt fills an open path as if it were closed, so without NoBrush the hem line would also be
  // filled. The hem repeats the robe's lower curve 6 units higher.
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(lean, -46), QPointF(0, 132));
  QPainterPath hem;
  hem.moveTo(-96, 132);
  hem.quadTo(0, 122, 96, 132);
  p.drawPath(hem);
  for (int i = 0; i < 2 + look.ornament * 2; ++i)
    pen.sparkle({look.r(-70, 70), look.r(10, 120)}, 6, look.metal.lighter(150));
  // The staff top takes the whole tilt and the foot only a fifth of it, so the staff leans instead
  // of sliding. A tilt of -16 gives a top at x 68 and a foot at 66.8.
  const QPointF staff_top = QPointF(84, -120) + QPointF(staff_tilt, 0);
  pen.limb({70 + staff_tilt * 0.2, 138}, staff_top, 9, 8, QColor(0x6a4a2a));
  pen.glow(staff_top + QPointF(0, -16), 70 + look.ornament * 16,
           ArtPalette::alpha(look.accent, 170));
  pen.blob(staff_top + QPointF(0, -16), 18, 18, look.accent.lighter(130));
  pen.sparkle(staff_top + QPointF(0, -16), 30 + look.ornament * 8, look.accent.lighter(170));
  pen.limb({34, -30}, {76, -40}, 26, 20, look.body.lighter(110));
  pen.blob({78, -40}, 10, 10, look.belly);
  pen.limb({-34, -30}, {-64, 10}, 26, 20, look.body.darker(110));
  pen.glow({-70, 14}, 40, ArtPalette::alpha(look.accent, 200));
  pen.sparkle({-70, 14}, 18, look.accent.lighter(160));
  // Head: a face in the shade of a hood or under a tall hat.
  const QPointF head(lean, -78);
  if (!hat) {
    QPainterPath hood;
    hood.moveTo(head + QPointF(-36, 34));
    hood.quadTo(head + QPointF(-42, -30), head + QPointF(4, -44));
    hood.quadTo(head + QPointF(44, -28), head + QPointF(36, 34));
    hood.closeSubpath();
    pen.body(hood, look.body.darker(110));
  }
  pen.blob(head + QPointF(4, 4), 22, 25, look.belly);
  pen.eye(head + QPointF(12, 0), 4.5, look.eye);
  if (beard) {
    QPainterPath b;
    b.moveTo(head + QPointF(-16, 14));
    b.quadTo(head + QPointF(4, 80), head + QPointF(10, 76));
    b.quadTo(head + QPointF(20, 40), head + QPointF(26, 12));
    b.closeSubpath();
    pen.body(b, QColor(0xe8e4dc), 2);
  }
  if (hat) {
    QPainterPath h;
    // Bend moves only the hat's point, between x -60 and -10 from the head centre. The brim stays
    // level.
    const double bend = look.r(-40, 10);
    h.moveTo(head + QPointF(-52, -14));
    h.quadTo(head + QPointF(0, -6), head + QPointF(56, -14));
    h.lineTo(head + QPointF(24, -24));
    h.quadTo(head + QPointF(10, -80), head + QPointF(-20 + bend, -110));
    h.quadTo(head + QPointF(-14, -60), head + QPointF(-24, -24));
    h.closeSubpath();
    pen.body(h, look.body);
    if (look.ornament >= 1) pen.sparkle(head + QPointF(-4, -44), 10, look.metal);
  }
}

void BodyPlan::beast(ArtPen& pen, const Look& look) {
  // An ornament of 2 or more gives horns whatever the chance says. The chance is asked first, so
  // that call is made at every ornament level.
  const bool mane = look.chance(0.5), horned = look.chance(0.3) || look.ornament >= 2;
  const double stride = look.r(-14, 14), tail_up = look.r(-30, 30);
  const int stripes = look.n(0, 5);
  // Build: a lean hunter or a heavy, humped grazer with a short tail.
  const double bulk = look.r(0.85, 1.3);
  const bool bushy = look.chance(0.5);
  QPainter& p = pen.painter();
  std::vector<QPointF> tail =
      bulk > 1.12 ? ArtPen::smooth({{-96, -6}, {-118, 0 + tail_up * 0.3}, {-126, 20}})
                  : ArtPen::smooth({{-96, -6}, {-130, -30 + tail_up}, {-150, -70 + tail_up}});
  std::vector<double> tw;
  // Bushy tails swell in the middle, while plain ones widen steadily from 14 to just under 30. The
  // decimal factor comes before i so that the division is done in floating point; i / tail.size()
  // alone would be 0.
  for (size_t i = 0; i < tail.size(); ++i)
    tw.push_back(bushy ? 14 + 26.0 * std::sin(3.14159 * (i + 1.0) / (tail.size() + 1)) +
                             6.0 * i / tail.size()
                       : 14 + 16.0 * i / tail.size());
  pen.tube(tail, tw, look.body.darker(110));
  // Far legs, body, near legs.
  pen.limb({-70, 30}, {-82 - stride, 132}, 26, 16, look.body.darker(130));
  pen.limb({56, 30}, {70 + stride, 132}, 26, 16, look.body.darker(130));
  // Length grows with the square root of bulk but height grows in full, so heavy animals get
  // deeper more than longer: 1.3 gives about 114 by 68, and 0.85 about 92 by 44. The centre also
  // rises with bulk.
  pen.blob({-10, 10 - (bulk - 1) * 30}, 100 * std::sqrt(bulk), 52 * bulk, look.body, -4);
  if (bulk > 1.12) pen.blob({40, -30 - (bulk - 1) * 40}, 50, 40 * bulk, look.body, -20);
  pen.blob({0, 36}, 70, 22, look.belly, -4);
  for (int i = 0; i < stripes; ++i) {
    p.setPen(QPen(ArtPalette::alpha(look.body.darker(220), 180), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-70 + i * 24, -34), QPointF(-62 + i * 24, 0));
  }
  // Stride enters with opposite signs on the near and far legs. At 14 the near feet stand at -38
  // and 76 and the far ones at -96 and 84. The paw loop repeats these x values and must follow
  // them.
  pen.limb({-56, 30}, {-52 + stride, 134}, 30, 18, look.body);
  pen.limb({64, 28}, {90 - stride, 134}, 30, 18, look.body);
  for (double x : {-52 + stride, 90 - stride}) pen.blob({x, 134}, 16, 8, look.body.darker(150));
  // Head, ears, muzzle.
  const QPointF head(104, -40);
  // Nine tufts at 30 degree steps run from 90 (below) round the back to 330, leaving a gap at the
  // front for the muzzle. They precede the head so that it covers their inner ends.
  if (mane)
    for (int i = 0; i < 9; ++i)
      pen.blob(polar(head + QPointF(-14, 4), 36, 90 + i * 30), 24, 18, look.accent.darker(130),
               i * 30);
  pen.horn(head + QPointF(-20, -26), head + QPointF(-30, -62), 20, -4, look.body.darker(110));
  pen.horn(head + QPointF(4, -28), head + QPointF(0, -66), 20, 4, look.body);
  pen.blob(head, 38, 34, look.body.lighter(108));
  pen.blob(head + QPointF(34, 14), 24, 18, look.belly);
  pen.blob(head + QPointF(54, 8), 7, 6, QColor(0x201818));
  p.setPen(QPen(QColor(0xf4f0e8), 3));
  p.drawLine(head + QPointF(40, 28), head + QPointF(42, 38));
  if (horned)
    pen.horn(head + QPointF(-4, -30), head + QPointF(40 + look.ornament * 8, -86), 18, -16,
             look.metal);
  pen.eye(head + QPointF(12, -8), 7, look.eye);
}

// Puts an animal head, tail and claws on the same stance and blade helpers the warrior uses. The
// legs get the body colour and the torso the leather.
void BodyPlan::beast_warrior(ArtPen& pen, const Look& look) {
  const int weapon = look.n(0, 2);
  const double raise = look.r(-70, -20);
  const QColor leather = look.belly.darker(140),
               armour = ArtPalette::mix(look.metal, QColor(0x9098a8), 0.6);
  std::vector<QPointF> tail = ArtPen::smooth({{-20, 40}, {-80, 60}, {-120, 20}, {-130, -20}});
  std::vector<double> tw;
  for (size_t i = 0; i < tail.size(); ++i) tw.push_back(22 - 12.0 * i / tail.size());
  pen.tube(tail, tw, look.body);
  stance(pen, look.body, leather, look.r(4, 20));
  // Fur chest, shoulder plates, a belt.
  pen.blob({0, -20}, 30, 34, look.belly);
  pen.blob({-50, -48}, 28, 20, armour, -10);
  pen.body(ArtPen::poly({{-34, 30}, {34, 30}, {38, 46}, {-38, 46}}), leather.darker(120), 2);
  const QPointF hand = polar({50, -46}, 74, raise);
  pen.limb({50, -46}, hand, 30, 20, look.body);
  blade(pen, hand, raise - 60, 118, armour.lighter(130), QColor(0x6a4a2a), weapon);
  pen.limb({-46, -40}, {-70, 30}, 30, 20, look.body.darker(110));
  for (int i = 0; i < 3; ++i)
    pen.horn({-70 + i * 6.0, 30}, {-76 + i * 8.0, 46}, 6, 2, QColor(0xf0e8d8));
  // This shoulder plate follows the weapon arm and caps it, whereas the left plate was painted
  // before its arm and lies under it.
  pen.blob({50, -50}, 28, 20, armour, 10);
  // Animal head: ears, muzzle, fangs.
  const QPointF head(10, -96);
  pen.horn(head + QPointF(-18, -18), head + QPointF(-34, -64), 20, -2, look.body.darker(110));
  pen.horn(head + QPointF(8, -22), head + QPointF(10, -68), 20, 4, look.body);
  pen.blob(head, 34, 32, look.body.lighter(105));
  pen.blob(head + QPointF(32, 14), 24, 16, look.belly);
  pen.blob(head + QPointF(52, 8), 7, 6, QColor(0x201818));
  pen.horn(head + QPointF(34, 26), head + QPointF(38, 40), 6, 0, QColor(0xf4f0e8));
  pen.eye(head + QPointF(10, -8), 6.5, look.eye);
  if (look.ornament >= 2)
    pen.body(ArtPen::poly({head + QPointF(-30, -14), head + QPointF(30, -20),
                           head + QPointF(24, -34), head + QPointF(-26, -28)}),
             armour.lighter(120), 2);
  if (look.ornament >= 3) pen.sparkle(head + QPointF(0, -30), 14, look.metal.lighter(150));
}

// Two separate figures share this method, a two-legged hunter and a horned four-footer. Plates
// counts the back spikes of either one, so ornament lengthens the row in both.
void BodyPlan::dinosaur(ArtPen& pen, const Look& look) {
  const bool biped = look.chance(0.55);
  const int plates = look.n(3, 6) + look.ornament;
  QPainter& p = pen.painter();
  if (biped) {
    std::vector<QPointF> tail = ArtPen::smooth({{-30, 10}, {-90, 0}, {-140, -24}, {-162, -50}});
    std::vector<double> tw;
    for (size_t i = 0; i < tail.size(); ++i) tw.push_back(60 * (1.0 - double(i) / tail.size()) + 4);
    pen.tube(tail, tw, look.body);
    pen.limb({-10, 30}, {-20, 132}, 40, 22, look.body.darker(125));
    pen.blob({10, -10}, 70, 56, look.body, -20);
    pen.blob({28, 14}, 40, 30, look.belly, -20);
    pen.limb({20, 30}, {34, 132}, 46, 24, look.body);
    for (double x : {-20.0, 34.0})
      for (int t = 0; t < 3; ++t) pen.horn({x, 132}, {x + 10 + t * 6, 140}, 8, 2, QColor(0xe8e0d0));
    pen.limb({56, 0}, {80, 26}, 12, 8, look.body.darker(110));
    const QPointF head(96, -78);
    // The neck ends inside the skull area and must be painted before it, or its blunt end would
    // show over the face.
    std::vector<QPointF> neck = ArtPen::smooth({{40, -30}, {70, -56}, {90, -70}});
    std::vector<double> nw(neck.size(), 44);
    pen.tube(neck, nw, look.body);
    QPainterPath skull;
    skull.moveTo(head + QPointF(-40, -20));
    skull.quadTo(head + QPointF(10, -42), head + QPointF(62, -10));
    skull.lineTo(head + QPointF(60, 10));
    skull.lineTo(head + QPointF(-30, 14));
    skull.closeSubpath();
    pen.body(skull, look.body.lighter(105));
    QPainterPath jaw;
    jaw.moveTo(head + QPointF(-28, 12));
    jaw.lineTo(head + QPointF(56, 14));
    jaw.quadTo(head + QPointF(40, 40), head + QPointF(-20, 36));
    jaw.closeSubpath();
    pen.body(jaw, look.belly.darker(110), 2);
    for (int i = 0; i < 6; ++i)
      pen.horn(head + QPointF(-10 + i * 11, 12), head + QPointF(-8 + i * 11, 22), 6, 0,
               QColor(0xf8f4ea));
    pen.eye(head + QPointF(4, -14), 6.5, look.eye);
    // Spikes are spread by 150.0 / plates and rise towards the middle of the row: with 6 plates
    // they stand 25 apart, the first at y -28 and the fourth at y -40.
    for (int i = 0; i < plates; ++i) {
      const QPointF b(-110 + i * (150.0 / plates), -40 + std::abs(i - plates / 2.0) * 4);
      pen.horn(b, b + QPointF(-4, -22 - look.ornament * 4), 16, 0, look.accent);
    }
  } else {
    // A horned, frilled four-footer.
    pen.tube(ArtPen::smooth({{-70, 20}, {-120, 40}, {-160, 60}}),
             {40, 34, 26, 20, 16, 12, 10, 8, 8, 6, 6, 4, 4, 4, 3, 3, 3}, look.body);
    pen.limb({-60, 40}, {-70, 132}, 36, 24, look.body.darker(125));
    pen.limb({50, 40}, {60, 132}, 36, 24, look.body.darker(125));
    pen.blob({-10, 20}, 96, 60, look.body, -4);
    for (int i = 0; i < plates; ++i) {
      const QPointF b(-80 + i * (140.0 / plates), -34 - std::sin(i * 0.8) * 6);
      pen.horn(b, b + QPointF(0, -26), 20, 0, look.accent);
    }
    pen.limb({-40, 50}, {-36, 134}, 40, 26, look.body);
    pen.limb({64, 44}, {84, 134}, 40, 26, look.body);
    const QPointF head(108, -10);
    QPainterPath frill;
    frill.addEllipse(head + QPointF(-20, -20), 58, 62);
    pen.body(frill, look.accent.darker(110));
    // The knobs follow an arc from -170 to 34 degrees at radius 54, just inside the frill's edge
    // of 58 by 62. The head is painted next and hides the frill's middle.
    for (int i = 0; i < 7; ++i)
      pen.blob(polar(head + QPointF(-20, -20), 54, -170 + i * 34), 8, 8, look.metal);
    pen.blob(head, 44, 32, look.body.lighter(110), 10);
    pen.horn(head + QPointF(-4, -24), head + QPointF(60, -90), 16, -10, QColor(0xf0e8d8));
    pen.horn(head + QPointF(14, -18), head + QPointF(80, -70), 14, -6, QColor(0xf0e8d8));
    pen.horn(head + QPointF(34, 0), head + QPointF(64, -20), 12, 0, QColor(0xf0e8d8));
    pen.eye(head + QPointF(0, -6), 6, look.eye);
  }
  (void)p;
}

void BodyPlan::reptile(ArtPen& pen, const Look& look) {
  const double curl = look.r(-40, 30), head_up = look.r(-10, 30);
  const bool frill = look.chance(0.4) || look.ornament >= 2;
  const int spots = look.n(2, 7);
  QPainter& p = pen.painter();
  // Curl shifts the last three points together, which lifts or lowers the tail's loop without
  // changing its shape.
  std::vector<QPointF> tail = ArtPen::smooth(
      {{-50, 70}, {-110, 90}, {-150, 60 + curl}, {-130, 20 + curl}, {-100, 30 + curl}});
  std::vector<double> tw;
  for (size_t i = 0; i < tail.size(); ++i) tw.push_back(36 * (1.0 - double(i) / tail.size()) + 3);
  pen.tube(tail, tw, look.body);
  // Splayed legs with bent knees.
  for (int k = 0; k < 2; ++k) {
    // Pass 0 is the far pair, darker and moved 14 to the right; pass 1 is the near pair. Each knee
    // appears in two limb calls with the same point and width 14, and both must change together to
    // avoid a step.
    const QColor c = k == 0 ? look.body.darker(130) : look.body;
    const double dx = k == 0 ? 14 : 0;
    pen.limb({-40 + dx, 70}, {-80 + dx, 96}, 22, 14, c);
    pen.limb({-80 + dx, 96}, {-66 + dx, 134}, 14, 10, c);
    pen.limb({50 + dx, 66}, {80 + dx, 90}, 22, 14, c);
    pen.limb({80 + dx, 90}, {98 + dx, 132}, 14, 10, c);
  }
  pen.blob({0, 70}, 70, 30, look.body, -6);
  pen.blob({6, 86}, 50, 12, look.belly, -6);
  for (int i = 0; i < spots; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(ArtPalette::alpha(look.accent, 170));
    p.drawEllipse(QPointF(-50 + i * (100.0 / spots), 56 + (i % 2) * 10), 7, 5);
  }
  for (int i = 0; i < 6 + look.ornament * 2; ++i)
    pen.horn({-56 + i * 14.0, 44 - std::sin(i * 0.5) * 4},
             {-60 + i * 14.0, 30 - look.ornament * 3.0}, 9, 0, look.accent.darker(120));
  const QPointF head(100, 40 - head_up);
  // The middle of the neck takes half of the head's lift, so it bends smoothly: a head_up of 30
  // puts the middle at y 35 and the head at y 10.
  std::vector<QPointF> neck = ArtPen::smooth({{50, 60}, {76, 50 - head_up * 0.5}, head});
  pen.tube(neck, std::vector<double>(neck.size(), 34), look.body);
  if (frill) {
    // A fan of spines behind the head, webbed with skin.
    const QPointF hub = head + QPointF(-16, -2);
    QPainterPath f;
    f.moveTo(hub);
    // Even spokes reach 62 and odd ones 40, which gives the web its scalloped edge. Nine spokes at
    // 19 degree steps cover -175 to -23, above and behind the head.
    for (int i = 0; i <= 8; ++i) f.lineTo(polar(hub, (i % 2) ? 40 : 62, -175 + i * 19));
    f.closeSubpath();
    // fp refers to the same painter as p, so the pen and brush set here carry over to it. The
    // tongue sets both again before drawing.
    QPainter& fp = pen.painter();
    fp.setPen(QPen(ArtPen::ink(look.accent), 2));
    fp.setBrush(ArtPalette::alpha(look.accent, 190));
    fp.drawPath(f);
    fp.setPen(QPen(look.accent.darker(160), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 8; i += 2) fp.drawLine(hub, polar(hub, 60, -175 + i * 19));
  }
  QPainterPath skull;
  skull.moveTo(head + QPointF(-22, -14));
  skull.quadTo(head + QPointF(20, -26), head + QPointF(58, 0));
  skull.quadTo(head + QPointF(20, 16), head + QPointF(-22, 14));
  skull.closeSubpath();
  pen.body(skull, look.body.lighter(108));
  p.setPen(QPen(QColor(0xd03040), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath tongue;
  tongue.moveTo(head + QPointF(56, 4));
  tongue.lineTo(head + QPointF(76, 8));
  tongue.lineTo(head + QPointF(86, 2));
  // A second moveTo returns to the fork, so both tips grow from (76, 8) within one path.
  tongue.moveTo(head + QPointF(76, 8));
  tongue.lineTo(head + QPointF(86, 14));
  p.drawPath(tongue);
  pen.eye(head + QPointF(6, -8), 6, look.eye);
}
