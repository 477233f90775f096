#pragma once
// StarterBurst: the small burst where a rare starter card lands — a ring and ten dots that
// grow with k (0 to 1) and fade with 1 − k; big scales the reach. Ignores the pointer.
#include "engine/ui/control.h"

class StarterBurst : public Control {
  Q_OBJECT
 public:
  explicit StarterBurst(Color col, double big, Node* parent = nullptr);
  void set_k(double k);
  double k() const { return _k; }
  void draw(Canvas& c) override;

 private:
  Color _col;
  double _big;
  double _k = 0;
};
