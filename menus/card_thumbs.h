#pragma once
// CardThumbs: the 46 px row icons of the card lists (deck builder, collection). A card with a
// picture gets a thumbnail cut from it — a square crop (the top of a taller picture, the
// middle of a wider one), a Lanczos resize and the rarity stamp of RarityBadge — built in
// the background, at most PER_FRAME a frame and within a frame's time budget, by a coroutine
// run under a generation counter: a run that sees the generation change stops and a fresh
// run takes what is still queued. Until
// then, and for cards without a picture, a placeholder drawn in the card's category colour
// (one per category and rarity) stands in. Each built thumbnail is handed to the owner's
// callback, which sets it on every row showing the card. The badge wait waits (at most
// BADGE_WAIT frames) for the badge images, then forgets every icon and asks the owner to
// refill its lists. A node under the screen: its coroutines end when it leaves the tree.
#include <QImage>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/node.h"

class CardData;

class CardThumbs : public Node {
  Q_OBJECT
 public:
  static constexpr int THUMB = 46;
  static constexpr int PER_FRAME = 8;
  static constexpr int BADGE_WAIT = 120;
  /// A crop larger than this many icons is pre-shrunk before the Lanczos pass.
  static constexpr int PRESHRINK = 2;
  static constexpr double FRAME_BUDGET_MS = 9;

  /// Called with a card id and its freshly built thumbnail.
  using Built = std::function<void(const std::string& id, const QImage& img)>;

  explicit CardThumbs(Built on_built = {}, Node* parent = nullptr);

  /// The icon of a card row now: its thumbnail, else its placeholder (queueing the build).
  QImage icon(const CardData& card);
  /// Starts the badge wait; rebuilt runs after the icons were forgotten.
  void start_badge_wait(std::function<void()> rebuilt);
  /// Forgets every thumbnail, placeholder and queued id and moves to a new generation.
  void clear();
  /// Milliseconds of building a frame may take before the rest waits (0: no budget, only
  /// the PER_FRAME cap; tests that count per frame switch it off).
  void set_frame_budget(double ms) { _budget_ms = ms; }
  /// The test of the badge images (RarityBadge::is_ready unless a test replaces it).
  void set_ready_test(std::function<bool()> ready) { _ready = std::move(ready); }

  int generation() const { return _gen; }
  bool busy() const { return _busy; }
  bool waiting_for_badges() const { return _badge_wait; }
  size_t queued() const { return _queue.size(); }
  /// The built thumbnail (nullopt: not looked at yet; a null image: no picture).
  std::optional<QImage> thumb(const std::string& id) const;
  /// Frames the last badge wait lasted.
  int badge_frames() const { return _badge_frames; }

  /// True when the card has a picture of its own or a packaged one.
  static bool has_picture(const CardData& card);
  /// The placeholder of a category and rarity (drawn anew).
  static QImage placeholder(std::string_view cat, int rarity);
  /// The square crop of a picture of that size.
  static QRect square_crop(QSize size);
  /// A picture cut square and resized to THUMB (not stamped); null for a null picture.
  static QImage cut(const QImage& picture);
  /// The stamped thumbnail of a card, or a null image when it has no usable picture.
  static QImage build(const CardData& card);

 private:
  Task<> _run();
  Task<> _wait_badges(std::function<void()> rebuilt);
  void _kick();

  Built _on_built;
  std::function<bool()> _ready;
  std::map<std::string, QImage> _thumbs;
  std::map<std::string, QImage> _ph;
  std::deque<std::string> _queue;
  std::set<std::string> _queued;
  bool _busy = false;
  bool _badge_wait = false;
  int _gen = 0;
  int _badge_frames = 0;
  double _budget_ms = FRAME_BUDGET_MS;
};
