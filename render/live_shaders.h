#pragma once
// LiveShaders: the fragment programs of the animated finishes and their materials. Four
// families share one GLSL prelude (sine hash per cell, value noise, smooth ramps, and the
// clock u_time + 10 × u_phase): the live sleeve (six modes, kept off the emblem disc and the
// outer rim), the live frame (nine modes, transparent at the centre and beyond 68 px from the
// edge), the foil shine (modes 2–5, additive) and the rare-variant overlay (eight looks,
// additive, tinted). Each family is one fixed program text, so the stage compiles it once per
// GL context; a Material is one overlay's parameters (mode, phase, tint) and each call makes
// a new one with its own phase. Out-of-range modes: sleeve → hologram (5), frame → electric
// (5), foil → clamped to 2..5, variant → below 0 crimson (0), 7 and above lightning. The
// live mat family (its modes in mat_live_glsl.cpp) measures in pixels of its layer instead.
// Positions are in the card's 300 × 436 design pixels, so any overlay size works.
#include <string>

#include "engine/base/record.h"
#include "engine/ui/color.h"

class Node;
class ShaderRect;

class LiveShaders {
 public:
  enum class Family { Sleeve, Frame, Foil, Variant, Mat };

  /// What a ShaderRect needs for one overlay.
  struct Material {
    Family family = Family::Sleeve;
    int mode = 0;
    float phase = 0;              // 0..1; the clock runs 10 s × phase ahead
    Color tint = Color::white();  // variants only
    bool additive = false;        // foil and variants add their light
    /// The family's program body (defines shade(uv)).
    const std::string& body() const;
  };

  /// A live sleeve material for the row's "live" mode with a fresh random phase.
  static Material live_sleeve_material(int mode);
  /// A live frame material for the row's "live" mode with a fresh random phase.
  static Material live_material(int mode);
  /// A live mat material (MatLive's six modes; others read as the neon grid) with a fresh
  /// random phase; its positions are pixels of the layer (uniforms u_sz_w, u_sz_h).
  static Material live_mat_material(int mode);
  /// A foil material (mode 2 ULTRA, 3 SECRET, 4 GOLD, 5 STAR) with a fresh random phase.
  static Material foil_material(int mode);
  /// A variant material from Variants::material's record {"mode", "color", "phase"}.
  static Material variant_material(const Record& material);
  /// The same materials with a given phase (tests and galleries).
  static Material with_phase(Material m, float phase);

  /// Gives the overlay the material's program, mode, phase, tint and blending.
  static void apply(ShaderRect& rect, const Material& m);
  /// A new overlay child of parent with the material, ignoring the pointer.
  static ShaderRect* make_overlay(const Material& m, Node* parent);

  /// The shared GLSL prelude and each family's whole program body.
  static const std::string& prelude();
  static const std::string& body(Family f);
  /// A fresh uniform random phase in [0, 1).
  static float random_phase();
};
