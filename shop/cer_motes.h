#pragma once
// CerMotes: specks of light that rise slowly through a ceremony, sway and twinkle, wrapping
// from the top back to the bottom (forty in the pack opening, 56 in the starter reveal, each
// with its own ranges). Made once from a seed; full size, transparent to the pointer, redrawn
// every frame.
#include <vector>

#include "engine/ui/control.h"

class CerMotes : public Control {
  Q_OBJECT
 public:
  /// The ranges of a kind of motes.
  struct Look {
    int count = 40;
    double speed_lo = 0.02, speed_hi = 0.07, radius_lo = 1.2, radius_hi = 3.0;
    double sway = 0.01, sway_rate = 0.6, alpha = 0.2, alpha_amp = 0.35, twinkle = 1.5;
  };
  /// Motes of a look (nullptr: the pack opening's).
  explicit CerMotes(Color color, uint64_t seed, Node* parent = nullptr, const Look* look = nullptr);
  int count() const { return static_cast<int>(_motes.size()); }
  void set_time(double t) { _t = t; }

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  struct Mote {
    double x, y, speed, radius, phase;
  };
  Color _color;
  Look _look;
  std::vector<Mote> _motes;
  double _t = 0;
};
