/*
 * Paints card backs in a fixed 300 by 436 space. The overload of draw that takes a rectangle only
 * places and scales that space, then calls the other one, which looks up the catalogue row and
 * paints back to front: panels, rims, one motif, emblem. pattern_of settles the motif's name and
 * draw_pattern finds its function in a table. The motif functions share one signature and keep
 * nothing between calls; those with irregular placement start a generator from a constant or ask
 * ScatterPoints.
 */
#include "render/sleeve_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "render/scatter_points.h"

namespace {

constexpr double PI = std::numbers::pi;
// Half of 300 and half of 436, shared by the rays, the emblem and the duelista diamond so that
// they stay concentric.
const QPointF CENTRE(150, 218);

Color hex(const Record& row, const char* key) {
  return Color::from_q(Cosmetics::color_of(get_str(row, key, "000000")));
}

// An outline whose stroke is centred on the rectangle's edge.
void outline(Canvas& c, const QRectF& r, Color col, float w) {
  // The rectangle grows by half the stroke on each side: with w = 6, the 284 by 420 panel at (8,
  // 8) becomes 290 by 426 at (5, 5).
  c.rect_outline(r.adjusted(-w / 2, -w / 2, w / 2, w / 2), col, w);
}

// Corners run top, right, bottom, left and the first is not repeated, so callers that stroke the
// shape must ask polyline to close it.
std::vector<QPointF> diamond(QPointF at, double half_w, double half_h) {
  return {QPointF(at.x(), at.y() - half_h), QPointF(at.x() + half_w, at.y()),
          QPointF(at.x(), at.y() + half_h), QPointF(at.x() - half_w, at.y())};
}

void lattice(Canvas& c, Color a) {
  // Centres run from (48, 52) to (252, 384), so with a half size of 14 the grid spans x 34 to 266
  // and stays inside the inner rim.
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 8; ++j)
      c.polyline(diamond(QPointF(48 + 40.8 * i, 52 + 41.5 * j), 14, 14), a.with_alpha(0.22f), 1.5f,
                 true);
}

void waves(Canvas& c, Color a) {
  for (int r = 0; r <= 16; ++r) {
    const double y = 36 + 22 * r;
    if (y >= 410) break;
    std::vector<QPointF> pts;
    // A step of 5 advances the sine by 0.3 radians, about 21 points per wave, which keeps the
    // curve smooth. The 0.9 * r term shifts each row so that the crests do not line up.
    for (int x = 20; x <= 280; x += 5) pts.emplace_back(x, y + 6 * std::sin(0.06 * x + 0.9 * r));
    c.polyline(pts, a.with_alpha(0.3f), 2);
  }
}

void flames(Canvas& c, Color a) {
  Rng rng(11);
  for (int layer = 0; layer <= 1; ++layer) {
    for (int i = 0; i <= 6; ++i) {
      // The second layer sits 18 further right and is narrower. Its last flame is centred on 286
      // with a half width of 18, so it ends at 304, beyond the card's 300.
      const double x = 28 + 40 * i + 18 * layer;
      // One draw per flame, in loop order. An extra draw anywhere in the loop would change the
      // height of the flames after it.
      const double h = 70 + 110 * rng.real();
      const double w = 24 - 6 * layer;
      c.polygon({QPointF(x - w, 417), QPointF(x - 0.2 * w, 417 - 0.55 * h), QPointF(x, 417 - h),
                 QPointF(x + 0.3 * w, 417 - 0.5 * h), QPointF(x + w, 417)},
                a.with_alpha(layer == 0 ? 0.3f : 0.22f));
    }
  }
}

void scales(Canvas& c, Color a) {
  for (int r = 0;; ++r) {
    const double y = 30 + 16 * r;
    // This is the loop's only exit. The last row drawn is r = 24 at y = 414.
    if (y >= 424) break;
    // Centres are 32 apart, twice the radius, so neighbouring arcs touch; odd rows start 16
    // further right to sit between those of the row above.
    for (double x = 20 + 16 * (r % 2); x < 282; x += 32)
      c.arc(QPointF(x, y), 16, 0, static_cast<float>(PI), a.with_alpha(0.3f), 1.5f);
  }
}

void rays(Canvas& c, Color a) {
  for (int i = 0; i < 28; ++i) {
    const double ang = 2 * PI * i / 28;
    const bool even = i % 2 == 0;
    const QPointF dir(std::cos(ang), std::sin(ang));
    // Rays start 80 from the centre because draw later covers a disc of radius 74 there. Long
    // faint rays alternate with shorter strong ones.
    c.line(CENTRE + dir * 80, CENTRE + dir * (even ? 128 : 136), a.with_alpha(even ? 0.45f : 0.25f),
           even ? 3 : 1.5f);
  }
}

void petals(Canvas& c, Color a) {
  const auto pts = ScatterPoints::get("sleeve_petals", 34, QRectF(24, 24, 252, 388), 17);
  for (size_t i = 0; i < pts.size(); ++i) {
    // The angle comes from the index, so neighbours in the list point different ways without
    // drawing random numbers.
    const double turn = 0.83 * static_cast<double>(i);
    std::vector<QPointF> shape;
    for (int k = 0; k < 10; ++k) {
      const double t = 2 * PI * k / 10;
      // Ten points of a 10 by 4.5 ellipse, rotated by turn and then moved to the scatter point.
      const double ex = 10 * std::cos(t), ey = 4.5 * std::sin(t);
      shape.emplace_back(pts[i].x() + ex * std::cos(turn) - ey * std::sin(turn),
                         pts[i].y() + ex * std::sin(turn) + ey * std::cos(turn));
    }
    c.polygon(shape, a.with_alpha(static_cast<float>(0.2 + 0.07 * (i % 3))));
  }
}

void snow(Canvas& c, Color a) {
  const auto pts = ScatterPoints::get("sleeve_snow", 12, QRectF(40, 40, 220, 356), 23);
  for (size_t i = 0; i < pts.size(); ++i) {
    // Arm lengths cycle through 13, 18 and 23. With 18, the twigs leave each arm 10.8 from the
    // centre and are 6.3 long.
    const double z = 13 + 5 * static_cast<double>(i % 3);
    for (int k = 0; k < 6; ++k) {
      const double ang = PI / 3 * k + 0.3;
      const QPointF dir(std::cos(ang), std::sin(ang));
      c.line(pts[i], pts[i] + dir * z, a.with_alpha(0.45f), 1.5f);
      const QPointF at = pts[i] + dir * (0.6 * z);
      for (double turn : {0.7, -0.7})
        c.line(at, at + QPointF(std::cos(ang + turn), std::sin(ang + turn)) * (0.35 * z),
               a.with_alpha(0.35f), 1.2f);
    }
  }
}

void circuit(Canvas& c, Color a) {
  Rng rng(31);
  auto clamp = [](QPointF p) {
    return QPointF(std::clamp(p.x(), 24.0, 276.0), std::clamp(p.y(), 24.0, 412.0));
  };
  for (int t = 0; t < 24; ++t) {
    // x and y are drawn in separate statements because C++ leaves the order of evaluating function
    // arguments open; drawing both inside one call could swap them between compilers.
    const double x = 20 + 20 * static_cast<double>(rng.range(1, 12));
    const double y = 20 + 20 * static_cast<double>(rng.range(1, 19));
    std::vector<QPointF> pts{QPointF(x, y)};
    const bool horizontal[3] = {true, false, true};
    for (bool h : horizontal) {
      // Steps are multiples of 20, so a trace follows the grid until clamp stops it: from x = 40,
      // a step of -60 gives -20, which becomes 24, and later steps count from there. A step of 0
      // just repeats the point.
      const double step = 20 * static_cast<double>(rng.range(-3, 3));
      pts.push_back(clamp(pts.back() + (h ? QPointF(step, 0) : QPointF(0, step))));
    }
    c.polyline(pts, a.with_alpha(0.3f), 1.5f);
    c.circle(pts.back(), 3, a.with_alpha(0.55f));
  }
}

void bolts(Canvas& c, Color a) {
  Rng rng(41);
  for (int i = 0; i <= 5; ++i) {
    QPointF p(30 + 46 * i + 14 * rng.real(), 20);
    std::vector<QPointF> pts{p};
    while (p.y() < 405) {
      const double dx = rng.real_range(-22, 22);
      const double dy = rng.real_range(22, 46);
      // The cap of 410 must stay above the loop's limit of 405. With a lower cap, y could never
      // reach the limit and the loop would not end.
      p = QPointF(std::clamp(p.x() + dx, 22.0, 278.0), std::min(p.y() + dy, 410.0));
      pts.push_back(p);
    }
    c.polyline(pts, a.with_alpha(0.38f), 2.5f);
    // The same points again, thinner and in white, give the bolt a bright core; this has to follow
    // the accent stroke.
    c.polyline(pts, Color(1, 1, 1, 0.22f), 1);
  }
}

void zigzag(Canvas& c, Color a) {
  for (int r = 0; r < 11; ++r) {
    const double y = 40 + 36 * r;
    if (y >= 410) break;
    std::vector<QPointF> pts;
    int k = 0;
    for (int x = 20; x <= 280; x += 14, ++k) pts.emplace_back(x, y + (k % 2 == 0 ? 8 : -8));
    c.polyline(pts, a.with_alpha(r % 2 == 0 ? 0.38f : 0.22f), 2);
  }
}

void hex_cells(Canvas& c, Color a) {
  // Spacing is that of touching hexagons of radius 19: 1.73 * 19 = 32.87 across and 28.5 down,
  // with odd rows shifted by half a cell. They are drawn with radius 17.5, which leaves a gap of
  // about 2.6 between neighbours.
  const double cell = 19;
  for (int j = 0; j < 12; ++j) {
    for (int i = 0; i < 8; ++i) {
      const QPointF at(30 + 1.73 * cell * i + (j % 2 ? 0.865 * cell : 0), 30 + 1.5 * cell * j);
      std::vector<QPointF> pts;
      for (int k = 0; k < 6; ++k) {
        const double ang = PI / 6 + PI / 3 * k;
        pts.push_back(at + QPointF(std::cos(ang), std::sin(ang)) * 17.5);
      }
      c.polyline(pts, a.with_alpha(0.26f), 1.5f, true);
    }
  }
}

void diag(Canvas& c, Color a) {
  for (int k = 0; k <= 33; ++k) {
    const double x0 = 20 + 22 * k - 400;
    // Each line falls at 45 degrees from y = 20 to 416, and t0 and t1 cut it to x between 20 and
    // 280. For k = 9, x0 is -182, t0 is 202 / 396 and t1 is 1, so it runs from (20, 222) to (214,
    // 416).
    const double t0 = std::max(0.0, (20 - x0) / 396), t1 = std::min(1.0, (280 - x0) / 396);
    // Lines wholly outside the panel end up with an empty range: k = 0 has t0 above 1, and k = 33
    // has a negative t1.
    if (t0 >= t1) continue;
    const bool major = k % 3 == 0;
    c.line(QPointF(x0 + 396 * t0, 20 + 396 * t0), QPointF(x0 + 396 * t1, 20 + 396 * t1),
           a.with_alpha(major ? 0.3f : 0.14f), major ? 2 : 1);
  }
}

void checker(Canvas& c, Color a) {
  for (int i = 0; i <= 7; ++i)
    for (int j = 0; j <= 11; ++j)
      if ((i + j) % 2 == 0)
        c.polygon(diamond(QPointF(30 + 34 * i, 32 + 34 * j), 16, 16), a.with_alpha(0.16f));
}

void stars(Canvas& c, Color a) {
  const auto pts = ScatterPoints::get("sleeve_stars", 70, QRectF(22, 22, 256, 392), 5);
  for (size_t i = 0; i < pts.size(); ++i)
    c.circle(pts[i], static_cast<float>(0.8 + 0.5 * (i % 4)),
             a.with_alpha(static_cast<float>(0.35 + 0.2 * (i % 3))));
  // Crosses go to every third point up to index 27, which are the discs with the lowest alpha (i %
  // 3 == 0). The size test covers a shorter point set.
  for (size_t i = 0; i <= 27 && i < pts.size(); i += 3) {
    c.line(pts[i] - QPointF(5, 0), pts[i] + QPointF(5, 0), a.with_alpha(0.6f), 1);
    c.line(pts[i] - QPointF(0, 5), pts[i] + QPointF(0, 5), a.with_alpha(0.6f), 1);
  }
}

using PatternFn = void (*)(Canvas&, Color);

// Built on the first call, so it does not depend on the order in which static objects are
// initialised. The keys are the names used by catalogue rows and must match them exactly.
const std::map<std::string, PatternFn>& PATTERNS() {
  static const std::map<std::string, PatternFn> m = {
      {"lattice", lattice}, {"waves", waves},   {"flames", flames}, {"scales", scales},
      {"rays", rays},       {"petals", petals}, {"snow", snow},     {"circuit", circuit},
      {"bolts", bolts},     {"zigzag", zigzag}, {"hex", hex_cells}, {"diag", diag},
      {"checker", checker}, {"stars", stars},
  };
  return m;
}

void duelista(Canvas& c) {
  c.rect(QRectF(0, 0, 300, 436), Color::hex(0xb98a4d));
  c.rect(QRectF(8, 8, 284, 420), Color::hex(0xd79a55));
  outline(c, QRectF(8, 8, 284, 420), Color::hex(0xe1a45f), 6);
  c.rect(QRectF(26, 26, 248, 384), Color::hex(0x6b4e41));
  outline(c, QRectF(26, 26, 248, 384), Color::hex(0x8e673e), 4);
  const auto d = diamond(CENTRE, 62, 88);
  c.polygon(d, Color::hex(0x2a1c14));
  c.polyline(d, Color::hex(0xe1a45f), 3, true);
}

}  // namespace

void SleeveArt::draw(Canvas& c, const std::string& sleeve_id, bool pattern_live) {
  const Record& row = Cosmetics::item("sleeve", sleeve_id);
  // The id is read back from the row, so when the lookup answers with another sleeve, the duelista
  // test and the motif follow the row that is really painted.
  const std::string id = get_str(row, "id", "classic");
  if (id == "duelista") {
    duelista(c);
    return;
  }
  const Color bg = hex(row, "bg"), bg2 = hex(row, "bg2"), accent = hex(row, "accent");
  // The outermost flames reach past the card's right edge: keep every motif on the card.
  c.save();
  // Intersecting keeps a clip the caller has already set; replacing it could let the card paint
  // outside the caller's area.
  c.painter().setClipRect(QRectF(0, 0, 300, 436), Qt::IntersectClip);
  c.rect(QRectF(0, 0, 300, 436), bg);
  c.rect(QRectF(6, 6, 288, 424), bg2);
  outline(c, QRectF(6, 6, 288, 424), accent, 3);
  outline(c, QRectF(18, 18, 264, 400), accent.with_alpha(0.55f), 1.5f);
  draw_pattern(c, pattern_of(id, pattern_live), accent);
  // The disc hides the middle of the motif, so it must come after it. The diamonds then nest at
  // 56, 40 and 24, leaving an accent ring around an accent core.
  c.circle(CENTRE, 74, bg);
  c.circle_outline(CENTRE, 74, accent, 3);
  c.polygon(diamond(CENTRE, 56, 56), accent.with_alpha(0.85f));
  c.polygon(diamond(CENTRE, 40, 40), bg2);
  c.polygon(diamond(CENTRE, 24, 24), accent.with_alpha(0.85f));
  c.restore();
}

void SleeveArt::draw(Canvas& c, const QRectF& rect, const std::string& sleeve_id,
                     bool pattern_live) {
  const QRectF r = fit_rect(rect);
  const double s = fit_scale(rect);
  // An empty or negative rectangle gives scale 0 and draws nothing.
  if (s <= 0) return;
  c.save();
  c.transform(r.topLeft(), 0, QPointF(s, s));
  draw(c, sleeve_id, pattern_live);
  c.restore();
}

// Resolves in order: duelista has none, a still row gives its own pattern, and a live row gives
// "none" while the shader runs or its fallback otherwise. The name is not checked here; one that
// is not in the table simply paints nothing.
std::string SleeveArt::pattern_of(const std::string& sleeve_id, bool pattern_live) {
  const Record& row = Cosmetics::item("sleeve", sleeve_id);
  if (get_str(row, "id", "") == "duelista") return "none";
  const std::string pattern = get_str(row, "pattern", "none");
  if (pattern != "live") return pattern;
  if (pattern_live) return "none";
  const std::string fallback = get_str(row, "fallback", "");
  return fallback.empty() ? "lattice" : fallback;
}

void SleeveArt::draw_pattern(Canvas& c, const std::string& pattern, Color accent) {
  auto it = PATTERNS().find(pattern);
  if (it != PATTERNS().end()) it->second(c, accent);
}

bool SleeveArt::is_live(const std::string& sleeve_id) {
  return get_str(Cosmetics::item("sleeve", sleeve_id), "pattern", "") == "live";
}

int SleeveArt::live_mode(const std::string& sleeve_id) {
  return static_cast<int>(get_int(Cosmetics::item("sleeve", sleeve_id), "live", 0, 0, 99));
}

double SleeveArt::fit_scale(const QRectF& rect) {
  return std::max(0.0, std::min(rect.width() / W, rect.height() / H));
}

// For a 150 by 436 rectangle the scale is min(0.5, 1) = 0.5, so the card takes 150 by 218 and
// starts 109 below the top.
QRectF SleeveArt::fit_rect(const QRectF& rect) {
  const double s = fit_scale(rect);
  return QRectF(rect.x() + (rect.width() - W * s) / 2, rect.y() + (rect.height() - H * s) / 2,
                W * s, H * s);
}
