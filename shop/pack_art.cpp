/*
 * Paints a foil card pack in fixed design units that are scaled to fit the control. The parts that
 * hold still go into one cached picture, rebuilt when it is marked dirty or the scale changes;
 * sheen, twinkles and the torn edge are drawn over it each frame. Setters that alter the still
 * parts mark the picture dirty, while the others just ask for a redraw. Nothing is drawn until
 * set_pack has run. Process moves the clock and eases the glare towards the pointer.
 */
#include "shop/pack_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "kit/ui_style.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"

namespace {
// These are design units, as are the fixed coordinates in the drawing methods below, so moving the
// bag means moving its window, plate and texts too.
constexpr double CX = 110, BAG_TOP = 6, BAG_BOTTOM = 324;
constexpr int BANDS = 30;
// Each row is x, y and a phase that keeps the twinkles from flashing together.
constexpr double TWINKLES[5][3] = {
    {40, 90, 0}, {178, 120, 1.7}, {52, 205, 3.1}, {172, 232, 4.4}, {100, 78, 5.5}};
// Five stops serve four bands, each running from one stop to the next; the alpha of 0 at both ends
// lets the sheen fade out sideways.
constexpr Color SHEEN_STOPS[5] = {Color(1, 0.35f, 0.55f, 0), Color(1, 0.9f, 0.4f, 0.11f),
                                  Color(0.4f, 1, 0.8f, 0.11f), Color(0.5f, 0.6f, 1, 0.11f),
                                  Color(0.5f, 0.6f, 1, 0)};

double sat(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// Half width of the bag at height y: narrow in the crimped ends, slightly wavy.
double half_width(double y) {
  // k is 0 down to y 30, rises to 1 at 60, holds until 270 and is back to 0 at 300. At y 45 it is
  // 0.5, so the half width is 96.5 before the wave.
  const double k = sat((y - 30) / 30) * sat((300 - y) / 30);
  return 94 + (99 - 94) * k + 0.8 * std::sin(0.09 * y);
}

Color pack_color(const PackData& p) {
  const QColor q(QString::fromStdString(PackData::clean_color(p.color)));
  // A string that QColor cannot read gives this gold instead.
  return q.isValid() ? Color::from_q(q) : Color::hex(0xc9a54a);
}

// The foil's colour at height f (0 top, 1 bottom) and distance e from the middle (0) to the side
// (1). It goes from light to slightly dark downward, two sines add uneven creases, and the square
// of e darkens mostly near the sides, by up to 0.26.
Color shade(Color c, double f, double e) {
  Color s = c.lightened(0.5f).lerp(c.darkened(0.12f), static_cast<float>(f));
  const double w = 0.07 * std::sin(21 * f) + 0.05 * std::sin(47 * f + 1.3);
  s = w > 0 ? s.lightened(static_cast<float>(w)) : s.darkened(static_cast<float>(-w));
  float h, sa, v, a;
  s.to_q().getHsvF(&h, &sa, &v, &a);
  // Qt reports a hue of -1 for greys, so it is raised to 0; their saturation is 0, and the hue
  // then does not show.
  s = Color::from_hsv(std::max(h, 0.0f), std::min(sa * 1.3f, 1.0f), v, s.a);
  return s.darkened(static_cast<float>(0.26 * e * e));
}

// Goes down the left side and back up the right in steps of 6, which divide the bag's 318 units
// evenly. The slack of 0.01 keeps the last row in each loop.
QPainterPath silhouette() {
  QPainterPath path;
  path.moveTo(CX - half_width(BAG_TOP), BAG_TOP);
  for (double y = BAG_TOP + 6; y <= BAG_BOTTOM + 0.01; y += 6) path.lineTo(CX - half_width(y), y);
  for (double y = BAG_BOTTOM; y >= BAG_TOP - 0.01; y -= 6) path.lineTo(CX + half_width(y), y);
  path.closeSubpath();
  return path;
}

std::vector<QPointF> star(QPointF c, double outer, double inner) {
  std::vector<QPointF> pts;
  // Outer and inner points take turns every 45 degrees from the top, which gives four tips.
  for (int i = 0; i < 8; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -M_PI / 2 + i * M_PI / 4;
    pts.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return pts;
}

std::vector<QPointF> diamond(QPointF c, double rx, double ry) {
  return {QPointF(c.x(), c.y() - ry), QPointF(c.x() + rx, c.y()), QPointF(c.x(), c.y() + ry),
          QPointF(c.x() - rx, c.y())};
}

// Text centred on cx at a baseline: an optional outline stroke, then the fill.
void centred_text(Canvas& c, const std::string& text, const QFont& font, double cx, double baseline,
                  Color fill, double outline = 0, Color outline_col = {}) {
  const QString s = QString::fromStdString(text);
  const double w = QFontMetricsF(font).horizontalAdvance(s);
  QPainterPath path;
  // The text becomes a path so that it can be stroked as well as filled.
  path.addText(QPointF(cx - w / 2, baseline), font, s);
  QPainter& p = c.painter();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  if (outline > 0) {
    QPen pen(c.tint(outline_col), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The stroke goes first and the fill covers its inner half, so an outline of 4 shows about 2
    // units outside the letters.
    p.strokePath(path, pen);
  }
  if (fill.a > 0) p.fillPath(path, c.tint(fill));
  p.restore();
}

// Words of text in lines no wider than width; at most max_lines, the last cut with "…".
std::vector<QString> wrap_lines(const QString& text, const QFont& font, double width,
                                int max_lines) {
  const QFontMetricsF fm(font);
  std::vector<QString> lines;
  QString line;
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  for (int i = 0; i < words.size(); ++i) {
    const QString next = line.isEmpty() ? words[i] : line + ' ' + words[i];
    // A word that starts a line is taken even when it is too wide, or the line before it would be
    // pushed empty; the last loop shortens it.
    if (fm.horizontalAdvance(next) <= width || line.isEmpty()) {
      line = next;
      continue;
    }
    lines.push_back(line);
    line = words[i];
  }
  if (!line.isEmpty()) lines.push_back(line);
  if (static_cast<int>(lines.size()) > max_lines) {
    lines.resize(max_lines);
    // The mark is added by hand because the kept line may fit as it is, and elidedText would then
    // not show that words were dropped.
    lines.back() = fm.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideRight, width);
  }
  for (QString& l : lines)
    if (fm.horizontalAdvance(l) > width) l = fm.elidedText(l, Qt::ElideRight, width);
  return lines;
}

QFont sized(const QFont& base, double px) {
  QFont f = base;
  // Qt does not accept a pixel size of 0 or less, so the rounded size is kept at 1 or more.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  return f;
}
}  // namespace

PackArt::PackArt(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_custom_minimum_size(QSizeF(235, 350));
  set_process(true);
  setCacheMode(QGraphicsItem::NoCache);  // redrawn every frame
}

void PackArt::set_pack(const PackData& pack) {
  _pack = pack;
  _static_dirty = true;
  _has_pack = true;
  // Emptied first, so that a refused path or a missing file leaves the painted diamonds and not
  // the last pack's picture.
  _picture = QImage();
  const std::string& art = pack.art;
  // The picture path comes from a data file: only a relative path inside the resource root.
  const bool safe = !art.empty() && art[0] != '/' && art.find("..") == std::string::npos &&
                    art.find('\\') == std::string::npos;
  if (safe) {
    const std::string path = Paths::resource(art);
    if (Files::exists(path)) _picture = QImage(QString::fromStdString(path));
  }
  queue_redraw();
}

void PackArt::clear_pack() {
  _has_pack = false;
  _static_dirty = true;
  _picture = QImage();
  queue_redraw();
}

// Replaces the picture that set_pack loaded; the next set_pack drops this one again.
void PackArt::set_picture(const QImage& img) {
  _picture = img;
  _static_dirty = true;
  queue_redraw();
}

// Mode 0 is the whole pack, 1 the piece above the cut and 2 the piece below. The still picture
// depends on it because only the whole pack has a shadow.
void PackArt::set_tear_mode(int mode) {
  _tear_mode = std::clamp(mode, 0, 2);
  _static_dirty = true;
  queue_redraw();
}

// The cut shapes just the clip and the torn edge, so the still picture stays valid.
void PackArt::set_tear_cut(double cut) {
  _tear_cut = cut;
  queue_redraw();
}

void PackArt::set_floating(bool on) {
  _floating = on;
  queue_redraw();
}

void PackArt::set_glare(double g) {
  _glare = std::clamp(g, -1.0, 1.0);
  queue_redraw();
}

void PackArt::set_time(double t) {
  _t = t;
  queue_redraw();
}

double PackArt::tear_y(double x, double cut) {
  const double fr = 0.045 * x - std::floor(0.045 * x);
  const double tri = std::abs(fr - 0.5) * 2;
  return cut + (tri - 0.5) * 7 + 2.2 * std::sin(0.23 * x) + 3.0 * std::sin(0.071 * x);
}

QPainterPath PackArt::tear_region(int mode, double cut, double width, double height) {
  QPainterPath path;
  // The region reaches 40 px past the control, so that only the tear cuts the piece and floating
  // or tilting does not clip it.
  const double pad = 40;
  if (mode == 0) {
    path.addRect(QRectF(-pad, -pad, width + 2 * pad, height + 2 * pad));
    return path;
  }
  const double edge_y = mode == 1 ? -pad : height + pad;
  path.moveTo(-pad, edge_y);
  path.lineTo(-pad, tear_y(-pad, cut));
  for (double x = -pad; x <= width + pad; x += 1) path.lineTo(x, tear_y(x, cut));
  path.lineTo(width + pad, edge_y);
  path.closeSubpath();
  return path;
}

// Maps the pointer to -1 at the left edge, 0 in the middle and 1 at the right; at width 200, x 150
// gives 0.5. Within reach but past an edge it stays at ±1, and out of reach it goes back to 0.
double PackArt::glare_target(QPointF local, QSizeF size) {
  if (size.width() <= 0) return 0;
  const QRectF grown = QRectF(QPointF(0, 0), size)
                           .adjusted(-POINTER_REACH, -POINTER_REACH, POINTER_REACH, POINTER_REACH);
  if (!grown.contains(local)) return 0;
  return std::clamp((local.x() / size.width() - 0.5) * 2, -1.0, 1.0);
}

void PackArt::process(double dt) {
  if (_frozen) return;
  _t += dt;
  if (is_visible_in_tree() && stage()) {
    const double target = glare_target(from_stage(stage()->pointer()), size());
    // Covers a share of the distance each step, 10% at 0.02 s; the cap at 1 keeps a long frame
    // from overshooting.
    _glare += (target - _glare) * std::min(5 * dt, 1.0);
  }
  queue_redraw();
}

void PackArt::draw(Canvas& c) {
  if (!_has_pack) return;
  // The still layers (text among them) are drawn here on the main thread: text drawn on
  // another thread is antialiased differently.
  const QSizeF sz = size();
  // This must be the same scale that _draw_frame works out, so that its own call finds the picture
  // ready and does not build it inside the pool's drawing.
  _static_layers(std::min(sz.width() / W, sz.height() / H));
  const auto pack = [this, &c](QPainter& on) {
    Canvas pc(on, c.modulate());
    _draw_frame(pc);
  };
  if (!_layer.paint(c.painter(), pack)) _draw_frame(c);
}

void PackArt::_draw_frame(Canvas& c) {
  QPainter& p = c.painter();
  c.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QSizeF sz = size();
  // The clip is set before the design transform because the cut is measured in the control's
  // pixels. It therefore stays put while the pack floats.
  if (_tear_mode != 0)
    p.setClipPath(tear_region(_tear_mode, _tear_cut, sz.width(), sz.height()), Qt::IntersectClip);
  const QTransform base = p.transform();
  const double s = std::min(sz.width() / W, sz.height() / H);
  double ox = std::round((sz.width() - W * s) / 2), oy = std::round((sz.height() - H * s) / 2);
  if (_floating) oy += std::round(4 * std::sin(1.4 * _t));
  // The glare narrows the pack by up to 2% and slants it: at glare 1 a point at x 110 sinks by
  // 2.75 units. The design transform applies first, then the one the painter came with.
  const QTransform design(s * (1 - 0.02 * std::abs(_glare)), s * 0.025 * _glare, 0, s, ox, oy);
  p.setTransform(design * base);

  const QImage& layers = _static_layers(s);
  if (!layers.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    c.texture(layers, QRectF(0, 0, W, H + 14));
  }
  _draw_sheen(c);
  _draw_twinkles(c);
  if (_tear_mode != 0) {
    // The silhouette is clipped while the design transform still holds, then the transform goes
    // back for the edge, which is in control pixels. Swapping the two lines would clip to an
    // unscaled bag.
    p.setClipPath(silhouette(), Qt::IntersectClip);
    p.setTransform(base);
    _draw_torn_edge(c);
  }
  c.restore();
}

// The returned picture is the member itself, so a rebuild changes what an earlier caller holds. It
// is drawn at the final scale, which keeps its text from being enlarged from a smaller picture.
const QImage& PackArt::_static_layers(double s) {
  if (!_static_dirty && std::abs(s - _static_scale) < 1e-9) return _static;
  _static_dirty = false;
  _static_scale = s;
  // The extra 14 units at the bottom make room for the ground shadow.
  const QSize px(static_cast<int>(std::ceil(W * s)), static_cast<int>(std::ceil((H + 14) * s)));
  _static = QImage(px.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  _static.fill(Qt::transparent);
  QPainter p(&_static);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(s, s);
  Canvas c(p);
  _draw_static(c, pack_color(_pack));
  return _static;
}

void PackArt::_draw_static(Canvas& c, Color col) {
  if (_tear_mode == 0) {
    std::vector<QPointF> shadow;
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * M_PI * i / 24;
      shadow.emplace_back(CX + 82 * std::cos(a), 334 + 7 * std::sin(a));
    }
    c.polygon(shadow, Color(0, 0, 0, 0.28f));
  }
  // The order matters from here on: each part paints over the ones before it, so the outline
  // covers the ends of the crimps and the texts lie on the foil.
  _draw_bag(c, col);
  _draw_crimps(c);
  c.polyline(
      [] {
        std::vector<QPointF> pts;
        const QPainterPath path = silhouette();
        // The silhouette has straight lines only, so its elements are its corners; a curve would
        // add its control points to the outline.
        for (int i = 0; i < path.elementCount(); ++i) pts.emplace_back(path.elementAt(i));
        return pts;
      }(),
      Color::hex(0x120e0a), 2.5f, true);
  _draw_title(c);
  _draw_window(c, col);
  _draw_plate(c);
  _draw_count_and_stars(c);
  _draw_edge_light(c);
}

void PackArt::_draw_bag(Canvas& c, Color col) {
  QPainter& p = c.painter();
  p.setPen(Qt::NoPen);
  // Each band is 10.6 units high and has a left and a right half, each with a gradient from the
  // middle outward.
  const double step = (BAG_BOTTOM - BAG_TOP) / BANDS;
  for (int i = 0; i < BANDS; ++i) {
    const double y0 = BAG_TOP + i * step, y1 = y0 + step;
    const double f = (i + 0.5) / BANDS;
    const double hw0 = half_width(y0), hw1 = half_width(y1), hw = (hw0 + hw1) / 2;
    for (int side : {-1, 1}) {
      QLinearGradient g(QPointF(CX, 0), QPointF(CX + side * hw, 0));
      // Four stops follow the squared darkening of shade, which a plain two-stop gradient would
      // flatten.
      for (double e : {0.0, 0.35, 0.7, 1.0}) g.setColorAt(e, c.tint(shade(col, f, e)));
      // Neighbouring bands overlap by 0.6 units, which hides the seams that antialiasing would
      // leave between them.
      const QPointF quad[4] = {QPointF(CX, y0 - 0.3), QPointF(CX + side * hw0, y0 - 0.3),
                               QPointF(CX + side * hw1, y1 + 0.3), QPointF(CX, y1 + 0.3)};
      p.setBrush(g);
      p.drawPolygon(quad, 4);
    }
  }
}

void PackArt::_draw_crimps(Canvas& c) {
  for (double top : {6.0, 300.0}) {
    const double hw = half_width(top + 12);
    const double x0 = CX - hw, x1 = CX + hw;
    c.rect(QRectF(x0, top, x1 - x0, 24), Color(0, 0, 0, 0.18f));
    int k = 0;
    // Strips 1.2 wide every 2.6 units, bright and faint in turn, give the pressed look.
    for (double x = x0 + 2; x <= x1 - 2; x += 2.6, ++k)
      c.rect(QRectF(x, top, 1.2, 24), Color(1, 1, 1, k % 2 ? 0.07f : 0.22f));
  }
  for (double y : {30.5, 300.5})
    c.line(QPointF(CX - half_width(y), y), QPointF(CX + half_width(y), y), Color(0, 0, 0, 0.35f),
           2);
}

void PackArt::_draw_title(Canvas& c) {
  const QFont font = sized(UI::title_font(), 12);
  // The leading colons pick the global tr; inside this class the plain name would find QObject's
  // own.
  centred_text(c, ::tr("DUELO DE ORVANDE"), font, CX, 46, Color(1, 0.97f, 0.85f), 4,
               Color(0.08f, 0.05f, 0.02f, 0.9f));
  c.line(QPointF(40, 52), QPointF(180, 52), UI::GOLD_LIGHT.with_alpha(0.55f), 1);
  c.polygon(diamond(QPointF(CX, 52), 4, 3), UI::GOLD_LIGHT);
}

void PackArt::_draw_window(Canvas& c, Color col) {
  const QRectF win(28, 64, 164, 148);
  QPainter& p = c.painter();
  c.rect(win.adjusted(-5, -5, 5, 5), Color(0, 0, 0, 0.35f));
  const Color wc = col.darkened(0.18f);
  c.gradient(win, wc.darkened(0.25f), wc.darkened(0.05f), true);
  p.save();
  p.setClipRect(win, Qt::IntersectClip);
  const QPointF centre(win.center().x(), win.center().y() - 6);
  const Color ring = col.lightened(0.6f).with_alpha(0.2f);
  for (int r = 0; r < 7; ++r) {
    const double ry = 78 - 10 * r, rx = ry * 1.1;
    std::vector<QPointF> pts;
    for (int i = 0; i < 20; ++i) {
      const double a = 2 * M_PI * i / 20;
      // Clamping lays the largest rings along the window's border: the first has a half width of
      // 85.8 where the window has 82.
      pts.emplace_back(std::clamp(centre.x() + rx * std::cos(a), win.left(), win.right()),
                       std::clamp(centre.y() + ry * std::sin(a), win.top(), win.bottom()));
    }
    c.polyline(pts, ring, 1, true);
  }
  p.setPen(Qt::NoPen);
  for (int k = 0; k <= 12; ++k) {
    // Thirteen rays 0.3 rad apart, with k 6 pointing straight up; they fan out to about 103
    // degrees on either side.
    const double a = -M_PI / 2 + (k - 6) * 0.3;
    const QPointF dir(std::cos(a), std::sin(a)), perp(-dir.y(), dir.x());
    const QPointF tip = centre + dir * 120;
    QLinearGradient g(centre, tip);
    g.setColorAt(0, c.tint(Color(1, 1, 0.9f, 0.22f)));
    g.setColorAt(1, c.tint(Color(1, 1, 0.9f, 0)));
    const QPointF tri[3] = {centre, tip + perp * 10, tip - perp * 10};
    p.setBrush(g);
    p.drawPolygon(tri, 3);
  }
  if (!_picture.isNull()) {
    c.texture_cover(_picture, win);
  } else {
    const double half[4] = {56, 44, 32, 20};
    for (int i = 0; i < 4; ++i)
      c.polygon(diamond(win.center(), half[i], half[i]),
                i % 2 ? Color(0, 0, 0, 0.3f) : Color(1, 1, 1, 0.22f));
  }
  // These shadows come after the picture so that they darken its top and bottom too.
  c.gradient(QRectF(win.left(), win.top(), win.width(), 26), Color(0, 0, 0, 0.18f),
             Color(0, 0, 0, 0));
  c.gradient(QRectF(win.left(), win.bottom() - 34, win.width(), 34), Color(0, 0, 0, 0),
             Color(0, 0, 0, 0.3f));
  // The clip ends before the frame, since the outlines and corner diamonds reach outside the
  // window.
  p.restore();
  c.rect_outline(win, UI::GOLD_LIGHT, 2);
  c.rect_outline(win.adjusted(-4, -4, 4, 4), UI::GOLD_LIGHT.with_alpha(0.45f), 1);
  for (QPointF corner : {win.topLeft(), win.topRight(), win.bottomLeft(), win.bottomRight()})
    c.polygon(diamond(corner, 6, 6), UI::GOLD_LIGHT);
}

void PackArt::_draw_plate(Canvas& c) {
  const QRectF plate(24, 226, 172, 56);
  c.gradient(plate, Color::hex(0xfff0b0), Color::hex(0xc9992e), true);
  c.gradient(QRectF(plate.left(), plate.top(), plate.width(), 18), Color(1, 1, 1, 0.16f),
             Color(1, 1, 1, 0));
  c.rect_outline(plate, Color::hex(0x5a3d0a), 1.6f);
  c.rect_outline(plate.adjusted(3, 3, -3, -3), Color::hex(0x5a3d0a, 0.55f), 1);
  const QFont font = sized(UI::title_font(), 21);
  const QString name = QString::fromStdString(Utf8::upper(::tr(_pack.pack_name)));
  const std::vector<QString> lines = wrap_lines(name, font, 160, 2);
  const double lh = QFontMetricsF(font).height() * 0.92;
  // Moves the first baseline up by half a line for each further line, which keeps the block
  // centred. With a line height of 20, one line sits at 256 and two at 246 and 266. The cast to
  // double comes before the subtraction because the size is unsigned and a blank name gives no
  // lines.
  const double first = -(static_cast<double>(lines.size()) - 1) * lh / 2 + 7;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i].toStdString();
    const double y = 249 + first + i * lh;
    // A pale copy one unit lower and a pale outline make the name look embossed; the dark fill has
    // to come last. The outline pass has a fill alpha of 0, which centred_text skips.
    centred_text(c, line, font, 110, y + 1, Color(1, 0.95f, 0.75f, 0.9f));
    centred_text(c, line, font, 110, y, Color(0, 0, 0, 0), 3, Color(1, 0.95f, 0.7f, 0.55f));
    centred_text(c, line, font, 110, y, Color::hex(0x3b2406));
  }
}

void PackArt::_draw_count_and_stars(Canvas& c) {
  centred_text(c, trf("%d CARTAS", _pack.card_count), sized(UI::title_font(), 12), CX, 296,
               Color(1, 1, 1, 0.9f));
  const Color line = UI::GOLD_LIGHT.with_alpha(0.6f);
  c.line(QPointF(CX - 76, 292), QPointF(CX - 46, 292), line, 1);
  c.line(QPointF(CX + 46, 292), QPointF(CX + 76, 292), line, 1);
  for (int k = 0; k < 5; ++k) {
    std::vector<QPointF> pts;
    for (int i = 0; i < 8; ++i) {
      const double r = i % 2 ? 2.2 : 5;
      const double a = -M_PI / 2 + i * M_PI / 4;
      // The row spans x 78 to 142 in the gap between the window, which ends at 212, and the plate,
      // which starts at 226.
      pts.emplace_back(CX + (k - 2) * 16 + r * std::cos(a), 219 + r * std::sin(a));
    }
    c.polygon(pts, UI::GOLD_LIGHT.with_alpha(0.95f));
  }
}

void PackArt::_draw_sheen(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.setClipPath(silhouette(), Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  // The sheen's middle sways 36 units about the bag's centre by itself, and the glare moves it by
  // up to 70 more.
  const double hx = CX + 70 * _glare + 36 * std::sin(0.8 * _t);
  for (int b = 0; b < 4; ++b) {
    const double x = hx - 60 + 30 * b;
    // The bands lean 44 units to the left on their way down, so the gradient is placed at their
    // edges at mid-height, y 165.
    QLinearGradient g(QPointF(x - 22, 165), QPointF(x + 8, 165));
    g.setColorAt(0, c.tint(SHEEN_STOPS[b]));
    g.setColorAt(1, c.tint(SHEEN_STOPS[b + 1]));
    const QPointF band[4] = {QPointF(x, 8), QPointF(x + 30, 8), QPointF(x + 30 - 44, 322),
                             QPointF(x - 44, 322)};
    p.setBrush(g);
    p.drawPolygon(band, 4);
  }
  const double gx = hx + 8;
  c.polygon(
      {QPointF(gx, 8), QPointF(gx + 16, 8), QPointF(gx + 16 - 44, 322), QPointF(gx - 44, 322)},
      Color(1, 1, 1, 0.13f));
  p.restore();
}

void PackArt::_draw_edge_light(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.setPen(Qt::NoPen);
  // The edge light along the left side, fading inward and downward.
  for (int i = 0; i < 10; ++i) {
    // Ten strips of 27 units fill the height between the crimps, 30 to 300, with the alpha falling
    // from about 0.16 to 0.10.
    const double y0 = 30 + 27 * i, y1 = y0 + 27;
    const double x0 = CX - half_width(y0), x1 = CX - half_width(y1);
    const float a = static_cast<float>(0.16 - 0.06 * (i + 0.5) / 10);
    QLinearGradient g(QPointF(std::min(x0, x1), 0), QPointF(std::min(x0, x1) + 22, 0));
    g.setColorAt(0, c.tint(Color(1, 1, 1, a)));
    g.setColorAt(1, c.tint(Color(1, 1, 1, 0)));
    const QPointF strip[4] = {QPointF(x0, y0), QPointF(x0 + 22, y0), QPointF(x1 + 22, y1),
                              QPointF(x1, y1)};
    p.setBrush(g);
    p.drawPolygon(strip, 4);
  }
  p.restore();
}

void PackArt::_draw_twinkles(Canvas& c) {
  for (const auto& tw : TWINKLES) {
    // The negative half of the sine is cut to 0, so each star is dark for half of its 2.6 s cycle.
    // The same value sets its size and its alpha.
    const double a = std::clamp(0.9 * std::sin(2.4 * _t + tw[2]), 0.0, 1.0);
    if (a <= 0.02) continue;
    c.polygon(star(QPointF(tw[0], tw[1]), 5.5 * a + 1, 1.2),
              Color(1, 1, 0.9f, static_cast<float>(0.9 * a)));
  }
}

void PackArt::_draw_torn_edge(Canvas& c) {
  // The edge's outlines depend on the cut and the width only: stroked once (the round joins
  // of some three hundred segments are most of the work), then filled every frame.
  if (_edge_cut != _tear_cut || _edge_width != size().width()) {
    _edge_cut = _tear_cut;
    _edge_width = size().width();
    QPainterPath path;
    path.moveTo(-4, tear_y(-4, _tear_cut));
    // Uses the same tear_y at whole x values as tear_region, so the line lies on the clip's
    // border. That clip still holds here, so just the half of the stroke on the piece's own side
    // shows.
    for (double x = -4; x <= _edge_width + 4; x += 1) path.lineTo(x, tear_y(x, _tear_cut));
    // Round joins: a mitred zig-zag would throw spikes past the edge's width.
    QPainterPathStroker wide(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPathStroker thin(QPen(Qt::white, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    _edge_wide = wide.createStroke(path);
    _edge_thin = thin.createStroke(path);
  }
  QPainter& p = c.painter();
  // The wide faint stroke goes under the narrow bright one and gives it a soft rim.
  p.fillPath(_edge_wide, c.tint(Color(1, 1, 1, 0.25f)));
  p.fillPath(_edge_thin, c.tint(Color(0.96f, 0.97f, 1.0f, 0.85f)));
}
