#pragma once
// BoxContainer: a row (horizontal) or column (vertical) of controls with a gap
// ("separation", 4 by default). Each child gets its minimum size along the axis; the
// space left goes to the children that expand, in proportion to their stretch ratios
// (a child never gets less than its minimum). Without expanding children the row is
// aligned at its begin, centre or end.
#include "engine/ui/container.h"

class BoxContainer : public Container {
  Q_OBJECT
 public:
  enum class Align { Begin, Center, End };
  explicit BoxContainer(bool vertical, Node* parent = nullptr);
  bool vertical() const { return _vertical; }
  void set_alignment(Align a);
  /// Shorthand for the "separation" constant override.
  void set_separation(int px) { set_constant_override("separation", px); }
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return _vertical ? "VBoxContainer" : "HBoxContainer"; }

 protected:
  void sort_children() override;

 private:
  bool _vertical;
  Align _align = Align::Begin;
};
