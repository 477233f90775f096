/*
 * Lays text out into lines and paints it, directly or, once there is an outline or a shadow,
 * through a cached picture. _layout() is the common source: measuring, overflow checks and both
 * ways of painting read its lines, so they agree on breaks and heights. Setters that can change
 * the measure go through _dirty(), while alignment, clipping and the count of shown characters
 * just queue a redraw. draw() builds a key of what the picture depends on, renders again when it
 * differs from the stored one, and otherwise copies the picture to the screen.
 */
#include "engine/ui/label.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"

namespace {

// The first n code points of s.
QString prefix(const QString& s, int n) {
  // Counts a surrogate pair as one, so the cut does not split it: for a letter followed by a
  // two-unit emoji, n = 2 yields three UTF-16 units.
  int i = 0;
  for (int seen = 0; i < s.size() && seen < n; ++seen)
    i += (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
  return s.left(i);
}

int codepoints(const QString& s) {
  int n = 0;
  for (int i = 0; i < s.size(); ++n) i += (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
  return n;
}

}  // namespace

Label::Label(const std::string& text, Node* parent) : Control(parent), _text(text) {
  set_mouse_filter(MouseFilter::Ignore);
  update_minimum_size();
}

void Label::_dirty() {
  update_minimum_size();
  queue_redraw();
}

void Label::set_text(const std::string& t) {
  if (t == _text) return;
  _text = t;
  _dirty();
}

void Label::set_alignment(int align) {
  _align = align;
  queue_redraw();
}

void Label::set_wrap(bool on) {
  _wrap = on;
  _dirty();
}

void Label::set_max_lines(int n) {
  _max_lines = std::max(0, n);
  _dirty();
}

void Label::set_visible_characters(int n) {
  if (n == _visible_chars) return;
  _visible_chars = n;
  queue_redraw();
}

void Label::set_clip_text(bool on) {
  _clip_text = on;
  queue_redraw();
}

int Label::character_count() const {
  return static_cast<int>(Utf8::length(_text));
}

void Label::set_outline(int px, Color c) {
  set_constant_override("outline_size", px);
  set_color_override("font_outline_color", c);
}

void Label::set_shadow(QPointF offset, Color c) {
  _shadow_offset = offset;
  set_color_override("font_shadow_color", c);
}

// Splits at line breaks and, with wrap, breaks each paragraph to the width; without wrap the width
// is not used. A line's top is the running sum of line spacings. cap = false also returns the
// lines beyond _max_lines, which text_overflow() needs for its count.
std::vector<Label::Line> Label::_layout(double width, double* total, bool cap) const {
  std::vector<Line> out;
  const QFont f = font();
  const QFontMetricsF fm(f);
  const QStringList paras = QString::fromStdString(_text).split('\n');
  double y = 0;
  for (const QString& para : paras) {
    if (!_wrap) {
      out.push_back({para, fm.horizontalAdvance(para), y, fm.ascent()});
      y += fm.lineSpacing();
      continue;
    }
    QTextLayout layout(para, f);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    bool any = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max(1.0, width));
      const QString part = para.mid(line.textStart(), line.textLength());
      out.push_back({part, line.naturalTextWidth(), y, fm.ascent()});
      y += fm.lineSpacing();
      any = true;
    }
    layout.endLayout();
    // A paragraph for which the layout made no line still takes up one blank row.
    if (!any) {
      out.push_back({QString(), 0, y, fm.ascent()});
      y += fm.lineSpacing();
    }
  }
  if (cap && _max_lines > 0 && static_cast<int>(out.size()) > _max_lines) {
    out.resize(_max_lines);
    // The height must shrink with the list or vertical alignment would be off: five lines cut to
    // three at 20 px spacing give 60, not 100.
    y = _max_lines * fm.lineSpacing();
  }
  if (total) *total = y;
  return out;
}

int Label::line_count() const {
  return static_cast<int>(_layout(size().width(), nullptr).size());
}

std::string Label::text_overflow() const {
  if (_text.empty()) return "";
  constexpr double slack = 1.0;  // sub-pixel rounding of the measures
  double total = 0;
  const auto lines = _layout(size().width(), &total, false);
  const int n = static_cast<int>(lines.size());
  if (_wrap && _max_lines > 0 && n > _max_lines)
    return "cut after " + std::to_string(_max_lines) + " of " + std::to_string(n) + " lines";
  double widest = 0;
  for (const auto& l : lines) widest = std::max(widest, l.width);
  if (widest > size().width() + slack)
    return "text " + std::to_string(int(std::ceil(widest))) + " px wide in a box of " +
           std::to_string(int(size().width()));
  if (_wrap || _clip_text) {
    // The last line's leading is blank, so only the glyphs' height counts there.
    const QFontMetricsF fm(font());
    const double shown = _max_lines > 0 ? std::min(n, _max_lines) * fm.lineSpacing() : total;
    // Three lines with 20 px spacing and 18 px glyph height need 58 px. A box of 57 px still
    // passes thanks to the slack, one of 56 px is reported.
    const double ink = shown - (fm.lineSpacing() - fm.height());
    if (ink > size().height() + slack)
      return "text " + std::to_string(int(std::ceil(ink))) + " px tall in a box of " +
             std::to_string(int(size().height()));
  }
  return "";
}

QSizeF Label::content_minimum_size() const {
  const int outline = constant("outline_size", 0);
  double h = 0;
  if (_wrap) {
    _layout(size().width(), &h);
    // A wrapped text asks for almost no width, which leaves a container free to narrow it, and for
    // the height it needs at its present width.
    return QSizeF(1 + 2 * outline, h + 2 * outline);
  }
  double w = 0;
  for (const auto& l : _layout(0, &h)) w = std::max(w, l.width);
  return QSizeF(std::ceil(w) + 2 * outline, std::ceil(h) + 2 * outline);
}

void Label::size_changed() {
  // A wrapped label's height follows its width.
  if (_wrap) update_minimum_size();
}

void Label::theme_refresh() {
  queue_redraw();
}

// Reach beyond the rectangle: an outline of 2 with a shadow at (3, -5) gives 2 + 5 = 7.
float Label::overdraw() const {
  return static_cast<float>(constant("outline_size", 0) +
                            std::max(std::abs(_shadow_offset.x()), std::abs(_shadow_offset.y())));
}

namespace {

// The device scale a painter draws at: the longer axis of its transform's unit square.
double device_scale(const QPainter& p) {
  const QTransform t = p.deviceTransform();
  const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  return std::max(sx, sy);
}

// The scale an outlined picture is made at: the device scale rounded up to a quarter step of
// powers of two, so a scaling node reuses its picture (shrunk by at most 19 %) over each step.
// A scale at most 4 % above a step keeps that step's picture, slightly enlarged: a screen
// that punches in by a few per cent and wobbles back around 1 would otherwise stroke every
// outlined text again each time it crosses the step.
double picture_scale(double s) {
  constexpr double MIN = 1.0 / 8, MAX = 8;
  static const double SLACK = std::log2(1.04) * 4;
  // The negated comparison also catches NaN, along with zero and tiny scales, before log2 sees
  // them.
  if (!(s > MIN)) return MIN;
  // Scale 1.03 stays at 1; 1.1 goes up to 2^(1/4), about 1.19; 3 goes up to 2^(7/4), about 3.36.
  return std::min(MAX, std::pow(2.0, std::ceil(std::log2(s) * 4 - SLACK) / 4));
}

constexpr double MAX_PICTURE_PIXELS = 2048.0 * 2048.0;  // larger pictures are drawn directly

}  // namespace

std::uint64_t Label::outline_renders() {
  return outline_render_count();
}

std::uint64_t& Label::outline_render_count() {
  static std::uint64_t n = 0;
  return n;
}

void Label::draw(Canvas& c) {
  if (_text.empty() || _visible_chars == 0) return;
  const int outline = constant("outline_size", 0);
  const bool path_mode = outline > 0 || _shadow_offset != QPointF();
  QPainter& p = c.painter();
  if (!path_mode) {
    _draw_plain(c, p);
    return;
  }
  const QFont f = font();
  // The values follow the field order of OutlineKey. Anything new that alters the picture has to
  // join the key, or an old picture would stay on screen. _clip_text is left out because the clip
  // is set on the target painter, not in the picture.
  OutlineKey key{_text,
                 _visible_chars,
                 f.key(),
                 outline,
                 c.tint(color("font_color")).rgba64(),
                 c.tint(color("font_outline_color")).rgba64(),
                 c.tint(color("font_shadow_color")).rgba64(),
                 _shadow_offset,
                 _align,
                 _wrap,
                 _max_lines,
                 size(),
                 picture_scale(device_scale(p))};
  p.save();
  if (_clip_text) p.setClipRect(rect(), Qt::IntersectClip);
  if (!(key == _outline_key) || _outline_picture.isNull()) {
    _outline_key = key;
    _make_outline_picture(f, key);
  }
  if (_outline_picture.isNull()) {
    // Too large for a picture: stroked straight onto the screen.
    p.setRenderHint(QPainter::Antialiasing);
    _paint_outlined(p, _outline_path(f), key);
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(_outline_rect, _outline_picture);
  }
  p.restore();
}

QPainterPath Label::_outline_path(const QFont& f) const {
  double total = 0;
  const auto lines = _layout(size().width(), &total);
  const double top = _text_top(total);
  // 1 << 30 stands for no limit. Line breaks are gone from the lines and use up nothing: with 3
  // characters shown, "ab" and "cd" on two lines give "ab" and "c".
  int left_chars = _visible_chars < 0 ? 1 << 30 : _visible_chars;
  QPainterPath path;
  for (const auto& l : lines) {
    if (left_chars <= 0) break;
    QString shown = l.text;
    const int n = codepoints(shown);
    if (n > left_chars) shown = prefix(shown, left_chars);
    left_chars -= n;
    path.addText(QPointF(_line_left(l), top + l.y + l.ascent), f, shown);
  }
  return path;
}

// Paints back to front: shadow, outline, fill. The pen is centred on the glyph edge, so it is
// twice the outline wide and the fill then covers its inner half; an outline of 2 uses a 4 px pen
// and shows 2 px. Colours and sizes come from the key, so the picture matches what it is stored
// under.
void Label::_paint_outlined(QPainter& p, const QPainterPath& path, const OutlineKey& k) const {
  if (k.shadow != QPointF())
    p.fillPath(path.translated(k.shadow), QColor::fromRgba64(k.shadow_color));
  if (k.outline > 0)
    p.strokePath(path, QPen(QColor::fromRgba64(k.outline_color), k.outline * 2.0, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, QColor::fromRgba64(k.fill));
}

void Label::_make_outline_picture(const QFont& f, const OutlineKey& k) {
  ++outline_render_count();
  _outline_picture = QImage();
  const QPainterPath path = _outline_path(f);
  QRectF ink = path.boundingRect();
  ink |= ink.translated(k.shadow);
  ink.adjust(-k.outline - 2, -k.outline - 2, k.outline + 2, k.outline + 2);
  const double s = k.scale;
  // Snaps the picture to whole pixels at scale s: a left edge of -3.3 at scale 2 is -6.6 and
  // becomes -7, so _outline_rect starts at -3.5.
  const int x0 = static_cast<int>(std::floor(ink.left() * s)),
            y0 = static_cast<int>(std::floor(ink.top() * s));
  const int w = static_cast<int>(std::ceil(ink.right() * s)) - x0;
  const int h = static_cast<int>(std::ceil(ink.bottom() * s)) - y0;
  // The product is taken as double since two ints could overflow. Returning leaves the picture
  // null, which tells draw() to paint directly.
  if (w <= 0 || h <= 0 || double(w) * h > MAX_PICTURE_PIXELS) return;
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter ip(&img);
  ip.setRenderHint(QPainter::Antialiasing);
  // Translate comes before scale because the offset is in picture pixels: a local x ends up at x *
  // s - x0.
  ip.translate(-x0, -y0);
  ip.scale(s, s);
  _paint_outlined(ip, path, k);
  // The painter has to let go of the image before it is moved away.
  ip.end();
  _outline_picture = std::move(img);
  _outline_rect = QRectF(x0 / s, y0 / s, w / s, h / s);
}

double Label::_text_top(double total) const {
  // Text taller than the box gets a negative top: 60 px in 40 starts at -10 and sticks out equally
  // at both ends.
  if (_align & Qt::AlignVCenter) return (size().height() - total) / 2;
  if (_align & Qt::AlignBottom) return size().height() - total;
  return 0;
}

double Label::_line_left(const Line& l) const {
  if (_align & Qt::AlignHCenter) return (size().width() - l.width) / 2;
  if (_align & Qt::AlignRight) return size().width() - l.width;
  return 0;
}

// Uses the same lines, positions and character count as _outline_path(), so a text does not jump
// when an outline is added or removed.
void Label::_draw_plain(Canvas& c, QPainter& p) {
  double total = 0;
  const auto lines = _layout(size().width(), &total);
  const double top = _text_top(total);
  p.save();
  if (_clip_text) p.setClipRect(rect(), Qt::IntersectClip);
  p.setFont(font());
  p.setPen(c.tint(color("font_color")));
  int left_chars = _visible_chars < 0 ? 1 << 30 : _visible_chars;
  for (const auto& l : lines) {
    if (left_chars <= 0) break;
    QString shown = l.text;
    const int n = codepoints(shown);
    if (n > left_chars) shown = prefix(shown, left_chars);
    left_chars -= n;
    p.drawText(QPointF(_line_left(l), top + l.y + l.ascent), shown);
  }
  p.restore();
}
