#pragma once
// FlowContainer: children left to right at their minimum sizes, wrapping to a new line
// when the next one does not fit the width (gaps "h_separation", "v_separation").
#include "engine/ui/container.h"

class FlowContainer : public Container {
  Q_OBJECT
 public:
  explicit FlowContainer(Node* parent = nullptr);
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "FlowContainer"; }
  /// Height the children need at the given width.
  double height_for_width(double w) const;

 protected:
  void sort_children() override;
};
