#pragma once
// ShaderRect: a control whose rectangle is painted by a fragment program, natively on
// the GL viewport. The program is a GLSL (1.20 / ES 2 compatible) body defining
//   vec4 shade(vec2 uv)   // uv 0..1 over the rectangle, (0,0) top-left
// with these uniforms declared for it: float u_time (frame-loop seconds, or set by hand),
// float u_phase, vec2 u_size (pixels), float u_alpha (the node's opacity), and any
// `uniform float` / `uniform vec4` the body declares itself, set with set_uniform(). The
// result is blended over what is below (additive with set_additive). With screen
// sampling on, `uniform sampler2D u_screen` holds what was drawn below and
// `vec2 screen_uv()` gives this fragment's place in it.
//
// On the raster viewport (or when the program does not compile) it draws nothing and
// is_live() is false: its owner shows the still drawing instead, exactly as when
// animated shine is switched off.
#include <map>
#include <string>

#include "engine/ui/control.h"

class ShaderRect : public Control {
  Q_OBJECT
 public:
  explicit ShaderRect(const std::string& body = "", Node* parent = nullptr);
  void set_shader(const std::string& body);
  const std::string& shader() const { return _body; }
  void set_uniform(const std::string& name, float v);
  void set_uniform(const std::string& name, Color v);
  /// Keeps u_time on the frame loop's clock (default on).
  void set_auto_time(bool on) { _auto_time = on; }
  void set_additive(bool on) { _additive = on; }
  void set_screen_sampling(bool on) { _screen = on; }
  /// True when the last frame was drawn by the program.
  bool is_live() const { return _live; }
  /// The compile or link log of the last failure ("" = none).
  const std::string& error() const { return _error; }
  /// True when the stage draws through OpenGL (a live shader is possible).
  bool can_run() const;
  void draw(Canvas& c) override;
  void process(double dt) override;
  std::string theme_class() const override { return "ShaderRect"; }
  void entered() override;

 private:
  std::string _body;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _vecs;
  bool _auto_time = true;
  bool _additive = false;
  bool _screen = false;
  bool _live = false;
  std::string _error;
};
