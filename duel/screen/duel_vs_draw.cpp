// DuelVS drawing: back to front, everything faded by the intro's fade and moved by the shake.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "cards/media/custom_img.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_vs.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "catalog/name_tag.h"

namespace {
constexpr double W = Stage::WIDTH, H = Stage::HEIGHT;
constexpr Color BACKDROP(0.015f, 0.01f, 0.04f, 0.96f);
constexpr Color BAR_COLOR(0.06f, 0.03f, 0.12f, 1.0f);
constexpr Color WARM(1.0f, 0.93f, 0.75f, 1.0f);
constexpr Color DEEP_GOLD = Color::hex(0x9a6d12);

// The seam's x at height y: 60 px right of the centre at the top, 60 px left at the bottom.
double seam_x(double y) {
  // At half height the last term is 60 and the seam crosses the exact centre. Heights outside 0..H
  // simply continue the line, which the halves use for their overhang at -40 and H + 40.
  return W / 2 + DuelVS::SLANT / 2 - DuelVS::SLANT * (y / H);
}

// A panel's parallelogram leaning like the seam, centred on cx.
std::vector<QPointF> panel_poly(double cx, double grow = 0) {
  // A positive grow widens the shape on all sides and a negative one shrinks it. The corners run
  // top left, top right, bottom right, bottom left, and the corner marks rely on that order.
  const double top = DuelVS::PY - grow, bottom = DuelVS::PY + DuelVS::PH + grow;
  // Half of the seam's sideways run over the panel's height, so the top moves right and the bottom
  // left by the same amount and cx stays the centre.
  const double lean = DuelVS::SLANT * DuelVS::PH / H / 2;
  const double hw = DuelVS::PW / 2 + grow;
  return {{cx - hw + lean, top},
          {cx + hw + lean, top},
          {cx + hw - lean, bottom},
          {cx - hw - lean, bottom}};
}

QFont title_font(int px) {
  QFont f = UI::title_font();
  f.setPixelSize(px);
  return f;
}

// Sized in pixels rather than points, so the layout does not depend on the display's dpi.
QFont body_font(int px) {
  QFont f;
  f.setPixelSize(px);
  return f;
}

Canvas::TextStyle text_style(const QFont& f, Color col, int align, float outline = 0) {
  Canvas::TextStyle s;
  s.font = f;
  s.color = col;
  s.align = align;
  s.outline_size = outline;
  return s;
}
/// A transparent picture of `size` at `scale` pixels per unit, painted by `paint`.
QImage still(const QSizeF& size, double scale, const std::function<void(Canvas&)>& paint) {
  // Rounded up, so a fractional size does not lose its last row or column of pixels.
  QImage img(static_cast<int>(std::ceil(size.width() * scale)),
             static_cast<int>(std::ceil(size.height() * scale)),
             QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything translucent is
  // painted on it.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  Canvas ic(p);
  paint(ic);
  return img;
}

// The name includes alpha, so colours that differ only in opacity get different keys. Its length
// is fixed (#AARRGGBB), so names can be joined without a separator.
std::string key_of(Color col) {
  return col.to_q().name(QColor::HexArgb).toStdString();
}

// A stroke from a to b of half width r with rounded ends, as one filled outline: filling
// is far cheaper for the raster engine than widening a pen.
std::vector<QPointF> ray_shape(QPointF a, QPointF b, double r) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  // With a equal to b there is no direction to normalise. The x axis stands in, which avoids a
  // division by zero and leaves a small round dot.
  const QPointF u = len > 0 ? d / len : QPointF(1, 0), n(-u.y(), u.x());
  std::vector<QPointF> pts;
  for (int i = 0; i <= 4; ++i) {
    // Five points in 45° steps make the cap around b, from one side of the stroke to the other.
    // The second loop goes on from there around a, so the ten points form one closed outline.
    const double t = M_PI / 2 - M_PI * i / 4;
    pts.push_back(b + (u * std::cos(t) + n * std::sin(t)) * r);
  }
  for (int i = 0; i <= 4; ++i) {
    const double t = -M_PI / 2 - M_PI * i / 4;
    pts.push_back(a + (u * std::cos(t) + n * std::sin(t)) * r);
  }
  return pts;
}

// A circle's outline of the given width, filled as the band between two circles.
void ring(Canvas& c, QPointF centre, double radius, double width, Color col) {
  QPainterPath band;
  // Under the odd-even rule the inner ellipse cuts a hole in the outer one. Radius 80 with width 4
  // fills the band from 78 to 82.
  band.setFillRule(Qt::OddEvenFill);
  band.addEllipse(centre, radius + width / 2, radius + width / 2);
  band.addEllipse(centre, radius - width / 2, radius - width / 2);
  c.painter().fillPath(band, c.tint(col));
}

// The device pixels per unit of the painter (the stage's scale), part of every layer's key.
double device_scale(const QPainter& p) {
  const QTransform& t = p.deviceTransform();
  // The length of the transformed x unit vector, which a rotation does not change. It stands for
  // both axes, so the scale is taken to be uniform.
  return std::hypot(t.m11(), t.m12());
}
}  // namespace

void DuelVS::_blit_layer(Canvas& c, Layer& l, const std::string& key, const QRectF& area,
                         const std::function<void(Canvas&)>& paint, QPointF offset,
                         double opacity) const {
  QPainter& p = c.painter();
  const double scale = device_scale(p);
  // Scale and area join the caller's key, so a resized window repaints the layer. Offset and
  // opacity stay out, so sliding and fading reuse the picture. Whatever else paint() depends on
  // must be in the caller's key, or a stale picture stays on screen.
  const std::string full = key + fmt("|%.3f|%.1f,%.1f,%.1f,%.1f", scale, area.x(), area.y(),
                                     area.width(), area.height());
  if (l.key != full || l.image.isNull()) {
    // The shift by the area's corner lets paint() use the same stage coordinates as direct
    // drawing.
    l.image = still(area.size(), scale, [&](Canvas& ic) {
      ic.painter().translate(-area.topLeft());
      paint(ic);
    });
    l.key = full;
    ++_layer_paints;
  }
  // Returns only after the picture has been brought up to date: _draw_halves passes opacity 0 and
  // still reads the images of those layers afterwards.
  if (opacity <= 0) return;
  // Blitted unscaled, the picture being at the device's scale already; a moving layer lands
  // between pixels and is filtered there, as its strokes would be.
  const QPointF at = p.deviceTransform().map(area.topLeft() + offset);
  const QPointF whole(std::round(at.x()), std::round(at.y()));
  p.save();
  // Multiplied into the current opacity, so the fade of the whole splash also reaches the layers.
  p.setOpacity(p.opacity() * std::min(1.0, opacity));
  p.resetTransform();
  // A position within 0.02 px of a whole pixel is snapped and copied unfiltered, which keeps text
  // sharp: 100.01 is drawn at 100, while 100.4 stays there and is smoothed.
  const bool between = std::abs(at.x() - whole.x()) > 0.02 || std::abs(at.y() - whole.y()) > 0.02;
  p.setRenderHint(QPainter::SmoothPixmapTransform, between);
  p.drawImage(between ? at : whole, l.image);
  p.restore();
}

void DuelVS::draw(Canvas& c) {
  QPainter& p = c.painter();
  p.save();
  p.setOpacity(p.opacity() * std::clamp(_fade, 0.0, 1.0));
  p.translate(_shake_off);
  // The 40 px overhang on each side hides the screen behind when the shake, about 14 px at its
  // strongest, moves the picture.
  c.rect(QRectF(-40, -40, W + 80, H + 80), BACKDROP);
  _draw_halves(c);
  _draw_panel(c, left, false);
  _draw_panel(c, right, true);
  _draw_seam_and_motes(c);
  c.gradient(QRectF(0, 0, W, 120), Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0));
  c.gradient(QRectF(0, H - 120, W, 120), Color(0, 0, 0, 0), Color(0, 0, 0, 0.5f));
  _draw_bars(c);
  // Drawn last, so the rays, the letters and the flash lie over the panels and the bars.
  _draw_slam(c);
  p.restore();
}

void DuelVS::_draw_halves(Canvas& c) const {
  const QRectF all(-40, -40, W + 80, H + 80);
  const std::string colors = key_of(left.color) + key_of(right.color);
  // The clamp in ease_out makes this exactly 1 once the slide is over, so the comparison with 1
  // below can be trusted to switch over to the joined picture.
  const double e = ease_out(_a);
  // While the panels slide in the stripes fade in over the ground; after that one picture
  // holds both.
  const double apart = e < 1 ? 1 : 0;
  _blit_layer(
      c, _ground, colors + left.letter + "|" + right.letter, all,
      [&](Canvas& ic) {
        ic.rect(all, BACKDROP);
        for (int side = 0; side < 2; ++side) {
          const Side& s = side == 0 ? left : right;
          const double edge = side == 0 ? -40 : W + 40;
          const std::vector<QPointF> half = {
              {edge, -40}, {seam_x(-40), -40}, {seam_x(H + 40), H + 40}, {edge, H + 40}};
          // Colours go corner by corner: the two at the screen edge are darker than the two on the
          // seam, so each half brightens towards the middle.
          const Color outer = s.color.darkened(0.88f), inner = s.color.darkened(0.62f);
          ic.polygon_colors(half, {outer, inner, inner, outer});
          // The letter as a huge watermark past the screen edge.
          const QRectF box = side == 0 ? QRectF(-160, 40, 560, 620) : QRectF(W - 400, 40, 560, 620);
          ic.text(box, s.letter,
                  text_style(title_font(520), s.color.with_alpha(0.05f), Qt::AlignCenter));
        }
      },
      {}, apart);
  // Seven faint diagonal stripes a side in the side colour.
  _blit_layer(
      c, _stripes, colors, all,
      [&](Canvas& ic) {
        for (int side = 0; side < 2; ++side) {
          const Side& s = side == 0 ? left : right;
          for (int i = 0; i < 7; ++i) {
            // Spaced 80 px apart and counted inward from each screen edge, 40 to 520 on the left
            // and mirrored on the right. The ends lean 60 px each way, like the seam.
            const double x = side == 0 ? 40 + i * 80 : W - 40 - i * 80;
            ic.line(QPointF(x + SLANT / 2, 0), QPointF(x - SLANT / 2, H), s.color.with_alpha(0.05f),
                    10);
          }
        }
      },
      {}, apart * e);
  // During the slide the two layers above were blitted separately and the joined picture is not
  // needed yet.
  if (apart > 0) return;
  // The key is made of both full source keys, so a change of colour, letter or scale that repaints
  // either source repaints the joined picture too.
  _blit_layer(c, _ground_striped, _ground.key + "+" + _stripes.key, all, [&](Canvas& ic) {
    QPainter& p = ic.painter();
    // Both source images are already in device pixels for this same area. Without the reset they
    // would be scaled and shifted a second time.
    p.resetTransform();
    p.drawImage(QPointF(0, 0), _ground.image);
    p.drawImage(QPointF(0, 0), _stripes.image);
  });
}

void DuelVS::_draw_panel(Canvas& c, const Side& s, bool right_side) const {
  const double e = ease_out(_a);
  const double home = right_side ? W * 0.75 : W * 0.25;
  // The centre starts a full panel width outside the screen, so nothing of the panel shows before
  // the slide begins.
  const double from = right_side ? W + PW : -PW;
  const double cx = from + (home - from) * e;
  const QPointF shift(cx - home, 0);
  const int side = right_side ? 1 : 0;
  // The layers are painted at home and moved with the slide.
  const QRectF area = QRectF(home - PW / 2 - 60, PY - 20, PW + 120, PH + 40);
  const std::vector<QPointF> poly = panel_poly(home);
  QPolygonF shape(QVector<QPointF>(poly.begin(), poly.end()));
  const QRectF bound = shape.boundingRect();
  const QImage img = s.slot.empty() ? QImage() : CustomImg::texture(s.slot);
  // The picture's cacheKey is included, so a picture that changes under the same slot name, or
  // arrives late, repaints the layer.
  const std::string key = key_of(s.color) + s.slot + "|" + s.letter +
                          fmt("|%lld", static_cast<long long>(img.cacheKey()));
  // The outlines and corner marks, over the picture.
  auto outlines = [&](Canvas& ic) {
    ic.polyline(poly, s.color, 3, true);
    ic.polyline(panel_poly(home, -6), UI::GOLD.with_alpha(0.6f), 1, true);
    const QPointF tl = poly[0], br = poly[2];
    ic.line(tl, tl + QPointF(28, 0), UI::GOLD, 3);
    // The upright mark drifts 3 px over its 28 px, leaning the same way as the panel's side.
    ic.line(tl, tl + QPointF(-3, 28), UI::GOLD, 3);
    ic.line(br, br - QPointF(28, 0), UI::GOLD, 3);
    ic.line(br, br - QPointF(-3, 28), UI::GOLD, 3);
  };
  _blit_layer(
      c, _under[side], key, area,
      [&](Canvas& ic) {
        // A soft glow of five widening outlines, and the ground of the picture.
        for (int i = 5; i >= 1; --i)
          ic.polyline(panel_poly(home, i * 3), s.color.with_alpha(0.06f * (6 - i)), 3, true);
        // The clip is set after the glow, which lies outside the panel's shape and would be cut
        // away by it.
        QPainterPath clip;
        clip.addPolygon(shape);
        ic.painter().setClipPath(clip, Qt::IntersectClip);
        if (!img.isNull()) {
          ic.rect(bound, s.color.darkened(0.8f));
          return;
        }
        ic.rect(bound, s.color.darkened(0.72f));
        // The head sits 38 % down the panel and the shoulders' circle 52 % further, at 90 %. The
        // shoulders are painted first, so the head overlaps them.
        const QPointF head(bound.center().x(), bound.top() + bound.height() * 0.38);
        ic.circle(head + QPointF(0, bound.height() * 0.52),
                  static_cast<float>(bound.width() * 0.42), s.color.darkened(0.86f));
        ic.circle(head, static_cast<float>(bound.width() * 0.2), s.color.darkened(0.84f));
        ic.text(QRectF(head.x() - 100, head.y() - 90, 200, 180), s.letter,
                text_style(title_font(130), Color(0, 0, 0, 0.5f), Qt::AlignCenter));
        ic.gradient(QRectF(bound.left(), bound.top() + bound.height() * 0.6, bound.width(),
                           bound.height() * 0.4),
                    Color(0, 0, 0, 0), Color(0, 0, 0, 0.75f));
        // Without a picture nothing moves inside: the outlines join this layer.
        ic.painter().setClipping(false);
        // The clip has to be off here, since half of the 3 px edge stroke lies outside the shape.
        outlines(ic);
      },
      shift);
  if (!img.isNull()) {
    // The picture zooms slowly the whole time, so it is drawn each frame: cover, zoomed by
    // up to 6 %, centred across and 40 % of the spare height down.
    QPainter& p = c.painter();
    p.save();
    p.translate(shift);
    QPainterPath clip;
    clip.addPolygon(shape);
    p.setClipPath(clip, Qt::IntersectClip);
    // The larger ratio fills the panel both ways and the excess is clipped. With a bound of 400 ×
    // 404 and a 200 × 300 picture the ratios are 2 and 1.35, so it becomes 400 × 600 before the
    // zoom, and of the 196 px too many about 78 are cut at the top and 118 at the foot.
    const double k =
        std::max(bound.width() / img.width(), bound.height() / img.height()) * (1.0 + 0.06 * _zoom);
    const double w = img.width() * k, h = img.height() * k;
    c.texture(img,
              QRectF(bound.center().x() - w / 2, bound.top() + (bound.height() - h) * 0.4, w, h));
    c.gradient(QRectF(bound.left(), bound.top() + bound.height() * 0.6, bound.width(),
                      bound.height() * 0.4),
               Color(0, 0, 0, 0), Color(0, 0, 0, 0.75f));
    p.restore();
  }
  // A layer of its own, as the outlines must lie above a picture that is redrawn each frame. The
  // side colour is their only variable, so it is the whole key.
  if (!img.isNull()) _blit_layer(c, _over[side], key_of(s.color), area, outlines, shift);
  _draw_panel_texts(c, s, right_side, e);
}

void DuelVS::_draw_panel_texts(Canvas& c, const Side& s, bool right_side, double e) const {
  const int align = (right_side ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
  const double home = right_side ? W * 0.75 : W * 0.25;
  // Both columns overhang their panel's outer side by 20 px: the left one starts at home - 200,
  // the right one ends at home - 220 + 420 = home + 200.
  const double x0 = right_side ? home - PW / 2 - 40 : home - PW / 2 - 20;
  const double width = PW + 60;
  const double y = PY + PH + 14;
  const std::string name = DuelVisuals::upper(s.name);
  const std::string badge = get_str(s.badge, "b", "", 40);
  const Color nc = Color::from_q(NameTag::name_color(s.badge, QColor(Qt::white)));
  std::string sub = s.sub;
  Color sub_col = s.color.lightened(0.5f);
  // A badge goes in front of the sub line and its colour replaces the side's. The separator is
  // added only if there is a sub line to separate.
  if (!badge.empty()) {
    sub = badge + (s.sub.empty() ? "" : "   ·   " + s.sub);
    sub_col = Color::from_q(NameTag::badge_color(s.badge)).lightened(0.2f);
  }
  std::vector<std::string> chips;
  // The tag is split at its dots, so "★★★★   ·   LP 8000" gives two chips. Blank pieces are
  // dropped, so an empty tag gives none.
  for (const QString& piece : QString::fromStdString(s.tag).split(QStringLiteral("·"))) {
    const QString t = piece.trimmed();
    if (!t.isEmpty()) chips.push_back(t.toStdString());
  }
  if (!s.style.empty()) chips.push_back(::tr("Estilo") + ": " + s.style);
  std::string chip_key;
  for (const std::string& t : chips) chip_key += t + "|";
  // The name's key also holds the side colour because the line under the name is painted in the
  // same layer.
  const std::string keys[3] = {name + key_of(nc) + key_of(s.color), sub + key_of(sub_col),
                               chip_key + key_of(s.color)};
  // Each strip begins 8 px above its text, which leaves room for the text's outline. The first one
  // reaches down to y + 68 and so includes the line at y + 62.
  const double tops[3] = {y - 8, y + 62, y + 100};
  const double heights[3] = {76, 46, 46};
  const int side = right_side ? 1 : 0;
  for (int wave = 0; wave < 3; ++wave) {
    // Three waves as the slide-in ends.
    const double w = std::clamp((e - 0.55 - wave * 0.12) / 0.3, 0.0, 1.0);
    // A wave that has not begun is skipped before its layer is painted. The waves begin at e =
    // 0.55, 0.67 and 0.79.
    if (w <= 0) continue;
    // Each wave starts 60 px towards its own screen edge and moves inward as it appears.
    const double shift = (1 - w) * 60 * (right_side ? 1 : -1);
    // Chips may run past the text column, so every wave's picture is wider than it.
    const QRectF area(x0 - 240, tops[wave], width + 480, heights[wave]);
    _blit_layer(
        c, _waves[side][wave], keys[wave], area,
        [&](Canvas& ic) {
          if (wave == 0) {
            ic.text(QRectF(x0, y, width, 60), name,
                    text_style(title_font(name_size(name)), nc, align, 5));
            const double ux = right_side ? x0 + width : x0;
            const double dir = right_side ? -1 : 1;
            // The line starts at the column's outer edge, 240 px long, and fades out towards the
            // seam. The smaller x is taken because the right side's line runs leftward.
            ic.gradient(QRectF(std::min(ux, ux + dir * 240), y + 62, 240, 2),
                        s.color.lightened(0.3f).with_alpha(right_side ? 0.0f : 1.0f),
                        s.color.lightened(0.3f).with_alpha(right_side ? 1.0f : 0.0f), false);
          } else if (wave == 1) {
            ic.text(QRectF(x0, y + 70, width, 30), sub,
                    text_style(body_font(22), sub_col, align, 3));
          } else {
            const QFont f = body_font(18);
            const QFontMetricsF fm(f);
            double at = right_side ? x0 + width : x0;
            for (const std::string& t : chips) {
              // The box is the text plus 12 px on each side. Chips are laid from the outer edge
              // inward with an 8 px gap, so a text 60 px wide makes an 84 px box and moves the
              // next chip by 92.
              const double cw = fm.horizontalAdvance(QString::fromStdString(t)) + 24;
              const QRectF box(right_side ? at - cw : at, y + 108, cw, 30);
              ic.style_box(UI::box(Color(0.03f, 0.02f, 0.07f, 0.85f), s.color, 2, 6, 0), box);
              ic.text(box, t, text_style(f, UI::GOLD_LIGHT, Qt::AlignCenter));
              at += right_side ? -(cw + 8) : cw + 8;
            }
          }
        },
        QPointF(shift, 0), w);
  }
}

void DuelVS::_draw_seam_and_motes(Canvas& c) const {
  const double e = ease_out(_a);
  const QPointF top(seam_x(0), 0), bottom(seam_x(H), H);
  auto seam = [&](Canvas& sc, double k) {
    // Widest and faintest first: 28 px at alpha 0.08 down to 7 px at 0.32. The strokes overlap, so
    // the glow is strongest along the middle.
    for (int i = 4; i >= 1; --i)
      sc.line(top, bottom, WARM.with_alpha(static_cast<float>(0.08 * k * (5 - i))), i * 7.0f);
    sc.line(top + QPointF(-4, 0), bottom + QPointF(-4, 0), left.color.with_alpha(float(k)), 2);
    sc.line(top + QPointF(4, 0), bottom + QPointF(4, 0), right.color.with_alpha(float(k)), 2);
    sc.line(top, bottom, WARM.with_alpha(float(k)), 2);
  };
  // The overlapping glow strokes brighten with the slide, so only the finished seam is still.
  if (e < 1)
    seam(c, e);
  else
    _blit_layer(c, _seam, key_of(left.color) + key_of(right.color),
                QRectF(bottom.x() - 24, -2, top.x() - bottom.x() + 48, H + 4),
                [&](Canvas& sc) { seam(sc, 1); });
  for (const Mote& m : _motes) {
    const double y = m.y * H;
    const double sway = std::sin(m.phase + _t * 3) * 10;
    // m.x is an offset from the seam at the mote's own height, so motes climb along the slant
    // while swaying up to 10 px either way.
    const double x = seam_x(y) + m.x * W + sway;
    // Motes fade within the outer fifth of the height: y = 0.9 gives 0.1 × 5 = 0.5. One that is
    // still below the screen gives a negative value, clamped to invisible.
    const double edge = std::clamp(std::min(m.y, 1.0 - m.y) * 5, 0.0, 1.0);
    const Color col = (m.side == 0 ? left.color : right.color).lightened(0.5f);
    c.circle(QPointF(x, y), static_cast<float>(m.radius), col.with_alpha(float(0.8 * edge)));
  }
}

void DuelVS::_draw_bars(Canvas& c) const {
  const double e = ease_out(_a);
  const double h = BAR * e;
  c.rect(QRectF(0, 0, W, h), BAR_COLOR);
  c.rect(QRectF(0, H - h, W, h), BAR_COLOR);
  c.line(QPointF(0, h), QPointF(W, h), UI::GOLD.with_alpha(0.7f), 1);
  c.line(QPointF(0, H - h), QPointF(W, H - h), UI::GOLD.with_alpha(0.7f), 1);
  // The texts fade in over the last part of the slide, from e = 0.7, when the bars already have
  // 26.6 of their 38 px.
  const double late = std::clamp((e - 0.7) / 0.3, 0.0, 1.0);
  if (late <= 0) return;
  const QFont tf = title_font(22);
  _blit_layer(
      c, _bar_top, topline, QRectF(0, 0, W, BAR),
      [&](Canvas& ic) {
        const double tw = QFontMetricsF(tf).horizontalAdvance(QString::fromStdString(topline));
        ic.text(QRectF(0, 0, W, BAR), topline, text_style(tf, UI::GOLD_LIGHT, Qt::AlignCenter, 4));
        for (int side = -1; side <= 1; side += 2) {
          // The ornaments follow the measured text. With a text 200 px wide the diamonds stand 122
          // px from the centre and the fading lines run from 134 to 354 px on each side.
          const double dx = W / 2 + side * (tw / 2 + 22);
          const QPointF d(dx, BAR / 2);
          ic.polygon({d + QPointF(0, -6), d + QPointF(6, 0), d + QPointF(0, 6), d + QPointF(-6, 0)},
                     UI::GOLD);
          const double rx = side < 0 ? dx - 12 - 220 : dx + 12;
          ic.gradient(QRectF(rx, BAR / 2 - 1, 220, 2), UI::GOLD.with_alpha(side < 0 ? 0.0f : 0.9f),
                      UI::GOLD.with_alpha(side < 0 ? 0.9f : 0.0f), false);
        }
      },
      {}, late);
  // The translated text is itself the layer's key, so another language repaints the hint.
  const std::string hint = ::tr("Pulsa cualquier tecla para saltar");
  _blit_layer(
      c, _bar_bottom, hint, QRectF(0, H - BAR, W, BAR),
      [&](Canvas& ic) {
        ic.text(QRectF(0, H - BAR, W, BAR), hint,
                text_style(body_font(14), Color(1, 1, 1, 0.55f), Qt::AlignCenter));
      },
      {}, late);
}

void DuelVS::_draw_slam(Canvas& c) const {
  const QPointF mid(W / 2, H / 2);
  for (const Ray& r : _rays) {
    // Runs from 1 at birth towards 0. _step_particles drops a ray as soon as its age reaches its
    // life, so this stays above 0.
    const double k = 1.0 - r.age / r.life;
    const QPointF dir(std::cos(r.angle), std::sin(r.angle));
    // The ray starts 40 px out, and faster rays are longer. At speed 500 and age 0.2 it reaches
    // from 140 to 210 px.
    const double d0 = 40 + r.speed * r.age, d1 = d0 + 30 + r.speed * 0.08;
    c.polygon(ray_shape(mid + dir * d0, mid + dir * d1, r.width / 2),
              WARM.with_alpha(static_cast<float>(0.8 * k)));
  }
  if (_vs > 0) {
    const double since = _t - SLIDE;
    c.circle(mid, 150, Color(0, 0, 0, 0.35f));
    // Two shock rings spread from the centre and fade as the letters land.
    for (int i = 0; i < 2; ++i) {
      // The second ring starts 0.125 s after the first, and each takes 0.5 s to grow from radius
      // 80 to 340. At exactly 0 or 1 a ring is not drawn, so neither shows before its start or
      // after its end.
      const double k = std::clamp(since / 0.5 - i * 0.25, 0.0, 1.0);
      if (k > 0 && k < 1)
        ring(c, mid, 80 + 260 * k, 4, WARM.with_alpha(static_cast<float>(0.6 * (1 - k))));
    }
    QPainter& p = c.painter();
    p.save();
    p.translate(mid);
    p.rotate(-6);
    // Turns the landing curve into a size: 0 gives three times, 1 gives normal size. The overshoot
    // to 1.1 makes the letters shrink to 0.8 before they settle.
    const double scale = 3.0 - 2.0 * _vs;
    p.scale(scale, scale);
    // The stack (shadow, outline, face, shine) is painted once at twice its size, so the
    // zoom from three times down stays sharp enough while it lasts 0.28 s.
    const QRectF area(-240, -130, 480, 260);
    // The letters do not depend on either side, so being empty is the only reason to paint them.
    // setup() empties the picture.
    if (_vs_image.isNull()) {
      _vs_image = still(area.size(), 2, [&](Canvas& ic) {
        const QFont f = title_font(168);
        // The picture's origin is the corner of area, so the centred box moves by (240, 130) to
        // start at (20, 20).
        const QRectF box = QRectF(-220, -110, 440, 220).translated(-area.topLeft());
        ic.text(box.translated(8, 10), "VS", text_style(f, Color(0, 0, 0, 0.6f), Qt::AlignCenter));
        ic.text(box, "VS", text_style(f, DEEP_GOLD, Qt::AlignCenter, 10));
        ic.text(box.translated(0, -3), "VS", text_style(f, UI::GOLD_LIGHT, Qt::AlignCenter));
        ic.text(box.translated(0, -6), "VS",
                text_style(f, Color(1, 1, 0.95f, 0.25f), Qt::AlignCenter));
      });
    }
    c.texture(_vs_image, area);
    p.restore();
  }
  if (_flash > 0) {
    // Three layers of light share one fading value: a warm band, a thin white line and a white
    // veil over the whole screen. At _flash = 0.5 their alphas are 0.125, 0.5 and 0.275.
    c.rect(QRectF(0, H / 2 - 40, W, 80), WARM.with_alpha(static_cast<float>(0.25 * _flash)));
    c.rect(QRectF(0, H / 2 - 3, W, 6), Color(1, 1, 1, static_cast<float>(_flash)));
    c.rect(QRectF(-40, -40, W + 80, H + 80), Color(1, 1, 1, static_cast<float>(0.55 * _flash)));
  }
}
