#include "engine/ui/shader_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/gl_quad.h"
#include "engine/ui/stage.h"

ShaderRect::ShaderRect(const std::string& body, Node* parent) : Control(parent), _body(body) {
  set_mouse_filter(MouseFilter::Ignore);
  // Drawn natively every frame: a cached picture would hide the program.
  setCacheMode(QGraphicsItem::NoCache);
}

void ShaderRect::set_shader(const std::string& body) {
  _body = body;
  _error.clear();
  queue_redraw();
}

void ShaderRect::set_uniform(const std::string& name, float v) {
  _floats[name] = v;
  queue_redraw();
}

void ShaderRect::set_uniform(const std::string& name, Color v) {
  _vecs[name] = v;
  queue_redraw();
}

bool ShaderRect::can_run() const {
  Stage* s = stage();
  return s && s->is_gl();
}

void ShaderRect::entered() {
  Control::entered();
  set_process(_auto_time);
}

void ShaderRect::process(double) {
  // Animated programs need a picture every frame, but only where they can run: on the
  // raster viewport, or once the program failed, the rectangle draws nothing at all.
  if (_auto_time && _error.empty() && can_run()) queue_redraw();
}

void ShaderRect::draw(Canvas& c) {
  QPainter& p = c.painter();
  if (_body.empty() || !GlQuad::is_gl(&p)) {
    _live = false;
    return;
  }
  GlQuad::Params params;
  params.body = _body;
  params.floats = _floats;
  params.vecs = _vecs;
  params.additive = _additive;
  params.screen = _screen;
  params.alpha = c.modulate().a;
  if (_auto_time) {
    if (FrameLoop* loop = FrameLoop::instance()) params.time = static_cast<float>(loop->time());
  } else if (auto it = _floats.find("u_time"); it != _floats.end()) {
    params.time = it->second;
  }
  if (auto it = _floats.find("u_phase"); it != _floats.end()) params.phase = it->second;
  params.floats.erase("u_time");
  params.floats.erase("u_phase");
  _error = GlQuad::draw(&p, rect(), params);
  _live = _error.empty();
}
