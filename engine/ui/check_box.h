#pragma once
// CheckBox: a toggle button with a box (or a sliding switch with switch_style) before
// its text; the box shows a tick while pressed.
#include "engine/ui/button.h"

class CheckBox : public Button {
  Q_OBJECT
 public:
  explicit CheckBox(const std::string& text = "", Node* parent = nullptr);
  /// Draws a sliding switch in place of the box.
  void set_switch_style(bool on);
  bool switch_style() const { return _switch; }
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "CheckBox"; }

 protected:
  void draw_content(Canvas& c, const QRectF& content) override;

 private:
  bool _switch = false;
};
