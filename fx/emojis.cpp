/*
 * Paints a sticker by turning the rectangle and time into a Frame, looking the id up in a table of
 * drawing functions and calling the one found. The table is filled once, on first use, by three
 * registration functions. The other functions are shared building blocks: point builders that
 * return outlines, and painters that put them on the canvas. They use the coordinates they are
 * given, so centres and sizes must be in the same scale. Nothing is kept between frames, and
 * movement comes from t alone.
 */
#include "fx/emojis.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"

namespace {

constexpr double PI = std::numbers::pi;
float f(double v) {
  return static_cast<float>(v);
}

void draw_empty(Canvas& c, const Emojis::Frame& fr) {
  const Color col = Color::white().with_alpha(0.8f);
  const float w = f(std::max(1.0, 0.07 * fr.u));
  c.circle_outline(fr.c, f(0.7 * fr.u), col, w);
  const double a = 0.3 * fr.u;
  c.line(fr.c - QPointF(a, 0), fr.c + QPointF(a, 0), col, w);
  c.line(fr.c - QPointF(0, a), fr.c + QPointF(0, a), col, w);
}

}  // namespace

const std::vector<std::string>& Emojis::IDS() {
  static const std::vector<std::string> v = {
      "grin",  "joy",     "cool",   "love",     "angry", "cry",   "dragon", "skull", "ghost",
      "devil", "alien",   "robot",  "heart",    "star",  "fire",  "bolt",   "crown", "trophy",
      "gg",    "flag",    "shield", "swords",   "dice",  "gem",   "wink",   "think", "shock",
      "sweat", "sleep",   "smirk",  "cat",      "dog",   "panda", "frog",   "fox",   "bunny",
      "cake",  "balloon", "gift",   "firework", "party", "medal"};
  return v;
}

// The static local is built on the first call, and C++ guarantees that this happens once even with
// several threads. Later calls return the same map.
const Emojis::Table& Emojis::_table() {
  static const Table t = [] {
    Table m;
    _add_faces(m);
    _add_creatures(m);
    _add_objects(m);
    return m;
  }();
  return t;
}

bool Emojis::has_drawing(std::string_view id) {
  // The map's std::less<> lets find compare a string_view directly, without building a
  // std::string.
  return _table().find(id) != _table().end();
}

double Emojis::unit(const QRectF& r) {
  return std::min(r.width(), r.height()) * 0.5 * 0.92;
}

QPointF Emojis::centre(const QRectF& r, double t) {
  return r.center() + QPointF(0, std::sin(3 * t) * 0.03 * unit(r));
}

bool Emojis::blinking(double t) {
  // floor rounds down for negative times too, so m stays within one period: t = 6.45 gives 0.05,
  // eyes shut, and t = -0.1 gives 3.1, eyes open.
  const double m = t - std::floor(t / BLINK_PERIOD) * BLINK_PERIOD;
  return m < BLINK_TIME;
}

Emojis::Frame Emojis::frame(const QRectF& r, double t) {
  return Frame{centre(r, t), unit(r), t, blinking(t)};
}

void Emojis::draw(Canvas& c, const std::string& id, const QRectF& r, double t) {
  const Frame fr = frame(r, t);
  // An empty or inverted rectangle draws nothing. The return comes before save(), so save and
  // restore stay paired.
  if (fr.u <= 0) return;
  QPainter& p = c.painter();
  // Drawings may change the painter's state, and antialiasing is switched on below; restore()
  // hands the caller's settings back.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // `empty` has no table entry, so it must be caught before the lookup or it would fall through to
  // the grey disc.
  if (id == "empty") {
    draw_empty(c, fr);
  } else if (auto it = _table().find(id); it != _table().end()) {
    it->second(c, fr);
  } else {
    c.circle(fr.c, f(0.8 * fr.u), GREY);
  }
  p.restore();
}

int Emojis::gg_text_size(double u) {
  // The cast cuts the fraction off: u = 14.72 gives 11. Below u = 1.25 the result is 0, which
  // title_text skips.
  return static_cast<int>(0.8 * u);
}

int Emojis::z_text_size(double u, int i) {
  return static_cast<int>(u * (0.28 + 0.1 * i));
}

void Emojis::poly(Canvas& c, const std::vector<QPointF>& pts, Color fill, Color line,
                  double width) {
  c.polygon(pts, fill);
  c.polyline(pts, line, f(std::max(width, 1.0)), true);
}

std::vector<QPointF> Emojis::oval_points(QPointF p, double rx, double ry) {
  std::vector<QPointF> out;
  out.reserve(20);
  for (int i = 0; i < 20; ++i) {
    // Stops one step short of the full turn, so the first point is not repeated; the polygon
    // closes itself.
    const double a = 2 * PI * i / 20;
    out.emplace_back(p.x() + rx * std::cos(a), p.y() + ry * std::sin(a));
  }
  return out;
}

void Emojis::oval(Canvas& c, QPointF p, double rx, double ry, Color color) {
  c.polygon(oval_points(p, rx, ry), color);
}

void Emojis::face(Canvas& c, QPointF ctr, double u, Color color, Color rim) {
  // Painted back to front: a shadow shifted down, the rim, the face over it and a pale highlight
  // at the upper left. The rim shows as a band 0.08u wide, the difference of the two radii.
  c.circle(ctr + QPointF(0, 0.06 * u), f(0.98 * u), Color(0, 0, 0, 0.22f));
  c.circle(ctr, f(0.96 * u), rim);
  c.circle(ctr, f(0.88 * u), color);
  c.circle(ctr + QPointF(-0.22 * u, -0.34 * u), f(0.44 * u), Color(1, 1, 1, 0.16f));
}

void Emojis::eyes(Canvas& c, QPointF ctr, double u, bool blink) {
  for (int s : {-1, 1}) {
    const QPointF p = ctr + QPointF(0.34 * u * s, -0.14 * u);
    if (blink) {
      c.line(p - QPointF(0.12 * u, 0), p + QPointF(0.12 * u, 0), INK, f(std::max(1.0, 0.07 * u)));
    } else {
      oval(c, p, 0.11 * u, 0.17 * u, INK);
      c.circle(p + QPointF(-0.03 * u, -0.07 * u), f(0.04 * u), Color::white());
    }
  }
}

std::vector<QPointF> Emojis::grin_points(QPointF ctr, double u) {
  std::vector<QPointF> out;
  for (int i = 0; i <= 14; ++i) {
    // With y down, angles from 0 to PI trace the lower half from the right corner to the left.
    // Closing the polygon makes the straight upper lip.
    const double a = PI * i / 14;
    out.push_back(ctr + QPointF(0.5 * u * std::cos(a), 0.18 * u + 0.46 * u * std::sin(a)));
  }
  return out;
}

std::vector<QPointF> Emojis::teeth_points(QPointF ctr, double u) {
  std::vector<QPointF> out;
  for (int i = 0; i <= 14; ++i) {
    const double a = PI * i / 14;
    // The min flattens the curve into a band. At the middle 0.46u is cut to 0.2u, so the teeth end
    // at 0.4u while the mouth reaches 0.64u.
    out.push_back(
        ctr + QPointF(0.46 * u * std::cos(a), 0.2 * u + std::min(0.46 * u * std::sin(a), 0.2 * u)));
  }
  return out;
}

void Emojis::grin(Canvas& c, QPointF ctr, double u) {
  const std::vector<QPointF> mouth = grin_points(ctr, u);
  c.polygon(mouth, Color::hex(0x5a1a14));
  c.polygon(teeth_points(ctr, u), Color::white());
  c.polyline(mouth, INK, f(std::max(1.0, 0.06 * u)), true);
}

// The radius must not exceed half the shorter side; beyond that hx or hy turns negative and the
// corner centres change sides.
std::vector<QPointF> Emojis::rrect(QPointF ctr, QSizeF size, double radius) {
  const double hx = size.width() / 2 - radius, hy = size.height() / 2 - radius;
  // Listed lower right, lower left, upper left, upper right, to match the quarter turn that k
  // gives each corner. Another order would make the outline cross itself.
  const QPointF corners[4] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  std::vector<QPointF> out;
  out.reserve(28);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 7; ++i) {
      const double a = (k / 2.0 + i / 12.0) * PI;
      out.push_back(ctr + corners[k] + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
  return out;
}

std::vector<QPointF> Emojis::heart(QPointF ctr, double size) {
  std::vector<QPointF> out;
  out.reserve(41);
  for (int i = 0; i <= 40; ++i) {
    const double a = 2 * PI * i / 40;
    const double s = std::sin(a);
    const double x = 16 * s * s * s;
    // The leading minus flips the curve for a y axis that points down. At a = 0 y is -5, the notch
    // between the lobes; at a = PI it is 17, the point. The 1.5 added below shifts the whole shape
    // slightly down.
    const double y =
        -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a));
    out.push_back(ctr + QPointF(x, y + 1.5) * (size / 17));
  }
  return out;
}

std::vector<QPointF> Emojis::star(QPointF ctr, double outer, double inner, double rot) {
  std::vector<QPointF> out;
  out.reserve(10);
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and steps 36 degrees, with even points outside and odd ones inside. The
    // sine keeps the rocking within 0.08 radians, about 4.6 degrees, however large rot grows.
    const double a = -PI / 2 + i * PI / 5 + 0.08 * std::sin(rot);
    const double r = i % 2 == 0 ? outer : inner;
    out.push_back(ctr + QPointF(r * std::cos(a), r * std::sin(a)));
  }
  return out;
}

std::vector<QPointF> Emojis::arc_points(QPointF p, double r, double a0, double a1, int n) {
  std::vector<QPointF> out;
  // At least two points are needed, as the step divides by n - 1. Both ends are included: n = 5
  // from 0 to PI steps by a quarter of PI.
  n = std::max(n, 2);
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = a0 + (a1 - a0) * i / (n - 1);
    out.push_back(p + QPointF(r * std::cos(a), r * std::sin(a)));
  }
  return out;
}

void Emojis::title_text(Canvas& c, const std::string& text, int px, QPointF at, Color color) {
  // Qt needs a pixel size above zero, and very small stickers round down to 0, so their text is
  // left out.
  if (px <= 0) return;
  QFont font = UI::title_font();
  font.setPixelSize(px);
  // The advance width centres the text: 30 px of text at x = 100 starts at 85.
  const double w = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
  c.text_at(QPointF(at.x() - w / 2, at.y()), text, font, color);
}
