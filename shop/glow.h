#pragma once
// Glow: a soft rectangular halo around the control's rectangle — five overlapping fills grown
// by 3 to 23 px that fade outward in five steps, and a bright 3 px outline — behind the pack
// in the ceremony and behind revealed cards. Transparent to the pointer; drawn once per change
// (the control's cached picture is kept otherwise). Squeezed by a card's flip it shows its
// picture at rest narrowed (a CardViewCache), so a flip does not draw the halo again.
#include "engine/ui/control.h"
#include "kit/ui_style.h"
#include "render/card_view_cache.h"

class Glow : public Control {
  Q_OBJECT
 public:
  static constexpr float STEP_ALPHA = 0.16f, LINE_ALPHA = 0.9f;
  static constexpr int STEPS[5] = {3, 8, 13, 18, 23};

  explicit Glow(Node* parent = nullptr);
  void set_color(Color c);
  Color color() const { return _color; }
  /// Times the halo was drawn (tests check that nothing redraws an unchanged halo).
  int draws() const { return _draws; }
  /// The squeezed halo's picture (tests).
  const CardViewCache& still_cache() const { return _still; }

  void draw(Canvas& c) override;

 protected:
  float overdraw() const override { return 25; }

 private:
  Color _color = UI::GOLD_LIGHT;
  int _draws = 0;
  CardViewCache _still;
};
