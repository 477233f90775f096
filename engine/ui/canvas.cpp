/*
 * Turns a node's drawing calls into QPainter calls, with colours passing through tint() and images
 * through tinted() so the modulate applies to both. Apart from a clear rect() fill, shape, text
 * and image calls set the used flag before checking their input, so even an empty text or a null
 * image counts as drawing. Some calls leave their pen and brush on the painter, so each method
 * sets the ones it relies on. The image helpers at the end are static and need no painter.
 */
#include "engine/ui/canvas.h"

#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>

#include "engine/ui/style_box.h"

// Keeps a reference to the painter, which must outlive the canvas.
Canvas::Canvas(QPainter& painter, Color modulate) : _p(painter), _mod(modulate) {}

// Multiplies in floats and clamps only in to_q(), so a modulate of 2 turns a channel of 0.25 into
// 0.5 and one of 0.75 into 1. Alpha is multiplied too.
QColor Canvas::tint(Color c) const { return (Color(_mod.r, _mod.g, _mod.b, _mod.a) * c).to_q(); }

void Canvas::rect(const QRectF& r, Color fill) {
  // In a composition mode other than SourceOver a clear fill still paints, because it can erase
  // pixels.
  const QColor q = tint(fill);
  // A clear fill over the picture changes nothing; a node that draws only such fills (a dim
  // at rest) counts as drawing nothing.
  if (q.alpha() == 0 && _p.compositionMode() == QPainter::CompositionMode_SourceOver) return;
  _used = true;
  _p.fillRect(r, q);
}

void Canvas::rect_outline(const QRectF& r, Color color, float width) {
  _used = true;
  _p.save();
  _p.setBrush(Qt::NoBrush);
  QPen pen(tint(color), width);
  pen.setJoinStyle(Qt::MiterJoin);
  _p.setPen(pen);
  // The pen is centred on the path, so the rectangle shrinks by half the width per side and the
  // stroke stays inside r: width 2 on 100x40 strokes a 98x38 path.
  _p.drawRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2));
  _p.restore();
}

void Canvas::round_rect(const QRectF& r, float radius, Color fill) {
  _used = true;
  _p.save();
  _p.setPen(Qt::NoPen);
  _p.setBrush(tint(fill));
  _p.drawRoundedRect(r, radius, radius);
  _p.restore();
}

void Canvas::line(QPointF a, QPointF b, Color color, float width) {
  _used = true;
  _p.setPen(QPen(tint(color), width, Qt::SolidLine, Qt::RoundCap));
  _p.drawLine(a, b);
}

void Canvas::polyline(const std::vector<QPointF>& pts, Color color, float width, bool closed) {
  _used = true;
  if (pts.size() < 2) return;
  _p.save();
  _p.setBrush(Qt::NoBrush);
  _p.setPen(QPen(tint(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (closed) _p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
  else _p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
  _p.restore();
}

void Canvas::polygon(const std::vector<QPointF>& pts, Color fill) {
  _used = true;
  if (pts.size() < 3) return;
  _p.setPen(Qt::NoPen);
  _p.setBrush(tint(fill));
  _p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
}

void Canvas::polygon_colors(const std::vector<QPointF>& pts, const std::vector<Color>& colors) {
  _used = true;
  // Extra colours are ignored, but too few would read past the end of the vector.
  if (pts.size() < 3 || colors.size() < pts.size()) return;
  QPointF centre;
  Color mean(0, 0, 0, 0);
  for (size_t i = 0; i < pts.size(); ++i) {
    centre += pts[i];
    mean = Color(mean.r + colors[i].r, mean.g + colors[i].g, mean.b + colors[i].b, mean.a + colors[i].a);
  }
  const float n = static_cast<float>(pts.size());
  centre /= n;
  mean = Color(mean.r / n, mean.g / n, mean.b / n, mean.a / n);
  _p.save();
  _p.setPen(Qt::NoPen);
  for (size_t i = 0; i < pts.size(); ++i) {
    // Wraps round so the last vertex also forms a triangle with the first; with 4 points, i = 3
    // pairs with 0.
    const size_t j = (i + 1) % pts.size();
    const Color a = colors[i], b = colors[j];
    // One flat colour per triangle: corners with red 1 and 0 and a mean of 0.5 give (1 + 0 + 0.5)
    // / 3 = 0.5.
    const Color m((a.r + b.r + mean.r) / 3, (a.g + b.g + mean.g) / 3, (a.b + b.b + mean.b) / 3,
                  (a.a + b.a + mean.a) / 3);
    const QPointF tri[3] = {centre, pts[i], pts[j]};
    _p.setBrush(tint(m));
    _p.drawPolygon(tri, 3);
  }
  _p.restore();
}

void Canvas::polygon_uv(const std::vector<QPointF>& pts, const std::vector<QPointF>& uvs, const QImage& img,
                        Color t) {
  _used = true;
  if (pts.size() < 3 || uvs.size() < pts.size() || img.isNull()) return;
  const QImage src = tinted(img, _mod * t);
  // Fans out from point 0, so four points give triangles 0,1,2 and 0,2,3. The polygon should be
  // convex, or the triangles spill outside it.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const QPointF p[3] = {pts[0], pts[i], pts[i + 1]};
    const QPointF u[3] = {uvs[0], uvs[i], uvs[i + 1]};
    QPolygonF from, to;
    for (int k = 0; k < 3; ++k) {
      from << QPointF(u[k].x() * img.width(), u[k].y() * img.height());
      to << p[k];
    }
    QTransform tr;
    // An affine map is fixed by three points: extend both triangles to parallelograms.
    from << from[0] + (from[2] - from[1]);
    // The fourth corner is built the same way on both sides, which keeps the map affine: (0,0),
    // (1,0), (1,1) gains (0,1).
    to << to[0] + (to[2] - to[1]);
    // A triangle without area may have no valid mapping and is skipped.
    if (!QTransform::quadToQuad(from, to, tr)) continue;
    _p.save();
    QPainterPath clip;
    clip.addPolygon(QPolygonF({p[0], p[1], p[2]}));
    // The clip is set before the transform because its points are in node coordinates, not image
    // pixels. Intersecting keeps a clip the caller has already set.
    _p.setClipPath(clip, Qt::IntersectClip);
    _p.setTransform(tr, true);
    _p.drawImage(QPointF(0, 0), src);
    _p.restore();
  }
}

void Canvas::circle(QPointF center, float radius, Color fill) {
  _used = true;
  // Hot path (particles): no state save, every call sets the pen and brush it needs.
  _p.setPen(Qt::NoPen);
  _p.setBrush(tint(fill));
  _p.drawEllipse(center, radius, radius);
}

void Canvas::circle_outline(QPointF center, float radius, Color color, float width) {
  _used = true;
  _p.save();
  _p.setBrush(Qt::NoBrush);
  _p.setPen(QPen(tint(color), width));
  _p.drawEllipse(center, radius, radius);
  _p.restore();
}

void Canvas::arc(QPointF center, float radius, float start, float end, Color color, float width) {
  _used = true;
  _p.save();
  _p.setBrush(Qt::NoBrush);
  _p.setPen(QPen(tint(color), width, Qt::SolidLine, Qt::RoundCap));
  // Angles arrive in radians. A quarter turn from 0 to pi/2 becomes a span of -90 * 16 = -1440.
  const double to_deg = 180.0 / std::numbers::pi;
  // Qt counts counter-clockwise in 1/16 degrees; ours run clockwise on screen.
  const int a = static_cast<int>(std::lround(-start * to_deg * 16));
  const int span = static_cast<int>(std::lround(-(end - start) * to_deg * 16));
  _p.drawArc(QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius), a, span);
  _p.restore();
}

void Canvas::texture(const QImage& img, const QRectF& dst, const QRectF& src, Color t) {
  _used = true;
  if (img.isNull()) return;
  const Color m = _mod * t;
  const QRectF s = src.isEmpty() ? QRectF(img.rect()) : src;
  _p.save();
  _p.setRenderHint(QPainter::SmoothPixmapTransform);
  // tinted() handles only rgb, so alpha goes through the opacity, multiplied into the current one
  // to keep the node's fade. Alpha above 1 has no effect and a negative one counts as 0.
  if (m.a < 1) _p.setOpacity(_p.opacity() * std::max(0.0f, m.a));
  if (m.is_white_rgb()) _p.drawImage(dst, img, s);
  else _p.drawImage(dst, tinted(img, Color(m.r, m.g, m.b, 1)), s);
  _p.restore();
}

void Canvas::texture_cover(const QImage& img, const QRectF& dst, Color t) {
  _used = true;
  if (img.isNull() || dst.isEmpty()) return;
  // The larger ratio makes both sides cover dst. A 100x100 image in a 200x100 dst gives k = 2, so
  // the 100x50 part starting at (0, 25) is drawn.
  const double k = std::max(dst.width() / img.width(), dst.height() / img.height());
  const QSizeF part(dst.width() / k, dst.height() / k);
  const QRectF src(QPointF((img.width() - part.width()) / 2, (img.height() - part.height()) / 2), part);
  texture(img, dst, src, t);
}

void Canvas::text(const QRectF& r, const std::string& text, const TextStyle& st) {
  _used = true;
  if (text.empty()) return;
  const QString s = QString::fromStdString(text);
  const int flags = st.align | (st.wrap ? Qt::TextWordWrap : 0);
  _p.save();
  _p.setFont(st.font);
  // Plain text takes the cheaper drawText branch below; an outline or a shadow needs the glyph
  // shapes, so lines are laid out by hand.
  if (st.outline_size > 0 || st.shadow_offset != QPointF()) {
    // Outlines go through a path: stroke it wide, then fill the glyphs on top.
    QPainterPath path;
    QFontMetricsF fm(st.font);
    QTextLayout layout(s, st.font);
    QTextOption opt;
    opt.setWrapMode(st.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    double y = 0;
    std::vector<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // Without wrapping the line gets a width no normal text reaches; alignment later uses the
      // natural width instead.
      line.setLineWidth(st.wrap ? r.width() : 1e6);
      line.setPosition(QPointF(0, y));
      y += line.height();
      lines.push_back(line);
    }
    layout.endLayout();
    const double total = y;
    // The whole block is aligned vertically first, then each line horizontally on its own width.
    double top = r.top();
    if (st.align & Qt::AlignVCenter) top = r.top() + (r.height() - total) / 2;
    else if (st.align & Qt::AlignBottom) top = r.bottom() - total;
    for (auto& line : lines) {
      const double w = line.naturalTextWidth();
      double left = r.left();
      if (st.align & Qt::AlignHCenter) left = r.left() + (r.width() - w) / 2;
      else if (st.align & Qt::AlignRight) left = r.right() - w;
      const QString part = s.mid(line.textStart(), line.textLength()).trimmed();
      // addText() expects the baseline, hence the ascent added to the top of the line.
      path.addText(QPointF(left, top + line.y() + line.ascent()), st.font, part);
    }
    _p.setRenderHint(QPainter::Antialiasing);
    // Painted back to front: shadow, outline, then fill.
    if (st.shadow_offset != QPointF()) {
      _p.fillPath(path.translated(st.shadow_offset), tint(st.shadow_color));
    }
    if (st.outline_size > 0) {
      // Half of a stroke falls inside the glyph, where the fill covers it, so an outline of 3
      // needs a pen 6 wide.
      QPen pen(tint(st.outline_color), st.outline_size * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      _p.strokePath(path, pen);
    }
    _p.fillPath(path, tint(st.color));
  } else {
    _p.setPen(tint(st.color));
    _p.drawText(r, flags, s);
  }
  _p.restore();
}

void Canvas::text_at(QPointF baseline, const std::string& text, const QFont& font, Color color) {
  _used = true;
  _p.save();
  _p.setFont(font);
  _p.setPen(tint(color));
  _p.drawText(baseline, QString::fromStdString(text));
  _p.restore();
}

// The used flag is left to the calls the box makes on this canvas.
void Canvas::style_box(const StyleBox& box, const QRectF& r) { box.draw(*this, r); }

void Canvas::gradient(const QRectF& r, Color a, Color b, bool vertical) {
  _used = true;
  QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
  g.setColorAt(0, tint(a));
  g.setColorAt(1, tint(b));
  _p.fillRect(r, g);
}

void Canvas::radial(QPointF center, float radius, Color inner, Color outer) {
  _used = true;
  QRadialGradient g(center, radius);
  g.setColorAt(0, tint(inner));
  g.setColorAt(1, tint(outer));
  _p.save();
  _p.setPen(Qt::NoPen);
  _p.setBrush(g);
  _p.drawEllipse(center, radius, radius);
  _p.restore();
}

void Canvas::transform(QPointF offset, float rotation, QPointF scale) {
  // Points are scaled first, then turned, then moved: with offset (10, 0) and scale 2, (1, 0)
  // lands on (12, 0). This adds to the current transform, so callers wrap it in save() and
  // restore() to undo it.
  _p.translate(offset);
  if (rotation != 0) _p.rotate(rotation * 180.0 / std::numbers::pi);
  if (scale != QPointF(1, 1)) _p.scale(scale.x(), scale.y());
}

QImage Canvas::tinted(const QImage& img, Color t) {
  if (t.is_white_rgb()) return img;
  struct Entry {
    qint64 key;
    float r, g, b;
    QImage out;
  };
  // Shared by all canvases and kept in order of use, newest first.
  static std::list<Entry> cache;
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    // The key identifies the image's contents, so an edited image misses and is tinted afresh. The
    // tint's alpha is neither compared nor applied.
    if (it->key == img.cacheKey() && it->r == t.r && it->g == t.g && it->b == t.b) {
      // Moves the hit to the front without copying it, which keeps it away from eviction at the
      // back.
      cache.splice(cache.begin(), cache, it);
      return cache.front().out;
    }
  }
  QImage out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Fixed point with 256 as 1.0: a tint of 2 is 512, so 100 becomes 200, while 200 would become
  // 400 and is capped at the pixel's alpha.
  const int fr = static_cast<int>(t.r * 256), fg = static_cast<int>(t.g * 256), fb = static_cast<int>(t.b * 256);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb px = row[x];
      const int a = qAlpha(px);
      // Premultiplied: a channel can never exceed alpha.
      const int r = std::min(a, (qRed(px) * fr) >> 8);
      const int g = std::min(a, (qGreen(px) * fg) >> 8);
      const int b = std::min(a, (qBlue(px) * fb) >> 8);
      row[x] = qRgba(r, g, b, a);
    }
  }
  // Stored under the source image's key, since lookups compare against the source and not the
  // result.
  cache.push_front({img.cacheKey(), t.r, t.g, t.b, out});
  if (cache.size() > 64) cache.pop_back();
  return out;
}

std::vector<QPointF> Canvas::convex_hull(std::vector<QPointF> pts) {
  if (pts.size() < 3) return pts;
  // Builds the hull in two passes over points sorted by x, then y: one chain left to right, the
  // other back.
  std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
  auto cross = [](QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> h(2 * pts.size());
  size_t k = 0;
  // A point that makes no strict turn is popped, so points along an edge and duplicates drop out:
  // (1,0) goes once (2,0) follows (0,0).
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The limit t stops the way back from popping points of the finished first chain.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The second pass ends on the starting point again, so that repeat is cut off.
  h.resize(k - 1);
  return h;
}

void Canvas::lock_icon(const QRectF& r, Color color) {
  _used = true;
  // Width and height keep a 4:5 shape: a 40x40 rect gives w = 32 and h = 40, with the body in the
  // lower 60 percent, 24 high.
  const double w = std::min(r.width(), r.height() * 0.8);
  const double h = w * 1.25;
  const QRectF box(r.center().x() - w / 2, r.center().y() - h / 2 + h * 0.4, w, h * 0.6);
  const double sw = std::max(1.5, w * 0.14);
  _p.save();
  _p.setRenderHint(QPainter::Antialiasing);
  _p.setBrush(Qt::NoBrush);
  _p.setPen(QPen(tint(color), sw, Qt::SolidLine, Qt::FlatCap));
  const double sr = w * 0.3;
  QPainterPath shackle;
  shackle.moveTo(box.center().x() - sr, box.top());
  shackle.lineTo(box.center().x() - sr, box.top() - h * 0.18);
  // Starts at the left end (180 degrees) and sweeps clockwise over the top, meeting the right leg.
  shackle.arcTo(QRectF(box.center().x() - sr, box.top() - h * 0.18 - sr, 2 * sr, 2 * sr), 180, -180);
  shackle.lineTo(box.center().x() + sr, box.top());
  _p.drawPath(shackle);
  _p.setPen(Qt::NoPen);
  _p.setBrush(tint(color));
  _p.drawRoundedRect(box, w * 0.12, w * 0.12);
  _p.setBrush(tint(Color(0, 0, 0, 0.55f)));
  _p.drawEllipse(QPointF(box.center().x(), box.center().y() - box.height() * 0.08), w * 0.09, w * 0.09);
  _p.restore();
}

QImage Canvas::resized(const QImage& img, QSize size) {
  if (img.isNull() || size.isEmpty()) return QImage();
  // Averaging needs premultiplied pixels, or the hidden colour of transparent ones would bleed
  // into the edges.
  QImage cur = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Box-average halvings keep every source pixel's weight (no aliasing); the last step
  // is a smooth (bilinear) one over less than a factor of two.
  while (cur.width() >= size.width() * 2 && cur.height() >= size.height() * 2) {
    // Both sides must still be at least twice the target: 100x100 to 20x20 goes through 50 and 25,
    // then stops because 25 is below 40.
    QImage half(cur.width() / 2, cur.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(cur.constScanLine(2 * y));
      const auto* b = reinterpret_cast<const QRgb*>(cur.constScanLine(2 * y + 1));
      auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
      for (int x = 0; x < half.width(); ++x) {
        const QRgb p[4] = {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]};
        int r = 0, g = 0, bl = 0, al = 0;
        for (QRgb q : p) {
          r += qRed(q);
          g += qGreen(q);
          bl += qBlue(q);
          al += qAlpha(q);
        }
        // Adding 2 rounds to nearest: a sum of 42 gives 11, where plain division gives 10.
        out[x] = qRgba((r + 2) / 4, (g + 2) / 4, (bl + 2) / 4, (al + 2) / 4);
      }
    }
    cur = half;
  }
  if (cur.size() == size) return cur;
  return cur.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
