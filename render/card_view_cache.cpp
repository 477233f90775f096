/*
 * Looks at the painter's world transform on each draw and either runs the caller's paint directly
 * or runs it once into an image and shows that image. The turned and the squeezed path share one
 * image slot and one key, so an image made by one replaces the other's. Both follow the same
 * steps: measure the scale, build a full key, repaint on a mismatch, then undo the scale so that
 * image pixels match device pixels. Whatever paint reads must be reflected in the caller's key, or
 * an old picture stays on show.
 */
#include "render/card_view_cache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/canvas.h"

namespace {
// One pixel of margin keeps the antialiased edge of the picture inside the image.
constexpr int MARGIN = 1;
// The largest image side of a turned card; a larger device scale draws directly.
constexpr int MAX_SIDE = 4096;

std::string fmt_key(const std::string& key, const Canvas& c, double sx, double sy,
                    const QRectF& r) {
  const Color m = c.modulate();
  char buf[160];
  snprintf(buf, sizeof buf, "|%.4f,%.4f|%.3f,%.3f,%.3f,%.3f|%.3f,%.3f,%.3f,%.3f", sx, sy, r.x(),
           r.y(), r.width(), r.height(), m.r, m.g, m.b, m.a);
  return key + buf;
}
std::string fmt_phase(QPointF shift) {
  char buf[48];
  snprintf(buf, sizeof buf, "|%.2f,%.2f", shift.x(), shift.y());
  return buf;
}
// The type test comes first because a plain scale also has m12 = 0 and would pass the second test.
// At 90° m11 is 0, so the answer is true; at 45° both are about 0.7 and it is false.
bool quarter(const QTransform& t) {
  return t.type() >= QTransform::TxRotate && (std::abs(t.m11()) < 1e-6 || std::abs(t.m12()) < 1e-6);
}
}  // namespace

bool CardViewCache::turned(Canvas& c) {
  return quarter(c.painter().worldTransform());
}

bool CardViewCache::squeezed(Canvas& c) {
  const QTransform& t = c.painter().worldTransform();
  if (t.type() < QTransform::TxScale || !t.isAffine() || quarter(t)) return false;
  const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  // The tolerance is relative to the larger scale, so rounding noise on an even scale does not
  // count as a squeeze.
  return std::abs(sx - sy) > 1e-6 * std::max(sx, sy);
}

// _shift and _scale may stay stale: they are read only after a render that sets them or with the
// image they belong to.
void CardViewCache::clear() {
  _img = QImage();
  _key.clear();
  _squeeze = false;
}

void CardViewCache::rest() {
  if (_squeeze) clear();
}

void CardViewCache::draw(Canvas& c, const QRectF& rect, const std::string& key,
                         const std::function<void(Canvas&)>& paint) {
  if (!rect.isEmpty() && turned(c)) {
    _draw_turned(c, rect, key, paint);
  } else if (!rect.isEmpty() && squeezed(c)) {
    _draw_squeezed(c, rect, key, paint);
  } else {
    // At rest, or at an angle that passes only while a card turns: drawn directly.
    rest();
    paint(c);
  }
}

void CardViewCache::_draw_turned(Canvas& c, const QRectF& rect, const std::string& key,
                                 const std::function<void(Canvas&)>& paint) {
  QPainter& p = c.painter();
  const QTransform t = p.worldTransform();
  const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  const int w = static_cast<int>(std::ceil(rect.width() * sx)) + 2 * MARGIN;
  const int h = static_cast<int>(std::ceil(rect.height() * sy)) + 2 * MARGIN;
  // A zero scale would divide by zero below.
  if (sx <= 0 || sy <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
    paint(c);
    return;
  }
  // The picture is drawn at the device's sub-pixel phase, so that under a quarter turn its
  // pixels land on device pixels and showing it resamples nothing.
  const QTransform turn(t.m11() / sx, t.m12() / sx, t.m21() / sy, t.m22() / sy, 0, 0);
  // Device position of the image's own corner, one margin outside the face. For a 90° turn at
  // scale 1 with the face corner at (100.3, 50) this is (101.3, 49), so frac is (0.3, 0) and the
  // image lands on (101, 49).
  const QPointF c0 = t.map(rect.topLeft()) - turn.map(QPointF(MARGIN, MARGIN));
  const QPointF frac(c0.x() - std::round(c0.x()), c0.y() - std::round(c0.y()));
  const QPointF shift = turn.inverted().map(frac);
  const std::string full = fmt_key(key, c, sx, sy, rect) + fmt_phase(shift);
  if (_img.isNull() || full != _key) {
    _img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the margin is not painted over.
    _img.fill(Qt::transparent);
    QPainter ip(&_img);
    ip.setRenderHints(p.renderHints());
    // Painter calls apply to points in reverse: the rect's corner moves to the origin, is scaled,
    // then shifted by margin and phase.
    ip.translate(MARGIN + shift.x(), MARGIN + shift.y());
    ip.scale(sx, sy);
    ip.translate(-rect.topLeft());
    Canvas ic(ip, c.modulate());
    paint(ic);
    ip.end();
    _key = full;
    _shift = shift;
    _squeeze = false;
    ++_renders;
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(rect.topLeft());
  // Cancels the painter's scale, leaving only the turn.
  p.scale(1 / sx, 1 / sy);
  p.drawImage(QPointF(-MARGIN - _shift.x(), -MARGIN - _shift.y()), _img);
  p.restore();
}

void CardViewCache::_draw_squeezed(Canvas& c, const QRectF& rect, const std::string& key,
                                   const std::function<void(Canvas&)>& paint) {
  QPainter& p = c.painter();
  const QTransform t = p.worldTransform();
  // The card at rest is as large as its wider axis: a flip narrows one axis only.
  const double s = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  const int w = static_cast<int>(std::ceil(rect.width() * s)) + 2 * MARGIN;
  const int h = static_cast<int>(std::ceil(rect.height() * s)) + 2 * MARGIN;
  // A 300 × 436 face at scale 2 needs 602 × 874 and is kept; at 2.5 it needs 752 × 1092 and is
  // drawn directly.
  if (w > SQUEEZE_SIDE || h > SQUEEZE_SIDE) {
    rest();
    paint(c);
    return;
  }
  // Only the larger scale enters the key, so axes of 0.9 and 1.5 and later 0.2 and 1.5 find the
  // same image. The suffix keeps it apart from a turned picture's key.
  const std::string full = fmt_key(key, c, s, s, rect) + "|squeezed";
  if (_img.isNull() || full != _key) {
    _img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    _img.fill(Qt::transparent);
    QPainter ip(&_img);
    ip.setRenderHints(p.renderHints());
    ip.translate(MARGIN, MARGIN);
    ip.scale(s, s);
    ip.translate(-rect.topLeft());
    Canvas ic(ip, c.modulate());
    paint(ic);
    ip.end();
    _key = full;
    _scale = s;
    _squeeze = true;
    ++_renders;
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(rect.topLeft());
  // Dividing both axes by the resting scale leaves the flip's narrowing: 0.6 against 1.5 shows the
  // picture at 0.4 of its width.
  p.scale(1 / _scale, 1 / _scale);
  p.drawImage(QPointF(-MARGIN, -MARGIN), _img);
  p.restore();
}
