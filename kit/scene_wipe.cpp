/*
 * Draws a cover with a shrinking diamond hole by one of two routes. The constructor adds a
 * full-stage shader child that ignores the pointer; set_progress() feeds it and queues a redraw,
 * and draw() paints polygons only when the shader cannot run. Both routes repeat the same distance
 * formula, so change the GLSL and window_half_size() together.
 */
#include "kit/scene_wipe.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/shader_rect.h"
#include "engine/ui/stage.h"

// The factor 1.15 takes the edge to -0.15 at progress 1, so the rim, which reaches 0.02 past it,
// has left the centre too.
const char* SceneWipe::SHADER = R"GLSL(
uniform float progress;
vec4 shade(vec2 uv) {
  if (progress < 0.001) return vec4(0.0);
  float d = (abs(uv.x - 0.5) * 1.6 + abs(uv.y - 0.5)) / 1.3;
  float edge = 1.0 - 1.15 * progress;
  float cover = smoothstep(edge - 0.0075, edge + 0.0075, d);
  float rim = smoothstep(edge - 0.045, edge, d) * (1.0 - smoothstep(edge, edge + 0.02, d));
  vec3 col = mix(vec3(0.02, 0.01, 0.06), vec3(0.95, 0.80, 0.35), 0.9 * rim);
  return vec4(col, max(cover, 0.9 * rim) * u_alpha);
}
)GLSL";

SceneWipe::SceneWipe(Node* parent) : Node(parent) {
  set_draw_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _shader = new ShaderRect(SHADER);
  _shader->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _shader->set_mouse_filter(Control::MouseFilter::Ignore);
  _shader->set_uniform("progress", 0.0f);
  add_child(_shader);
}

void SceneWipe::set_progress(double p) {
  _progress = std::clamp(p, 0.0, 1.0);
  _shader->set_uniform("progress", static_cast<float>(_progress));
  queue_redraw();
}

QPointF SceneWipe::window_half_size(double p) {
  // Distance 1.6·|u−½| + |v−½| over 1.3 is 1 at the corners; the window ends at 1 − 1.15p.
  const double r = std::max(0.0, 1.3 * (1.0 - 1.15 * p));
  // At p = 0.5, r is 1.3 × 0.425 = 0.5525; on a 1280×720 stage that gives 442 by 397.8. From p of
  // about 0.87 both are 0.
  return QPointF(r / 1.6 * Stage::WIDTH, r * Stage::HEIGHT);
}

void SceneWipe::draw(Canvas& c) {
  if (_progress < 0.001 || (_shader->can_run() && _shader->error().empty())) return;
  const Color cover(0.02f, 0.01f, 0.06f, 1.0f);
  const Color gold(0.95f, 0.80f, 0.35f, 0.9f);
  const QPointF h = window_half_size(_progress);
  const double cx = Stage::WIDTH / 2.0, cy = Stage::HEIGHT / 2.0;
  const QPointF top(cx, cy - h.y()), right(cx + h.x(), cy), bottom(cx, cy + h.y()),
      left(cx - h.x(), cy);
  const double W = Stage::WIDTH, H = Stage::HEIGHT;
  // Four corner pieces between the screen's edges and the diamond's sides.
  c.polygon({{0, 0}, {cx, 0}, top, left, {0, cy}}, cover);
  c.polygon({{cx, 0}, {W, 0}, {W, cy}, right, top}, cover);
  c.polygon({{W, cy}, {W, H}, {cx, H}, bottom, right}, cover);
  c.polygon({{cx, H}, {0, H}, {0, cy}, left, bottom}, cover);
  // The rim is dropped once the hole has practically closed, or it would remain as a golden blot
  // in the centre.
  if (h.y() > 0.5) c.polyline({top, right, bottom, left}, gold, static_cast<float>(0.03 * H), true);
}
