#pragma once
// CerSpot: the opening ceremony's spotlight — twelve soft discs in the glow colour that pulse
// about the pack, under a vignette of eight dark rings. Full size, transparent to the pointer,
// redrawn every frame from two pictures made once (the discs, drawn at the pulse's opacity,
// and the vignette).
#include <QImage>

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
  void _make_layers();
  Color _color;
  double _power;
  double _t = 0;
  QImage _discs, _vignette;
};
