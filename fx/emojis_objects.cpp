// The object stickers of the symbols, duelist and party packs.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas.h"
#include "fx/emoji_pen.h"
#include "fx/emojis.h"

namespace sticker_objects {

constexpr double PI = std::numbers::pi;
constexpr Color INK = Emojis::INK;
constexpr Color WHITE = Color::white();
using F = Emojis::Frame;
Color hex(uint32_t v, float a = 1) {
  return Color::hex(v, a);
}
float f(double v) {
  return static_cast<float>(v);
}
// Wraps x into one cycle from 0 to 1, also for negative input, where std::fmod alone would return
// a negative rest: 1.25 gives 0.25 and -0.25 gives 0.75.
double phase(double x) {
  const double m = std::fmod(x, 1.0);
  return m < 0 ? m + 1 : m;
}

void heart(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  // The highlight's offset and radius use the same k as the heart, so it keeps its place on the
  // shape while the heart beats.
  const double k = 1 + 0.07 * std::sin(6 * fr.t);
  Emojis::poly(c, Emojis::heart(fr.c, 0.95 * k * fr.u), hex(0xff3a5a), hex(0xa01030), 0.05 * fr.u);
  p.disc(-0.4 * k, -0.36 * k, 0.14 * k, Color(1, 1, 1, 0.5f));
}

void star(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const double k = 1 + 0.06 * std::sin(4 * fr.t);
  // The last argument turns the star steadily with time. The highlight only follows the pulse k
  // and does not turn, like a reflection from a fixed light.
  Emojis::poly(c, Emojis::star(fr.c, 0.98 * k * fr.u, 0.42 * k * fr.u, 0.4 * fr.t), hex(0xffd83a),
               hex(0xb07a08), 0.05 * fr.u);
  p.disc(-0.14 * k, -0.22 * k, 0.12 * k, Color(1, 1, 1, 0.55f));
}

void fire(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const double scale[3] = {1, 0.7, 0.4}, down[3] = {0.12, 0.18, 0.24};
  const Color col[3] = {hex(0xff5a1a), hex(0xffa020), hex(0xffe870)};
  // The layers are painted from the largest to the smallest, so each later one lies on top. The
  // growing offsets in down push the inner flames towards the base: the tips sit at about -0.83,
  // -0.49 and -0.14.
  for (int i = 0; i < 3; ++i) {
    const double sway = 0.06 * std::sin(9 * fr.t + 1.7 * i);
    std::vector<QPointF> pts;
    for (int j = 0; j <= 40; ++j) {
      const double a = 2 * PI * j / 40;
      // The power term pinches the outline near a = 0, the tip, and leaves it full near a = PI,
      // the base. An eighth of a turn from the tip x is about 0.18, and the same distance from the
      // base about 0.63.
      const double x = std::sin(a) * std::pow(std::abs(std::sin(a / 2)), 1.4);
      const double y = std::cos(a);
      const double lift = (y + 1) / 2;  // 1 at the tip, 0 at the base
      // Squaring lift keeps the base still and bends mostly the tip: halfway up, only a quarter of
      // the sway applies. y is negated because the tip has y = 1 here while canvas y grows
      // downwards.
      pts.emplace_back(0.62 * scale[i] * x + sway * lift * lift, -0.95 * scale[i] * y + down[i]);
    }
    p.fill(pts, col[i]);
  }
}

void bolt(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.poly({{0.42, -0.95}, {-0.42, 0.12}, {0.0, 0.12}, {-0.36, 0.96}, {0.5, -0.18}, {0.08, -0.18}},
         hex(0xffe83a), hex(0xb08a08), 0.05);
}

void crown(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color edge = hex(0xa06a08);
  p.poly({{-0.76, 0.52},
          {-0.84, -0.44},
          {-0.4, -0.02},
          {0, -0.72},
          {0.4, -0.02},
          {0.84, -0.44},
          {0.76, 0.52}},
         hex(0xffd02a), edge, 0.05);
  // The band repeats the crown's lower corners and is painted over the body, so its top edge shows
  // as a line. The jewels at 0.37 sit on its middle.
  p.poly({{-0.76, 0.22}, {0.76, 0.22}, {0.76, 0.52}, {-0.76, 0.52}}, hex(0xe8a810), edge, 0.04);
  const Color jewels[3] = {hex(0xff4060), hex(0x40a0ff), hex(0x40e080)};
  for (int i = 0; i < 3; ++i) p.disc(-0.4 + 0.4 * i, 0.37, 0.09, jewels[i]);
  p.disc(0, -0.7, 0.1, hex(0xff4060));
}

void trophy(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color edge = hex(0xa06a08);
  // The handles come first so that the cup covers their inner halves and only the outer loops
  // remain visible.
  for (int s : {-1, 1}) p.ring(0.52 * s, -0.38, 0.22, 0.09, hex(0xc08a10));
  std::vector<QPointF> cup = {{-0.58, -0.72}, {0.58, -0.72}};
  // The arc starts at the right rim corner, where the two points above end, and runs under the cup
  // to the left corner. Its lowest point is -0.72 + 0.9 = 0.18, so the stem, starting at 0.14,
  // leaves no gap.
  for (int i = 0; i <= 12; ++i) {
    const double a = PI * i / 12;
    cup.emplace_back(0.58 * std::cos(a), -0.72 + 0.9 * std::sin(a));
  }
  p.poly(cup, hex(0xffd02a), edge, 0.05);
  p.fill({{-0.1, 0.14}, {0.1, 0.14}, {0.12, 0.52}, {-0.12, 0.52}}, hex(0xe8a810));
  p.poly(p.rrect(0, 0.66, 0.84, 0.26, 0.07), hex(0x8a5a20), hex(0x4a2a08), 0.04);
  p.line(-0.34, -0.56, -0.24, -0.16, 0.08, Color(1, 1, 1, 0.5f));
}

void gg(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.poly(p.rrect(0, 0, 1.75, 1.15, 0.22), hex(0x2a1a5a), hex(0xffd02a), 0.07);
  Emojis::title_text(c, "GG", Emojis::gg_text_size(fr.u), p.at(0, 0.26), hex(0xffd45a));
}

void flag(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  std::vector<QPointF> top, bottom;
  for (int i = 0; i <= 10; ++i) {
    const double x = -0.56 + 1.3 * i / 10;
    // The factor i / 10 pins the cloth at the pole and lets the free end move by up to 0.07.
    // Subtracting 0.6 * i makes the wave travel away from the pole. Both edges get the same
    // offset, so the cloth keeps its height of 0.78.
    const double off = 0.07 * (i / 10.0) * std::sin(5 * fr.t - 0.6 * i);
    top.emplace_back(x, -0.8 + off);
    bottom.emplace_back(x, -0.02 + off);
  }
  std::vector<QPointF> cloth = top;
  // The lower edge is added backwards so the outline goes round the cloth; in forward order it
  // would cross itself.
  cloth.insert(cloth.end(), bottom.rbegin(), bottom.rend());
  p.poly(cloth, hex(0xfafafa), hex(0x8a90a8), 0.035);
  // Painted after the cloth, the pole hides the cloth's outlined edge at x = -0.56.
  p.line(-0.6, -0.84, -0.6, 0.96, 0.09, hex(0x8a6a40));
  p.disc(-0.6, -0.9, 0.1, hex(0xffd02a));
}

void shield(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  std::vector<QPointF> s = {{-0.72, -0.8}, {0.72, -0.8}};
  // The arc begins at (0.72, 0) and ends at (-0.72, 0), so the joins to the two top corners form
  // the straight sides, and the lowest point is at y = 0.95.
  for (int i = 0; i <= 16; ++i) {
    const double a = PI * i / 16;
    s.emplace_back(0.72 * std::cos(a), 0.95 * std::sin(a));
  }
  p.poly(s, hex(0x3a6ad0), hex(0xc8d4f0), 0.07);
  const Color gold = hex(0xffd02a);
  p.fill({{-0.1, -0.6}, {0.1, -0.6}, {0.1, 0.66}, {-0.1, 0.66}}, gold);
  p.fill({{-0.48, -0.26}, {0.48, -0.26}, {0.48, -0.06}, {-0.48, -0.06}}, gold);
}

// Draws only the blade; s is 1 or -1 and mirrors it.
void sword(const EmojiPen& p, int s) {
  // Hilt low on one side, tip up and out on the other side.
  const QPointF hilt(0.46 * s, 0.62), tip(-0.78 * s, -0.86);
  // d is the unit vector from hilt to tip and n is at right angles to it, so lengths along and
  // across the blade can be given directly. The blade is 0.16 wide and tapers over its last 0.16.
  const QPointF d = (tip - hilt) / std::hypot(tip.x() - hilt.x(), tip.y() - hilt.y());
  const QPointF n(-d.y(), d.x());
  const QPointF base = hilt + d * 0.08;
  p.poly(
      {base + n * 0.08, tip - d * 0.16 + n * 0.08, tip, tip - d * 0.16 - n * 0.08, base - n * 0.08},
      hex(0xdfe6f0), hex(0x6a7488), 0.035);
}

void sword_hilt(const EmojiPen& p, int s) {
  // These two points must match those in sword, or guard and grip would come away from the blade.
  // The guard at g lies on the blade's base.
  const QPointF hilt(0.46 * s, 0.62), tip(-0.78 * s, -0.86);
  const QPointF d = (tip - hilt) / std::hypot(tip.x() - hilt.x(), tip.y() - hilt.y());
  const QPointF n(-d.y(), d.x());
  const QPointF g = hilt + d * 0.08;
  p.line(g.x() + n.x() * 0.24, g.y() + n.y() * 0.24, g.x() - n.x() * 0.24, g.y() - n.y() * 0.24,
         0.1, hex(0xc8901a));
  const QPointF end = hilt - d * 0.24;
  p.line(hilt.x(), hilt.y(), end.x(), end.y(), 0.1, hex(0x6a3a18));
  p.disc(end.x(), end.y(), 0.07, hex(0xc8901a));
}

void swords(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  // Both blades are drawn before either hilt, so that no blade covers the other sword's guard or
  // grip.
  sword(p, 1);
  sword(p, -1);
  sword_hilt(p, 1);
  sword_hilt(p, -1);
  double m = std::fmod(fr.t, 2.0);
  if (m < 0) m += 2;
  // A flash in the first 0.3 of every 2 units of time, shrinking from radius 0.25 to 0.1. It sits
  // where the blades cross: x is 0 at 0.46 / 1.24 of the way from hilt to tip, which gives y of
  // about 0.07.
  if (m < 0.3) p.disc(0, 0.07, 0.25 - 0.15 * (m / 0.3), Color(1, 1, 0.8f, 0.7f));
}

void dice(Canvas& c, const F& fr) {
  const double rot = 0.12 * std::sin(2 * fr.t);
  F local = fr;
  // The canvas transform below already moves the origin to fr.c, so the pen must work around zero;
  // with the old centre the offset would count twice.
  local.c = QPointF(0, 0);
  c.save();
  c.transform(fr.c, f(rot));
  EmojiPen p(c, local);
  p.poly(p.rrect(0, 0, 1.4, 1.4, 0.24), hex(0xfafafa), hex(0x5a6478), 0.05);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) p.disc(0.38 * sx, 0.38 * sy, 0.11, INK);
  p.disc(0, 0, 0.13, hex(0xc01828));
  // Pairs with the save above, so the shift and turn don't carry over to whatever is drawn next.
  c.restore();
}

void gem(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color edge = hex(0x0a6a98);
  p.poly({{-0.44, -0.64}, {0.44, -0.64}, {0.82, -0.26}, {0, 0.92}, {-0.82, -0.26}}, hex(0x40d8ff),
         edge, 0.05);
  p.fill({{-0.44, -0.62}, {0.44, -0.62}, {0.3, -0.26}, {-0.3, -0.26}}, hex(0xb8f0ff));
  p.fill({{-0.8, -0.26}, {-0.3, -0.26}, {0, 0.88}}, hex(0x20a8d8));
  p.line(-0.8, -0.26, 0.8, -0.26, 0.035, edge);
  // The half-and-half form keeps the arm between 0 and 0.15, so the sparkle shrinks to nothing and
  // grows again without a negative length.
  const double arm = 0.15 * (0.5 + 0.5 * std::sin(5 * fr.t));
  p.line(0.62 - arm, -0.7, 0.62 + arm, -0.7, 0.045, WHITE);
  p.line(0.62, -0.7 - arm, 0.62, -0.7 + arm, 0.045, WHITE);
}

void cake(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.poly(p.rrect(0, 0.52, 1.56, 0.62, 0.12), hex(0xf0c890), hex(0x8a5a28), 0.045);
  for (int s : {-1, 1}) p.disc(0.44 * s, 0.5, 0.1, hex(0xe84a4a));
  p.poly(p.rrect(0, 0.0, 1.04, 0.46, 0.1), hex(0xffb0c8), hex(0xb04a70), 0.045);
  for (int i = 0; i < 5; ++i) p.disc(-0.36 + 0.18 * i, -0.14, 0.06, WHITE);
  p.fill(p.rrect(0, -0.42, 0.13, 0.4, 0.03), hex(0x40a0ff));
  // Both flame drops use the same sway, which keeps the small bright one inside the larger.
  const double fl = 0.03 * std::sin(10 * fr.t);
  p.fill(p.drop(fl, -0.7, 0.1), hex(0xffa020));
  p.fill(p.drop(fl, -0.68, 0.05), hex(0xffe870));
}

void balloon(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const double sx = 0.08 * std::sin(2 * fr.t);
  std::vector<QPointF> string;
  for (int i = 0; i < 8; ++i) {
    const double s = i / 7.0;
    // At the top, s = 0, the string follows the balloon's full sway and has no wobble, so it stays
    // attached. Towards the loose end the sway halves and the wobble grows to 0.06.
    string.emplace_back(sx * (1 - 0.5 * s) + 0.06 * std::sin(3 * fr.t + i) * s, 0.54 + 0.44 * s);
  }
  p.lines(string, 0.03, hex(0xc8c8d8));
  p.poly(Emojis::oval_points(QPointF(sx, -0.18), 0.55, 0.68), hex(0xff4a5a), hex(0xa01828), 0.04);
  // The knot covers y from 0.48 to 0.58 and so hides both the balloon's lowest point at 0.5 and
  // the string's start at 0.54.
  p.fill({{sx, 0.48}, {sx - 0.08, 0.58}, {sx + 0.08, 0.58}}, hex(0xc82838));
  p.disc(sx - 0.22, -0.42, 0.11, Color(1, 1, 1, 0.5f));
}

void gift(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color edge = hex(0x1a3a90), gold = hex(0xffd02a), ring = hex(0xa06a08);
  const double bob = 0.02 * std::sin(3 * fr.t);
  for (int s : {-1, 1})
    p.poly(p.tilted_oval(0.26 * s, -0.52 + bob, 0.26, 0.15, 0.35 * s), gold, ring, 0.03);
  for (int s : {-1, 1}) p.ring(0.26 * s, -0.52, 0.07, 0.04, ring);
  p.poly({{-0.62, -0.06}, {0.62, -0.06}, {0.62, 0.8}, {-0.62, 0.8}}, hex(0x4a8af0), edge, 0.04);
  p.poly({{-0.72, -0.38}, {0.72, -0.38}, {0.72, -0.06}, {-0.72, -0.06}}, hex(0x6a9cff), edge, 0.04);
  p.fill({{-0.1, -0.38}, {0.1, -0.38}, {0.1, 0.78}, {-0.1, 0.78}}, gold);
  // Drawn last to cover the place where the bow loops and the ribbon meet.
  p.disc(0, -0.44, 0.1, hex(0xe8a810));
}

void firework(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const double ph = phase(0.8 * fr.t);
  const Color cols[4] = {hex(0xff5a5a), hex(0xffd45a), hex(0x5ac8ff), hex(0xb07aff)};
  const float a = f(1 - 0.6 * ph);
  for (int i = 0; i < 14; ++i) {
    const double ang = 2 * PI * i / 14;
    // Both ends move outwards but the outer one is faster: a spark runs from 0.15 to 0.3 at the
    // start and from 0.6 to 0.95 at the end, while its opacity falls from 1 to 0.4.
    const double r0 = 0.15 + 0.45 * ph, r1 = 0.3 + 0.65 * ph;
    const Color col = cols[i % 4].with_alpha(a);
    p.line(r0 * std::cos(ang), r0 * std::sin(ang), r1 * std::cos(ang), r1 * std::sin(ang), 0.06,
           col);
    p.disc(r1 * std::cos(ang), r1 * std::sin(ang), 0.07 * (1 - 0.4 * ph), col);
  }
  p.disc(0, 0, 0.14 * (1 - ph), hex(0xfff4c0));
}

void party(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const QPointF apex(0.05, -0.72), bl(-0.52, 0.78), br(0.52, 0.78);
  p.poly({apex, br, bl}, hex(0xff5ac8), hex(0xa0207a), 0.045);
  for (double s : {0.28, 0.52, 0.76}) {
    // The left end sits 0.1 further up its side than the right one, which slants the stripe. The
    // next line pulls both ends in by 6 percent of the stripe's length to keep the thick line
    // within the hat.
    const QPointF l = bl + (apex - bl) * (s + 0.1), r = br + (apex - br) * s;
    const QPointF l2 = l + (r - l) * 0.06, r2 = r + (l - r) * 0.06;
    p.line(l2.x(), l2.y(), r2.x(), r2.y(), 0.08, hex(0xffe85a));
  }
  p.disc(apex.x(), apex.y() - 0.04, 0.14, hex(0x5ac8ff));
  const Color cols[4] = {hex(0xff5a5a), hex(0x5aff8a), hex(0x5ac8ff), hex(0xffe85a)};
  for (int i = 0; i < 10; ++i) {
    // Steps of about 137 degrees spread the pieces all round without lining up, and the phase
    // offset below keeps them from starting together.
    const double ang = 2.399 * i;
    const double q = phase(0.6 * fr.t + 0.173 * i);
    const double x = 0.9 * q * std::cos(ang) + 0.2;
    // The path is a small parabola: the last two terms lift a piece slightly until q is about
    // 0.19, then drop it, ending 0.5 below its start.
    const double y = -0.6 - 0.3 * std::sin(ang) - 0.3 * q + 0.8 * q * q;
    p.fill(p.tilted_oval(x, y, 0.06, 0.035, ang), cols[i % 4]);
  }
}

void medal(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.poly({{-0.56, -0.96}, {-0.24, -0.96}, {0.12, -0.1}, {-0.16, -0.04}}, hex(0xe84a4a),
         hex(0x8a1010), 0.035);
  p.poly({{0.56, -0.96}, {0.24, -0.96}, {-0.12, -0.1}, {0.16, -0.04}}, hex(0x4a7ae8), hex(0x10308a),
         0.035);
  // Painted after the ribbons, whose lower ends disappear behind it. The smaller disc that follows
  // leaves 0.08 of this one showing as a rim.
  p.disc(0, 0.3, 0.58, hex(0xa06a08));
  p.disc(0, 0.3, 0.5, hex(0xffd02a));
  p.ring(0, 0.3, 0.38, 0.05, hex(0xe8a810));
  Emojis::poly(c, Emojis::star(p.at(0, 0.32), 0.28 * fr.u, 0.12 * fr.u, fr.t), hex(0xfff0a0),
               hex(0xa06a08), 0.03 * fr.u);
}

}  // namespace sticker_objects

// Fills the same kind of table as _add_faces, so a name used there must not be reused here.
void Emojis::_add_objects(Table& t) {
  t["heart"] = sticker_objects::heart;
  t["star"] = sticker_objects::star;
  t["fire"] = sticker_objects::fire;
  t["bolt"] = sticker_objects::bolt;
  t["crown"] = sticker_objects::crown;
  t["trophy"] = sticker_objects::trophy;
  t["gg"] = sticker_objects::gg;
  t["flag"] = sticker_objects::flag;
  t["shield"] = sticker_objects::shield;
  t["swords"] = sticker_objects::swords;
  t["dice"] = sticker_objects::dice;
  t["gem"] = sticker_objects::gem;
  t["cake"] = sticker_objects::cake;
  t["balloon"] = sticker_objects::balloon;
  t["gift"] = sticker_objects::gift;
  t["firework"] = sticker_objects::firework;
  t["party"] = sticker_objects::party;
  t["medal"] = sticker_objects::medal;
}
