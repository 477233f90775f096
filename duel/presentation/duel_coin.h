#pragma once
// DuelCoin: one drawn coin of a coin toss. `angle` turns it about its vertical axis (the
// face shown is heads while cos(angle) ≥ 0, tails otherwise; the drawing is squashed to
// |cos(angle)|, never thinner than 6 %); `glow` is the golden halo's strength. Heads is a
// five-pointed star, tails a plus-shaped cross. It lets the mouse through.
#include "engine/ui/control.h"

class DuelCoin : public Control {
  Q_OBJECT
 public:
  static constexpr double R = 60;
  static constexpr double SIZE = 2 * R + 12;

  explicit DuelCoin(Node* parent = nullptr);
  /// The turn about the vertical axis (radians); redraws.
  void set_angle(double a);
  double angle() const { return _angle; }
  /// The halo's strength (0..1); redraws.
  void set_glow(double g);
  double glow() const { return _glow; }
  /// True when the face shown is heads.
  bool heads_up() const;
  void draw(Canvas& c) override;

 protected:
  float overdraw() const override { return 12; }

 private:
  double _angle = 0;
  double _glow = 0;
};
