/*
 * Turns the scenes' shapes into canvas calls around a centred origin. The constructor saves the
 * canvas state and moves the origin, and the destructor restores it, so a painter should live just
 * as long as its scene is drawn. Polygon shapes go through pt(), which turns each corner before it
 * is placed, and every canvas shape adds one to count.
 */
#include "menus/scene_painter.h"

#include <QFontMetricsF>
#include <cmath>

#include "engine/ui/canvas.h"
#include "kit/ui_style.h"

ScenePainter::ScenePainter(Canvas& c, const QRectF& window, Color acc, double time, const QFont& f)
    : t(time),
      w(window.width()),
      h(window.height()),
      accent(acc),
      light(acc.lightened(0.55f)),
      dark(acc.darkened(0.55f)),
      font(f),
      _c(c) {
  _c.save();
  _c.painter().translate(window.center());
}

ScenePainter::~ScenePainter() {
  _c.restore();
}

QPointF ScenePainter::pt(QPointF centre, QPointF off, double angle) {
  const double cs = std::cos(angle), sn = std::sin(angle);
  // With y downwards a positive angle turns clockwise: the offset (1, 0) at π/2 becomes (0, 1),
  // below the centre.
  return centre + QPointF(off.x() * cs - off.y() * sn, off.x() * sn + off.y() * cs);
}

ScenePainter::Pts ScenePainter::star_pts(double outer, double inner, int n) {
  Pts out;
  for (int i = 0; i < 2 * n; ++i) {
    // For n = 5 the corners are 36° apart, starting at −90°, with even ones on the outer radius.
    const double r = i % 2 ? inner : outer, a = -M_PI / 2 + i * M_PI / n;
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

ScenePainter::Pts ScenePainter::gear_pts(double outer, double inner, int teeth) {
  Pts out;
  for (int i = 0; i < 4 * teeth; ++i) {
    // Each tooth takes four corners in the order inner, outer, outer, inner; 8 teeth give 32
    // corners 11.25° apart.
    const double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner, a = i * 2 * M_PI / (4 * teeth);
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

void ScenePainter::poly(QPointF centre, const Pts& pts, double angle, Color col) {
  Pts out;
  out.reserve(pts.size());
  for (const QPointF& p : pts) out.push_back(pt(centre, p, angle));
  _c.polygon(out, col);
  ++count;
}

void ScenePainter::outline(QPointF centre, const Pts& pts, double angle, Color col, float width,
                           bool closed) {
  Pts out;
  out.reserve(pts.size());
  for (const QPointF& p : pts) out.push_back(pt(centre, p, angle));
  _c.polyline(out, col, width, closed);
  ++count;
}

void ScenePainter::rect_r(QPointF centre, double rw, double rh, double angle, Color col,
                          Color edge) {
  const Pts corners = {{-rw / 2, -rh / 2}, {rw / 2, -rh / 2}, {rw / 2, rh / 2}, {-rw / 2, rh / 2}};
  poly(centre, corners, angle, col);
  // The default edge has alpha 0 and draws nothing. With a visible edge the rectangle counts as
  // two shapes.
  if (edge.a > 0) outline(centre, corners, angle, edge, 2);
}

void ScenePainter::disc(QPointF centre, double r, Color col) {
  _c.circle(centre, float(r), col);
  ++count;
}

void ScenePainter::ring(QPointF centre, double r, Color col, float width) {
  _c.circle_outline(centre, float(r), col, width);
  ++count;
}

void ScenePainter::arc(QPointF centre, double r, double from, double to, Color col, float width) {
  _c.arc(centre, float(r), float(from), float(to), col, width);
  ++count;
}

void ScenePainter::line(QPointF a, QPointF b, Color col, float width) {
  _c.line(a, b, col, width);
  ++count;
}

void ScenePainter::glow(QPointF centre, double radius, Color col) {
  // The discs overlap, so their alphas build up towards the middle; the radii run from 1 down to
  // 0.32 of the given one. Counts as five shapes.
  for (int i = 0; i < 5; ++i)
    disc(centre, radius * (1 - 0.17 * i), col.with_alpha(float(0.06 + 0.03 * i)));
}

void ScenePainter::text(QPointF centre, const std::string& s, int px, Color col) {
  QFont f = font;
  f.setPixelSize(px);
  const QFontMetricsF m(f);
  const double tw = m.horizontalAdvance(QString::fromStdString(s));
  // Puts the baseline where the line is centred vertically: ascent 16 and descent 4 set it 6 px
  // below the centre, so the text spans 10 px either way.
  _c.text_at(QPointF(centre.x() - tw / 2, centre.y() + (m.ascent() - m.descent()) / 2), s, f, col);
  ++count;
}

void ScenePainter::background() {
  _c.gradient(QRectF(-w / 2, -h / 2, w, h), accent.with_alpha(0.1f), accent.with_alpha(0.55f));
  ++count;
}

void ScenePainter::frame() {
  // Inset by 1 so that the 2 px line lies wholly inside the window.
  _c.rect_outline(QRectF(-w / 2 + 1, -h / 2 + 1, w - 2, h - 2), UI::GOLD, 2);
  ++count;
}

QPointF ScenePainter::from_corner(double x, double y) const {
  return QPointF(x - w / 2, y - h / 2);
}

double ScenePainter::bob() const {
  // Swings between −3 and 3 px, once every π units of t.
  return 3 * std::sin(2 * t);
}
