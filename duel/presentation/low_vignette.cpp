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
  const double dx = (u - 0.5) * H_WEIGHT;
  const double dy = v - 0.5;
  return std::clamp((std::sqrt(dx * dx + dy * dy) - CLEAR) * GROWTH, 0.0, 1.0);
}

const QImage& LowVignette::picture(QSize size) {
  static QImage cached;
  if (cached.size() == size) return cached;
  QImage img(size, QImage::Format_ARGB32);
  const Color t = DuelLook::VIGNETTE_RED;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double v = (y + 0.5) / size.height();
    for (int x = 0; x < size.width(); ++x) {
      const double r = ramp((x + 0.5) / size.width(), v);
      row[x] = qRgba(qRound(t.r * 255), qRound(t.g * 255), qRound(t.b * 255), qRound(r * r * 255));
    }
  }
  cached = img;
  return cached;
}

void LowVignette::set_strength(double a) {
  _a = a;
  _shader->set_uniform("strength", static_cast<float>(a));
  _shader->queue_redraw();
  queue_redraw();
}

void LowVignette::draw(Canvas& c) {
  if (_shader->can_run() || _a <= 0) return;
  const QSize s(qRound(size().width()), qRound(size().height()));
  if (s.isEmpty()) return;
  QPainter& p = c.painter();
  const double o = p.opacity();
  p.setOpacity(o * std::clamp(_a, 0.0, 1.0));
  p.drawImage(QPointF(0, 0), picture(s));
  p.setOpacity(o);
}

void LowVignette::size_changed() {
  _shader->set_rect(rect());
}
