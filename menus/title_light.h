#pragma once
// TitleLight: one of the two still light layers of the title screen, a radial gradient
// stretched over its rectangle: the warm glow (gold from alpha 0.26 at the centre to 0 at
// the side edges) or the vignette (clear to 55 % of the way to the corners, then black up
// to alpha 0.62 in the corners). Ignores the mouse; drawn once and cached.
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class TitleLight : public Control {
  Q_OBJECT
 public:
  enum class Kind { Glow, Vignette };
  static constexpr Color WARM = Color(0.95f, 0.72f, 0.25f, 0.26f);
  static constexpr float VIGNETTE_ALPHA = 0.62f, VIGNETTE_FROM = 0.55f;

  explicit TitleLight(Kind kind, Node* parent = nullptr);
  Kind kind() const { return _kind; }
  void draw(Canvas& c) override;

 private:
  Kind _kind;
};
