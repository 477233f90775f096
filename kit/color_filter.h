#pragma once
// ColorFilter: the colour pass over the finished picture for colour-blind players and
// high contrast. For a colour mode it simulates how the deficiency sees the colour,
// takes the lost difference and adds it, redistributed into the channels the player can
// still tell apart, to the original colour (daltonisation); then it stretches contrast
// about mid-grey. Grey pixels stay as they are in every mode. The same maths runs on the
// CPU (raster stage, pictures) and as GLSL (GL stage).
#include <array>

#include "engine/ui/color.h"
#include "engine/ui/post_process.h"

class ColorFilter : public PostProcess {
 public:
  /// Mode 0 none, 1 protan, 2 deutan, 3 tritan (others are limited to 0..3).
  void set_mode(int mode);
  int mode() const { return _mode; }
  /// Contrast factor (1 = unchanged).
  void set_contrast(double k) { _contrast = static_cast<float>(k); }
  double contrast() const { return _contrast; }
  /// The deficiency matrix of a mode (rows for red, green, blue); identity for 0.
  static std::array<float, 9> matrix(int mode);
  /// One pixel through the filter.
  static Color filter(Color c, int mode, double contrast);

  bool active() const override { return _mode > 0 || _contrast != 1.0f; }
  void apply(QImage& img) const override;
  std::string glsl() const override;
  std::map<std::string, float> uniforms() const override;

 private:
  int _mode = 0;
  float _contrast = 1;
};
