#pragma once
// MarginContainer: every child fills the rectangle less the margins ("margin_left",
// "margin_top", "margin_right", "margin_bottom").
#include "engine/ui/container.h"

class MarginContainer : public Container {
  Q_OBJECT
 public:
  explicit MarginContainer(Node* parent = nullptr);
  /// Sets all four margins.
  void set_margins(int left, int top, int right, int bottom);
  void set_margin_all(int m) { set_margins(m, m, m, m); }
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "MarginContainer"; }

 protected:
  void sort_children() override;
};
