#pragma once
// SleeveArt: the drawing of a card back in a sleeve cosmetic, in the card design space of
// 300 × 436 (origin top-left, y down). A sleeve is its catalogue row's base (outer card,
// inner panel, two rims), one of the fourteen patterns and the central emblem, in the row's
// bg, bg2 and accent colours; `duelista` has a fixed drawing of its own (two-tone brown,
// double frame, a dark diamond in the centre). Every placement is deterministic (fixed seeds
// and ScatterPoints), so a sleeve looks the same on every redraw and run. A live sleeve
// leaves its pattern out only while its shader really runs over the panel (pattern_live);
// otherwise it draws its fallback pattern ("lattice" when the row has none).
#include <QRectF>
#include <string>

#include "engine/ui/color.h"

class Canvas;

class SleeveArt {
 public:
  static constexpr double W = 300, H = 436;

  /// Draws the sleeve (unknown ids: "classic") in design coordinates of the canvas.
  /// pattern_live: the live shader covers the panel now, so a live sleeve draws no pattern.
  static void draw(Canvas& c, const std::string& sleeve_id, bool pattern_live);
  /// The same scaled uniformly into rect and centred (the canvas state is restored).
  static void draw(Canvas& c, const QRectF& rect, const std::string& sleeve_id, bool pattern_live);
  /// The pattern that draw() paints for the sleeve ("none" for duelista and patternless rows).
  static std::string pattern_of(const std::string& sleeve_id, bool pattern_live);
  /// Draws one named pattern in the accent colour (unknown names draw nothing).
  static void draw_pattern(Canvas& c, const std::string& pattern, Color accent);
  /// True when the sleeve's catalogue row is animated (pattern "live").
  static bool is_live(const std::string& sleeve_id);
  /// The row's live sleeve shader mode (0 for a still sleeve).
  static int live_mode(const std::string& sleeve_id);
  /// The uniform scale and origin that fit the design space into rect, centred.
  static double fit_scale(const QRectF& rect);
  static QRectF fit_rect(const QRectF& rect);
};
