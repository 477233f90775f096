#pragma once
// Medal: the round place medal of the ranking podium: a dark rim disc, a disc in the tint, a
// lighter ring and the place number in the title font in near-black ink, centred on the
// widget (54 x 54 by default, centred horizontally in its container). Ignores the mouse.
#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class Medal : public Control {
  Q_OBJECT
 public:
  static constexpr Color INK = Color(0.04f, 0.03f, 0.09f, 1);
  static constexpr Color DEFAULT_TINT = UI::GOLD;

  /// A medal showing the place number n in the tint.
  explicit Medal(int n = 1, Color tint = DEFAULT_TINT, Node* parent = nullptr);
  int n() const { return _n; }
  Color tint() const { return _tint; }
  void set_n(int n);
  void set_tint(Color tint);
  void draw(Canvas& c) override;

 private:
  int _n;
  Color _tint;
};
