#pragma once
// DeckShine: a slanted white band that sweeps across the closed starter deck once every 4 s.
// Ignores the pointer; redrawn every frame.
#include "engine/ui/control.h"

class DeckShine : public Control {
  Q_OBJECT
 public:
  static constexpr double PERIOD = 4.0;
  explicit DeckShine(Node* parent = nullptr);
  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  double _t = 0;
};
