#pragma once
// PostProcess: a per-pixel colour pass over the finished picture (the colour filter).
// It is given twice, as the same maths: a CPU function over an image (raster viewport,
// Stage::grab) and a GLSL function `vec3 post(vec3 c)` with float uniforms (GL viewport).
// The stage applies the one installed pass after everything else is drawn.
#include <QImage>
#include <functional>
#include <map>
#include <string>

class PostProcess {
 public:
  virtual ~PostProcess() = default;
  /// False switches the pass off entirely (no cost).
  virtual bool active() const = 0;
  /// Rewrites every pixel of img (Format_ARGB32_Premultiplied or RGB32).
  virtual void apply(QImage& img) const = 0;
  /// GLSL source defining `vec3 post(vec3 c)` (may declare `uniform float` names).
  virtual std::string glsl() const = 0;
  /// Values of the float uniforms the GLSL declares.
  virtual std::map<std::string, float> uniforms() const = 0;
  /// Bumped when glsl() changes (the GL pass recompiles).
  virtual int revision() const { return 0; }
};
