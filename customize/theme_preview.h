#pragma once
// ThemePreview: the menu-theme preview, the theme's small landscape (MatArt::
// draw_theme_preview) drawn every frame with the seconds since the preview appeared (held
// at its first picture while menu motion is off).
#include "customize/cosmetic_preview.h"

class ThemePreview : public CosmeticPreview {
  Q_OBJECT
 public:
  explicit ThemePreview(Node* parent = nullptr);
  void set_item(const std::string& id) override;
  /// Seconds since the preview appeared.
  double time() const { return _t; }
  void set_time(double t);
  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  double _t = 0;
};
