/*
 * Supplies square list icons, building the costly ones a few per frame. A request through icon()
 * answers at once with a thumbnail or placeholder and may queue the card's id; _kick then starts
 * _run, which drains the queue across frames and reports each picture built through the callback.
 * The queue, its id set and both icon maps are emptied together by clear(), whose new generation
 * number tells a suspended run to stop. The badge wait ends in such a clear, because rarity stamps
 * are part of the icon pixels.
 */
#include "menus/card_thumbs.h"

#include <QElapsedTimer>
#include <QPainter>
#include <cmath>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/media/art_store.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/await.h"
#include "engine/ui/lanczos.h"
#include "menus/deck_builder_cats.h"
#include "render/rarity_badge.h"

CardThumbs::CardThumbs(Built on_built, Node* parent)
    : Node(parent), _on_built(std::move(on_built)), _ready(&RarityBadge::is_ready) {
  setObjectName(QStringLiteral("CardThumbs"));
}

std::optional<QImage> CardThumbs::thumb(const std::string& id) const {
  auto it = _thumbs.find(id);
  if (it == _thumbs.end()) return std::nullopt;
  return it->second;
}

// A picture known to ArtStore is enough by itself; otherwise the packaged file must exist. A path
// containing ".." counts as no picture, so such a card keeps its placeholder.
bool CardThumbs::has_picture(const CardData& card) {
  if (!ArtStore::mode_of(card.id).empty()) return true;
  if (card.art_path.empty() || card.art_path.find("..") != std::string::npos) return false;
  return Files::exists(Paths::resource_root() + "/" + card.art_path);
}

QImage CardThumbs::placeholder(std::string_view cat, int rarity) {
  QImage img(THUMB, THUMB, QImage::Format_RGBA8888);
  img.fill(Qt::transparent);
  const Color base = DeckBuilderCats::color_of(cat);
  const QRgb body = base.darkened(0.62f).to_q().rgba();
  const QRgb border = base.darkened(0.30f).to_q().rgba();
  const QRgb diamond = base.lightened(0.10f).to_q().rgba();
  for (int y = 2; y <= 43; ++y)
    for (int x = 6; x <= 39; ++x) {
      const bool edge = x == 6 || x == 39 || y == 2 || y == 43;
      img.setPixel(x, y, edge ? border : body);
    }
  // Pixels within 9 steps of (23, 23), counted across plus down, form the diamond: row 23 spans x
  // 14 to 32, row 14 just x 23. It is painted after the body to lie over it.
  for (int y = 0; y < THUMB; ++y)
    for (int x = 7; x < 39; ++x)
      if (std::abs(x - 23) + std::abs(y - 23) <= 9) img.setPixel(x, y, diamond);
  RarityBadge::stamp(img, rarity);
  return img;
}

// A 300x400 picture gives a 300 square at (0, 0), dropping the bottom 100 rows; a 400x300 one
// gives a 300 square at (50, 0).
QRect CardThumbs::square_crop(QSize size) {
  const int side = std::min(size.width(), size.height());
  const int x = (size.width() - side) / 2;
  const int y = size.height() > size.width() ? 0 : (size.height() - side) / 2;
  return QRect(x, y, side, side);
}

QImage CardThumbs::cut(const QImage& picture) {
  if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return {};
  QImage square = picture.copy(square_crop(picture.size()));
  // A large crop is first brought to twice the icon by Qt's smooth scaling, so the Lanczos
  // pass (whose kernel widens with the shrink factor) works on a few taps a pixel.
  if (square.width() > PRESHRINK * THUMB)
    square = square.scaled(PRESHRINK * THUMB, PRESHRINK * THUMB, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
  return Lanczos::resize(square, QSize(THUMB, THUMB)).convertToFormat(QImage::Format_RGBA8888);
}

// The stamp goes on after the resize, so the badge is drawn at icon size and not shrunk with the
// art.
QImage CardThumbs::build(const CardData& card) {
  QImage src = ArtStore::texture_for(&card);
  if (src.isNull()) src = ArtStore::full_texture_for(&card);
  QImage img = cut(src);
  if (img.isNull()) return {};
  RarityBadge::stamp(img, static_cast<int>(card.rarity));
  return img;
}

QImage CardThumbs::icon(const CardData& card) {
  auto it = _thumbs.find(card.id);
  if (it != _thumbs.end() && !it->second.isNull()) return it->second;
  if (it == _thumbs.end() && !_queued.count(card.id)) {
    if (has_picture(card)) {
      if (_queued.insert(card.id).second) _queue.push_back(card.id);
      _kick();
    } else {
      // The null entry records that there is nothing to build, so later calls skip the file check
      // until clear().
      _thumbs[card.id] = QImage();
    }
  }
  const std::string cat(DeckBuilderCats::category(card));
  const int rarity = static_cast<int>(card.rarity);
  const std::string key = cat + "#" + std::to_string(rarity);
  auto ph = _ph.find(key);
  if (ph == _ph.end()) ph = _ph.emplace(key, placeholder(cat, rarity)).first;
  return ph->second;
}

void CardThumbs::clear() {
  _thumbs.clear();
  _ph.clear();
  _queue.clear();
  _queued.clear();
  ++_gen;
}

void CardThumbs::_kick() {
  // A run already in progress picks up new ids itself, so at most one drains the queue.
  if (_busy || _queue.empty() || !is_inside_tree()) return;
  start(_run());
}

Task<> CardThumbs::_run() {
  if (_busy) co_return;
  _busy = true;
  const int gen = _gen;
  while (!_queue.empty() && gen == _gen && is_inside_tree()) {
    co_await Await::next_frame();
    if (gen != _gen || !is_inside_tree()) break;
    QElapsedTimer spent;
    spent.start();
    for (int n = 0; n < PER_FRAME && !_queue.empty(); ++n) {
      // Large pictures cost milliseconds each: past the frame's budget the rest waits for
      // the next frame (one at least goes every frame).
      if (n > 0 && _budget_ms > 0 && spent.nsecsElapsed() / 1e6 >= _budget_ms) break;
      const std::string id = _queue.front();
      _queue.pop_front();
      _queued.erase(id);
      const CardData* card = CardDB::get().get_card(id);
      QImage img = card ? build(*card) : QImage();
      // A failed build is stored as a null image too, which keeps icon() from queueing the card
      // again.
      _thumbs[id] = img;
      if (!img.isNull() && _on_built) _on_built(id, img);
    }
  }
  _busy = false;
  // Ids queued after a clear() met a busy run in _kick and started nothing, so the stopped run
  // hands them to a new one.
  if (gen != _gen && !_queue.empty() && is_inside_tree()) start(_run());
}

void CardThumbs::start_badge_wait(std::function<void()> rebuilt) {
  if (_badge_wait) return;
  start(_wait_badges(std::move(rebuilt)));
}

Task<> CardThumbs::_wait_badges(std::function<void()> rebuilt) {
  _badge_wait = true;
  if (Node* host = parent_node()) RarityBadge::ensure(host);
  _badge_frames = 0;
  while (!_ready() && _badge_frames < BADGE_WAIT) {
    co_await Await::next_frame();
    if (!is_inside_tree()) {
      _badge_wait = false;
      co_return;
    }
    ++_badge_frames;
  }
  _badge_wait = false;
  // Reached when the badges are ready and also after BADGE_WAIT frames without them, so the
  // owner's lists are refilled either way.
  clear();
  if (rebuilt) rebuilt();
}
