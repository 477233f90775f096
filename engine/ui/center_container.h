#pragma once
// CenterContainer: every child at its minimum size in the middle.
#include "engine/ui/container.h"

class CenterContainer : public Container {
  Q_OBJECT
 public:
  explicit CenterContainer(Node* parent = nullptr);
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "CenterContainer"; }

 protected:
  void sort_children() override;
};
