#pragma once
// MatArt: the drawings of duel mats and menu-theme previews into a rectangle of a caller's
// canvas. A mat is 40 horizontal colour bands (c1 at the top and bottom edges, 80 % towards
// c2 in the middle) and its pattern (desert, ocean, lava, forest, cosmos; "plain" and any
// other name draw nothing), each from fixed seeds and ScatterPoints keys, so a mat drawn twice
// is identical and its scatter motifs keep their relative places on any rectangle. A live mat
// leaves its pattern out only while its live layer (MatLive) really runs over it; otherwise
// it draws its fallback pattern. A theme preview is a small night landscape (sky bands, sun
// halo, three pyramids, ground, drifting dust, border) at a time t; at t = 0 it is still. Both
// drawings stay inside their rectangle (the canvas is clipped to it while they draw).
#include <QRectF>
#include <string>

#include "engine/ui/color.h"

class Canvas;

class MatArt {
 public:
  static constexpr int BANDS = 40, SKY_BANDS = 24, DUST = 28;

  /// Draws the mat (unknown ids: "classic") into rect; live_running: its live layer runs now.
  static void draw_mat(Canvas& c, const std::string& mat_id, const QRectF& rect, bool live_running);
  /// The pattern draw_mat paints for the mat.
  static std::string pattern_of(const std::string& mat_id, bool live_running);
  /// The colour of band i of 40 for the mat.
  static Color band_color(const std::string& mat_id, int i);
  /// The mat's line colour (pattern strokes and the board's outlines).
  static Color line_color(const std::string& mat_id);
  /// True when the mat's row is animated (pattern "live"); its live shader mode.
  static bool is_live(const std::string& mat_id);
  static int live_mode(const std::string& mat_id);
  /// Draws one named pattern into rect in the line colour (unknown names draw nothing).
  static void draw_pattern(Canvas& c, const std::string& pattern, const QRectF& rect, Color line);

  /// Draws the theme's preview (unknown ids: "classic") into rect at time t in seconds.
  static void draw_theme_preview(Canvas& c, const std::string& theme_id, const QRectF& rect,
                                 double t = 0);
  /// Where dust mote i of the preview sits at time t.
  static QPointF dust_at(const QRectF& rect, int i, double t);

 private:
  static void _desert(Canvas& c, const QRectF& r, Color line);
  static void _ocean(Canvas& c, const QRectF& r, Color line);
  static void _lava(Canvas& c, const QRectF& r, Color line);
  static void _forest(Canvas& c, const QRectF& r, Color line);
  static void _cosmos(Canvas& c, const QRectF& r, Color line);
};
