#pragma once
// LabelFit: makes a one-line text fit the width it is given by lowering the label's pixel
// size, step by step from a top size down to a floor; a text still too wide at the floor
// stays at the floor (a clipping label cuts it there). The duel board uses it for names,
// whose length the players choose, in its name plates and banners.
#include <string>

class Label;

class LabelFit {
 public:
  /// Sets the label's pixel size to the largest one from `top_px` down to `min_px` at which
  /// its widest line fits `width`, and gives it back the rectangle its anchors hold (a wider
  /// text had stretched it); returns that size.
  static int shrink(Label& label, int top_px, int min_px, double width);
  /// Sets a new text at the size `shrink` would give it, the size first: a label in a
  /// container never shows its container a text wider than `width` (a panel grown once by a
  /// wide measure keeps its width).
  static int set_text(Label& label, const std::string& text, int top_px, int min_px,
                      double width);
  /// A design size times the players' text-size setting, as that setting sizes the label.
  static int scaled(const Label& label, int px);
  /// The widest line of the label's text in its current font.
  static double text_width(const Label& label);
  /// The width the label's rectangle was given (its anchors and offsets), which a one-line
  /// text wider than that stretches.
  static double box_width(const Label& label);
};
