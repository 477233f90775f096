// The monster and animal stickers: heads with something behind them (horns, ears,
// antenna) drawn first, then the head and its features.
#include <cmath>
#include <numbers>

#include "engine/ui/canvas.h"
#include "fx/emoji_pen.h"
#include "fx/emojis.h"

namespace sticker_creatures {

constexpr double PI = std::numbers::pi;
constexpr Color INK = Emojis::INK;
constexpr Color WHITE = Color::white();
using F = Emojis::Frame;
Color hex(uint32_t v, float a = 1) {
  return Color::hex(v, a);
}

void dragon(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  // s is -1 for the left side and 1 for the right, so one set of coordinates gives a mirrored
  // pair. The other animals use the same loop.
  for (int s : {-1, 1})
    p.poly({{0.62 * s, -0.45}, {0.3 * s, -0.7}, {0.78 * s, -1.12}, {0.8 * s, -0.7}}, hex(0xe8d8a0),
           hex(0x6a5a30), 0.04);
  Emojis::face(c, fr.c, fr.u, hex(0x48c060), hex(0x1c6a30));
  // This is half the pupil's width. A blink doubles it, turning the narrow slit into a nearly
  // round pupil instead of closing the eye.
  const double pupil = fr.blink ? 0.1 : 0.05;
  for (int s : {-1, 1}) {
    // oval_points is given units here, not pixels, because p.poly scales the result. Pixel
    // coordinates would be scaled twice.
    p.poly(Emojis::oval_points(QPointF(0.32 * s, -0.16), 0.15, 0.13), hex(0xffe040), hex(0x1c6a30),
           0.03);
    p.oval(0.32 * s, -0.16, pupil, 0.12, INK);
    p.disc(0.12 * s, 0.14, 0.045, hex(0x1c4a24));
  }
  // With y down, 36 to 144 degrees is the bottom of the circle, so the arc is a smile.
  p.arc(0, 0.08, 0.44, 0.2 * PI, 0.8 * PI, 0.07, INK, 14);
  for (int s : {-1, 1})
    p.poly({{0.13 * s, 0.5}, {0.02 * s, 0.51}, {0.08 * s, 0.66}}, WHITE, hex(0x1c6a30), 0.02);
}

void skull(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color bone = hex(0xf0eadc), edge = hex(0x8a8270), dark = hex(0x1a1420);
  p.disc(0, -0.12, 0.74, bone);
  p.poly(p.rrect(0, 0.46, 0.8, 0.46, 0.14), bone, edge, 0.04);
  // Outlines the cranium from 144 degrees over the top to 396, which is 36 again. The open stretch
  // at the bottom is where the jaw sits.
  p.arc(0, -0.12, 0.74, 0.8 * PI, 2.2 * PI, 0.04, edge, 40);
  double m = std::fmod(fr.t, 4.0);
  // fmod keeps the sign of t, so t = -1 gives -1 and becomes 3 here. Without this, negative times
  // would pass the test below and keep the eyes lit.
  if (m < 0) m += 4;
  for (int s : {-1, 1}) {
    p.oval(0.28 * s, -0.16, 0.18, 0.2, dark);
    // The eyes glow for the first half second of every four: a faint wide disc with a solid
    // smaller one on top.
    if (m < 0.5) {
      p.disc(0.28 * s, -0.14, 0.12, hex(0xff4040, 0.35f));
      p.disc(0.28 * s, -0.14, 0.06, hex(0xff4040));
    }
  }
  p.fill({{0, 0.08}, {-0.08, 0.24}, {0.08, 0.24}}, dark);
  for (double x : {-0.24, -0.08, 0.08, 0.24}) p.line(x, 0.34, x, 0.58, 0.03, edge);
}

void ghost(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  // Added to each y in this drawing, so body, eyes, cheeks and mouth float as one, on top of the
  // bob already in the frame's centre.
  const double fl = 0.06 * std::sin(2.5 * fr.t);
  // The outline is built in one pass round the edge: dome from left to right, right side, hem from
  // right to left, left side. The points must stay in that order or the polygon crosses itself.
  std::vector<QPointF> body;
  for (int i = 0; i <= 16; ++i) {
    const double a = PI + PI * i / 16;
    body.emplace_back(0.7 * std::cos(a), -0.1 + fl + 0.7 * std::sin(a));
  }
  body.emplace_back(0.7, 0.55 + fl);
  for (int i = 0; i < 7; ++i) {
    const double x = 0.7 - 1.4 * i / 6;
    // Even points hang at 0.70 and odd ones at 0.56, which makes the scallops. The small sine
    // takes i as its phase, so the ripple travels along the hem instead of lifting it all at once.
    const double y = 0.62 + (i % 2 == 0 ? 0.08 : -0.06) + 0.02 * std::sin(6 * fr.t + i) + fl;
    body.emplace_back(x, y);
  }
  body.emplace_back(-0.7, 0.55 + fl);
  p.poly(body, hex(0xf4f6ff), hex(0x8a90c0), 0.04);
  for (int s : {-1, 1}) {
    p.disc(0.22 * s, -0.15 + fl, 0.08, INK);
    p.disc(0.4 * s, 0.04 + fl, 0.08, Color(1, 0.6f, 0.7f, 0.5f));
  }
  p.disc(0, 0.14 + fl, 0.07, INK);
}

void devil(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1})
    p.poly({{0.62 * s, -0.5}, {0.3 * s, -0.76}, {0.82 * s, -1.08}}, hex(0xc01818), hex(0x600808),
           0.04);
  Emojis::face(c, fr.c, fr.u, hex(0xe83a3a), hex(0x8a1010));
  for (int s : {-1, 1}) {
    // The brow's outer end is at -0.4 and its inner end lower, at -0.24. That slope toward the
    // nose makes the frown.
    p.line(0.56 * s, -0.4, 0.14 * s, -0.24, 0.09, INK);
    p.poly(Emojis::oval_points(QPointF(0.3 * s, -0.1), 0.1, 0.075), hex(0xffe040), INK, 0.025);
  }
  // Emojis::grin works in pixels, so the offset goes through p.at and the size is multiplied by
  // fr.u, unlike the pen calls around it.
  Emojis::grin(c, p.at(0, 0.12), 0.85 * fr.u);
  // The tip at 1.16 lies below the rectangle's edge, which in a square is 1 / 0.92, about 1.09
  // units from the centre.
  p.poly({{-0.22, 0.8}, {0.22, 0.8}, {0, 1.16}}, hex(0x8a1010), hex(0x600808), 0.03);
}

void alien(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  std::vector<QPointF> head;
  for (int i = 0; i < 40; ++i) {
    const double a = 2 * PI * i / 40;
    const double s = std::sin(a);
    // Below the middle, where s is positive, the width shrinks by up to 28 percent to form a chin.
    // At 45 degrees the factor is 0.80, so x is 0.44 instead of 0.55.
    head.emplace_back(0.78 * std::cos(a) * (s > 0 ? 1 - 0.28 * s : 1), -0.04 + 0.92 * s);
  }
  p.poly(head, hex(0x7ee06a), hex(0x2a8a28), 0.045);
  for (int s : {-1, 1}) {
    // The tilt changes sign with the side, so both eyes slope down toward their outer ends.
    p.poly(p.tilted_oval(0.32 * s, 0.0, 0.27, 0.13, 0.5 * s), hex(0x101820), hex(0x000000), 0.02);
    p.disc(0.27 * s, -0.04, 0.045, Color(1, 1, 1, 0.85f));
  }
  p.line(-0.12, 0.52, 0.12, 0.52, 0.05, INK);
}

void robot(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color steel = hex(0x8a94a8);
  double m = std::fmod(fr.t, 1.0);
  if (m < 0) m += 1;
  p.line(0, -0.62, 0, -0.92, 0.07, steel);
  // The antenna lamp is bright for the first half of each second and dim for the second half.
  p.disc(0, -0.96, 0.11, m < 0.5 ? hex(0xff5050) : hex(0xa02020));
  p.poly(p.rrect(0, 0, 1.5, 1.3, 0.26), hex(0xb8c4d8), hex(0x5a6478), 0.05);
  const double eh = fr.blink ? 0.06 : 0.26;
  for (int s : {-1, 1})
    p.poly(p.rrect(0.33 * s, -0.14, 0.34, eh, std::min(0.08, eh / 2)), hex(0x30e8ff), hex(0x0a6a78),
           0.03);
  p.fill(p.rrect(0, 0.32, 0.8, 0.26, 0.06), hex(0x2a3040));
  for (double x : {-0.24, -0.08, 0.08, 0.24}) p.line(x, 0.21, x, 0.43, 0.04, steel);
}

void cat(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1}) {
    p.poly({{0.8 * s, -0.2}, {0.64 * s, -1.0}, {0.2 * s, -0.74}}, hex(0xf0a040), hex(0xa05a10),
           0.04);
    p.fill({{0.68 * s, -0.34}, {0.6 * s, -0.82}, {0.34 * s, -0.66}}, hex(0xffb8b0));
  }
  Emojis::face(c, fr.c, fr.u, hex(0xf8b050), hex(0xa05a10));
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  p.fill({{-0.09, 0.08}, {0.09, 0.08}, {0, 0.17}}, hex(0xe0607a));
  for (int s : {-1, 1}) {
    // The two arcs sit side by side about the middle and together form the curved muzzle line
    // under the nose.
    p.arc(0.09 * s, 0.19, 0.09, 0.1 * PI, 0.9 * PI, 0.05, INK, 8);
    for (int k = -1; k <= 1; ++k)
      p.line(0.42 * s, 0.14 + 0.09 * k, 1.0 * s, 0.08 + 0.17 * k, 0.03, Color(1, 1, 1, 0.8f));
  }
}

void dog(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1}) p.fill(p.tilted_oval(0.74 * s, -0.1, 0.24, 0.52, -0.35 * s), hex(0x7a4a24));
  Emojis::face(c, fr.c, fr.u, hex(0xc8884a), hex(0x7a4a24));
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  p.oval(0, 0.3, 0.42, 0.3, hex(0xf0d8b0));
  // Ranges from 0 to 0.1, so the tongue is 0.24 to 0.34 long and never shorter than its resting
  // length.
  const double hang = 0.05 * (1 + std::sin(6 * fr.t));
  const double len = 0.24 + hang;
  // rrect takes a centre, so half the length is added to keep the top fixed at 0.42. Only the
  // lower end moves, between 0.66 and 0.76.
  p.poly(p.rrect(0, 0.42 + len / 2, 0.2, len, 0.09), hex(0xe8607a), hex(0xa02040), 0.025);
  p.oval(0, 0.14, 0.13, 0.09, INK);
  p.line(0, 0.18, 0, 0.32, 0.04, INK);
  for (int s : {-1, 1}) p.arc(0.1 * s, 0.3, 0.1, 0.1 * PI, 0.9 * PI, 0.045, INK, 8);
}

void panda(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1}) p.disc(0.62 * s, -0.64, 0.26, INK);
  Emojis::face(c, fr.c, fr.u, hex(0xf8f8f8), hex(0x5a5a66));
  const double drift = 0.02 * std::sin(fr.t);
  for (int s : {-1, 1}) {
    p.fill(p.tilted_oval(0.33 * s, -0.08, 0.19, 0.25, 0.5 * s), INK);
    // drift is not multiplied by s, so both pupils slide the same way and the panda glances from
    // side to side instead of squinting.
    p.disc(0.33 * s + drift, -0.1, 0.07, WHITE);
  }
  p.oval(0, 0.22, 0.11, 0.07, INK);
  p.arc(0, 0.28, 0.14, 0.15 * PI, 0.85 * PI, 0.05, INK, 10);
}

void frog(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  const Color bump = hex(0x3ab048);
  for (int s : {-1, 1}) {
    p.disc(0.38 * s, -0.6, 0.3, bump);
    p.disc(0.38 * s, -0.6, 0.2, WHITE);
    p.disc(0.38 * s, -0.58, 0.09, fr.blink ? bump : INK);
  }
  // The face is smaller and set lower than usual, so that the eye bumps drawn before it stand out
  // above its rim.
  Emojis::face(c, p.at(0, 0.12), 0.9 * fr.u, hex(0x58d060), hex(0x247a30));
  p.arc(0, 0.06, 0.52, 0.18 * PI, 0.82 * PI, 0.06, INK, 16);
  for (int s : {-1, 1}) {
    p.disc(0.1 * s, 0.04, 0.035, INK);
    p.disc(0.56 * s, 0.32, 0.12, Color(1, 0.5f, 0.55f, 0.5f));
  }
}

void fox(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1}) {
    p.poly({{0.82 * s, -0.1}, {0.64 * s, -1.16}, {0.18 * s, -0.7}}, hex(0xf07a20), hex(0x8a3a08),
           0.04);
    p.fill({{0.68 * s, -0.3}, {0.6 * s, -0.96}, {0.34 * s, -0.66}}, hex(0x3a2018));
  }
  Emojis::face(c, fr.c, fr.u, hex(0xf88a2a), hex(0x8a3a08));
  // The hull puts the points in outline order, so the list need not follow the edge. The two at
  // (±0.44, 0.1) lie inside it and do not shape the result, which leaves a straight top edge at
  // 0.02.
  std::vector<QPointF> muzzle = Canvas::convex_hull(p.pts({{-0.78, 0.02},
                                                           {-0.44, 0.1},
                                                           {0.44, 0.1},
                                                           {0.78, 0.02},
                                                           {-0.52, 0.55},
                                                           {0.52, 0.55},
                                                           {-0.2, 0.84},
                                                           {0.2, 0.84}}));
  // The points went through p.pts and are already pixels, so they go to the canvas directly;
  // p.fill would scale and shift them again.
  c.polygon(muzzle, hex(0xfff2e0));
  Emojis::eyes(c, p.at(0, -0.04), fr.u, fr.blink);
  p.oval(0, 0.28, 0.11, 0.075, INK);
}

void bunny(Canvas& c, const F& fr) {
  EmojiPen p(c, fr);
  for (int s : {-1, 1}) {
    // Using s as the phase sets the ears two radians apart, so they sway out of step. The pink
    // inner ear below adds the same sway to stay inside its ear.
    const double sway = 0.04 * std::sin(2 * fr.t + s);
    // The ears reach up to -1.42, well above the rectangle, so the caller needs spare room there.
    p.poly(Emojis::oval_points(QPointF(0.3 * s + sway, -0.92), 0.18, 0.5), hex(0xf4f0f0),
           hex(0xa09aa4), 0.03);
    p.oval(0.3 * s + sway, -0.88, 0.09, 0.36, hex(0xffb0c0));
  }
  Emojis::face(c, fr.c, fr.u, hex(0xfcf6f6), hex(0xa09aa4));
  Emojis::eyes(c, fr.c, fr.u, fr.blink);
  p.oval(0, 0.1, 0.08, 0.06, hex(0xff8aa0));
  for (int s : {-1, 1}) {
    p.arc(0.08 * s, 0.17, 0.08, 0.1 * PI, 0.9 * PI, 0.04, INK, 8);
    p.poly(p.rrect(0.045 * s, 0.32, 0.08, 0.13, 0.02), WHITE, hex(0xa09aa4), 0.02);
    p.disc(0.52 * s, 0.2, 0.12, Color(1, 0.55f, 0.65f, 0.45f));
  }
}

}  // namespace sticker_creatures

// Each key must match an id in Emojis::IDS() exactly. A misspelt key leaves that id without a
// drawing, and draw then shows the grey disc. Assigning through [] replaces an existing entry, so
// a repeated key keeps the last function without any warning.
void Emojis::_add_creatures(Table& t) {
  t["dragon"] = sticker_creatures::dragon;
  t["skull"] = sticker_creatures::skull;
  t["ghost"] = sticker_creatures::ghost;
  t["devil"] = sticker_creatures::devil;
  t["alien"] = sticker_creatures::alien;
  t["robot"] = sticker_creatures::robot;
  t["cat"] = sticker_creatures::cat;
  t["dog"] = sticker_creatures::dog;
  t["panda"] = sticker_creatures::panda;
  t["frog"] = sticker_creatures::frog;
  t["fox"] = sticker_creatures::fox;
  t["bunny"] = sticker_creatures::bunny;
}
