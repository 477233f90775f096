#include "menus/title_gold.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"

TitleGold::Shine TitleGold::shine(double w, double h, double t) {
  const double gap = 0.18 * h;
  Shine s;
  s.y_top = gap;
  s.y_bot = h - 0.4 * gap;
  const double span = 1.6 * w;
  const double phase = t * SHINE_RATE - std::floor(t * SHINE_RATE);
  s.shine_x = -0.3 * w + phase * span * 1.2;
  return s;
}

Color TitleGold::ramp(double k) {
  k = std::clamp(k, 0.0, 1.0);
  if (k < 0.5) return TOP.lerp(MIDDLE, static_cast<float>(k * 2));
  return MIDDLE.lerp(BOTTOM, static_cast<float>((k - 0.5) * 2));
}

TitleGold::TitleGold(const std::string& text, int size, Node* parent)
    : Control(parent), _text(text), _font(UI::title_font()) {
  _font.setPixelSize(size);
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  // Redrawn every frame: a cached picture would only add a full copy per frame.
  setCacheMode(QGraphicsItem::NoCache);
  const QFontMetricsF m(_font);
  set_custom_minimum_size(
      QSizeF(m.horizontalAdvance(QString::fromStdString(_text)) + 2 * OUTLINE_PX,
             m.height() + OUTLINE_PX + SHADOW_DOWN));
}

void TitleGold::set_time(double t) {
  _t = t;
  queue_redraw();
}

void TitleGold::process(double dt) {
  set_time(_t + dt);
}

QPainterPath TitleGold::body() const {
  const QFontMetricsF m(_font);
  const QString s = QString::fromStdString(_text);
  const double x = (rect().width() - m.horizontalAdvance(s)) / 2;
  const double y = (rect().height() - SHADOW_DOWN - m.height()) / 2 + m.ascent();
  QPainterPath p;
  p.addText(QPointF(x, y), _font, s);
  return p;
}

void TitleGold::_make_paths() {
  // The body and its outline are paths made once per size (stroking every frame is costly);
  // filling them stays vector, so the picture is sharp at any window scale.
  if (_path_size == rect().size()) return;
  _path_size = rect().size();
  _body = body();
  QPainterPathStroker stroker;
  stroker.setWidth(OUTLINE_PX);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  _outline = stroker.createStroke(_body).united(_body);
}

void TitleGold::_draw_still(QPainter& p, const Canvas& c) const {
  // Shadow, then the outline: they keep their own dark colours; then the ramp in the body.
  p.fillPath(_outline.translated(0, SHADOW_DOWN), c.tint(Color(0, 0, 0, 0.75f)));
  p.fillPath(_outline, c.tint(OUTLINE));
  const Shine s = current();
  p.save();
  p.setClipPath(_body, Qt::IntersectClip);
  QLinearGradient g(0, s.y_top, 0, s.y_bot);
  g.setColorAt(0, c.tint(TOP));
  g.setColorAt(0.5, c.tint(MIDDLE));
  g.setColorAt(1, c.tint(BOTTOM));
  p.fillRect(rect(), g);
  p.restore();
}

QLinearGradient TitleGold::_band(const Canvas& c, QPolygonF* strip) const {
  // The band's centre runs through (shine_x + k·SLANT, y); its strength falls off with the
  // horizontal distance as a smoothstep over BAND px. The gradient runs across the slant.
  const Shine s = current();
  const double dy = std::max(s.y_bot - s.y_top, 1.0);
  const QPointF dir(dy, -SLANT);  // perpendicular to the band's line (SLANT, dy)
  const double len = std::hypot(dir.x(), dir.y());
  const QPointF n = dir / len;
  const double across = BAND * dy / len;  // BAND px horizontally, measured across the slant
  const QPointF mid(s.shine_x, s.y_top);
  QLinearGradient b(mid - n * across, mid + n * across);
  for (int i = 0; i <= 16; ++i) {
    const double u = std::abs(i / 8.0 - 1.0);  // 0 at the centre, 1 at the edges
    const double v = 1 - u;
    const double strength = v * v * (3 - 2 * v) * 0.75;
    b.setColorAt(i / 16.0, c.tint(SHINE.with_alpha(static_cast<float>(strength))));
  }
  if (strip) {
    // Outside the strip the gradient pads with its clear ends: only the strip is filled.
    const QPointF along(n.y(), -n.x());
    const double far = 4 * (rect().width() + rect().height());
    *strip = QPolygonF({mid - n * across - along * far, mid - n * across + along * far,
                        mid + n * across + along * far, mid + n * across - along * far});
  }
  return b;
}

bool TitleGold::_draw_kept(QPainter& p, const Canvas& c) {
  // The still part is kept as a picture in device pixels, where the painter allows the same
  // result (raster, opaque, no turn); a see-through painter blends every layer on its own.
  QPaintEngine* engine = p.paintEngine();
  const QTransform xf = p.worldTransform();
  if (!engine || engine->type() != QPaintEngine::Raster || p.opacity() < 1 ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver || xf.isRotating() ||
      !xf.isAffine())
    return false;
  const QRectF local = _outline.boundingRect().united(_outline.boundingRect().translated(0, SHADOW_DOWN));
  const QRect box = xf.mapRect(local).toAlignedRect().adjusted(-1, -1, 1, 1);
  const QColor tints[] = {c.tint(Color(0, 0, 0, 0.75f)), c.tint(OUTLINE), c.tint(TOP),
                          c.tint(MIDDLE), c.tint(BOTTOM)};
  QString key = QString("%1 %2 %3 %4 %5 %6 %7x%8")
                    .arg(xf.m11()).arg(xf.m12()).arg(xf.m21()).arg(xf.m22())
                    .arg(xf.dx() - box.x()).arg(xf.dy() - box.y())
                    .arg(rect().width()).arg(rect().height());
  for (const QColor& t : tints) key += " " + QString::number(t.rgba64(), 16);
  if (key != _kept_key) {
    _kept_key = key;
    ++_still_renders;
    const QTransform at = xf * QTransform::fromTranslate(-box.x(), -box.y());
    _kept = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    _kept.fill(Qt::transparent);
    _mask = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    _mask.fill(Qt::transparent);
    QPainter kp(&_kept);
    kp.setRenderHint(QPainter::Antialiasing, true);
    kp.setTransform(at);
    _draw_still(kp, c);
    QPainter mp(&_mask);
    mp.setRenderHint(QPainter::Antialiasing, true);
    mp.setTransform(at);
    mp.fillPath(_body, Qt::white);
  }
  p.save();
  p.resetTransform();
  p.drawImage(box.topLeft(), _kept);
  // The band: filled over its strip's part of the picture, kept to the body by the mask.
  QPolygonF strip;
  const QLinearGradient band = _band(c, &strip);
  const QRect part = xf.map(strip).boundingRect().toAlignedRect() & box;
  if (!part.isEmpty()) {
    QImage lit(part.size(), QImage::Format_ARGB32_Premultiplied);
    lit.fill(Qt::transparent);
    QPainter lp(&lit);
    lp.setTransform(xf * QTransform::fromTranslate(-part.x(), -part.y()));
    lp.fillRect(rect(), band);
    lp.resetTransform();
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(QPoint(0, 0), _mask, part.translated(-box.topLeft()));
    lp.end();
    p.drawImage(part.topLeft(), lit);
  }
  p.restore();
  return true;
}

void TitleGold::draw(Canvas& c) {
  QPainter& p = c.painter();
  _make_paths();
  if (_draw_kept(p, c)) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  _draw_still(p, c);
  // The glyph body: the band, clipped to the body.
  p.setClipPath(_body, Qt::IntersectClip);
  p.fillRect(rect(), _band(c, nullptr));
  p.restore();
}
