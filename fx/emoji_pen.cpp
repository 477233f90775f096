/*
 * Turns drawing calls written in units of u into pixel calls on the canvas. Positions pass through
 * at(), which scales them and adds the frame's centre, and sizes are multiplied by fr.u on the
 * way. The builders tilted_oval, rrect and drop return points still in units, so their results go
 * to poly, fill or lines, which convert them once through pts(). The pen holds references to the
 * canvas and the frame, so both must outlive it.
 */
#include "fx/emoji_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas.h"

namespace {
float f(double v) {
  return static_cast<float>(v);
}
}  // namespace

std::vector<QPointF> EmojiPen::pts(std::initializer_list<QPointF> units) const {
  std::vector<QPointF> out;
  out.reserve(units.size());
  for (const QPointF& p : units) out.push_back(at(p.x(), p.y()));
  return out;
}

std::vector<QPointF> EmojiPen::pts(const std::vector<QPointF>& units) const {
  std::vector<QPointF> out;
  out.reserve(units.size());
  for (const QPointF& p : units) out.push_back(at(p.x(), p.y()));
  return out;
}

void EmojiPen::disc(double x, double y, double r, Color col) const {
  cv.circle(at(x, y), f(r * fr.u), col);
}

void EmojiPen::ring(double x, double y, double r, double width, Color col) const {
  // Strokes never get thinner than one pixel. In a 32 px cell u is 14.72, so a width of 0.03 would
  // be 0.44 px and is raised to 1.
  cv.circle_outline(at(x, y), f(r * fr.u), col, f(std::max(1.0, width * fr.u)));
}

void EmojiPen::oval(double x, double y, double rx, double ry, Color col) const {
  Emojis::oval(cv, at(x, y), rx * fr.u, ry * fr.u, col);
}

void EmojiPen::line(double x0, double y0, double x1, double y1, double width, Color col) const {
  cv.line(at(x0, y0), at(x1, y1), col, f(std::max(1.0, width * fr.u)));
}

void EmojiPen::lines(const std::vector<QPointF>& units, double width, Color col) const {
  cv.polyline(pts(units), col, f(std::max(1.0, width * fr.u)));
}

void EmojiPen::arc(double x, double y, double r, double a0, double a1, double width, Color col,
                   int n) const {
  cv.polyline(Emojis::arc_points(at(x, y), r * fr.u, a0, a1, n), col,
              f(std::max(1.0, width * fr.u)));
}

void EmojiPen::poly(const std::vector<QPointF>& units, Color fill, Color line, double width) const {
  // Emojis::poly raises any width below 1 to 1, so without this branch a width of 0 would still
  // draw an outline.
  if (width <= 0) {
    cv.polygon(pts(units), fill);
    return;
  }
  Emojis::poly(cv, pts(units), fill, line, width * fr.u);
}

void EmojiPen::fill(const std::vector<QPointF>& units, Color col) const {
  cv.polygon(pts(units), col);
}

std::vector<QPointF> EmojiPen::tilted_oval(double x, double y, double rx, double ry,
                                           double rot) const {
  std::vector<QPointF> out;
  const double c = std::cos(rot), s = std::sin(rot);
  for (int i = 0; i < 20; ++i) {
    const double a = 2 * std::numbers::pi * i / 20;
    const double px = rx * std::cos(a), py = ry * std::sin(a);
    // Rotates the oval's point about its centre, then moves it. With y down a positive rot turns
    // clockwise on screen: at a quarter turn the point (rx, 0) ends up below the centre.
    out.emplace_back(x + px * c - py * s, y + px * s + py * c);
  }
  return out;
}

std::vector<QPointF> EmojiPen::rrect(double x, double y, double w, double h, double r) const {
  // The same function also serves pixel callers; it only adds and scales, so units in give units
  // out.
  return Emojis::rrect(QPointF(x, y), QSizeF(w, h), r);
}

std::vector<QPointF> EmojiPen::drop(double x, double y, double r) const {
  // The lower three quarters of a circle joined to a point 1.9 r above the centre.
  std::vector<QPointF> out;
  out.emplace_back(x, y - 1.9 * r);
  for (int i = 0; i <= 14; ++i) {
    // Runs from -45 to 225 degrees through the bottom, leaving out the top quarter, where the
    // polygon's edges run to the tip.
    const double a = -std::numbers::pi / 4 + 1.5 * std::numbers::pi * i / 14;
    out.emplace_back(x + r * std::cos(a), y + r * std::sin(a));
  }
  return out;
}

void EmojiPen::smiley() const {
  Emojis::face(cv, fr.c, fr.u, Emojis::YELLOW, Emojis::YELLOW_D);
}
