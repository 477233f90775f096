#include "menus/title_gold.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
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

void TitleGold::draw(Canvas& c) {
  QPainter& p = c.painter();
  // The body and its outline are paths made once per size (stroking every frame is costly);
  // filling them stays vector, so the picture is sharp at any window scale.
  if (_path_size != rect().size()) {
    _path_size = rect().size();
    _body = body();
    QPainterPathStroker stroker;
    stroker.setWidth(OUTLINE_PX);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    _outline = stroker.createStroke(_body).united(_body);
  }
  const QPainterPath& path = _body;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // Shadow, then the outline: they keep their own dark colours.
  p.fillPath(_outline.translated(0, SHADOW_DOWN), c.tint(Color(0, 0, 0, 0.75f)));
  p.fillPath(_outline, c.tint(OUTLINE));
  // The glyph body: the ramp, then the band, both clipped to the body.
  const Shine s = current();
  p.setClipPath(path, Qt::IntersectClip);
  QLinearGradient g(0, s.y_top, 0, s.y_bot);
  g.setColorAt(0, c.tint(TOP));
  g.setColorAt(0.5, c.tint(MIDDLE));
  g.setColorAt(1, c.tint(BOTTOM));
  p.fillRect(rect(), g);
  // The band's centre runs through (shine_x + k·SLANT, y); its strength falls off with the
  // horizontal distance as a smoothstep over BAND px. The gradient runs across the slant.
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
  p.fillRect(rect(), b);
  p.restore();
}
