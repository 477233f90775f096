#pragma once
// GridContainer: children in rows of `columns` cells. A column is as wide as its widest
// child, a row as tall as its tallest; columns (rows) holding an expanding child share
// the space left. Gaps: "h_separation" and "v_separation" (4 by default).
#include "engine/ui/container.h"

class GridContainer : public Container {
  Q_OBJECT
 public:
  explicit GridContainer(int columns = 1, Node* parent = nullptr);
  void set_columns(int n);
  int columns() const { return _columns; }
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "GridContainer"; }

 protected:
  void sort_children() override;

 private:
  int _columns;
};
