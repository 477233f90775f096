#pragma once
// SpinBox: a whole or stepped number with − and + buttons at its sides, a prefix and a
// suffix; up/down (or the buttons) change it by one step while focused.
#include "engine/ui/range_control.h"

class SpinBox : public RangeControl {
  Q_OBJECT
 public:
  explicit SpinBox(Node* parent = nullptr);
  void set_prefix(const std::string& p);
  void set_suffix(const std::string& s);
  /// The text shown ("prefix value suffix").
  std::string display_text() const;
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "SpinBox"; }

 private:
  std::string _prefix, _suffix;
};
