/*
 * Paints duel mats and theme previews as layered fills and strokes, with colours read from
 * catalogue rows. draw_mat lays the colour bands first, then asks pattern_of for a name and passes
 * it to draw_pattern, which picks one of five motif routines. Nothing is kept here between calls:
 * the motif routines build their Rng afresh from a fixed seed or take points from ScatterPoints,
 * so the order of the random draws is part of the picture. The preview works alone, back to front,
 * and of its parts only the dust depends on time.
 */
#include "render/mat_art.h"

#include <cmath>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "render/scatter_points.h"

namespace {
constexpr double TAU = 6.283185307179586;

Color hex_of(const Record& row, const char* key, const char* def) {
  return Color::from_q(Cosmetics::color_of(get_str(row, key, def)));
}

Color with(Color c, float a) {
  return c.with_alpha(a);
}

// A remainder taken non-negative.
double wrap(double v, double m) {
  // An empty rectangle gives a modulus of 0, and fmod by 0 is NaN, so the answer is set to 0 here.
  if (m <= 0) return 0;
  const double r = std::fmod(v, m);
  // fmod keeps the sign of its first argument: v = -14 with m = 100 leaves -14, and adding m gives
  // 86.
  return r < 0 ? r + m : r;
}
}  // namespace

bool MatArt::is_live(const std::string& mat_id) {
  return get_str(Cosmetics::item("mat", mat_id), "pattern", "plain") == "live";
}

int MatArt::live_mode(const std::string& mat_id) {
  return static_cast<int>(get_int(Cosmetics::item("mat", mat_id), "live", 0, 0, 99));
}

std::string MatArt::pattern_of(const std::string& mat_id, bool live_running) {
  const Record& row = Cosmetics::item("mat", mat_id);
  const std::string pattern = get_str(row, "pattern", "plain");
  if (pattern != "live") return pattern;
  // "plain" matches no branch of draw_pattern, so under a running live layer only the bands are
  // painted.
  return live_running ? "plain" : get_str(row, "fallback", "plain");
}

Color MatArt::band_color(const std::string& mat_id, int i) {
  const Record& row = Cosmetics::item("mat", mat_id);
  const Color c1 = hex_of(row, "c1", "0b0818"), c2 = hex_of(row, "c2", "1c1638");
  // s runs from 0 to 1 over the bands and k is a triangle, 0 at both ends and highest in the
  // middle. Bands 0 and 39 are pure c1. The two middle bands, 19 and 20, sit half a step off the
  // centre: k is about 0.974 and the mix about 0.78, just under the 0.8 limit.
  const double s = i / static_cast<double>(BANDS - 1);
  const double k = 1 - 2 * std::abs(s - 0.5);
  return c1.lerp(c2, static_cast<float>(0.8 * k));
}

Color MatArt::line_color(const std::string& mat_id) {
  return hex_of(Cosmetics::item("mat", mat_id), "line", "d4af37");
}

void MatArt::draw_mat(Canvas& c, const std::string& mat_id, const QRectF& r, bool live_running) {
  // Cracks, crowns and nebulae reach past the edge: the mat stays inside its own area (the
  // two seats' mats meet on the board).
  c.save();
  // Intersecting narrows a clip the caller may have set already, where replacing it could widen
  // the area. It has to come after save() so that restore() undoes it.
  c.painter().setClipRect(r, Qt::IntersectClip);
  const double band = r.height() / BANDS;
  // Band edges can fall on fractions (a height of 700 gives 17.5 a band), so each band is one unit
  // too tall and the next one paints over the excess. This leaves no seams, and the clip cuts the
  // excess of the last band.
  for (int i = 0; i < BANDS; ++i)
    c.rect(QRectF(r.x(), r.y() + r.height() * i / BANDS, r.width(), band + 1),
           band_color(mat_id, i));
  draw_pattern(c, pattern_of(mat_id, live_running), r, line_color(mat_id));
  c.restore();
}

// Sets no clip of its own. draw_mat clips beforehand; a direct caller gets motifs that reach past
// r, such as forest circles centred near an edge.
void MatArt::draw_pattern(Canvas& c, const std::string& pattern, const QRectF& r, Color line) {
  if (pattern == "desert")
    _desert(c, r, line);
  else if (pattern == "ocean")
    _ocean(c, r, line);
  else if (pattern == "lava")
    _lava(c, r, line);
  else if (pattern == "forest")
    _forest(c, r, line);
  else if (pattern == "cosmos")
    _cosmos(c, r, line);
}

void MatArt::_desert(Canvas& c, const QRectF& r, Color line) {
  const auto stars = ScatterPoints::get("desert_stars", 70, r, 3);
  for (size_t i = 0; i < stars.size(); ++i)
    c.circle(stars[i], static_cast<float>(0.8 + 0.4 * (i % 3)), Color(1, 0.95f, 0.8f, 0.35f));
  // The top edge (side 0) points its motifs down, the bottom edge (side 1) up: the mat is
  // seen from both seats.
  for (int side = 0; side < 2; ++side) {
    const double edge = side == 0 ? r.top() : r.bottom();
    const double dir = side == 0 ? 1 : -1;
    // Sizes are canvas units and do not scale with r: half-widths 46, 56 and 66, heights 0.9 of
    // that. Centres do scale, at 18, 50 and 82 % of the width on the top edge and 4 % further
    // right on the bottom one.
    for (int k = 0; k < 3; ++k) {
      const double z = 46 + 10 * k;
      const double cx = r.x() + r.width() * (0.18 + 0.32 * k + 0.04 * side);
      c.polygon({QPointF(cx - z, edge), QPointF(cx + z, edge), QPointF(cx, edge + dir * 0.9 * z)},
                with(line, 0.1f));
    }
    // The outline starts and ends on the mat's edge, so the filled shape is the strip between that
    // edge and a wave 6 to 22 units away from it.
    std::vector<QPointF> dune;
    dune.emplace_back(r.x(), edge);
    // The small tolerance keeps the sample at the right edge when the width is a rounding error
    // short of a multiple of 12.
    for (double s = 0; s <= r.width() + 1e-9; s += 12)
      dune.emplace_back(r.x() + s, edge + dir * (14 + 8 * std::sin(0.02 * s + side)));
    // Closes the gap after the last sample: at a width of 100 the loop stops at 96, and this point
    // carries the wave on to 100.
    dune.emplace_back(r.x() + r.width(), edge + dir * (14 + 8 * std::sin(0.02 * r.width() + side)));
    dune.emplace_back(r.x() + r.width(), edge);
    c.polygon(dune, with(line, 0.12f));
  }
}

void MatArt::_ocean(Canvas& c, const QRectF& r, Color line) {
  // The break is the loop's only exit. Rows start at 20 and follow every 34 units, so a height of
  // 100 gets three of them (20, 54, 88) and a height of 20 or less gets none.
  for (int row = 0;; ++row) {
    const double d = 20 + 34 * row;
    if (d >= r.height()) break;
    std::vector<QPointF> pts;
    for (double s = 0; s <= r.width() + 1e-9; s += 10)
      pts.emplace_back(r.x() + s, r.y() + d + 7 * std::sin(0.03 * s + 1.3 * row));
    c.polyline(pts, with(line, static_cast<float>(0.1 + 0.03 * (row % 3))), 2);
  }
}

void MatArt::_lava(Canvas& c, const QRectF& r, Color line) {
  Rng rng(21);
  for (int k = 0; k < 9; ++k) {
    // The draws go into named values because C++ leaves the order of evaluating function arguments
    // open; two rng.real() calls inside the QPointF could swap x and y between compilers.
    const double u1 = rng.real(), u2 = rng.real();
    std::vector<QPointF> pts{QPointF(r.x() + r.width() * u1, r.y() + r.height() * u2)};
    for (int s = 0; s < 5; ++s) {
      // dy is positive throughout, so a crack runs downwards, 100 to 300 units over its five
      // steps.
      const double dx = rng.real_range(-40, 40), dy = rng.real_range(20, 60);
      pts.push_back(pts.back() + QPointF(dx, dy));
    }
    c.polyline(pts, with(line, 0.35f), 3);
    c.polyline(pts, Color(1, 0.85f, 0.5f, 0.25f), 1);
  }
  const auto embers = ScatterPoints::get("lava_embers", 40, r, 8);
  for (size_t i = 0; i < embers.size(); ++i)
    c.circle(embers[i], static_cast<float>(1 + 0.6 * (i % 3)), with(line, 0.45f));
}

void MatArt::_forest(Canvas& c, const QRectF& r, Color line) {
  Rng rng(33);
  for (int k = 0; k < 26; ++k) {
    const double u1 = rng.real(), u2 = rng.real();
    const QPointF centre(r.x() + r.width() * u1, r.y() + r.height() * u2);
    // The radius is drawn after the centre, three draws a circle. Adding or moving a draw shifts
    // the circles that follow.
    const double radius = rng.real_range(24, 60);
    c.circle(centre, static_cast<float>(radius), with(line, 0.045f));
    std::vector<QPointF> ring;
    for (int i = 0; i < 28; ++i)
      ring.emplace_back(centre.x() + std::cos(TAU * i / 28) * radius,
                        centre.y() + std::sin(TAU * i / 28) * radius);
    c.polyline(ring, with(line, 0.07f), 1.5f, true);
  }
}

void MatArt::_cosmos(Canvas& c, const QRectF& r, Color line) {
  Rng rng(44);
  for (int k = 0; k < 5; ++k) {
    const double u1 = rng.real(), u2 = rng.real();
    const QPointF centre(r.x() + r.width() * u1, r.y() + r.height() * u2);
    const double hue = rng.real_range(0.55, 0.85);
    const Color col = Color::from_hsv(static_cast<float>(hue), 0.5f, 0.9f, 0.018f);
    // The discs share a centre and their faint alpha adds up: the rim at 90 has one layer of
    // 0.018, while inside 20 all six overlap for about 0.10. That makes a soft glow without a
    // gradient.
    for (double radius : {90, 76, 62, 48, 34, 20})
      c.circle(centre, static_cast<float>(radius), col);
  }
  const auto stars = ScatterPoints::get("cosmos_stars", 110, r, 9);
  for (size_t i = 0; i < stars.size(); ++i)
    c.circle(stars[i], static_cast<float>(0.7 + 0.4 * (i % 4)),
             Color(1, 1, 1, static_cast<float>(0.3 + 0.2 * (i % 3))));
  // Links stars in threes: 0-1-2, then 4-5-6, up to 20-21-22. The i + 2 test keeps both lines
  // inside the list when there are few stars.
  for (size_t i = 0; i + 2 < stars.size() && i <= 20; i += 4) {
    c.line(stars[i], stars[i + 1], with(line, 0.18f), 1);
    c.line(stars[i + 1], stars[i + 2], with(line, 0.18f), 1);
  }
}

QPointF MatArt::dust_at(const QRectF& r, int i, double t) {
  // Motes drift right at 8 and up at 14 units a second, and wrap around. In a 200 × 100 rectangle
  // at the origin, mote 3 at t = 0 has x = 291 wrapped to 91 and y = 159 wrapped to 79. The
  // vertical wrap at 80 % of the height keeps the centres above the ground, which starts at 82 %.
  return QPointF(r.x() + wrap(97.0 * i + 8 * t, r.width()),
                 r.y() + wrap(53.0 * i - 14 * t, 0.8 * r.height()));
}

void MatArt::draw_theme_preview(Canvas& c, const std::string& theme_id, const QRectF& r, double t) {
  const Record& row = Cosmetics::item("theme", theme_id);
  const Color top = hex_of(row, "top", "060413"), bottom = hex_of(row, "bottom", "34174f");
  const Color dust = hex_of(row, "dust", "d4af37"), pyr = hex_of(row, "pyr", "150b2a");
  const Record glow_rgb = get_arr(row, "glow", 3);
  // The three channels are read only when the array has exactly three entries; any other length
  // takes the whole default colour.
  const Color glow = glow_rgb.size() == 3 ? Color(static_cast<float>(as_num(glow_rgb[0], 1, 0, 1)),
                                                  static_cast<float>(as_num(glow_rgb[1], 1, 0, 1)),
                                                  static_cast<float>(as_num(glow_rgb[2], 1, 0, 1)))
                                          : Color(0.86f, 0.55f, 0.14f);
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  c.save();
  c.painter().setClipRect(r, Qt::IntersectClip);
  for (int i = 0; i < SKY_BANDS; ++i)
    c.rect(QRectF(x, y + h * i / SKY_BANDS, w, h / SKY_BANDS + 1),
           top.lerp(bottom, static_cast<float>(i / static_cast<double>(SKY_BANDS - 1))));
  // The halo's discs shrink from 0.55 to 0.2 of the height while their alpha rises, so the light
  // gathers at the centre. The pyramids and the ground are painted later and cover its lower part.
  for (int i = 0; i < 8; ++i)
    c.circle(QPointF(x + 0.7 * w, y + 0.78 * h), static_cast<float>(0.55 * h - 0.05 * h * i),
             glow.with_alpha(static_cast<float>(0.03 + 0.006 * i)));
  const double g = y + 0.82 * h;
  // Each row holds the centre as a share of the width, the height as a share of the height, and
  // the full base as a share of the width. At 400 × 200 the middle one is centred at 280, 80 high,
  // with a half-base of 60.
  const double pyramids[3][3] = {{0.42, 0.28, 0.2}, {0.7, 0.4, 0.3}, {0.9, 0.3, 0.2}};
  for (const auto& p : pyramids) {
    const double cx = x + p[0] * w, ph = p[1] * h, half = p[2] * w / 2;
    c.polygon({QPointF(cx - half, g), QPointF(cx + half, g), QPointF(cx, g - ph)}, pyr);
  }
  c.rect(QRectF(x, g, w, y + h - g), Color(pyr.r * 0.6f, pyr.g * 0.6f, pyr.b * 0.6f, pyr.a));
  for (int i = 0; i < DUST; ++i)
    c.circle(dust_at(r, i, t), static_cast<float>(1.4 + 0.5 * (i % 3)), dust.with_alpha(0.55f));
  c.restore();
  // Comes after restore() so that the clip does not cut into the border's stroke.
  c.rect_outline(r, dust.with_alpha(0.5f), 2);
}
