#include "render/card_view_cache.h"

#include <QPainter>
#include <cmath>
#include <cstdio>

#include "engine/ui/canvas.h"

namespace {
// One pixel of margin keeps the antialiased edge of the picture inside the image.
constexpr int MARGIN = 1;
// The largest image side; a larger device scale draws directly.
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
}  // namespace

bool CardViewCache::turned(Canvas& c) {
  const QTransform& t = c.painter().worldTransform();
  return t.type() >= QTransform::TxRotate && (std::abs(t.m11()) < 1e-6 || std::abs(t.m12()) < 1e-6);
}

void CardViewCache::clear() {
  _img = QImage();
  _key.clear();
}

void CardViewCache::draw(Canvas& c, const QRectF& rect, const std::string& key,
                         const std::function<void(Canvas&)>& paint) {
  QPainter& p = c.painter();
  const QTransform t = p.worldTransform();
  // Only quarter turns are cached: a picture shown at any other angle is resampled, which
  // softens text, and such angles only pass during a turning animation.
  const bool quarter = std::abs(t.m11()) < 1e-6 || std::abs(t.m12()) < 1e-6;
  if (rect.isEmpty() || t.type() < QTransform::TxRotate || !quarter) {
    paint(c);
    return;
  }
  const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  const int w = static_cast<int>(std::ceil(rect.width() * sx)) + 2 * MARGIN;
  const int h = static_cast<int>(std::ceil(rect.height() * sy)) + 2 * MARGIN;
  if (sx <= 0 || sy <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
    paint(c);
    return;
  }
  // The picture is drawn at the device's sub-pixel phase, so that under a quarter turn its
  // pixels land on device pixels and showing it resamples nothing.
  const QTransform turn(t.m11() / sx, t.m12() / sx, t.m21() / sy, t.m22() / sy, 0, 0);
  const QPointF c0 = t.map(rect.topLeft()) - turn.map(QPointF(MARGIN, MARGIN));
  const QPointF frac(c0.x() - std::round(c0.x()), c0.y() - std::round(c0.y()));
  const QPointF shift = turn.inverted().map(frac);
  const std::string full = fmt_key(key, c, sx, sy, rect) + fmt_phase(shift);
  if (_img.isNull() || full != _key) {
    _img = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    _img.fill(Qt::transparent);
    QPainter ip(&_img);
    ip.setRenderHints(p.renderHints());
    ip.translate(MARGIN + shift.x(), MARGIN + shift.y());
    ip.scale(sx, sy);
    ip.translate(-rect.topLeft());
    Canvas ic(ip, c.modulate());
    paint(ic);
    ip.end();
    _key = full;
    _shift = shift;
    ++_renders;
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(rect.topLeft());
  p.scale(1 / sx, 1 / sy);
  p.drawImage(QPointF(-MARGIN - _shift.x(), -MARGIN - _shift.y()), _img);
  p.restore();
}
