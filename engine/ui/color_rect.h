#pragma once
// ColorRect: a rectangle of one colour (dims, backdrops). It stops the mouse by default;
// set the filter to Ignore for a dim that lets clicks through.
#include "engine/ui/control.h"

class ColorRect : public Control {
  Q_OBJECT
 public:
  explicit ColorRect(Color c = Color::white(), Node* parent = nullptr);
  void set_color(Color c);
  Color color_value() const { return _color; }
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "ColorRect"; }

 private:
  Color _color;
};
