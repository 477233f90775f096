#pragma once
// ProgressBar: a "background" box and a "fill" box over the share of the range that the
// value covers, with an optional percentage text.
#include "engine/ui/control.h"

class ProgressBar : public Control {
  Q_OBJECT
 public:
  explicit ProgressBar(Node* parent = nullptr);
  void set_range(double min, double max);
  void set_value(double v);
  double value() const { return _value; }
  double ratio() const;
  void set_show_percentage(bool on);
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "ProgressBar"; }

 private:
  double _min = 0, _max = 100, _value = 0;
  bool _percent = true;
};
