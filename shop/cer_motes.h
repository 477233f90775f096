#pragma once
// CerMotes: forty specks of light that rise slowly through the ceremony, sway and fade in and
// out, wrapping from the top back to the bottom. Made once from a seed; full size, transparent
// to the pointer, redrawn every frame.
#include <vector>

#include "engine/ui/control.h"

class CerMotes : public Control {
  Q_OBJECT
 public:
  static constexpr int COUNT = 40;
  explicit CerMotes(Color color, uint64_t seed, Node* parent = nullptr);
  void set_time(double t) { _t = t; }

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  struct Mote {
    double x, y, speed, radius, phase;
  };
  Color _color;
  std::vector<Mote> _motes;
  double _t = 0;
};
