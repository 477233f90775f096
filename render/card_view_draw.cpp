// CardView's drawing: the drawn path, the full-card path and the layers over both, all in
// design coordinates of the 300 × 436 card.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "cards/variants_data.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "render/card_view.h"
#include "render/frame_skin.h"

namespace {

constexpr Color BODY = Color::hex(0x120e0a);
constexpr Color INK = Color::hex(0x1a1410);
constexpr Color LIGHT_TEXT = Color::hex(0xf3e9c8);
constexpr Color PAPER = Color::hex(0xefe3c2);
constexpr Color VALUE_UP = Color::hex(0x7fe08a);
constexpr Color VALUE_DOWN = Color::hex(0xff8a7a);

// NAME_LIMIT is the width at which the font stops shrinking, NAME_BOX the width at which the text
// is cut. A name 198 px wide at 11 px is therefore still shown whole.
constexpr double NAME_LIMIT = 196, NAME_BOX = 200;
constexpr int NAME_MAX_PX = 22, NAME_MIN_PX = 11;
const char* const ELLIPSIS = "…";

struct Named {
  const char* key;
  uint32_t rgb;
};
// The first entry is also the fallback of frame_rgb, so "normal" must stay first.
constexpr Named FRAME_COLORS[] = {{"normal", 0xc9a54a}, {"effect", 0xc0652f}, {"ritual", 0x3f78bf},
                                  {"fusion", 0x8b52b0}, {"spell", 0x1f9a7c},  {"trap", 0xb03a74}};

// By Attribute value: NONE, DARK, LIGHT, EARTH, WATER, FIRE, WIND.
constexpr uint32_t ATTRIBUTE_COLORS[] = {0x6a6f7a, 0x6a3fa0, 0xe0c04a, 0x8a6a3a,
                                         0x2f7fc0, 0xd4492a, 0x4aa86a};
// Indexed by Attribute value like the colours above; both name tables must keep that order and
// length.
const char* const ATTRIBUTE_SHORT[] = {"", "OSC", "LUZ", "TIE", "AGU", "FUE", "VIE"};
const char* const ATTRIBUTE_SHORT_EN[] = {"", "DRK", "LGT", "ERT", "WTR", "FIR", "WND"};

// Sizes are set in pixels, not points, so that measured widths are in the same units as the design
// coordinates.
QFont title_px(int px) {
  QFont f = UI::title_font();
  f.setPixelSize(px);
  return f;
}

QFont body_px(int px) {
  QFont f = Theme::get().default_font();
  f.setPixelSize(px);
  return f;
}

double width_of(const QFont& f, const QString& s) {
  return QFontMetricsF(f).horizontalAdvance(s);
}
double width_of(const QFont& f, const std::string& s) {
  return width_of(f, QString::fromStdString(s));
}

// The text cut so that it and a trailing "…" fit the width.
QString elide_to(const QFont& f, QString s, double width) {
  // The width is tested with the dots attached. If not even one character fits, the dots are
  // returned alone, however narrow the width. Trimming afterwards drops a space left before the
  // dots and can only make the line shorter.
  const QString dots = QString::fromUtf8(ELLIPSIS);
  while (!s.isEmpty() && width_of(f, s + dots) > width) s.chop(1);
  return s.trimmed() + dots;
}

// A single line kept inside a width (elided with "…" when longer).
std::string fit_line(const QFont& f, const std::string& text, double width) {
  const QString q = QString::fromStdString(text);
  if (width_of(f, q) <= width) return text;
  return elide_to(f, q, width).toStdString();
}

// A figure kept inside a width by narrowing its glyphs (never cut: every digit counts).
void text_narrowed(Canvas& c, QPointF baseline, const std::string& text, const QFont& f,
                   Color color, double width) {
  const double w = width_of(f, text);
  // An empty text has width 0 and takes this branch too, which keeps the division below away from
  // zero.
  if (w <= width || w <= 0) {
    c.text_at(baseline, text, f, color);
    return;
  }
  c.save();
  // The baseline point becomes the origin, so the text is then drawn at (0, 0). A figure 100 px
  // wide in a width of 80 is scaled by 0.8 across and keeps its height.
  c.transform(baseline, 0, QPointF(width / w, 1));
  c.text_at(QPointF(0, 0), text, f, color);
  c.restore();
}

void diamond(Canvas& c, QPointF centre, double half, Color fill) {
  c.polygon({centre + QPointF(0, -half), centre + QPointF(half, 0), centre + QPointF(0, half),
             centre + QPointF(-half, 0)},
            fill);
}

void diamond_outline(Canvas& c, QPointF centre, double half, Color color, float width) {
  c.polyline({centre + QPointF(0, -half), centre + QPointF(half, 0), centre + QPointF(0, half),
              centre + QPointF(-half, 0)},
             color, width, true);
}

}  // namespace

// --- tables and rules ---

QColor CardView::frame_rgb(const std::string& key) {
  for (const Named& n : FRAME_COLORS)
    if (key == n.key) return Color::hex(n.rgb).to_q();
  return Color::hex(FRAME_COLORS[0].rgb).to_q();
}

QColor CardView::attribute_rgb(Attribute a) {
  const int i = static_cast<int>(a);
  // The range check keeps a value outside the table from reading past its end; it gets the colour
  // of NONE.
  return Color::hex(i >= 0 && i < 7 ? ATTRIBUTE_COLORS[i] : ATTRIBUTE_COLORS[0]).to_q();
}

std::string CardView::attribute_short(Attribute a, const std::string& locale) {
  const int i = static_cast<int>(a);
  if (i < 0 || i >= 7) return "";
  // Every locale other than "en" gets the first table.
  return locale == "en" ? ATTRIBUTE_SHORT_EN[i] : ATTRIBUTE_SHORT[i];
}

int CardView::name_font_size(const std::string& name) {
  const QString q = QString::fromStdString(name);
  // Goes down one pixel at a time and stops at the first size that fits. At the minimum it returns
  // 11 without a further check, so the caller still has to cut the name.
  int px = NAME_MAX_PX;
  while (px > NAME_MIN_PX && width_of(title_px(px), q) > NAME_LIMIT) --px;
  return px;
}

std::string CardView::fitted_name(const std::string& name, int* px_out) {
  const int px = name_font_size(name);
  if (px_out) *px_out = px;
  // A name that fitted at a size above 11 px is at most 196 px wide and passes the 200 px box
  // untouched; only names at the smallest size can be cut.
  return fit_line(title_px(px), name, NAME_BOX);
}

QColor CardView::value_color(int now, int printed) {
  // With 1500 printed, 2000 gives the raised colour, 0 the lowered one, and 1500 or -1 the plain
  // one. Zero is a real current value, which is why the test is now >= 0.
  if (now >= 0 && now > printed) return VALUE_UP.to_q();
  if (now >= 0 && now < printed) return VALUE_DOWN.to_q();
  return LIGHT_TEXT.to_q();
}

// Fills lines greedily, word by word, within each paragraph. Runs of spaces collapse to one, while
// a blank paragraph stays as an empty line unless it is at the end of the text.
std::vector<std::string> CardView::wrap_text(const std::string& text, double width, int max_lines) {
  const QFont f = body_px(12);
  std::vector<QString> lines;
  bool cut = false;
  const QStringList paragraphs = QString::fromStdString(text).split('\n');
  for (const QString& para : paragraphs) {
    QString line;
    for (const QString& word : para.split(' ', Qt::SkipEmptyParts)) {
      const QString tried = line.isEmpty() ? word : line + ' ' + word;
      if (width_of(f, tried) <= width) {
        line = tried;
        continue;
      }
      if (!line.isEmpty()) lines.push_back(line);
      // A word wider than the box is broken where it reaches the edge.
      line = word;
      // Each pass takes the longest prefix that fits, but at least one character, so the loop ends
      // even when a single glyph is wider than the box. The remainder stays in line, and the next
      // word may join it.
      while (width_of(f, line) > width && line.size() > 1) {
        int n = static_cast<int>(line.size()) - 1;
        while (n > 1 && width_of(f, line.left(n)) > width) --n;
        lines.push_back(line.left(n));
        line = line.mid(n);
      }
    }
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
  // A limit of 0 or less means no limit. Trailing empty lines are already gone here, so they
  // cannot cause a cut by themselves.
  if (max_lines > 0 && static_cast<int>(lines.size()) > max_lines) {
    lines.resize(static_cast<size_t>(max_lines));
    cut = true;
  }
  std::vector<std::string> out;
  for (const QString& l : lines) out.push_back(l.toStdString());
  // The last kept line gets the dots even if it is short, because text after it was dropped. Seven
  // lines with a limit of five keep five, the fifth ending in "…".
  if (cut && !out.empty()) out.back() = elide_to(f, lines.back(), width).toStdString();
  return out;
}

// --- drawing ---

std::string CardView::still_key() const {
  // The revision covers the card, its pictures and every property; the rest is read at draw.
  std::string k = std::to_string(_rev);
  // The variant counts only while its ring is drawn, since the still picture shows nothing else of
  // it. Anything new that the drawing reads without bumping _rev has to be added here.
  for (const std::string& part :
       {Translation::locale(), frame_in_use(), std::string(frame_live_running() ? "L" : "S"),
        shows_ring() ? current_variant() : std::string(),
        UI::title_font().key().toStdString(), Theme::get().default_font().key().toStdString()})
    k += "|" + part;
  return k;
}

void CardView::draw(Canvas& c) {
  // Recorded before the early return, so it is up to date even when nothing is drawn.
  _drawn_live_frame = frame_live_running();
  if (!_card || size().width() <= 0 || size().height() <= 0) return;
  const QRectF r = face_rect();
  const double s = face_scale();
  // Shared by the direct and the cached path, so both give the same layers. It works in control
  // coordinates and applies the face scale itself.
  auto paint = [&](Canvas& k) {
    k.save();
    k.transform(r.topLeft(), 0, QPointF(s, s));
    draw_face(k);
    k.restore();
  };
  // Taken before still_key() is built, which spares a face at rest the work of making the key.
  if (!CardViewCache::pictured(c)) {
    _still.rest();
    paint(c);
    return;
  }
  _still.draw(c, r, still_key(), paint);
}

void CardView::draw_face(Canvas& c) const {
  if (!_card) return;
  // Must come before the test of _full_pic: the pictures are looked up lazily, and the choice of
  // path depends on them.
  _look_up_pictures();
  if (!_full_pic.isNull())
    _full_path(c);
  else
    _drawn_path(c);
  _finish_layers(c);
}

void CardView::_drawn_path(Canvas& c) const {
  const CardData& k = *_card;
  const Color frame = Color::from_q(frame_rgb(frame_color()));
  // 1. Body.
  c.rect(QRectF(0, 0, W, H), BODY);
  c.rect(QRectF(5, 5, 290, 426), frame.darkened(0.35f));
  c.rect_outline(QRectF(5, 5, 290, 426), frame, 3);
  // 2. Name plate.
  c.rect(QRectF(16, 16, 268, 40), frame.lightened(0.55f));
  c.rect_outline(QRectF(16, 16, 268, 40), INK, 2);
  int name_px = NAME_MAX_PX;
  // name_px receives the size the name was fitted at; drawing it at another size would break the
  // fit.
  const std::string name = fitted_name(k.card_name(), &name_px);
  c.text_at(QPointF(24, 44), name, title_px(name_px), INK);
  // 3. Badge.
  c.circle(QPointF(262, 36), 16, INK);
  if (k.is_monster()) {
    const Color attr = Color::from_q(attribute_rgb(k.attribute));
    c.circle(QPointF(262, 36), 14, attr);
    const std::string tag = attribute_short(k.attribute, Translation::locale());
    const QFont f = title_px(11);
    // Centres the tag on the 28 px disc, whose left edge is 262 - 14 = 248: a tag 20 px wide
    // starts at 252. LIGHT has a pale disc, so its tag is dark.
    c.text_at(QPointF(248 + (28 - width_of(f, tag)) / 2, 40), tag, f,
              k.attribute == Attribute::LIGHT ? INK : Color::white());
  } else {
    c.circle(QPointF(262, 36), 14, frame);
    const std::string tag = k.is_spell() ? "M" : "T";
    const QFont f = title_px(16);
    c.text_at(QPointF(248 + (28 - width_of(f, tag)) / 2, 41), tag, f, Color::white());
  }
  // 4. Level stars, or the spell/trap line.
  if (k.is_monster()) {
    // The clamp keeps the row on the card. Stars run from right to left, 17 px apart, so the
    // twelfth sits at 272 - 187 = 85.
    for (int i = 0; i < std::clamp(k.level, 0, 12); ++i) {
      const QPointF at(272 - 17 * i, 71);
      diamond(c, at, 7, UI::GOLD);
      diamond_outline(c, at, 7, INK, 1);
    }
  } else {
    const std::string head = ::tr(k.is_spell() ? "CARTA MÁGICA" : "CARTA DE TRAMPA");
    const std::string line = head + "  [" + ::tr(CardData::name_of(k.spell_trap_type)) + "]";
    const QFont f = title_px(13);
    const std::string shown = fit_line(f, line, 268);
    // Right-aligned to 284, the right edge of the name plate; the limit of 268 keeps the left end
    // at 16 or beyond.
    c.text_at(QPointF(284 - width_of(f, shown), 76), shown, f, LIGHT_TEXT);
  }
  // 5. Art box.
  const QRectF art(30, 88, 240, 196);
  if (!_art_pic.isNull()) {
    c.texture(_art_pic, art);
  } else {
    const Color base = k.is_monster() ? Color::from_q(attribute_rgb(k.attribute)) : frame;
    c.gradient(art, base.darkened(0.7f), base.darkened(0.15f), true);
    // Drawn from largest to smallest, so each diamond covers the middle of the one before, light
    // and dark in turn.
    const double halves[] = {72, 55, 38, 21};
    for (int i = 0; i < 4; ++i)
      diamond(c, art.center(), halves[i],
              i % 2 == 0 ? Color(1, 1, 1, 0.10f) : Color(0, 0, 0, 0.28f));
  }
  c.rect_outline(art, UI::GOLD, 2.5f);
  // 6. Type line.
  if (k.is_monster()) {
    const QFont f = title_px(14);
    c.text_at(QPointF(20, 304), fit_line(f, k.type_line(), 262), f, LIGHT_TEXT);
  }
  // 7. Text box.
  const double box_h = k.is_monster() ? 84 : 108;
  // A monster's box ends at 311 + 84 = 395 to leave room for the stats line; other cards have no
  // stats and use the space down to 419.
  c.rect(QRectF(16, 311, 268, box_h), PAPER);
  c.rect_outline(QRectF(16, 311, 268, box_h), INK, 2);
  const QFont body = body_px(12);
  const double step = std::ceil(QFontMetricsF(body).lineSpacing());
  double y = 328;
  // The width of 254 is the box's 268 less 7 px on each side, matching the start at 23. With a
  // step of 15 px, five lines end on baseline 388 and seven on 418, both inside their box.
  for (const std::string& line : wrap_text(k.display_text(), 254, k.is_monster() ? 5 : 7)) {
    c.text_at(QPointF(23, y), line, body, INK);
    y += step;
  }
  // 8. Stats.
  if (k.is_monster()) {
    const QFont f = title_px(16);
    const std::string def = fmt("DEF/%d", _def_now >= 0 ? _def_now : k.def);
    // The trailing spaces are the gap between the two figures: ATK is placed by its full width to
    // the left of DEF, which is right-aligned to 284.
    const std::string atk = fmt("ATK/%d", _atk_now >= 0 ? _atk_now : k.atk) + "   ";
    const double def_x = 284 - width_of(f, def);
    c.text_at(QPointF(def_x, 418), def, f, Color::from_q(value_color(_def_now, k.def)));
    c.text_at(QPointF(def_x - width_of(f, atk), 418), atk, f,
              Color::from_q(value_color(_atk_now, k.atk)));
  }
}

void CardView::_full_path(Canvas& c) const {
  const CardData& k = *_card;
  c.texture(_full_pic, QRectF(0, 0, W, H));
  const bool atk_moved = _atk_now >= 0 && _atk_now != k.atk;
  const bool def_moved = _def_now >= 0 && _def_now != k.def;
  // The strip is left out while both values equal the printed ones or are -1. If only one has
  // moved, both are shown, the other in the plain colour.
  if (!k.is_monster() || !(atk_moved || def_moved)) return;
  const QRectF strip(60, 402, 180, 26);
  c.rect(strip, Color(0, 0, 0, 0.78f));
  c.rect_outline(strip, UI::GOLD, 1.5f);
  const QFont f = title_px(15);
  // The two columns span 66 to 146 and 150 to 234, so long figures are narrowed instead of running
  // into each other or out of the strip.
  text_narrowed(c, QPointF(66, 421), fmt("ATK %d", _atk_now >= 0 ? _atk_now : k.atk), f,
                Color::from_q(value_color(_atk_now, k.atk)), 80);
  text_narrowed(c, QPointF(150, 421), fmt("DEF %d", _def_now >= 0 ? _def_now : k.def), f,
                Color::from_q(value_color(_def_now, k.def)), 84);
}

// Runs after either path, so pictured and drawn cards get the same finish. The order matters: the
// ring lies over the skin, and the dim layer covers both.
void CardView::_finish_layers(Canvas& c) const {
  // 9. The frame skin; a live frame's still drawing stands in unless its shader runs.
  FrameSkin::draw(c, frame_in_use(), _card->id, frame_live_running());
  // 10. The still variant ring.
  if (shows_ring()) {
    const Color ring = Color::from_q(
        QColor(QString("#") + QString::fromStdString(Variants::color_of(current_variant()))));
    c.rect_outline(QRectF(4, 4, 292, 428), ring.with_alpha(0.85f), 4);
  }
  // 11. The dim layer.
  if (_dimmed) _dim_layer(c);
}

void CardView::_dim_layer(Canvas& c) const {
  c.rect(QRectF(0, 0, W, H), Color(0.02f, 0.01f, 0.06f, 0.62f));
  // The band is centred on the card: 186 + 32 = 218, half of 436.
  const QRectF band(0, 186, 300, 64);
  c.rect(band, Color(0, 0, 0, 0.8f));
  c.rect_outline(band, UI::GOLD, 2);
  const std::string text = ::tr("NO OBTENIDA");
  const QFont f = title_px(28);
  const std::string shown = fit_line(f, text, 296);
  // Centred by the width of the fitted text, since a long translation may have been cut.
  c.text_at(QPointF((W - width_of(f, shown)) / 2, 228), shown, f, UI::GOLD);
}
