/*
 * Draws an animated card whose geometry is chained downward: window_rect() hangs from card_rect()
 * and text_box_rect() from window_rect(). process() advances the clock and queues a redraw; draw()
 * then paints the frame and leaves the window to _draw_window(), which follows picture(). The
 * packaged images sit in one cache shared by all instances, filled on first request and emptied by
 * clear_cache().
 */
#include "menus/card_art.h"

#include <QFile>
#include <QFontMetricsF>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "cards/media/custom_img.h"
#include "kit/access.h"
#include "core/game.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/ui/canvas.h"
#include "menus/menu_scene.h"
#include "kit/ui_style.h"

namespace {

using Pair = std::pair<QImage, QImage>;

// One answer per entry id for the whole run; a missing pair is remembered as missing.
std::map<std::string, std::optional<Pair>>& pair_cache() {
  static std::map<std::string, std::optional<Pair>> cache;
  return cache;
}
// Counts cache misses, including those that find no files.
int g_lookups = 0;

// Also lands in 0 to 1 for negative x: frac(-0.25) is 0.75.
double frac(double x) {
  return x - std::floor(x);
}

// The reference points into the map. It survives the adding of other ids, since std::map does not
// move its nodes, but not clear_cache().
const std::optional<Pair>& packaged_pair(const std::string& id) {
  auto& cache = pair_cache();
  auto it = cache.find(id);
  if (it != cache.end()) return it->second;
  ++g_lookups;
  const std::string root = Game::get() ? Game::get()->resource_root() : Paths::resource_root();
  const std::string base = root + "/menu_art/menu_" + id;
  std::optional<Pair> found;
  const QString bg_path = QString::fromStdString(base + "_bg.png");
  const QString fg_path = QString::fromStdString(base + "_fg.png");
  // Both layers must exist and decode; one alone counts as no pair, and picture() moves on to the
  // scene or the pattern.
  if (QFile::exists(bg_path) && QFile::exists(fg_path)) {
    QImage bg(bg_path), fg(fg_path);
    if (!bg.isNull() && !fg.isNull()) found = Pair(bg, fg);
  }
  return cache.emplace(id, std::move(found)).first->second;
}

}  // namespace

CardArt::CardArt(Node* parent) : Control(parent) {
  set_custom_minimum_size(QSizeF(MIN_W, MIN_H));
  set_size(QSizeF(MIN_W, MIN_H));
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
}

void CardArt::set_entry(const std::string& id, const std::string& title) {
  _art_id = id;
  // An empty id leaves the slot empty too, which makes picture() skip both image lookups.
  _art_slot = id.empty() ? "" : "menu_" + id;
  _title = title;
  queue_redraw();
}

void CardArt::set_accent(Color c) {
  _accent = c;
  queue_redraw();
}

void CardArt::set_title_font(const QFont& f) {
  _font = f;
  _has_font = true;
  queue_redraw();
}

void CardArt::set_time(double t) {
  _t = t;
  queue_redraw();
}

void CardArt::process(double dt) {
  if (Access::reduce_motion()) {
    // Stopped at rest: one more drawing without the bob, then nothing until a change.
    if (!_still) queue_redraw();
    // Set after the test above, so only the first still frame queues a redraw. _t is kept, and the
    // animation later resumes from it.
    _still = true;
    return;
  }
  _still = false;
  _t += dt;
  queue_redraw();
}

void CardArt::clear_cache() {
  pair_cache().clear();
  g_lookups = 0;
}

int CardArt::lookups() {
  return g_lookups;
}

CardArt::Picture CardArt::picture() const {
  if (!_art_slot.empty() && !CustomImg::texture(_art_slot).isNull()) return Picture::Player;
  if (!_art_id.empty() && packaged_pair(_art_id)) return Picture::Packaged;
  if (MenuScene::has_scene(_art_id)) return Picture::Scene;
  return Picture::Pattern;
}

QRectF CardArt::card_rect() const {
  return rect().adjusted(6, 6, -6, -6);
}

// The 16 and 36 are the plate's offset and height, which draw() repeats for the plate itself;
// change them together.
QRectF CardArt::window_rect() const {
  const QRectF card = card_rect();
  const double plate_bottom = card.top() + 16 + 36;
  return QRectF(card.left() + 16, plate_bottom + 12, card.width() - 32, WINDOW_H);
}

// Takes the height that the fixed window leaves. At the minimum 250 × 360 the window spans y 70 to
// 240, so the box runs from 252 to 338.
QRectF CardArt::text_box_rect() const {
  const QRectF card = card_rect();
  const QRectF w = window_rect();
  const double top = w.bottom() + 12;
  return QRectF(card.left() + 16, top, card.width() - 32, card.bottom() - 16 - top);
}

std::vector<std::pair<double, bool>> CardArt::ruled_lines(const QRectF& box) {
  std::vector<std::pair<double, bool>> out;
  int n = 0;
  // A box from 252 to 338 gets lines at 268, 282, 296, 310 and 324, the third one short.
  for (double y = box.top() + 16; y < box.bottom() - 10; y += 14) out.emplace_back(y, ++n % 3 == 0);
  return out;
}

void CardArt::draw(Canvas& c) {
  QPainter& p = c.painter();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  c.save();
  // The bob moves the whole card, in whole pixels so that the edges stay crisp.
  const double bob = _still ? 0 : std::round(5 * std::sin(1.6 * _t));
  // Everything up to restore() moves with this, so the rectangles themselves stay free of the bob.
  p.translate(0, bob);
  const QRectF card = card_rect();
  // The three faint layers overlap, so the glow is strongest beside the card and fades out over 12
  // px.
  for (double grow : {12.0, 8.0, 4.0})
    c.rect(card.adjusted(-grow, -grow, grow, grow), _accent.with_alpha(0.07f));
  c.rect(card, BODY);
  c.rect_outline(card.adjusted(2, 2, -2, -2), _accent, 4);
  c.rect_outline(card.adjusted(8, 8, -8, -8), _accent.with_alpha(0.45f), 1.5f);

  const QRectF plate(card.left() + 16, card.top() + 16, card.width() - 32, 36);
  c.rect(plate, _accent.with_alpha(0.25f));
  c.rect_outline(plate, _accent, 2);
  if (_has_font && !_title.empty()) {
    QFont f = _font;
    f.setPixelSize(18);
    const std::string text = ::tr(_title);
    const double w = QFontMetricsF(f).horizontalAdvance(QString::fromStdString(text));
    c.text_at(QPointF(plate.center().x() - w / 2, plate.top() + 25), text, f, Color::white());
  }

  const QRectF win = window_rect();
  _draw_window(c, win);

  const QRectF box = text_box_rect();
  c.rect(box, Color(0.16f, 0.12f, 0.08f, 0.6f));
  c.rect_outline(box, UI::GOLD, 1.5f);
  for (const auto& [y, short_line] : ruled_lines(box))
    c.line(QPointF(box.left() + 10, y), QPointF(box.right() - 10 - (short_line ? 50 : 0), y),
           Color(1, 1, 1, 0.18f), 2);
  c.restore();
}

void CardArt::_draw_window(Canvas& c, const QRectF& w) const {
  switch (picture()) {
    case Picture::Player:
      CustomImg::draw_cover(c.painter(), CustomImg::texture(_art_slot), w);
      c.rect_outline(w, UI::GOLD, 2);
      return;
    case Picture::Packaged: {
      // picture() has just answered Packaged, which means the pair is present and can be
      // dereferenced.
      const auto& pair = packaged_pair(_art_id);
      _draw_packaged(c, w, pair->first, pair->second);
      return;
    }
    case Picture::Scene:
      c.save();
      c.painter().setClipRect(w, Qt::IntersectClip);
      MenuScene::draw(c, _art_id, w, _accent, _t, _font);
      c.restore();
      return;
    case Picture::Pattern:
      _draw_pattern(c, w);
      return;
  }
}

void CardArt::_draw_packaged(Canvas& c, const QRectF& w, const QImage& bg, const QImage& fg) const {
  const double t = _t;
  const Color pale = _accent.lightened(0.6f);
  c.save();
  c.painter().setClipRect(w, Qt::IntersectClip);
  c.texture(bg, w);
  c.rect(w, pale.with_alpha(float(0.03 + 0.03 * std::sin(1.8 * t))));
  // The foreground is larger than the window and only cropped by it, never squeezed.
  const QSizeF big(w.width() * 1.1, w.height() * 1.1);
  // The sway of at most 1.5 and 3 px is smaller than the 5 % overhang on each side (8.5 px of the
  // height), so the layer's edges stay out of sight.
  const QPointF shift(1.5 * std::sin(0.9 * t), 3 * std::sin(1.6 * t));
  c.texture(fg, QRectF(w.center() + shift - QPointF(big.width() / 2, big.height() / 2), big));
  for (int i = 0; i < 12; ++i) {
    // p climbs from 0 at the bottom to 1 at the top and wraps. The alpha follows sin(πp), zero at
    // both ends, so the jump back down is not seen.
    const double p = frac(t * (0.1 + 0.012 * (i % 5)) + 0.137 * i);
    // Steps of 0.618 of the width spread the dots without clumps.
    const double x = w.left() + frac(0.6180339 * i + 0.03 * std::sin(0.5 * t + i)) * w.width();
    const double y = w.bottom() - p * w.height();
    c.circle(QPointF(x, y), float(1 + i % 3), pale.with_alpha(float(0.75 * std::sin(M_PI * p))));
  }
  // From t = 0 on, s runs from -0.35 to 1.35 in about 7.7 s, so the slanted band starts and ends
  // outside the window.
  const double s = std::fmod(0.22 * t, 1.7) - 0.35;
  const double top = w.left() + s * (w.width() + w.height());
  const double slant = 0.6 * w.height();
  c.polygon({QPointF(top, w.top()), QPointF(top + 26, w.top()),
             QPointF(top + 26 - slant, w.bottom()), QPointF(top - slant, w.bottom())},
            Color(1, 1, 1, 0.1f));
  c.restore();
  // Drawn after restore() so that the clip cannot trim the frame.
  c.rect_outline(w, UI::GOLD, 2);
}

void CardArt::_draw_pattern(Canvas& c, const QRectF& w) const {
  c.gradient(w, _accent.with_alpha(0.15f), _accent.with_alpha(0.75f));
  c.rect_outline(w, UI::GOLD, 2);
  const double pulse = 1 + 0.06 * std::sin(2 * _t);
  const QPointF o = w.center();
  const std::pair<double, Color> rings[] = {
      {58, Color(1, 1, 1, 0.1f)}, {42, Color(0, 0, 0, 0.35f)}, {26, Color(1, 1, 1, 0.3f)}};
  // The largest diamond comes first, so the smaller ones stay visible on top. One pulse from 0.94
  // to 1.06 scales all three.
  for (const auto& [r0, col] : rings) {
    const double r = r0 * pulse;
    c.polygon({o + QPointF(0, -r), o + QPointF(r, 0), o + QPointF(0, r), o + QPointF(-r, 0)}, col);
  }
}
