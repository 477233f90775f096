#pragma once
// Slider: a horizontal value between min and max in steps, dragged with the mouse or moved
// one step by the left and right arrows while focused; value_changed reports changes.
#include "engine/ui/range_control.h"

class Slider : public RangeControl {
  Q_OBJECT
 public:
  explicit Slider(Node* parent = nullptr);
  /// Value as a fraction 0..1 of the range.
  double ratio() const;
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Slider"; }

 private:
  void _set_from_x(double x);
  bool _dragging = false;
};
