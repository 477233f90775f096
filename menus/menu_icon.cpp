/*
 * Draws the menu's line icons, choosing a small drawing function from a table by the icon's kind.
 * Shapes are written as pixel offsets from a centre, with y pointing down, so they keep their size
 * however large the control is. The widget stores a kind and a colour, and its draw step passes
 * both with its own centre to draw_shape. A kind that is not in the table becomes a filled dot
 * instead of an error.
 */
#include "menus/menu_icon.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/ui/canvas.h"

namespace {

using Pts = std::vector<QPointF>;
using Shape = std::function<void(Canvas&, QPointF, Color)>;

// Turns offsets from the icon's centre into canvas positions; the shapes below pass their point
// lists through here.
Pts moved(QPointF o, const Pts& pts) {
  Pts out;
  out.reserve(pts.size());
  for (const QPointF& p : pts) out.push_back(o + p);
  return out;
}

void line(Canvas& c, QPointF o, QPointF a, QPointF b, Color col, float w = 2) {
  c.line(o + a, o + b, col, w);
}

// A half circle bulging outwards: left of the centre when side < 0, right when side > 0.
void handle(Canvas& c, QPointF centre, float r, int side, Color col) {
  // Angles grow clockwise on screen because y points down: PI/2 is the bottom and -PI/2 the top.
  // Side -1 therefore sweeps from the bottom over the left to the top, and side 1 from the top
  // over the right to the bottom.
  const float start = side < 0 ? float(M_PI / 2) : float(-M_PI / 2);
  c.arc(centre, r, start, start + float(M_PI), col, 2);
}

Pts star(double outer, double inner, int points) {
  Pts out;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer;
    // Starts straight up and alternates the radii. star(12, 5, 5) gives ten points 36 degrees
    // apart: the first is (0, -12), the next lies at radius 5. The first point is not repeated, so
    // the caller has to close the line.
    const double a = -M_PI / 2 + i * M_PI / points;
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

Pts turned_rect(QPointF centre, double w, double h, double angle) {
  Pts out;
  const double cs = std::cos(angle), sn = std::sin(angle);
  // The corners follow one another around the rectangle, so joining them in order gives its
  // outline and no diagonals. Each is turned about the origin first and shifted to the centre
  // afterwards.
  for (QPointF p : {QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2),
                    QPointF(-w / 2, h / 2)})
    out.emplace_back(centre.x() + p.x() * cs - p.y() * sn, centre.y() + p.x() * sn + p.y() * cs);
  return out;
}

// The keys are matched against the ids of the menu entries, since _build_list passes item.id as
// the kind. A new entry needs a shape under the same id, or it shows the fallback dot.
const std::map<std::string, Shape>& shapes() {
  static const std::map<std::string, Shape> table = {
      {"story",
       [](Canvas& c, QPointF o, Color col) {
         // After the outline returns to (0, -8) the same stroke runs on to (0, 11), which draws
         // the middle line.
         c.polyline(
             moved(o,
                   {{0, -8}, {-12, -10}, {-12, 9}, {0, 11}, {12, 9}, {12, -10}, {0, -8}, {0, 11}}),
             col, 2);
       }},
      {"duel",
       [](Canvas& c, QPointF o, Color col) {
         line(c, o, {-11, -11}, {9, 9}, col);
         line(c, o, {11, -11}, {-9, 9}, col);
         line(c, o, {-12, 3}, {-4, 11}, col);
         line(c, o, {12, 3}, {4, 11}, col);
       }},
      {"deck",
       [](Canvas& c, QPointF o, Color col) {
         // Three outlines of 14 by 19, each 4 px further right and 3 px lower: the corners are
         // (-9, -11), (-5, -8) and (-1, -5).
         for (int i = 0; i < 3; ++i)
           c.rect_outline(QRectF(o + QPointF(-9 + 4 * i, -11 + 3 * i), QSizeF(14, 19)), col, 2);
       }},
      {"shop",
       [](Canvas& c, QPointF o, Color col) {
         c.rect_outline(QRectF(o + QPointF(-10, -4), QSizeF(20, 15)), col, 2);
         // PI to 2 PI is the upper half circle here, so the arc stands on the box's top edge at y
         // = -4.
         c.arc(o + QPointF(0, -4), 6, float(M_PI), float(2 * M_PI), col, 2);
         c.circle(o + QPointF(0, 4), 3, col);
       }},
      {"collection",
       [](Canvas& c, QPointF o, Color col) {
         // i % 2 is the column and i / 2 the row: i = 3 starts at (1, 1). Steps of 12 with squares
         // of 10 leave gaps of 2 px.
         for (int i = 0; i < 4; ++i)
           c.rect_outline(
               QRectF(o + QPointF(-11 + 12 * (i % 2), -11 + 12 * (i / 2)), QSizeF(10, 10)), col, 2);
       }},
      {"customize",
       [](Canvas& c, QPointF o, Color col) { c.polyline(moved(o, star(12, 5, 5)), col, 2, true); }},
      {"options",
       [](Canvas& c, QPointF o, Color col) {
         c.circle_outline(o, 6, col, 2);
         // Eight spokes, 45 degrees apart, run from radius 8 to 12 and so stay clear of the ring
         // of radius 6.
         for (int i = 0; i < 8; ++i) {
           const double a = i * M_PI / 4;
           const QPointF d(std::cos(a), std::sin(a));
           c.line(o + d * 8, o + d * 12, col, 3);
         }
       }},
      {"survival",
       [](Canvas& c, QPointF o, Color col) {
         Pts pts;
         // Includes i = 24, which lands on the starting point again, so the heart closes without
         // the closed flag.
         for (int i = 0; i <= 24; ++i) {
           const double t = i * 2 * M_PI / 24;
           const double x = 16 * std::pow(std::sin(t), 3);
           // The curve's formula has y pointing up, hence the minus sign. After scaling by 0.75
           // and the shift of -1, t = 0 gives the notch at y = -4.75 and t = PI the lower tip at y
           // = 11.75.
           const double y =
               -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
           pts.emplace_back(o.x() + x * 0.75, o.y() + y * 0.75 - 1);
         }
         c.polyline(pts, col, 2);
       }},
      {"league",
       [](Canvas& c, QPointF o, Color col) {
         c.polyline(moved(o, {{-9, -11}, {9, -11}, {7, 1}, {0, 5}, {-7, 1}}), col, 2, true);
         line(c, o, {0, 5}, {0, 10}, col);
         line(c, o, {-6, 11}, {6, 11}, col);
         handle(c, o + QPointF(-10, -6), 4, -1, col);
         handle(c, o + QPointF(10, -6), 4, 1, col);
       }},
      {"daily",
       [](Canvas& c, QPointF o, Color col) {
         c.rect_outline(QRectF(o + QPointF(-11, -9), QSizeF(22, 20)), col, 2);
         line(c, o, {-11, -3}, {11, -3}, col);
         line(c, o, {-6, -13}, {-6, -7}, col);
         line(c, o, {6, -13}, {6, -7}, col);
         c.circle(o + QPointF(0, 4), 3, col);
       }},
      {"boss",
       [](Canvas& c, QPointF o, Color col) {
         // From 0.9 PI to 2.1 PI is 216 degrees over the top, a little more than a half circle, so
         // the ends curve inwards.
         c.arc(o + QPointF(0, -2), 10, float(0.9 * M_PI), float(2.1 * M_PI), col, 2);
         line(c, o, {-8, 4}, {-8, 11}, col);
         line(c, o, {8, 4}, {8, 11}, col);
         line(c, o, {-8, 11}, {8, 11}, col);
         c.circle(o + QPointF(-4, 0), 2.2f, col);
         c.circle(o + QPointF(4, 0), 2.2f, col);
         line(c, o, {-9, -8}, {-13, -13}, col);
         line(c, o, {9, -8}, {13, -13}, col);
       }},
      {"draft",
       [](Canvas& c, QPointF o, Color col) {
         // The outer cards lean about 20 degrees to either side and sit 1.5 px higher than the
         // upright middle one.
         const double turns[] = {-0.35, 0, 0.35};
         const QPointF centres[] = {{-8, 0.5}, {0, 2}, {8, 0.5}};
         for (int i = 0; i < 3; ++i)
           c.polyline(turned_rect(o + centres[i], 12, 20, turns[i]), col, 1.6f, true);
       }},
      {"tournament",
       [](Canvas& c, QPointF o, Color col) {
         c.polyline(moved(o, {{-9, -12}, {9, -12}, {8, -2}, {0, 5}, {-8, -2}}), col, 2, true);
         handle(c, o + QPointF(-10, -8), 5, -1, col);
         handle(c, o + QPointF(10, -8), 5, 1, col);
         line(c, o, {0, 5}, {0, 10}, col);
         line(c, o, {-6, 11}, {6, 11}, col);
       }},
      {"expedition",
       [](Canvas& c, QPointF o, Color col) {
         c.polyline(moved(o, {{-9, 8}, {0, -6}, {10, 6}}), col, 1.6f);
         for (QPointF p : {QPointF(-9, 8), QPointF(0, -6), QPointF(10, 6)}) c.circle(o + p, 3, col);
       }},
      {"play",
       [](Canvas& c, QPointF o, Color col) {
         c.circle_outline(o, 12, col, 2);
         // The corner offsets add up to zero on both axes, so the triangle's centre of gravity
         // lies exactly in the middle of the ring.
         c.polygon(moved(o, {{-4, -7}, {8, 0}, {-4, 7}}), col);
       }},
      {"back",
       [](Canvas& c, QPointF o, Color col) {
         line(c, o, {11, 0}, {-10, 0}, col);
         c.polyline(moved(o, {{-4, -7}, {-11, 0}, {-4, 7}}), col, 2);
       }},
      {"quit",
       [](Canvas& c, QPointF o, Color col) {
         c.polyline(moved(o, {{-2, -11}, {-11, -11}, {-11, 11}, {-2, 11}}), col, 2);
         line(c, o, {-4, 0}, {11, 0}, col);
         c.polyline(moved(o, {{6, -5}, {11, 0}, {6, 5}}), col, 2);
       }},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& MenuIcon::KINDS() {
  // Built once from the shape table, so the two cannot drift apart. std::map keeps its keys
  // sorted, so the names come out in that order and not as written above.
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> k;
    for (const auto& [name, shape] : shapes()) k.push_back(name);
    return k;
  }();
  return kinds;
}

bool MenuIcon::has_shape(const std::string& kind) {
  return shapes().count(kind) > 0;
}

MenuIcon::MenuIcon(const std::string& kind, Node* parent) : Control(parent), _kind(kind) {
  set_custom_minimum_size(QSizeF(MIN_SIDE, MIN_SIDE));
  // The size is set along with the minimum, so the icon has an area even before a parent places
  // it.
  set_size(QSizeF(MIN_SIDE, MIN_SIDE));
  // The icon lies on top of a list button, so hover and clicks have to pass through to it.
  set_mouse_filter(MouseFilter::Ignore);
}

void MenuIcon::set_col(Color c) {
  // MainMenu::select recolours every icon on each move; this spares a redraw of those whose colour
  // stays the same.
  if (c == _col) return;
  _col = c;
  queue_redraw();
}

void MenuIcon::draw_shape(Canvas& c, const std::string& kind, QPointF centre, Color col) {
  auto it = shapes().find(kind);
  if (it == shapes().end()) {
    c.circle(centre, 6, col);
    return;
  }
  it->second(c, centre, col);
}

void MenuIcon::draw(Canvas& c) {
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  // Only the centre follows the control's size. In the list's 28 px square it is (14, 14), and a
  // shape reaching 12 px out leaves 2 px at the edge.
  draw_shape(c, _kind, QPointF(size().width() / 2, size().height() / 2), _col);
}
