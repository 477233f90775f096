#pragma once
// LowVignette: the player's low-LP warning over the whole screen, a red tint whose opacity is
// the strength times the square of a radial ramp (0 within 0.24 of the centre, growing by
// 1.45 per unit of distance, horizontal distances counting 1.25 times, limited to 1). On the
// GL viewport a fragment program draws it; on the raster viewport the same ramp is drawn
// from an image computed once per size and cached, blended band by band over the rows'
// coloured parts only (the clear middle is skipped). It lets the mouse through.
#include <QImage>
#include <QRect>
#include <vector>

#include "engine/ui/control.h"

class ShaderRect;

class LowVignette : public Control {
  Q_OBJECT
 public:
  explicit LowVignette(Node* parent = nullptr);
  /// The strength a (0..1); redraws.
  void set_strength(double a);
  double strength() const { return _a; }
  /// The ramp at a point given in fractions of the screen (0..1 each).
  static double ramp(double u, double v);
  /// The cached raster picture of a size: the tint with alpha ramp² (full strength).
  static const QImage& picture(QSize size);
  /// The parts of a picture with any colour: bands of rows less their shared clear run.
  static std::vector<QRect> coloured_bands(const QImage& img);
  /// The program's body (for the GL viewport).
  static const char* shader_body();
  ShaderRect* shader() const { return _shader; }
  void draw(Canvas& c) override;

 protected:
  void size_changed() override;

 private:
  struct Raster {
    QImage picture;
    std::vector<QRect> bands;
  };
  static Raster& raster(QSize size);
  double _a = 0;
  ShaderRect* _shader = nullptr;
};
