#pragma once
// Toast: a one-line notice in a band measured from the bottom edge (title font 22, light
// gold, black outline, the pointer ignored). show() makes it opaque; it holds, then fades
// out; a new text restarts the hold. Timed by its own process() on the frame loop. Two looks:
// a Line across the stage's width between the band's edges (outline 6, centred), or a Boxed
// notice on its own dark panel (dim gold edge, outline 4), fitted to each text and centred
// across the width with its top edge at the band's top, so it reads over busy content; the
// box then fades with its text. The screens place their own bands.
#include <string>

#include "engine/ui/label.h"

class PanelContainer;

class Toast : public Label {
  Q_OBJECT
 public:
  enum class Look { Line, Boxed };

  /// A hidden toast between `top_from_bottom` and `bottom_from_bottom` pixels above the
  /// bottom edge (a Boxed one only uses the top), drawn at depth `z`.
  Toast(double top_from_bottom, double bottom_from_bottom, int z, Node* parent = nullptr,
        Look look = Look::Line);
  /// Writes in the theme's body font in place of the title font.
  void set_plain_font();
  /// Shows the (already translated) text, opaque, for `hold` seconds, then fades over `fade`.
  void show_for(const std::string& text, double hold, double fade);
  /// Seconds since the last show, −1 once faded out (or before the first).
  double age() const { return _age; }
  /// The Boxed look's panel (nullptr for a Line).
  PanelContainer* box() const { return _box; }
  /// What fades: the box of a Boxed toast, else the toast itself.
  Control* shown() const;

 protected:
  void process(double dt) override;

 private:
  void _fit_box();

  PanelContainer* _box = nullptr;
  double _top = 0;
  double _age = -1, _hold = 0, _fade = 0.001;
};
