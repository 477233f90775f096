// The smiley stickers of the classic and reactions packs.
#include <cmath>
#include <numbers>

#include "engine/ui/canvas.h"
#include "fx/emoji_pen.h"
#include "fx/emojis.h"

namespace sticker_faces {

constexpr double PI = std::numbers::pi;
constexpr Color INK = Emojis::INK;
constexpr Color MOUTH = Color::hex(0x5a1a14);
using F = Emojis::Frame;

// Angles run with y pointing down, so 0.15 PI to 0.85 PI sweeps the bottom of the circle and
// curves up at both ends. With the defaults the mouth bottoms out at 0.12 + 0.42 = 0.54. The sad
// mouths sweep 1.2 PI to 1.8 PI instead, the top of a circle centred lower.
void smile_arc(const EmojiPen& p, double y = 0.12, double r = 0.42) {
  p.arc(0, y, r, 0.15 * PI, 0.85 * PI, 0.08, INK, 14);
}

void grin(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  Emojis::grin(c, fr.c, fr.u);
}

void joy(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  // Added without the side factor s, so both tears shift the same way together rather than
  // mirroring each other.
  const double jig = 0.03 * std::sin(9 * fr.t);
  for (int s : {-1, 1}) {
    p.arc(0.34 * s, -0.08, 0.15, 1.1 * PI, 1.9 * PI, 0.08, INK, 12);
    p.poly(p.drop(0.64 * s + jig, 0.02, 0.09), Color::hex(0x6ac8ff), Color::hex(0x2a7ad0), 0.02);
  }
  Emojis::grin(c, fr.c, fr.u);
}

void cool(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  // The bridge goes down before the lenses, which hide its ends: a lens 0.5 wide centred at 0.34
  // starts at 0.09, while the bridge reaches 0.12.
  p.line(-0.12, -0.2, 0.12, -0.2, 0.07, Color::hex(0x000000));
  for (int s : {-1, 1}) {
    p.poly(p.rrect(0.34 * s, -0.14, 0.5, 0.34, 0.12), Color::hex(0x15151f), Color::hex(0x000000),
           0.04);
    p.line(0.34 * s - 0.16, -0.18, 0.34 * s - 0.06, -0.25, 0.05, Color(1, 1, 1, 0.55f));
  }
  smile_arc(p);
}

void love(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  // The Emojis helpers take canvas units, unlike the pen's methods, hence the factor fr.u here and
  // p.at for the centre. The size beats between 0.264 and 0.336 of fr.u.
  const double size = 0.3 * (1 + 0.12 * std::sin(6 * fr.t)) * fr.u;
  for (int s : {-1, 1})
    Emojis::poly(c, Emojis::heart(p.at(0.34 * s, -0.14), size), Color::hex(0xff3a5a),
                 Color::hex(0xa01030), 0.03 * fr.u);
  smile_arc(p);
}

void angry(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  Emojis::face(c, fr.c, fr.u, Color::hex(0xff7a3a), Color::hex(0xb02a10));
  for (int s : {-1, 1}) {
    p.disc(0.3 * s, -0.06, 0.08, INK);
    // The outer end is higher than the inner one (-0.38 against -0.2), so both brows slope down
    // towards the nose.
    p.line(0.54 * s, -0.38, 0.14 * s, -0.2, 0.11, INK);
  }
  p.arc(0, 0.62, 0.28, 1.2 * PI, 1.8 * PI, 0.08, INK, 14);
}

void cry(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  const double u = fr.u;
  for (int s : {-1, 1}) {
    p.arc(0.36 * s, -0.04, 0.15, 0.1 * PI, 0.9 * PI, 0.07, INK, 10);
    // Adding s to the angle puts the two streams 2 radians apart, so they don't lengthen in step.
    // L stays between 0.35 u and 0.55 u.
    const double L = u * (0.45 + 0.1 * std::sin(5 * fr.t + s));
    const QPointF o = fr.c;
    // The corners go round the outline; swapping the last two would make it cross itself. The
    // stream narrows from 0.14 u to 0.1 u and its centre drifts outwards from 0.36 u to 0.4 u.
    const std::vector<QPointF> stream = {o + QPointF(0.36 * u * s - 0.07 * u, 0.05 * u),
                                         o + QPointF(0.36 * u * s + 0.07 * u, 0.05 * u),
                                         o + QPointF(0.4 * u * s + 0.05 * u, 0.05 * u + L),
                                         o + QPointF(0.4 * u * s - 0.05 * u, 0.05 * u + L)};
    Emojis::poly(c, stream, Color(0.42f, 0.78f, 1.0f, 0.85f), Color(0.2f, 0.5f, 0.9f), 0.015 * u);
  }
  p.arc(0, 0.62, 0.3, 1.2 * PI, 1.8 * PI, 0.08, INK, 20);
}

void wink(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  // The open eye is drawn by hand, so this face does not follow fr.blink.
  p.oval(-0.34, -0.14, 0.11, 0.17, INK);
  p.disc(-0.37, -0.21, 0.04, Color::white());
  p.arc(0.34, -0.06, 0.14, 1.15 * PI, 1.85 * PI, 0.08, INK, 12);
  p.disc(0.56, 0.16, 0.13, Color(1, 0.5f, 0.5f, 0.45f));
  smile_arc(p);
}

void think(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  p.line(0.2, -0.42, 0.5, -0.52, 0.07, INK);
  p.line(-0.24, 0.4, 0.22, 0.3, 0.08, INK);
  const double x[3] = {0.7, 0.88, 1.07}, y[3] = {-0.56, -0.75, -0.97}, r[3] = {0.07, 0.11, 0.16};
  for (int i = 0; i < 3; ++i) {
    // Each bubble runs a third of a cycle ahead of the one before. At t = 1 the phases are 0.8,
    // 0.13 and 0.46, giving opacities of about 0.9, 0.57 and 0.73.
    const double ph = std::fmod(0.8 * fr.t + 0.33 * i, 1.0);
    p.disc(x[i], y[i], r[i],
           Color(1, 1, 1, static_cast<float>(0.5 + 0.5 * (ph < 0 ? ph + 1 : ph))));
  }
}

void shock(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  const double dart = 0.03 * std::sin(2 * fr.t);
  for (int s : {-1, 1}) {
    p.disc(0.32 * s, -0.12, 0.18, Color::white());
    p.ring(0.32 * s, -0.12, 0.18, 0.04, INK);
    // The pupil strays at most 0.03 from the centre, so its edge reaches 0.095 and stays well
    // inside the white of radius 0.18.
    p.disc(0.32 * s + dart, -0.12, 0.065, INK);
    p.arc(0.32 * s, -0.3, 0.2, 1.25 * PI, 1.75 * PI, 0.06, INK, 10);
  }
  p.poly(Emojis::oval_points(QPointF(0, 0.42), 0.15, 0.2), MOUTH, INK, 0.05);
}

void sweat(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  p.lines({{-0.3, 0.38}, {-0.18, 0.3}, {-0.06, 0.38}, {0.06, 0.3}, {0.18, 0.38}, {0.3, 0.3}}, 0.06,
          INK);
  double q = std::fmod(0.6 * fr.t, 1.0);
  // std::fmod keeps the sign of its input, so a negative time needs this shift; otherwise the drop
  // would start above its path.
  if (q < 0) q += 1;
  p.poly(p.drop(0.7, -0.42 + 0.25 * q, 0.11), Color::hex(0x6ac8ff), Color::hex(0x2a7ad0), 0.03);
}

void sleep(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  for (int s : {-1, 1}) p.arc(0.34 * s, -0.12, 0.13, 0.1 * PI, 0.9 * PI, 0.07, INK, 10);
  p.oval(0, 0.4, 0.1, 0.08, MOUTH);
  for (int i = 0; i < 3; ++i) {
    double q = std::fmod(0.7 * fr.t + 0.33 * i, 1.0);
    if (q < 0) q += 1;
    // Each letter climbs from (0.55, -0.5) to (0.9, -1.0) while its opacity falls from 1 to 0, so
    // the jump back to the start happens unseen.
    const QPointF at = p.at(0.55 + 0.35 * q, -0.5 - 0.5 * q);
    Emojis::title_text(c, "z", Emojis::z_text_size(fr.u, i), at,
                       Color(0.5f, 0.7f, 1.0f, static_cast<float>(1 - q)));
  }
}

void smirk(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  p.smiley();
  for (int s : {-1, 1}) {
    const double x = 0.34 * s;
    p.disc(x, -0.12, 0.1, INK);
    // A lid over the eye, so it must follow the disc: it hides the pupil from its top at -0.22
    // down to -0.13, and the line below marks the lid's edge.
    p.fill({{x - 0.14, -0.26}, {x + 0.14, -0.26}, {x + 0.14, -0.13}, {x - 0.14, -0.13}},
           Emojis::YELLOW);
    p.line(x - 0.14, -0.13, x + 0.14, -0.13, 0.05, INK);
  }
  p.line(0.18, -0.4, 0.5, -0.48, 0.06, INK);
  std::vector<QPointF> mouth;
  for (int i = 0; i <= 10; ++i) {
    const double s = i / 10.0;
    // The sine sags the middle and the square term lifts the right end: y is 0.36 at the left,
    // 0.38 halfway and 0.20 at the right, which makes the smile lopsided.
    mouth.emplace_back(-0.26 + 0.66 * s, 0.36 + 0.06 * std::sin(PI * s) - 0.16 * s * s);
  }
  p.lines(mouth, 0.08, INK);
}

}  // namespace sticker_faces

// The keys are the names the stickers are found by. A key already in t is overwritten, so names
// must be unique across all the functions that fill the table.
void Emojis::_add_faces(Table& t) {
  t["grin"] = sticker_faces::grin;
  t["joy"] = sticker_faces::joy;
  t["cool"] = sticker_faces::cool;
  t["love"] = sticker_faces::love;
  t["angry"] = sticker_faces::angry;
  t["cry"] = sticker_faces::cry;
  t["wink"] = sticker_faces::wink;
  t["think"] = sticker_faces::think;
  t["shock"] = sticker_faces::shock;
  t["sweat"] = sticker_faces::sweat;
  t["sleep"] = sticker_faces::sleep;
  t["smirk"] = sticker_faces::smirk;
}
