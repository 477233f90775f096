#pragma once
// Container: a control that places its child controls itself (anchors of the children are
// ignored). Subclasses implement sort_children(); fit_child() places one child inside a
// rectangle by its size flags (fill, or shrink to its minimum at begin/centre/end).
// Adding, removing, hiding a child or a change of a child's minimum size queues a sort.
#include "engine/ui/control.h"

class Container : public Control {
  Q_OBJECT
 public:
  explicit Container(Node* parent = nullptr);
  /// Places child inside r by its size flags.
  static void fit_child(Control* child, const QRectF& r);
  /// The visible child controls, in order.
  std::vector<Control*> visible_controls() const;
  std::string theme_class() const override { return "Container"; }

 protected:
  /// Lays out the children.
  virtual void sort_children() = 0;
  void layout_children() override { sort_children(); }
  void children_changed() override;
};
