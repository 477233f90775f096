/*
 * Tints the screen red towards its edges, by shader where that can run and otherwise by a painted
 * image. set_strength feeds both ways: it sets the shader's uniform and keeps the value that draw
 * uses as painter opacity. On the painted way, draw asks raster for the picture of the current
 * size and its coloured bands, and blends just those bands. The picture holds full-strength alpha,
 * so a change of strength does not rebuild it.
 */
#include "duel/presentation/low_vignette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "duel/presentation/duel_look.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shader_rect.h"

namespace {
constexpr double CLEAR = 0.24;     // the clear middle, in fractions of the screen
constexpr double GROWTH = 1.45;    // ramp growth per unit of distance
constexpr double H_WEIGHT = 1.25;  // horizontal distances count this much more

// The literals 1.25, 0.24 and 1.45 repeat H_WEIGHT, CLEAR and GROWTH as text; a change to one set
// must be made in the other, or the two ways of drawing differ.
const char* const BODY = R"(
uniform float strength;
vec4 shade(vec2 uv) {
  vec2 d = vec2((uv.x - 0.5) * 1.25, uv.y - 0.5);
  float r = clamp((length(d) - 0.24) * 1.45, 0.0, 1.0);
  return vec4(0.85, 0.05, 0.05, strength * r * r);
}
)";
}  // namespace

LowVignette::LowVignette(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  _shader = new ShaderRect(BODY, this);
  _shader->set_mouse_filter(MouseFilter::Ignore);
  _shader->set_uniform("strength", 0.0f);
}

const char* LowVignette::shader_body() {
  return BODY;
}

double LowVignette::ramp(double u, double v) {
  // At a corner dx is 0.625 and dy 0.5, so the distance is about 0.80 and the ramp about 0.81; its
  // square gives an alpha near 168 of 255. At the centre the difference is negative and clamps to
  // 0.
  const double dx = (u - 0.5) * H_WEIGHT;
  const double dy = v - 0.5;
  return std::clamp((std::sqrt(dx * dx + dy * dy) - CLEAR) * GROWTH, 0.0, 1.0);
}

LowVignette::Raster& LowVignette::raster(QSize size) {
  // One slot is shared by all instances: another size overwrites it, so a reference obtained
  // earlier then shows the new picture.
  static Raster cached;
  if (cached.picture.size() == size) return cached;
  QImage img(size, QImage::Format_ARGB32);
  const Color t = DuelLook::VIGNETTE_RED;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    // Half a pixel is added to sample at pixel centres, which keeps the picture symmetric.
    const double v = (y + 0.5) / size.height();
    for (int x = 0; x < size.width(); ++x) {
      const double r = ramp((x + 0.5) / size.width(), v);
      row[x] = qRgba(qRound(t.r * 255), qRound(t.g * 255), qRound(t.b * 255), qRound(r * r * 255));
    }
  }
  cached.picture = img;
  cached.bands = coloured_bands(img);
  return cached;
}

std::vector<QRect> LowVignette::coloured_bands(const QImage& img) {
  // The clear middle is convex, so each row's clear pixels are one run; a band of rows skips
  // the run all its rows share.
  constexpr int BAND = 16;
  std::vector<QRect> out;
  const int w = img.width();
  for (int y0 = 0; y0 < img.height(); y0 += BAND) {
    const int y1 = std::min(img.height(), y0 + BAND);
    // Starts as the whole row and is narrowed by each row's own run. In a picture 100 wide, runs
    // [40,60) and [38,62) leave [40,60), giving rectangles over 0 to 40 and 60 to 100.
    int clear_from = 0, clear_to = w;  // the shared clear run [from, to)
    for (int y = y0; y < y1 && clear_from < clear_to; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      // In a row with no clear pixel both a and b end at w, so the shared run becomes empty and
      // the loop stops early.
      int a = 0;
      while (a < w && qAlpha(row[a]) != 0) ++a;
      int b = a;
      while (b < w && qAlpha(row[b]) == 0) ++b;
      clear_from = std::max(clear_from, a);
      clear_to = std::min(clear_to, b);
    }
    if (clear_from >= clear_to) {
      // With no shared clear column the whole band is kept, including clear pixels of single rows,
      // which cost blending time but add no colour.
      out.push_back(QRect(0, y0, w, y1 - y0));
      continue;
    }
    if (clear_from > 0) out.push_back(QRect(0, y0, clear_from, y1 - y0));
    if (clear_to < w) out.push_back(QRect(clear_to, y0, w - clear_to, y1 - y0));
  }
  return out;
}

const QImage& LowVignette::picture(QSize size) {
  return raster(size).picture;
}

void LowVignette::set_strength(double a) {
  _a = a;
  _shader->set_uniform("strength", static_cast<float>(a));
  _shader->queue_redraw();
  queue_redraw();
}

void LowVignette::draw(Canvas& c) {
  // When the shader can run it does the drawing, and painting here as well would apply the tint
  // twice.
  if (_shader->can_run() || _a <= 0) return;
  const QSize s(qRound(size().width()), qRound(size().height()));
  if (s.isEmpty()) return;
  QPainter& p = c.painter();
  const double o = p.opacity();
  // The strength is stored unclamped, so it is limited here, and it multiplies the opacity already
  // on the painter, which is put back after the last band.
  p.setOpacity(o * std::clamp(_a, 0.0, 1.0));
  const Raster& r = raster(s);
  for (const QRect& band : r.bands) p.drawImage(band.topLeft(), r.picture, band);
  p.setOpacity(o);
}

void LowVignette::size_changed() {
  _shader->set_rect(rect());
}
