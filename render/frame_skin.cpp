/*
 * Paints a card frame from one cosmetics row: the row's style picks a painter, which lays outlines
 * and small shapes along the border in fixed 300 × 436 coordinates. A card of another size comes
 * in through the rectangle overload, which sets a transform and then calls the design-space one.
 * Later strokes cover earlier ones, so the glowing painters lay soft halos first and crisp lines
 * on top. Nothing is remembered between calls; variety per card comes only from a hash of the card
 * id.
 */
#include "render/frame_skin.h"

#include <cmath>
#include <map>

#include "engine/base/rng.h"
#include "engine/base/text_hash.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "render/sleeve_art.h"
#include "kit/ui_style.h"

namespace {

// An outline whose stroke is centred on the rectangle's edge.
void outline(Canvas& c, const QRectF& r, Color col, float w) {
  // Grows the rectangle by half the stroke on each side: with w = 3, (1.5, 1.5, 297, 433) becomes
  // (0, 0, 300, 436), exactly the card.
  c.rect_outline(r.adjusted(-w / 2, -w / 2, w / 2, w / 2), col, w);
}

// The i-th ring inset by step from the card's edge.
QRectF ring(double step, int i) {
  // The origin moves by one inset and the size shrinks by two, which keeps all four sides equally
  // far in: ring(1.5, 4) is (6, 6, 288, 424).
  return QRectF(step * i, step * i, 300 - 2 * step * i, 436 - 2 * step * i);
}

// h is half the diagonal, so the shape spans 2h each way around at.
std::vector<QPointF> diamond(QPointF at, double h) {
  return {QPointF(at.x(), at.y() - h), QPointF(at.x() + h, at.y()), QPointF(at.x(), at.y() + h),
          QPointF(at.x() - h, at.y())};
}

float f(double v) {
  return static_cast<float>(v);
}

void double_line(Canvas& c, Color col) {
  outline(c, QRectF(1.5, 1.5, 297, 433), col, 3);
  outline(c, QRectF(8, 8, 284, 420), col.with_alpha(0.7f), 1.5f);
}

void glow(Canvas& c, Color col) {
  // Strokes 2 wide at 1 px steps overlap, so the alphas 0.55, 0.43, 0.31 and 0.19 read as one
  // falloff rather than separate lines.
  for (int i = 0; i <= 3; ++i) outline(c, ring(1, i), col.with_alpha(f(0.55 - 0.12 * i)), 2);
  outline(c, QRectF(2, 2, 296, 432), col, 3);
}

void neon(Canvas& c, Color col) {
  for (int i = 0; i <= 4; ++i) outline(c, ring(1.5, i), col.with_alpha(f(0.45 - 0.08 * i)), 3);
  outline(c, QRectF(3, 3, 294, 430), Color(1, 1, 1, 0.9f), 1.5f);
  // Must follow the white line, whose outer half pixel it covers: colour spans 0.25 to 2.75 px
  // from the edge, white 2.25 to 3.75.
  outline(c, QRectF(1.5, 1.5, 297, 433), col, 2.5f);
}

void royal(Canvas& c, Color col) {
  const Color trim = UI::GOLD_LIGHT;
  outline(c, QRectF(1.5, 1.5, 297, 433), col, 4);
  outline(c, QRectF(7, 7, 286, 422), trim, 1.5f);
  for (QPointF p : {QPointF(10, 10), QPointF(290, 10), QPointF(10, 426), QPointF(290, 426)})
    c.polygon(diamond(p, 9), trim);
}

void corners(Canvas& c, Color col) {
  outline(c, QRectF(2, 2, 296, 432), col.with_alpha(0.35f), 1.5f);
  const QPointF at[4] = {QPointF(2, 2), QPointF(298, 2), QPointF(2, 434), QPointF(298, 434)};
  // Signs pointing into the card, in the same corner order as at. For k = 3 the corner (298, 434)
  // with (-1, -1) gets arms ending at (298, 388) and (252, 434).
  const QPointF in[4] = {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)};
  for (int k = 0; k < 4; ++k) {
    const QPointF o = at[k];
    const double dx = in[k].x(), dy = in[k].y();
    c.polyline({o + QPointF(0, 46 * dy), o, o + QPointF(46 * dx, 0)}, col, 5);
    c.polyline(
        {o + QPointF(8 * dx, 30 * dy), o + QPointF(8 * dx, 8 * dy), o + QPointF(30 * dx, 8 * dy)},
        Color(1, 1, 1, 0.5f), 1.5f);
  }
}

void flame(Canvas& c, Color col, const std::string& card_id) {
  for (int i = 0; i <= 2; ++i) outline(c, ring(1, i), col.with_alpha(f(0.5 - 0.14 * i)), 2);
  outline(c, QRectF(2, 2, 296, 432), col, 3);
  // Ids whose hashes agree modulo 1000 get identical flames.
  Rng rng(TextHash::of(card_id) % 1000 + 5);
  for (int i = 0; i <= 15; ++i) {
    const double x = 10 + 18 * i;
    // One draw per tongue, in order from left to right. An extra draw in this loop would change
    // the flames of existing cards.
    const double h = 12 + 20 * rng.real();
    c.polygon({QPointF(x - 8, 432), QPointF(x, 432 - h), QPointF(x + 8, 432)},
              col.with_alpha(0.55f));
    // Reuses h, so the bright core stays at 60% of its own tongue's height.
    c.polygon({QPointF(x - 4, 432), QPointF(x, 432 - 0.6 * h), QPointF(x + 4, 432)},
              Color(1, 0.9f, 0.5f, 0.7f));
  }
}

void frost(Canvas& c, Color col) {
  outline(c, QRectF(1.5, 1.5, 297, 433), col, 3);
  outline(c, QRectF(4, 4, 292, 428), Color(1, 1, 1, 0.5f), 1);
  const Color ice = col.with_alpha(0.7f);
  for (int i = 0; i <= 19; ++i) {
    const double x = 10 + 14.5 * i;
    // A fixed pattern that looks irregular: the lengths run 6, 12, 18, 9, 15 and then repeat, the
    // same on every card.
    const double len = 6 + 3 * ((7 * i) % 5);
    c.polygon({QPointF(x - 5, 4), QPointF(x, 4 + len), QPointF(x + 5, 4)}, ice);
    c.polygon({QPointF(x - 5, 432), QPointF(x, 432 - len), QPointF(x + 5, 432)}, ice);
  }
  for (int i = 0; i <= 28; ++i) {
    const double y = 14 + 14.5 * i;
    c.polygon({QPointF(4, y - 5), QPointF(10, y), QPointF(4, y + 5)}, ice);
    c.polygon({QPointF(296, y - 5), QPointF(290, y), QPointF(296, y + 5)}, ice);
  }
}

void thorns(Canvas& c, Color col) {
  outline(c, QRectF(2, 2, 296, 432), Color(col.r * 0.8f, col.g * 0.8f, col.b * 0.8f, col.a), 4);
  for (int i = 0; i <= 13; ++i) {
    const double x = 12 + 20.5 * i;
    // Thorns on opposite edges lean opposite ways: right along the top, left along the bottom,
    // down the left side and up the right side.
    c.polygon({QPointF(x - 4, 5), QPointF(x + 6, 15), QPointF(x + 2, 5)}, col);
    c.polygon({QPointF(x + 4, 431), QPointF(x - 6, 421), QPointF(x - 2, 431)}, col);
  }
  for (int i = 0; i <= 19; ++i) {
    const double y = 14 + 20.5 * i;
    c.polygon({QPointF(5, y - 4), QPointF(15, y + 6), QPointF(5, y + 2)}, col);
    c.polygon({QPointF(295, y + 4), QPointF(285, y - 6), QPointF(295, y - 2)}, col);
  }
}

void ornate(Canvas& c, Color col) {
  double_line(c, col);
  constexpr double Q = 1.5707963267948966;
  // Clockwise from the top left, because corner k takes the quarter turn from k × 90° to (k + 1) ×
  // 90°. With y down, the top right gets 90° to 180°, which bends down and left into the card.
  // Another order would turn arcs outwards.
  const QPointF at[4] = {QPointF(8, 8), QPointF(292, 8), QPointF(292, 428), QPointF(8, 428)};
  for (int k = 0; k < 4; ++k) {
    const float a0 = f(Q * k), a1 = f(Q * (k + 1));
    c.arc(at[k], 26, a0, a1, col, 3);
    c.arc(at[k], 16, a0, a1, col.with_alpha(0.7f), 1.5f);
  }
  for (QPointF p : {QPointF(150, 8), QPointF(150, 428), QPointF(8, 218), QPointF(292, 218)})
    c.polygon(diamond(p, 7), col);
}

void shadow(Canvas& c, Color col) {
  // Alpha falls from 0.36 to 0.035 at the last ring, 20.8 px in. Two more rings would take it
  // below zero.
  for (int i = 0; i <= 13; ++i)
    outline(c, ring(1.6, i), Color(0.02f, 0, 0.06f, f(0.36 - 0.025 * i)), 2);
  outline(c, QRectF(1.5, 1.5, 297, 433), col, 2.5f);
  outline(c, QRectF(5, 5, 290, 426), col.with_alpha(0.35f), 1);
}

void stars(Canvas& c, Color col) {
  static const QPointF PTS[17] = {{20, 12},   {90, 5},    {170, 10},  {250, 6},   {292, 40},
                                  {295, 130}, {290, 230}, {295, 330}, {285, 420}, {210, 430},
                                  {130, 428}, {60, 431},  {8, 400},   {5, 300},   {9, 200},
                                  {6, 100},   {10, 50}};
  for (int i = 0; i <= 2; ++i) outline(c, ring(2, i), col.with_alpha(f(0.55 - 0.15 * i)), 2);
  for (int i = 0; i < 17; ++i) {
    // Arm lengths cycle through 5, 7.5 and 10. Some arms pass the card's edge: the star at (295,
    // 130) reaches x = 305.
    const double r = 5 + 2.5 * (i % 3);
    const QPointF p = PTS[i];
    c.line(p - QPointF(r, 0), p + QPointF(r, 0), Color(1, 1, 1, 0.9f), 1.5f);
    c.line(p - QPointF(0, r), p + QPointF(0, r), Color(1, 1, 1, 0.9f), 1.5f);
    c.circle(p, 1.8f, col);
  }
}

void bolt(Canvas& c, Color col) {
  outline(c, QRectF(1.5, 1.5, 297, 433), col.with_alpha(0.35f), 2);
  const auto pts = FrameSkin::bolt_points();
  // One path stroked three times, wide to narrow, gives halo, colour and white core; the order
  // keeps the core visible.
  c.polyline(pts, col.with_alpha(0.35f), 5);
  c.polyline(pts, col, 2);
  c.polyline(pts, Color(1, 1, 1, 0.6f), 0.8f);
}

void rainbow(Canvas& c, const std::string& card_id) {
  const double h = FrameSkin::rainbow_hue(card_id);
  for (int i = 0; i <= 2; ++i) {
    // Wraps the hue back below 1: a base of 0.9 gives 0.9, 0.02 and 0.14.
    const double hue = std::fmod(h + 0.12 * i, 1.0);
    outline(c, ring(2.5, i), Color::from_hsv(f(hue), 0.75f, 1), 3);
  }
  outline(c, QRectF(10, 10, 280, 416), Color::from_hsv(f(h), 0.75f, 1, 0.5f), 1.5f);
}

}  // namespace

void FrameSkin::draw(Canvas& c, const std::string& frame_id, const std::string& card_id,
                     bool live_running) {
  // Leaves before the row is looked up, so the code below works only on ids that exist.
  if (frame_id == "classic" || !Cosmetics::exists("frame", frame_id)) return;
  const Record& row = Cosmetics::item("frame", frame_id);
  const Color col = Color::from_q(Cosmetics::color_of(get_str(row, "color", "ffffff")));
  const std::string style = get_str(row, "style", "none");
  // A style that matches no branch, "none" included, draws nothing. The last branch lets a live
  // frame fall through while its shader runs, so the two are not painted over each other.
  if (style == "double")
    double_line(c, col);
  else if (style == "glow")
    glow(c, col);
  else if (style == "neon")
    neon(c, col);
  else if (style == "royal")
    royal(c, col);
  else if (style == "corners")
    corners(c, col);
  else if (style == "flame")
    flame(c, col, card_id);
  else if (style == "frost")
    frost(c, col);
  else if (style == "thorns")
    thorns(c, col);
  else if (style == "ornate")
    ornate(c, col);
  else if (style == "shadow")
    shadow(c, col);
  else if (style == "stars")
    stars(c, col);
  else if (style == "bolt")
    bolt(c, col);
  else if (style == "rainbow")
    rainbow(c, card_id);
  else if (style == "live" && !live_running)
    glow(c, col);
}

void FrameSkin::draw(Canvas& c, const QRectF& card_rect, const std::string& frame_id,
                     const std::string& card_id, bool live_running) {
  const QRectF r = SleeveArt::fit_rect(card_rect);
  const double s = SleeveArt::fit_scale(card_rect);
  // Has to come before save(), so that each save() meets its restore() and an empty rectangle
  // never sets a zero scale.
  if (s <= 0) return;
  c.save();
  c.transform(r.topLeft(), 0, QPointF(s, s));
  draw(c, frame_id, card_id, live_running);
  c.restore();
}

std::string FrameSkin::style_of(const std::string& frame_id) {
  return get_str(Cosmetics::item("frame", frame_id), "style", "none");
}

bool FrameSkin::is_live(const std::string& frame_id) {
  // Decided by the style alone. Mode 0 is itself a live look, so live_mode() cannot tell a still
  // frame from a live one.
  return style_of(frame_id) == "live";
}

int FrameSkin::live_mode(const std::string& frame_id) {
  return static_cast<int>(get_int(Cosmetics::item("frame", frame_id), "live", 0, 0, 99));
}

std::vector<QPointF> FrameSkin::bolt_points() {
  // One count runs over the four edges, so the base/inward alternation carries across
  // the corners; inwards is towards the card's centre on each edge.
  std::vector<QPointF> pts;
  int k = 0;
  auto add = [&](double x, double y, double in_x, double in_y) {
    // Even points sit on the base line, odd ones 4 px inwards. The top edge ends with k = 24 at
    // (294, 6), and the right edge starts with k = 25 at (290, 6).
    const double d = (k++ % 2 == 0) ? 0 : 4;
    pts.emplace_back(x + in_x * d, y + in_y * d);
  };
  for (int x = 6; x <= 294; x += 12) add(x, 6, 0, 1);
  for (int y = 6; y <= 426; y += 12) add(294, y, -1, 0);
  for (int x = 294; x >= 6; x -= 12) add(x, 430, 0, -1);
  for (int y = 430; y >= 10; y -= 12) add(6, y, 1, 0);
  // The edges give 25 + 36 + 25 + 36 = 122 points. The even count makes the last one an inward
  // point, so the closing segment keeps the zigzag.
  pts.push_back(pts.front());
  return pts;
}

double FrameSkin::rainbow_hue(const std::string& card_id) {
  // Dividing by 360.0 avoids integer division, which would always give 0. A hash of 725 leaves 5,
  // a hue of about 0.014.
  return (TextHash::of(card_id) % 360) / 360.0;
}
