#pragma once
// CerSpot: the opening ceremony's spotlight — twelve soft discs in the glow colour that pulse
// about the pack, under a vignette of eight dark rings. Full size, transparent to the pointer,
// redrawn every frame.
#include "engine/ui/control.h"

class CerSpot : public Control {
  Q_OBJECT
 public:
  explicit CerSpot(Color color, double power, Node* parent = nullptr);
  double power() const { return _power; }
  void set_time(double t) { _t = t; }

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  Color _color;
  double _power;
  double _t = 0;
};
