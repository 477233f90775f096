#include "render/live_shaders.h"

#include <QRandomGenerator>

#include "engine/ui/shader_rect.h"

const std::string& LiveShaders::Material::body() const { return LiveShaders::body(family); }

const std::string& LiveShaders::prelude() {
  static const std::string s;
  return s;
}
const std::string& LiveShaders::body(Family) {
  static const std::string s = "vec4 shade(vec2 uv) { return vec4(0.0); }\n";
  return s;
}
float LiveShaders::random_phase() { return static_cast<float>(QRandomGenerator::global()->generateDouble()); }
LiveShaders::Material LiveShaders::live_sleeve_material(int mode) { return {Family::Sleeve, mode, random_phase()}; }
LiveShaders::Material LiveShaders::live_material(int mode) { return {Family::Frame, mode, random_phase()}; }
LiveShaders::Material LiveShaders::foil_material(int mode) {
  Material m{Family::Foil, mode, random_phase()};
  m.additive = true;
  return m;
}
LiveShaders::Material LiveShaders::variant_material(const Record&) {
  Material m{Family::Variant, 0, random_phase()};
  m.additive = true;
  return m;
}
LiveShaders::Material LiveShaders::with_phase(Material m, float phase) {
  m.phase = phase;
  return m;
}
void LiveShaders::apply(ShaderRect& r, const Material& m) {
  r.set_shader(m.body());
  r.set_uniform("u_mode", static_cast<float>(m.mode));
  r.set_uniform("u_phase", m.phase);
  r.set_uniform("u_tint", m.tint);
  r.set_additive(m.additive);
}
ShaderRect* LiveShaders::make_overlay(const Material& m, Node* parent) {
  auto* r = new ShaderRect("", parent);
  apply(*r, m);
  return r;
}
