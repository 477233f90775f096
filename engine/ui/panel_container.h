#pragma once
// PanelContainer: draws its "panel" style box and fits every child inside the box's
// content margins.
#include "engine/ui/container.h"

class PanelContainer : public Container {
  Q_OBJECT
 public:
  explicit PanelContainer(Node* parent = nullptr);
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "PanelContainer"; }

 protected:
  void sort_children() override;
  float overdraw() const override;
};
