#pragma once
// Slider: a horizontal value between min and max in steps, dragged with the mouse or moved
// one step by the left and right arrows while focused; value_changed reports changes.
#include "engine/ui/control.h"

class Slider : public Control {
  Q_OBJECT
 public:
  explicit Slider(Node* parent = nullptr);
  void set_range(double min, double max, double step = 1);
  /// Sets the value (snapped to the step, clamped); emits value_changed when it changes.
  void set_value(double v);
  double value() const { return _value; }
  double min_value() const { return _min; }
  double max_value() const { return _max; }
  double step() const { return _step; }
  /// Value as a fraction 0..1 of the range.
  double ratio() const;
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Slider"; }

 signals:
  void value_changed(double v);

 private:
  void _set_from_x(double x);
  double _min = 0, _max = 100, _step = 1, _value = 0;
  bool _dragging = false;
};
