// The other creatures: fiend, zombie, machine, pyro, plant, rock, and the raceless wisp.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/body_plan.h"

namespace {

// Paints the remaining creature figures from layered shapes, with colours and ornament taken from
// a Look. Four of the BodyPlan methods, fiend, zombie, machine and rock, first ask for a chance
// and may hand the whole drawing to a helper, then return before painting anything themselves. The
// others draw in place: pyro stacks flame layers, plant chooses between a tree and a flower, and
// wisp has one fixed shape. Y grows downward and later shapes cover earlier ones, so the order of
// calls decides what is in front. Helpers and methods draw on the same painter, whose pen and
// brush persist between calls.
constexpr double PI = 3.14159265358979323846;

// The unnamed namespace keeps this function private to its source file, so it does not clash at
// link time with the function of the same name among the land creatures. Angles run clockwise on
// screen, and -90 is up.
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// A tongue of flame from base rising to a tip, swaying.
QPainterPath flame(QPointF base, double w, double h, double sway) {
  // W is half the width at the base and h the height, so the tip lands at base + (sway, -h). The
  // closing curve sags h / 8 below the base, 25 units for a height of 200, which rounds off the
  // foot.
  QPainterPath f;
  f.moveTo(base + QPointF(-w, 0));
  f.cubicTo(base + QPointF(-w * 1.1, -h * 0.5), base + QPointF(sway - w * 0.3, -h * 0.7),
            base + QPointF(sway, -h));
  f.cubicTo(base + QPointF(sway + w * 0.4, -h * 0.6), base + QPointF(w * 1.2, -h * 0.4),
            base + QPointF(w, 0));
  f.quadTo(base + QPointF(0, h * 0.25), base + QPointF(-w, 0));
  return f;
}

// A wraith: a floating tattered shroud with a skull in its hood and long grasping hands.
void wraith(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  // Drift slides the hem sideways while the top of the shroud stays put. It also tips the hands in
  // opposite directions: at 20 the right hand is at y -30 and the left at y -50.
  const double drift = look.r(-20, 20);
  pen.glow({0, 0}, 160, ArtPalette::alpha(look.accent, 70));
  QPainterPath shroud;
  shroud.moveTo(0, -120);
  shroud.cubicTo(70, -120, 80, -20, 90 + drift, 60);
  // A ragged hem of tatters trailing to one side.
  const int tatters = 7;
  // Eight points run from right to left across 180 units. Odd ones pull up to about y 90 and even
  // ones hang down to between 109 and 127, longest near the middle. The last lands at x -90 +
  // drift, where the left side curve takes over.
  for (int i = 0; i <= tatters; ++i) {
    const double x = 90 + drift - i * (180.0 / tatters);
    shroud.lineTo(x, (i % 2) ? 90 + drift * 0.3 : 130 - std::abs(i - 3.5) * 6);
  }
  shroud.cubicTo(-80, -20, -70, -120, 0, -120);
  // The shroud keeps most of its opacity down to 0.7 of its height, about y 55, and then fades to
  // alpha 60 at the hem, so the figure seems to dissolve instead of standing on the ground.
  QLinearGradient g(QPointF(0, -120), QPointF(0, 130));
  g.setColorAt(0, look.body.lighter(120));
  g.setColorAt(0.7, ArtPalette::alpha(look.body, 220));
  g.setColorAt(1, ArtPalette::alpha(look.body.darker(140), 60));
  p.setPen(QPen(ArtPalette::alpha(look.body.darker(250), 200), 3));
  p.setBrush(g);
  p.drawPath(shroud);
  // Hood opening, skull, eyes.
  pen.blob({4, -64}, 34, 38, QColor(0x100a14));
  pen.blob({6, -62}, 22, 25, look.belly.lighter(150));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x140c10));
  p.drawEllipse(QPointF(-3, -66), 7, 8);
  p.drawEllipse(QPointF(15, -66), 7, 8);
  pen.glow({-3, -66}, 9, ArtPalette::alpha(look.eye, 240));
  pen.glow({15, -66}, 9, ArtPalette::alpha(look.eye, 240));
  // Arms reaching out of the sleeves, long fingers.
  for (int side = -1; side <= 1; side += 2) {
    const QPointF sleeve(side * 50.0, -20), hand(side * 120.0, -40 + drift * side * 0.5);
    pen.limb(sleeve, hand, 26, 12, look.body.darker(110));
    for (int f = -1; f <= 1; ++f)
      pen.horn(hand, hand + QPointF(side * 26.0, f * 12.0 - 6), 5, side * 4.0,
               look.belly.lighter(140));
  }
  if (look.ornament >= 2)
    pen.body(
        ArtPen::poly(
            {{-22, -100}, {-14, -124}, {-4, -108}, {6, -128}, {16, -108}, {26, -124}, {30, -98}}),
        look.metal, 2);
  // The motes are painted last and may land anywhere over the figure, so some float in front of
  // it. There are 5 without ornament and 11 at ornament 3.
  for (int i = 0; i < 5 + look.ornament * 2; ++i)
    pen.glow({look.r(-150, 150), look.r(-120, 130)}, look.r(6, 14),
             ArtPalette::alpha(look.accent, 150));
}

// A hovering sentinel: a plated sphere with one great lens, rotor arms and a thrust glow.
void sentinel(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  const QColor steel = look.body, dark = look.body.darker(160);
  // Tilt lowers one rotor and raises the other by the same amount: 15 puts the left hub at y -55
  // and the right at y -25.
  const double tilt = look.r(-15, 15);
  pen.glow({0, 120}, 60, ArtPalette::alpha(look.accent, 200));
  pen.body(ArtPen::poly({{-20, 60}, {20, 60}, {12, 100}, {-12, 100}}), dark, 2);
  for (int side = -1; side <= 1; side += 2) {
    const QPointF hub(side * 130.0, -40 + side * tilt);
    pen.limb({side * 60.0, -10}, hub, 22, 14, steel.darker(115));
    // The disc is drawn as a circle under a flattened transform, which makes it 56 wide and about
    // 16 high on each side of the hub. Translate comes before scale so that it shrinks around the
    // hub. Without restore, everything painted afterwards would be moved and squashed too.
    p.save();
    p.translate(hub);
    p.scale(1.0, 0.28);
    p.setPen(QPen(ArtPalette::alpha(look.accent.lighter(150), 160), 3));
    p.setBrush(ArtPalette::alpha(look.accent, 50));
    p.drawEllipse(QPointF(0, 0), 56, 56);
    p.restore();
    pen.blob(hub, 12, 12, dark.lighter(130));
  }
  // The sphere follows the arms and the thruster because it covers their inner ends, at x 60 on
  // either side and y 60 below.
  pen.blob({0, 0}, 82, 78, steel);
  p.setPen(QPen(ArtPen::ink(steel), 2));
  p.setBrush(Qt::NoBrush);
  // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right. From 200 over a
  // span of 140 the line ends at 340, a seam that sags evenly across the lower half.
  p.drawArc(QRectF(-82, -40, 164, 80), 200 * 16, 140 * 16);
  for (int i = 0; i < 8; ++i)
    pen.blob(QPointF(-60 + i * 17.0, 40 + std::abs(i - 3.5) * -3), 3.5, 3.5, steel.lighter(150));
  // The lens.
  pen.blob({6, -6}, 42, 42, dark);
  pen.glow({6, -6}, 50, ArtPalette::alpha(look.eye, 200));
  pen.blob({6, -6}, 26, 26, look.eye);
  pen.blob({6, -6}, 10, 10, QColor(0x101014));
  pen.blob({-4, -16}, 6, 6, QColor(0xffffff));
  // One antenna stands at x -30 by default; an ornament of 2 or more adds those at 0 and 30. The
  // metal cap comes after them and covers their feet.
  for (int i = 0; i < 1 + (look.ornament >= 2 ? 2 : 0); ++i) {
    const double x = -30 + i * 30;
    p.setPen(QPen(dark, 4));
    p.drawLine(QPointF(x, -74), QPointF(x - 4, -112));
    pen.glow({x - 4, -114}, 10, ArtPalette::alpha(look.accent, 230));
  }
  if (look.ornament >= 1)
    pen.body(ArtPen::poly({{-40, -66}, {40, -66}, {30, -82}, {-30, -82}}), look.metal, 2);
}

// A shadow mask: a great horned face hanging in smoke, eyes burning, a fanged maw.
void shadow_mask(ArtPen& pen, const Look& look) {
  QPainter& p = pen.painter();
  const double curl = look.r(-20, 25);
  // Smoke tendrils trailing below.
  for (int i = 0; i < 6; ++i) {
    const double x = -60 + i * 24;
    std::vector<QPointF> t =
        ArtPen::smooth({{x, 40}, {x + look.r(-30, 30), 90}, {x + look.r(-40, 40), 140}});
    // Width falls from 24 at the root to just over 2 at the end, so the tendril thins into smoke.
    // The added 2 keeps the last point from shrinking to nothing.
    std::vector<double> w;
    for (size_t k = 0; k < t.size(); ++k) w.push_back(22 * (1.0 - double(k) / t.size()) + 2);
    pen.tube(t, w, ArtPalette::alpha(look.body.darker(150), 210));
  }
  for (int side = -1; side <= 1; side += 2) {
    // Curl changes both the height of the tip and the bend of the great horns, and side mirrors
    // the bend. Ornament stretches them, from 130 to 154 at level 3, and from level 2 turns them
    // to metal. The smaller spikes ignore it.
    pen.horn({side * 50.0, -60}, {side * (130.0 + look.ornament * 8), -130 + curl}, 34,
             side * (30.0 + curl), look.ornament >= 2 ? look.metal : QColor(0x3a2a2a));
    pen.horn({side * 64.0, -20}, {side * 120.0, 10}, 16, side * -8.0, QColor(0x3a2a2a));
  }
  QPainterPath face;
  // The right half is traced down to the chin and the left half back up with the x values negated.
  // An edit to one side needs the same edit on the other to keep the face even.
  face.moveTo(0, -110);
  face.cubicTo(80, -110, 90, -20, 60, 30);
  face.quadTo(30, 70, 0, 80);
  face.quadTo(-30, 70, -60, 30);
  face.cubicTo(-90, -20, -80, -110, 0, -110);
  pen.body(face, look.body);
  // Brow ridge and sunken eye pits with burning eyes.
  pen.body(ArtPen::poly({{-62, -50},
                         {-10, -34},
                         {0, -44},
                         {10, -34},
                         {62, -50},
                         {56, -62},
                         {0, -56},
                         {-56, -62}}),
           look.body.darker(130), 2);
  for (int side = -1; side <= 1; side += 2) {
    pen.blob({side * 30.0, -24}, 18, 12, QColor(0x140808), side * -12.0);
    pen.eye({side * 30.0, -24}, 8, look.eye);
  }
  QPainterPath maw;
  maw.moveTo(-36, 22);
  maw.quadTo(0, 12, 36, 22);
  maw.quadTo(0, 64, -36, 22);
  p.setPen(QPen(QColor(0x140808), 2));
  p.setBrush(QColor(0x1a0808));
  p.drawPath(maw);
  // The inner glow goes between the dark maw and the fangs, so the fangs stand out against the
  // light. Their roots follow the curved upper lip, but all the tips end at y 32.
  pen.glow({0, 36}, 24, ArtPalette::alpha(look.accent, 160));
  for (int i = 0; i < 6; ++i) {
    const double x = -28 + i * 11.2;
    pen.horn({x, 19 + std::abs(x) * 0.1}, {x, 32}, 6, 0, QColor(0xf0e8d8));
  }
  if (look.ornament >= 3) pen.glow({0, -80}, 40, ArtPalette::alpha(look.accent, 170));
}

// A crystal spire: great crystals bursting from a rock base around a glowing core.
void crystal_spire(ArtPen& pen, const Look& look) {
  const int n = look.n(5, 7) + look.ornament;
  const QColor crystal = ArtPalette::turn(look.accent, look.r(-40, 40));
  pen.glow({0, -20}, 150, ArtPalette::alpha(crystal, 110));
  for (int i = 0; i < n; ++i) {
    // T runs from 0 for the first crystal to 1 for the last. The test for n == 1 avoids dividing
    // by zero and would place a lone crystal in the middle.
    const double t = n == 1 ? 0.5 : double(i) / (n - 1);
    // The crystals fan from -150 to -30 degrees, evenly around straight up, with up to 8 degrees
    // of jitter. The sine makes the middle ones longest: about 110 at the edges against 177 to 204
    // at the centre.
    const double a = -150 + t * 120 + look.r(-8, 8);
    const double len = 110 + 90 * std::sin(t * PI) * look.r(0.75, 1.05);
    // Each base lies 30 out from the shared point (0, 90) along the crystal's own angle, so they
    // all seem to burst from one spot. The stones painted later cover that crowded root.
    const QPointF base = polar({0, 90}, 30, a);
    const QPointF tip = polar(base, len, a);
    const QPointF n1 = polar({0, 0}, 18, a + 90);
    pen.body(ArtPen::poly({base + n1, polar(base, len * 0.82, a) + n1 * 0.9, tip,
                           polar(base, len * 0.82, a) - n1 * 0.9, base - n1}),
             i % 2 ? crystal : crystal.lighter(120), 2);
    QPainter& p = pen.painter();
    p.setPen(QPen(ArtPalette::alpha(QColor(0xffffff), 150), 2));
    p.drawLine(base + n1 * 0.3, polar(base, len * 0.8, a) + n1 * 0.3);
  }
  // The corner distances come from a fixed remainder pattern and vary between 80% and 100% of 34.
  // They look irregular but need no call to look, and adding i gives neighbouring stones different
  // outlines.
  for (int i = 0; i < 5; ++i) {
    std::vector<QPointF> pts;
    const QPointF c(-90 + i * 45.0, 118 - (i % 2) * 8);
    for (int k = 0; k < 7; ++k)
      pts.push_back(polar(c, 34 * (0.8 + 0.2 * ((k * 37 + i) % 5) / 4.0), k * 360.0 / 7));
    pen.body(ArtPen::poly(pts), look.body.darker(110 + (i % 2) * 15));
  }
  pen.glow({0, 40}, 50, ArtPalette::alpha(look.eye, 230));
  pen.blob({0, 40}, 16, 16, look.eye.lighter(130));
}

}  // namespace

// About a third of fiends are meant to be shadow masks, and that branch returns at once so the two
// figures never overlap. The winged body is otherwise painted from the wings forward to the face.
void BodyPlan::fiend(ArtPen& pen, const Look& look) {
  if (look.chance(0.35)) {
    shadow_mask(pen, look);
    return;
  }
  const bool wings = look.chance(0.65), extra_eyes = look.chance(0.3);
  // Hunch lowers the shoulders and the head by the same amount while the hips, elbows and hands
  // stay fixed, so a larger value gives a more crouched pose.
  const double horn_curl = look.r(-30, 30), hunch = look.r(0, 20);
  const QColor membrane = look.body.darker(140);
  if (wings)
    for (int side = -1; side <= 1; side += 2) {
      const QPointF s(side * 30, -50);
      // The left wing measures its angles from 180 and the right from 0, and side flips the
      // offsets. The first points therefore lie at 230 and -50 degrees, mirror images of each
      // other.
      const double base = side < 0 ? 180 : 0;
      pen.wing(s,
               {polar(s, 150, base - side * 50), polar(s, 170, base - side * 25),
                polar(s, 140, base - side * 2), polar(s, 90, base + side * 20)},
               membrane, look.body.darker(110));
    }
  std::vector<QPointF> tail = ArtPen::smooth({{-10, 60}, {-70, 100}, {-120, 70}, {-140, 20}});
  pen.tube(tail, std::vector<double>(tail.size(), 10), look.body.darker(120));
  // The barb is placed from tail.back(), so it stays attached if the tail's control points change.
  // The path must not be empty for this.
  pen.body(ArtPen::poly({tail.back() + QPointF(0, -22), tail.back() + QPointF(14, 4),
                         tail.back() + QPointF(0, 10), tail.back() + QPointF(-14, 4)}),
           look.accent.darker(120), 2);
  // Crouched legs, a heavy chest, long clawed arms.
  pen.limb({-26, 50}, {-56, 96}, 34, 24, look.body.darker(120));
  pen.limb({-56, 96}, {-44, 136}, 24, 16, look.body.darker(120));
  pen.limb({26, 50}, {60, 96}, 34, 24, look.body);
  pen.limb({60, 96}, {52, 136}, 24, 16, look.body);
  QPainterPath chest;
  chest.moveTo(-54, -50 + hunch);
  chest.quadTo(0, -80 + hunch, 54, -50 + hunch);
  chest.quadTo(40, 30, 26, 56);
  chest.lineTo(-26, 56);
  chest.quadTo(-40, 30, -54, -50 + hunch);
  pen.body(chest, look.body);
  pen.blob({0, 0}, 26, 30, look.belly);
  for (int side = -1; side <= 1; side += 2) {
    const QPointF sh(side * 54, -40 + hunch), el(side * 86, 10), hand(side * 80, 60);
    pen.limb(sh, el, 30, 22, side < 0 ? look.body.darker(115) : look.body);
    pen.limb(el, hand, 22, 16, side < 0 ? look.body.darker(115) : look.body);
    for (int t = -1; t <= 1; ++t)
      pen.horn(hand, hand + QPointF(side * 6 + t * 10, 26), 8, side * 3, QColor(0x2a1a1a));
  }
  const QPointF head(0, -84 + hunch);
  for (int side = -1; side <= 1; side += 2)
    pen.horn(head + QPointF(side * 16, -18),
             head + QPointF(side * (60 + look.ornament * 8), -60 + horn_curl), 18,
             side * (14 + horn_curl * 0.3), look.ornament >= 2 ? look.metal : QColor(0x3a2a2a));
  pen.blob(head, 32, 34, look.body.lighter(110));
  QPainter& p = pen.painter();
  p.setPen(QPen(QColor(0x200808), 3));
  p.setBrush(QColor(0x200808));
  QPainterPath grin;
  grin.moveTo(head + QPointF(-16, 14));
  grin.quadTo(head + QPointF(0, 28), head + QPointF(16, 14));
  grin.closeSubpath();
  p.drawPath(grin);
  for (int i = 0; i < 4; ++i)
    pen.horn(head + QPointF(-12 + i * 8, 15), head + QPointF(-12 + i * 8, 22), 4, 0,
             QColor(0xf0e8d8));
  pen.eye(head + QPointF(-12, -4), 6, look.eye);
  pen.eye(head + QPointF(12, -4), 6, look.eye);
  if (extra_eyes) pen.eye(head + QPointF(0, -18), 5, look.eye);
  if (look.ornament >= 3) pen.glow(head + QPointF(0, -40), 40, ArtPalette::alpha(look.accent, 150));
}

// May hand over to the wraith; otherwise it builds a ragged walker in front of an optional
// gravestone. Stone only adds the backdrop, while reach changes the pose of both arms.
void BodyPlan::zombie(ArtPen& pen, const Look& look) {
  if (look.chance(0.3)) {
    wraith(pen, look);
    return;
  }
  const bool stone = look.chance(0.5), reach = look.chance(0.6);
  const double slump = look.r(-14, 14);
  QPainter& p = pen.painter();
  if (stone) {
    // The gravestone is painted first, so the figure and its arms can pass in front of it. The two
    // lines on it form a cross centred at x -100.
    QPainterPath t;
    t.moveTo(-140, 140);
    t.lineTo(-140, -40);
    t.quadTo(-100, -90, -60, -40);
    t.lineTo(-60, 140);
    t.closeSubpath();
    pen.body(t, QColor(0x6a6a70));
    p.setPen(QPen(QColor(0x3a3a40), 4));
    p.drawLine(QPointF(-100, -40), QPointF(-100, 20));
    p.drawLine(QPointF(-118, -20), QPointF(-82, -20));
  }
  // Ragged figure, one shoulder low, arms out.
  pen.limb({-16, 40}, {-30, 136}, 22, 16, look.body.darker(120));
  pen.limb({16, 40}, {28, 136}, 22, 16, look.body);
  QPainterPath rags;
  // Slump moves the shoulders in opposite directions by half its value: 14 puts the left at y -43
  // and the right at y -57. The head drops by the full value and is tilted by it as well.
  rags.moveTo(-40, -50 + slump * 0.5);
  rags.lineTo(40, -50 - slump * 0.5);
  rags.lineTo(44, 60);
  // Six points cross the 88 unit hem in steps of 14.7, starting half a step in, so the tatters
  // stay clear of both corners. They alternate between y 82 and y 64.
  for (int i = 0; i < 6; ++i) rags.lineTo(44 - (i + 0.5) * 14.7, 60 + ((i % 2) ? 4 : 22));
  rags.lineTo(-44, 60);
  rags.closeSubpath();
  pen.body(rags, look.belly);
  p.setPen(QPen(ArtPalette::alpha(QColor(0xe8e0d0), 200), 3));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(-16, -20 + i * 12), QPointF(16, -20 + i * 12));
  // Ay is the height of the near hand, kept in a variable because the arm and the fingers must
  // meet there. Reaching lifts it from 30 to -30.
  const double ay = reach ? -30 : 30;
  pen.limb({34, -40}, {110, ay}, 20, 14, look.body);
  // When reaching, the far arm swings across the body so that both hands point right; otherwise it
  // hangs to the left. The decimals are needed because a choice between plain ints would be a
  // narrowing conversion inside braces.
  pen.limb({-34, -40}, {reach ? 80.0 : -70.0, reach ? -10.0 : 40.0}, 20, 14, look.body.darker(115));
  for (int t = 0; t < 3; ++t)
    pen.horn({110, ay}, {126 + t * 4.0, ay - 8 + t * 8.0}, 6, 2, look.body.lighter(110));
  const QPointF head(12, -84 + slump);
  pen.blob(head, 30, 32, look.body.lighter(115), slump);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x181010));
  p.drawEllipse(head + QPointF(-10, -4), 9, 10);
  p.drawEllipse(head + QPointF(12, -4), 9, 10);
  pen.glow(head + QPointF(-10, -4), 8, ArtPalette::alpha(look.eye, 230));
  pen.glow(head + QPointF(12, -4), 8, ArtPalette::alpha(look.eye, 230));
  p.setPen(QPen(QColor(0x181010), 2));
  for (int i = 0; i < 5; ++i)
    p.drawLine(head + QPointF(-10 + i * 5, 16), head + QPointF(-10 + i * 5, 24));
  // The mist stays low, between y 60 and 140, and is faint at alpha 60. It is painted over the
  // legs, which makes them seem to stand in it.
  for (int i = 0; i < 4 + look.ornament * 2; ++i)
    pen.glow({look.r(-150, 150), look.r(60, 140)}, look.r(20, 40),
             ArtPalette::alpha(look.accent, 60));
  if (look.ornament >= 2) {
    // All the points are offsets from head, so the crown follows the slump. It comes after the
    // face and rests on the brow.
    pen.body(ArtPen::poly({head + QPointF(-26, -24), head + QPointF(-18, -50),
                           head + QPointF(-6, -34), head + QPointF(6, -54), head + QPointF(16, -34),
                           head + QPointF(28, -50), head + QPointF(28, -22)}),
             look.metal, 2);
  }
}

// May hand over to the hovering sentinel; otherwise it assembles a boxy robot whose lower half,
// right arm and antennas vary independently.
void BodyPlan::machine(ArtPen& pen, const Look& look) {
  if (look.chance(0.3)) {
    sentinel(pen, look);
    return;
  }
  const bool treads = look.chance(0.45), cannon = look.chance(0.5);
  const int antennas = look.n(0, 2);
  const QColor steel = look.body, dark = look.body.darker(160);
  QPainter& p = pen.painter();
  if (treads) {
    QPainterPath t;
    // A corner radius of 22 is half the 44 height, so the ends of the tread are full half circles.
    // The wheels sit on its centre line at y 118.
    t.addRoundedRect(QRectF(-110, 96, 220, 44), 22, 22);
    pen.body(t, dark);
    for (int i = 0; i < 6; ++i) pen.blob({-88 + i * 35.0, 118}, 14, 14, steel.lighter(110));
  } else {
    pen.limb({-40, 50}, {-60, 134}, 30, 24, dark);
    pen.limb({40, 50}, {60, 134}, 30, 24, steel.darker(110));
    pen.body(ArtPen::poly({{-84, 126}, {-36, 126}, {-30, 140}, {-90, 140}}), dark, 2);
    pen.body(ArtPen::poly({{36, 126}, {84, 126}, {90, 140}, {30, 140}}), dark, 2);
  }
  QPainterPath hull;
  hull.addRoundedRect(QRectF(-80, -50, 160, 130), 18, 18);
  // The hull covers the tops of the legs at y 50, so it has to be painted after them.
  pen.body(hull, steel);
  p.setPen(QPen(ArtPen::ink(steel), 2));
  p.drawLine(QPointF(-80, 20), QPointF(80, 20));
  for (int i = 0; i < 6; ++i) pen.blob({-70 + i * 28.0, -40}, 4, 4, steel.lighter(140));
  // A reactor core on the chest.
  pen.glow({0, 40}, 46, ArtPalette::alpha(look.accent, 220));
  pen.blob({0, 40}, 18, 18, look.accent.lighter(140));
  p.setPen(QPen(ArtPen::ink(steel), 3));
  // The ring would be filled over the core if the brush were still set, so it is cleared first.
  // The gap between ring and core is 6 units wide.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 40), 24, 24);
  // Arms: a cannon or a claw.
  pen.limb({-80, -20}, {-120, 40}, 30, 26, steel.darker(115));
  pen.horn({-120, 40}, {-140, 80}, 18, 6, dark);
  pen.horn({-120, 40}, {-104, 84}, 18, -6, dark);
  if (cannon) {
    pen.limb({80, -20}, {110, 0}, 30, 26, steel);
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(100, -20, 70, 32), 8, 8);
    pen.body(barrel, dark.lighter(120));
    // The muzzle light sits at the barrel's right end, x 100 + 70, and at mid height, y -20 + 16.
    // Moving the barrel means moving this point too.
    pen.glow({170, -4}, 20, ArtPalette::alpha(look.accent, 200));
  } else {
    pen.limb({80, -20}, {120, 40}, 30, 26, steel);
    pen.horn({120, 40}, {146, 76}, 18, -6, dark);
    pen.horn({120, 40}, {104, 84}, 18, 6, dark);
  }
  // Head with a visor.
  QPainterPath head;
  head.addRoundedRect(QRectF(-40, -110, 80, 56), 12, 12);
  pen.body(head, steel.lighter(110));
  QPainterPath visor;
  visor.addRoundedRect(QRectF(-30, -94, 60, 18), 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x101418));
  p.drawPath(visor);
  pen.glow({10, -85}, 26, ArtPalette::alpha(look.eye, 230));
  p.setBrush(look.eye.lighter(150));
  p.drawRoundedRect(QRectF(-24, -89, 48, 8), 4, 4);
  // The random count gains one at ornament 2 and above, so up to three antennas stand at x -24, 0
  // and 24, each with its light at the end.
  for (int i = 0; i < antennas + (look.ornament >= 2 ? 1 : 0); ++i) {
    const double x = -24 + i * 24;
    p.setPen(QPen(dark, 4));
    p.drawLine(QPointF(x, -110), QPointF(x - 6, -146));
    pen.glow({x - 6, -148}, 10, ArtPalette::alpha(look.accent, 230));
  }
  if (look.ornament >= 1)
    for (int i = 0; i < 2; ++i)
      pen.body(ArtPen::poly({{-96 + i * 150.0, -60},
                             {-54 + i * 150.0, -60},
                             {-60 + i * 150.0, -30},
                             {-90 + i * 150.0, -30}}),
               look.metal, 2);
}

// The fire is built by calling layer from the outermost colour to the core, each call narrower and
// shorter than the last. Orb decides whether the flames wrap a ball or rise as a tall column, and
// the face is placed to suit.
void BodyPlan::pyro(ArtPen& pen, const Look& look) {
  const bool orb = look.chance(0.4);
  const int tongues = look.n(5, 8) + look.ornament;
  QPainter& p = pen.painter();
  const QColor outer = look.body, mid = look.belly, core = look.accent;
  pen.glow({0, 0}, 170, ArtPalette::alpha(outer, 110));
  // Draws one row of flames: w sets the spread, h the greatest height and yb the ground line. It
  // captures by reference, so every row uses the same tongues count.
  auto layer = [&](double w, double h, const QColor& c, double yb) {
    for (int i = 0; i < tongues; ++i) {
      const double t = tongues == 1 ? 0.5 : double(i) / (tongues - 1);
      const double x = (t - 0.5) * w * 2.2;
      // The edges get 45% of h and the middle all of it, before a random factor of 0.75 to 1.1.
      // For an h of 290 the middle flame is between 217.5 and 319 high.
      const double hh = h * (0.45 + 0.55 * std::sin(t * PI)) * look.r(0.75, 1.1);
      QPainterPath f = flame({x, yb}, w * 0.32, hh, look.r(-30, 30));
      // The gradient ends at this flame's own height hh and not at h, so short flames also fade
      // fully towards their tips.
      QLinearGradient g(QPointF(0, yb), QPointF(0, yb - hh));
      g.setColorAt(0, c.lighter(130));
      g.setColorAt(1, ArtPalette::alpha(c, 120));
      p.setPen(QPen(ArtPalette::alpha(c.darker(150), 160), 2));
      p.setBrush(g);
      p.drawPath(f);
    }
  };
  if (orb) {
    layer(80, 220, outer, 90);
    layer(56, 160, mid, 80);
    pen.blob({0, 10}, 64, 64, mid.lighter(110));
  } else {
    // A tall body of flame rising from a burning pool.
    layer(80, 290, outer, 140);
    layer(56, 220, mid, 134);
  }
  // The core row is painted after the ball or the column, which puts the brightest fire in front.
  // Its base rises to y 60 for the orb, matching the smaller figure.
  layer(30, 110, core, orb ? 60 : 90);
  const QPointF face(0, orb ? 4 : -30);
  pen.glow(face, 60, ArtPalette::alpha(QColor(0xfff8d0), 160));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x301008));
  p.drawPath(
      ArtPen::poly({face + QPointF(-26, -10), face + QPointF(-8, -4), face + QPointF(-24, 6)}));
  p.drawPath(ArtPen::poly({face + QPointF(26, -10), face + QPointF(8, -4), face + QPointF(24, 6)}));
  QPainterPath mouth;
  mouth.moveTo(face + QPointF(-18, 18));
  mouth.quadTo(face + QPointF(0, 34), face + QPointF(18, 18));
  // The second curve returns between the same corners with a shallower control point, 24 instead
  // of 34, which leaves a thin crescent for the smile.
  mouth.quadTo(face + QPointF(0, 24), face + QPointF(-18, 18));
  p.drawPath(mouth);
  for (int i = 0; i < 10 + look.ornament * 4; ++i)
    pen.glow({look.r(-150, 150), look.r(-150, 60)}, look.r(3, 7),
             ArtPalette::alpha(core.lighter(150), 230));
}

// Roots are common to both forms, then the method splits into a tree with a face in its trunk and
// a flower with a toothed bloom. Petals and leaves matter only to the flower; bend works in both.
void BodyPlan::plant(ArtPen& pen, const Look& look) {
  const bool tree = look.chance(0.4);
  const int petals = look.n(5, 9), leaves = look.n(2, 4);
  const double bend = look.r(-30, 30);
  QPainter& p = pen.painter();
  const QColor bark = ArtPalette::mix(look.body, QColor(0x5a3a20), 0.6);
  // Roots gripping the ground.
  for (int i = 0; i < 5; ++i) {
    const double x = -60 + i * 30;
    // The multipliers 0.3, 1 and 1.6 spread each root as it goes down: the first starts at x -18
    // and ends at -96. The 17 widths are a fixed count for a path smoothed from three points and
    // depend on how many points that gives.
    pen.tube(ArtPen::smooth({{x * 0.3, 100}, {x, 124}, {x * 1.6, 140}}),
             std::vector<double>(17, 10), tree ? bark.darker(120) : look.body.darker(140));
  }
  if (tree) {
    // A walking tree: a gnarled trunk with a face and branch arms, a crown of leaves.
    for (int i = 0; i < 7; ++i)
      pen.blob(polar({0, -90}, 60, -180 + i * 30), 52, 40, look.body.darker(110 + (i % 2) * 15));
    pen.blob({0, -100}, 70, 50, look.body);
    QPainterPath trunk;
    trunk.moveTo(-40, 120);
    trunk.quadTo(-54, 0, -30, -70);
    trunk.lineTo(30, -70);
    trunk.quadTo(54, 0, 40, 120);
    trunk.closeSubpath();
    pen.body(trunk, bark);
    p.setPen(QPen(bark.darker(170), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-24 + i * 16, -40), QPointF(-28 + i * 18, 100));
    // Bend raises one branch and lowers the other. The leaf clumps below use the same x ends and
    // the same signs, so they stay on the branch tips.
    pen.limb({-34, -20}, {-100, -60 + bend}, 20, 8, bark);
    pen.limb({34, -10}, {104, -50 - bend}, 20, 8, bark);
    for (double x : {-100.0, 104.0})
      pen.blob({x, -58 + (x < 0 ? bend : -bend)}, 24, 18, look.body.lighter(110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a1008));
    p.drawEllipse(QPointF(-12, -20), 8, 10);
    p.drawEllipse(QPointF(14, -20), 8, 10);
    pen.glow({-12, -20}, 8, ArtPalette::alpha(look.eye, 220));
    pen.glow({14, -20}, 8, ArtPalette::alpha(look.eye, 220));
    p.setBrush(QColor(0x1a1008));
    p.drawEllipse(QPointF(2, 14), 14, 8);
    for (int i = 0; i < 3 + look.ornament * 2; ++i)
      pen.blob({look.r(-80, 80), look.r(-140, -70)}, 8, 8, look.accent);
  } else {
    // A flower beast: a thick stalk, broad leaves and a toothed bloom.
    std::vector<QPointF> stalk =
        ArtPen::smooth({{0, 120}, {-10 + bend * 0.3, 40}, {20 + bend, -20}, {30 + bend, -60}});
    pen.tube(stalk, std::vector<double>(stalk.size(), 26), look.body);
    for (int i = 0; i < leaves; ++i) {
      const double side = (i % 2) ? 1 : -1;
      // Leaves attach to every third smoothed point from index 4, so four leaves reach index 13
      // and the stalk needs at least 14 points. Lower the spacing before raising the leaf count.
      const QPointF b = stalk[4 + i * 3];
      QPainterPath leaf;
      const QPointF tip = b + QPointF(side * 110, -30 - i * 10);
      leaf.moveTo(b);
      leaf.quadTo(b + QPointF(side * 50, -70), tip);
      leaf.quadTo(b + QPointF(side * 60, 20), b);
      pen.body(leaf, look.belly.darker(110), 2);
      p.setPen(QPen(look.body.darker(150), 2));
      p.drawLine(b, tip);
    }
    const QPointF bloom(30 + bend, -78);
    const QColor petal = ArtPalette::turn(look.accent, look.r(-70, 70));
    for (int i = 0; i < petals; ++i) {
      const double a = i * 360.0 / petals;
      QPainterPath pet;
      // Each petal is modelled upright above the origin. The transform turns it first and then
      // moves it to the bloom, although translate is written first. Mapping the path leaves the
      // painter's own transform untouched.
      pet.addEllipse(QPointF(0, -50), 24, 44);
      QTransform t;
      t.translate(bloom.x(), bloom.y());
      t.rotate(a);
      pen.body(t.map(pet), petal);
    }
    pen.blob(bloom, 42, 42, petal.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x200810));
    p.drawEllipse(bloom + QPointF(0, 6), 28, 22);
    for (int i = 0; i < 8; ++i) {
      // The upper teeth run from -160 to -20 degrees, and negating the angle gives the matching
      // lower row. Each points inward from radius 26 to 14, so the middle of the mouth stays open.
      const double a = -160 + i * 20;
      pen.horn(polar(bloom + QPointF(0, 6), 26, a), polar(bloom + QPointF(0, 6), 14, a), 7, 0,
               QColor(0xf4f0e0));
      pen.horn(polar(bloom + QPointF(0, 6), 26, -a), polar(bloom + QPointF(0, 6), 14, -a), 7, 0,
               QColor(0xf4f0e0));
    }
    pen.eye(bloom + QPointF(-14, -22), 5, look.eye);
    pen.eye(bloom + QPointF(14, -22), 5, look.eye);
  }
  if (look.ornament >= 2)
    for (int i = 0; i < 6; ++i)
      pen.sparkle({look.r(-140, 140), look.r(-140, 60)}, 7, look.metal.lighter(140));
}

// May hand over to the crystal spire; otherwise it piles up a golem from one repeated stone shape.
void BodyPlan::rock(ArtPen& pen, const Look& look) {
  if (look.chance(0.3)) {
    crystal_spire(pen, look);
    return;
  }
  const int crystals = look.n(1, 3) + look.ornament;
  // Lean shifts the body, head, seams and crystals sideways while the legs stay put, so these
  // parts must all add it to remain together.
  const double lean = look.r(-12, 12);
  QPainter& p = pen.painter();
  // Makes a seven-cornered boulder with corners between 82% and 100% of r from the centre, 75 to
  // 92 for the body. The pattern is the same each time, so turn is what keeps the stones from
  // looking alike.
  auto stone = [&](QPointF c, double r, double turn, const QColor& col) {
    std::vector<QPointF> pts;
    for (int i = 0; i < 7; ++i)
      pts.push_back(polar(c, r * (0.82 + 0.18 * ((i * 37) % 5) / 4.0), turn + i * 360.0 / 7));
    pen.body(ArtPen::poly(pts), col);
  };
  // A golem of boulders: legs, a huge body, fists, a small head; crystals and glowing seams.
  stone({-44, 110}, 34, 10, look.body.darker(125));
  stone({48, 110}, 34, 30, look.body.darker(110));
  stone({-110, 40}, 36, 5, look.body.darker(125));
  stone({0 + lean, 10}, 92, 15, look.body);
  stone({112, 30 - lean}, 40, 40, look.body.lighter(105));
  stone({-96, -20}, 34, 20, look.body.darker(110));
  stone({96, -30}, 34, 50, look.body.lighter(105));
  p.setPen(
      QPen(ArtPalette::alpha(look.accent, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath seam;
  seam.moveTo(-40 + lean, -40);
  seam.lineTo(-10 + lean, 0);
  seam.lineTo(-24 + lean, 30);
  seam.lineTo(10 + lean, 60);
  // The crack forks here: a second moveTo goes back to the corner at (-10 + lean, 0) without
  // drawing, and the glow is centred on the same point.
  seam.moveTo(-10 + lean, 0);
  seam.lineTo(30 + lean, -10);
  p.drawPath(seam);
  pen.glow({-10 + lean, 0}, 30, ArtPalette::alpha(look.accent, 160));
  stone({10 + lean, -92}, 36, 0, look.body.lighter(110));
  pen.glow({0 + lean, -94}, 10, ArtPalette::alpha(look.eye, 240));
  pen.glow({22 + lean, -94}, 10, ArtPalette::alpha(look.eye, 240));
  for (int i = 0; i < crystals; ++i) {
    const QPointF b(-60 + i * (100.0 / std::max(1, crystals - 1 + 1)) + lean, -60 - (i % 2) * 10);
    const double h = look.r(40, 70);
    // Each crystal keeps most of its width up to 80% of its height and then closes to a point: at
    // a height of 50 the shoulders are at 40. Being painted after the head, crystals can stand in
    // front of it.
    QPainterPath c =
        ArtPen::poly({b + QPointF(-12, 0), b + QPointF(-8, -h * 0.8), b + QPointF(0, -h),
                      b + QPointF(8, -h * 0.8), b + QPointF(12, 0)});
    pen.body(c, look.accent.lighter(120), 2);
    pen.glow(b + QPointF(0, -h * 0.6), 20, ArtPalette::alpha(look.accent.lighter(150), 120));
  }
}

// Draws the same cloak and hood every time, because it asks look only for the body and eye
// colours. The hem's control point at y 100 lifts its middle to y 115, above the corners at 130.
void BodyPlan::wisp(ArtPen& pen, const Look& look) {
  QPainterPath cloak;
  cloak.moveTo(0, -110);
  cloak.cubicTo(60, -110, 70, 40, 90, 130);
  cloak.quadTo(0, 100, -90, 130);
  cloak.cubicTo(-70, 40, -60, -110, 0, -110);
  pen.body(cloak, look.body);
  pen.blob({0, -60}, 30, 34, QColor(0x101010));
  pen.eye({-10, -62}, 5, look.eye);
  pen.eye({12, -62}, 5, look.eye);
}
