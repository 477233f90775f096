/*
 * Collects the settings of one animated overlay and hands them to a ShaderRect. A factory fills in
 * family, mode, phase and blending; apply() then fetches the program text by family and passes the
 * numbers as uniforms. Overlays of one family therefore share a program and differ only in their
 * uniforms.
 */
#include "render/live_shaders.h"

#include <QRandomGenerator>
#include <algorithm>

#include "engine/ui/shader_rect.h"

const std::string& LiveShaders::Material::body() const {
  return LiveShaders::body(family);
}

float LiveShaders::random_phase() {
  // Phases only keep equal effects out of step; they never need to repeat.
  return static_cast<float>(QRandomGenerator::global()->generateDouble());
}

LiveShaders::Material LiveShaders::live_sleeve_material(int mode) {
  Material m;
  m.family = Family::Sleeve;
  m.mode = mode;
  m.phase = random_phase();
  return m;
}

LiveShaders::Material LiveShaders::live_material(int mode) {
  Material m;
  m.family = Family::Frame;
  m.mode = mode;
  m.phase = random_phase();
  return m;
}

LiveShaders::Material LiveShaders::live_mat_material(int mode) {
  Material m;
  m.family = Family::Mat;
  m.mode = mode;
  m.phase = random_phase();
  return m;
}

LiveShaders::Material LiveShaders::foil_material(int mode) {
  Material m;
  m.family = Family::Foil;
  m.mode = mode;
  m.phase = random_phase();
  m.additive = true;
  return m;
}

LiveShaders::Material LiveShaders::variant_material(const Record& material) {
  Material m;
  m.family = Family::Variant;
  // The lower bound of -1 lets a negative mode through; the variant program draws it like mode 0.
  m.mode = static_cast<int>(get_int(material, "mode", 0, -1, 99));
  // The fallback is an ordinary argument, so a random number is drawn even when the record has a
  // phase.
  m.phase = static_cast<float>(get_num(material, "phase", random_phase(), 0, 1));
  m.additive = true;
  const Record rgb = get_arr(material, "color", 3);
  // Without three numeric channels the tint stays white. Otherwise each channel is clamped, so 1.4
  // becomes 1.
  if (rgb.size() == 3 && rgb[0].is_number() && rgb[1].is_number() && rgb[2].is_number()) {
    auto ch = [&](int i) { return std::clamp(rgb[i].get<float>(), 0.0f, 1.0f); };
    m.tint = Color(ch(0), ch(1), ch(2));
  }
  return m;
}

// Takes a copy, so the caller's material keeps its own phase.
LiveShaders::Material LiveShaders::with_phase(Material m, float phase) {
  m.phase = std::clamp(phase, 0.0f, 1.0f);
  return m;
}

// Writes every field of the material, additive included, so a reused overlay keeps none of its
// former settings.
void LiveShaders::apply(ShaderRect& rect, const Material& m) {
  rect.set_shader(m.body());
  rect.set_uniform("u_mode", static_cast<float>(m.mode));
  rect.set_uniform("u_phase", m.phase);
  rect.set_uniform("u_tint", m.tint);
  rect.set_additive(m.additive);
}

ShaderRect* LiveShaders::make_overlay(const Material& m, Node* parent) {
  auto* rect = new ShaderRect("", parent);
  rect->set_mouse_filter(Control::MouseFilter::Ignore);
  apply(*rect, m);
  return rect;
}
