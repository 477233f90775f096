#pragma once
// StyleBox: the framed rectangle behind panels and buttons: a fill, a border with its own
// width per side, a radius per corner, content margins per side and an optional drop
// shadow (a halo of the shadow colour and size around the box, moved by an offset).
// A plain value; controls keep one per state. An "empty" box draws nothing but still
// has margins.
#include <QMarginsF>
#include <QPointF>
#include <QRectF>

#include "engine/ui/color.h"

class Canvas;

struct StyleBox {
  Color bg = Color(0.1f, 0.1f, 0.12f, 1);
  Color border = Color(0, 0, 0, 0);
  float border_left = 0, border_top = 0, border_right = 0, border_bottom = 0;
  float radius_tl = 0, radius_tr = 0, radius_br = 0, radius_bl = 0;
  float margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
  Color shadow = Color(0, 0, 0, 0.6f);
  float shadow_size = 0;
  QPointF shadow_offset;
  bool draw_center = true;
  bool empty = false;

  /// A flat box with one border width, one radius and one content margin on all sides.
  static StyleBox flat(Color fill, Color border_color = Color(0, 0, 0, 0), float border_width = 0,
                       float radius = 0, float margin = 0);
  /// A box that draws nothing and has the given margins.
  static StyleBox none(float margin = 0);
  /// Sets the same border width on all four sides.
  StyleBox& set_border_width_all(float w);
  /// Sets the same radius on all four corners.
  StyleBox& set_corner_radius_all(float r);
  /// Sets the same content margin on all four sides.
  StyleBox& set_content_margin_all(float m);
  /// Sets the drop shadow.
  StyleBox& set_shadow(Color c, float size, QPointF offset = {});
  /// The content margins.
  QMarginsF margins() const { return QMarginsF(margin_left, margin_top, margin_right, margin_bottom); }
  /// How far the drawing reaches outside the rectangle (shadow), for bounding boxes.
  float overdraw() const;
  /// Draws the box into rect.
  void draw(Canvas& c, const QRectF& rect) const;

 private:
  void draw_simple(Canvas& c, const QRectF& rect) const;
 public:
};
