#pragma once
// Panel: a control that draws its "panel" style box; children keep their anchors.
#include "engine/ui/control.h"

class Panel : public Control {
  Q_OBJECT
 public:
  explicit Panel(Node* parent = nullptr);
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Panel"; }

 protected:
  float overdraw() const override;
};
