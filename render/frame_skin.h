#pragma once
// FrameSkin: the drawing of a card-frame cosmetic over a finished card face, in the card
// design space of 300 × 436 (origin top-left, y down). Each style decorates the border in the
// frame row's colour; `classic` and unknown ids draw nothing, so the face keeps the border
// colour of its card type. `flame` and `rainbow` vary per card from TextHash of the card id
// (flames from an Rng seeded with (hash mod 1000) + 5), the same card always looking the
// same. A live frame draws nothing while its shader runs over the card (live_running) and
// the glow style in its own colour otherwise.
#include <QPointF>
#include <QRectF>
#include <string>
#include <vector>

class Canvas;

class FrameSkin {
 public:
  /// Draws the skin of frame_id in design coordinates of the canvas; card_id keys the
  /// per-card styles. live_running: the live frame shader runs over this card now.
  static void draw(Canvas& c, const std::string& frame_id, const std::string& card_id,
                   bool live_running);
  /// The same with the design space scaled uniformly into card_rect and centred.
  static void draw(Canvas& c, const QRectF& card_rect, const std::string& frame_id,
                   const std::string& card_id, bool live_running);
  /// The style of the frame's row ("none" for classic and unknown ids).
  static std::string style_of(const std::string& frame_id);
  /// True when the frame is animated (style "live").
  static bool is_live(const std::string& frame_id);
  /// The row's live frame shader mode (0 for a still frame).
  static int live_mode(const std::string& frame_id);
  /// The closed zigzag of the bolt style, first point repeated at the end.
  static std::vector<QPointF> bolt_points();
  /// The rainbow style's base hue (0..1) for a card id.
  static double rainbow_hue(const std::string& card_id);
};
