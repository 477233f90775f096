/*
 * Draws a framed box in one of two ways, and offers chained setters to fill in its values. The
 * main draw routine sends boxes with one border width, one radius and no visible shadow to a
 * cheaper routine, and builds rounded paths for the others. There the shadow goes down first, then
 * the fill, then the border, so later layers cover earlier ones. Colours pass through the canvas
 * tint just before use, so the stored values stay untouched.
 */
#include "engine/ui/style_box.h"

#include <QPainterPath>
#include <algorithm>

#include "engine/ui/canvas.h"

StyleBox StyleBox::flat(Color fill, Color border_color, float border_width, float radius, float margin) {
  StyleBox s;
  s.bg = fill;
  s.border = border_color;
  s.set_border_width_all(border_width).set_corner_radius_all(radius).set_content_margin_all(margin);
  return s;
}

// The empty flag stops the drawing and the overdraw, while the margins still count for layout.
StyleBox StyleBox::none(float margin) {
  StyleBox s;
  s.empty = true;
  s.set_content_margin_all(margin);
  return s;
}

StyleBox& StyleBox::set_border_width_all(float w) {
  border_left = border_top = border_right = border_bottom = w;
  return *this;
}

StyleBox& StyleBox::set_corner_radius_all(float r) {
  radius_tl = radius_tr = radius_br = radius_bl = r;
  return *this;
}

StyleBox& StyleBox::set_content_margin_all(float m) {
  margin_left = margin_top = margin_right = margin_bottom = m;
  return *this;
}

StyleBox& StyleBox::set_shadow(Color c, float size, QPointF offset) {
  shadow = c;
  shadow_size = size;
  shadow_offset = offset;
  return *this;
}

// The larger offset axis is added to the halo on all sides, so the result is one symmetric reach.
// Size 6 with offset (2, -3) gives 6 + 3 = 9.
float StyleBox::overdraw() const {
  if (empty || shadow_size <= 0) return 0;
  return shadow_size + static_cast<float>(std::max(std::abs(shadow_offset.x()), std::abs(shadow_offset.y())));
}

namespace {

// Builds a closed clockwise outline starting after the top-left corner. Qt measures arc angles
// counter-clockwise from three o'clock, so each sweep of -90 turns clockwise.
QPainterPath rounded(const QRectF& r, float tl, float tr, float br, float bl) {
  // Radii are capped at half the shorter side so that neighbouring corners cannot overlap: a
  // radius of 15 in a 40×20 box becomes 10.
  const float lim = static_cast<float>(std::min(r.width(), r.height()) / 2);
  tl = std::min(tl, lim), tr = std::min(tr, lim), br = std::min(br, lim), bl = std::min(bl, lim);
  QPainterPath p;
  p.moveTo(r.left() + tl, r.top());
  p.lineTo(r.right() - tr, r.top());
  // A zero radius needs no arc, because the straight lines already meet in the corner.
  if (tr > 0) p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
  p.lineTo(r.right(), r.bottom() - br);
  if (br > 0) p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
  p.lineTo(r.left() + bl, r.bottom());
  if (bl > 0) p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
  p.lineTo(r.left(), r.top() + tl);
  if (tl > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
  p.closeSubpath();
  return p;
}

}  // namespace

void StyleBox::draw(Canvas& c, const QRectF& rect) const {
  if (empty || rect.isEmpty()) return;
  const bool uniform = border_left == border_top && border_top == border_right && border_right == border_bottom;
  const bool round_same = radius_tl == radius_tr && radius_tr == radius_br && radius_br == radius_bl;
  // A shadow counts only when it has both size and alpha, so the default size of 0 keeps a box on
  // the cheap path.
  if (uniform && round_same && (shadow_size <= 0 || shadow.a <= 0)) {
    draw_simple(c, rect);
    return;
  }
  QPainter& p = c.painter();
  p.save();
  p.setPen(Qt::NoPen);
  if (shadow_size > 0 && shadow.a > 0) {
    // A halo of rings fading outward; cheap and close to a blurred shadow at these sizes.
    const int rings = std::max(2, static_cast<int>(shadow_size / 2));
    // Largest ring first; each is a filled shape, so the overlaps add up towards the box. Size 8
    // gives 4 rings growing by 8, 6, 4 and 2 with fades 0.25, 0.5, 0.75 and 1. They also lie
    // beneath the box itself and show through a translucent fill.
    for (int i = rings; i >= 1; --i) {
      const float grow = shadow_size * i / rings;
      const float fade = 1.0f - static_cast<float>(i - 1) / rings;
      QRectF sr = rect.translated(shadow_offset).adjusted(-grow, -grow, grow, grow);
      p.setBrush(c.tint(shadow.with_alpha(shadow.a * fade * fade / rings * 1.6f)));
      p.drawPath(rounded(sr, radius_tl + grow, radius_tr + grow, radius_br + grow, radius_bl + grow));
    }
  }
  const bool has_border = border.a > 0 && (border_left > 0 || border_top > 0 || border_right > 0 || border_bottom > 0);
  QPainterPath outer = rounded(rect, radius_tl, radius_tr, radius_br, radius_bl);
  if (has_border && uniform) {
    // The fill stops at the inner edge of the border, so a translucent border does not blend with
    // it. With width 4 and radius 10 the inner radius is 6.
    const float w = border_left;
    QRectF inner_r = rect.adjusted(w, w, -w, -w);
    QPainterPath inner = rounded(inner_r, std::max(0.0f, radius_tl - w), std::max(0.0f, radius_tr - w),
                                 std::max(0.0f, radius_br - w), std::max(0.0f, radius_bl - w));
    if (draw_center && bg.a > 0) {
      p.setBrush(c.tint(bg));
      p.drawPath(inner);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.tint(border), w));
    // A pen paints half its width on each side of the path, so the path is inset by w / 2 to keep
    // the outer edge on rect.
    p.drawPath(rounded(rect.adjusted(w / 2, w / 2, -w / 2, -w / 2), std::max(0.0f, radius_tl - w / 2),
                       std::max(0.0f, radius_tr - w / 2), std::max(0.0f, radius_br - w / 2),
                       std::max(0.0f, radius_bl - w / 2)));
  } else {
    // Reached without a border or with unequal widths; here the fill covers the whole outline and
    // any border bands go over it.
    if (draw_center && bg.a > 0) {
      p.setBrush(c.tint(bg));
      p.drawPath(outer);
    }
    if (has_border) {
      p.setBrush(c.tint(border));
      // The bands are plain rectangles, so the clip gives them the rounded outer corners; the
      // restore below lifts it.
      p.setClipPath(outer, Qt::IntersectClip);
      p.drawRect(QRectF(rect.left(), rect.top(), rect.width(), border_top));
      p.drawRect(QRectF(rect.left(), rect.bottom() - border_bottom, rect.width(), border_bottom));
      p.drawRect(QRectF(rect.left(), rect.top(), border_left, rect.height()));
      p.drawRect(QRectF(rect.right() - border_right, rect.top(), border_right, rect.height()));
    }
  }
  p.restore();
}

void StyleBox::draw_simple(Canvas& c, const QRectF& rect) const {
  // The common case (one border width, one radius, no shadow) without path operations:
  // the fill inside the border, then the border as one stroke along its middle line.
  QPainter& p = c.painter();
  // A fully transparent border counts as width 0, which lets the fill reach the edge of rect.
  const float w = border.a > 0 ? border_left : 0;
  const float r = radius_tl;
  if (r <= 0) {
    if (draw_center && bg.a > 0) p.fillRect(rect.adjusted(w, w, -w, -w), c.tint(bg));
    if (w > 0) {
      const QColor bc = c.tint(border);
      p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), w), bc);
      p.fillRect(QRectF(rect.left(), rect.bottom() - w, rect.width(), w), bc);
      // The side strips leave out the top and bottom strips, so a translucent border is not
      // painted twice in the corners.
      p.fillRect(QRectF(rect.left(), rect.top() + w, w, rect.height() - 2 * w), bc);
      p.fillRect(QRectF(rect.right() - w, rect.top() + w, w, rect.height() - 2 * w), bc);
    }
    return;
  }
  // Only this branch changes pen and brush, so the square case above needs no save.
  p.save();
  if (draw_center && bg.a > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.tint(bg));
    const float ri = std::max(0.0f, r - w);
    p.drawRoundedRect(rect.adjusted(w, w, -w, -w), ri, ri);
  }
  if (w > 0) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.tint(border), w));
    const float rm = std::max(0.0f, r - w / 2);
    p.drawRoundedRect(rect.adjusted(w / 2, w / 2, -w / 2, -w / 2), rm, rm);
  }
  p.restore();
}
