#pragma once
// Access: the accessibility layer. It applies three settings to the whole game without
// the screens' help: a larger text size for every text control, a colour filter over the
// finished picture (colour-blind modes and high contrast), and the reduced-motion switch
// other parts ask before they animate. `Game` makes one Access node at start (it keeps
// running while paused) and calls apply() after each change of these settings.
//
// Text scaling always starts from a control's remembered base size (the size in effect
// before its first scaling, and whether that came from the theme), so it never
// compounds and a scale of 1.0 restores every control exactly. The touch enlargement of
// Mobile rewrites that base, so the text factor always lands on top of it, whichever of
// the two reaches a control first.
#include <string>
#include <vector>

#include "kit/color_filter.h"
#include "engine/ui/node.h"

class Control;

class Access : public Node {
  Q_OBJECT
 public:
  static const std::vector<double>& TEXT_SCALES();
  static const std::vector<std::string>& CB_MODES();
  static const std::vector<std::string>& CB_NAMES();
  /// Screens whose texts grow less.
  static const std::vector<std::string>& COMPACT_SCREENS();
  static constexpr double COMPACT_SHARE = 0.4;
  static constexpr double HIGH_CONTRAST = 1.3;
  static constexpr const char* MARK_BASE = "base_font_size";
  static constexpr const char* MARK_THEME = "base_from_theme";

  Access();
  ~Access() override;

  /// Reads "text_scale", "colorblind", "contrast", "reduce_motion" and applies them.
  void apply();
  /// The same from a given dictionary.
  void apply_settings(const Record& s);
  /// The reduced-motion setting as last applied.
  static bool reduce_motion();
  /// The text scale in force (1.0 until applied).
  static double text_scale();
  /// Test use: sets the process-wide values without a node.
  static void set_state(double text_scale, bool reduce_motion);
  /// The filter pass (installed on the stage while it does anything).
  const ColorFilter& filter() const { return _filter; }

  /// The factor for a scale, full or on a compact screen (1 + (scale − 1) × 0.4).
  static double factor(double scale, bool compact);
  /// The factor in force for a control (compact when it is inside a compact screen).
  static double factor_for(const Control* c);
  /// True for the kinds of control whose text is scaled.
  static bool is_scaled_kind(const Control* c);
  /// Scales one control from its remembered base (see the class comment).
  static void scale_control(Control* c, double scale, double factor);
  /// Rescales every control under n with the scale in force.
  static void rescale_tree(Node* n);

  void entered() override;
  void exiting() override;

 private:
  ColorFilter _filter;
  int _hook = 0;
};
