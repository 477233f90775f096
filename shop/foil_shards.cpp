/*
 * Throws a fixed number of spinning rectangles and frees itself when they have run out. The
 * constructor rolls each shard's whole flight; after that process only ages and removes shards,
 * and draw works out place, angle and alpha from the age.
 */
#include "shop/foil_shards.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "kit/ui_style.h"

FoilShards::FoilShards(QPointF c, Color rarity, int n, uint64_t seed, Node* parent) : Node(parent) {
  Rng rng;
  rng.seed(seed);
  const Color cycle[4] = {rarity.lightened(0.5f), Color::white(), UI::GOLD_LIGHT, rarity};
  for (int k = 0; k < n; ++k) {
    Shard s;
    s.color = cycle[k % 4];
    s.size = QSizeF(rng.real_range(5, 12), rng.real_range(3, 6));
    s.start = c + QPointF(rng.real_range(-120, 120), rng.real_range(-8, 8));
    s.rot = rng.real_range(0, 2 * M_PI);
    s.vel = QPointF(rng.real_range(-260, 260), rng.real_range(-420, -120));
    s.spin = rng.real_range(-9, 9);
    s.life = rng.real_range(0.9, 1.5);
    _shards.push_back(s);
  }
  set_draw_rect(QRectF(-200, -200, 1680, 1120));
  set_process(true);
}

void FoilShards::process(double dt) {
  for (Shard& s : _shards) s.age += dt;
  _shards.erase(std::remove_if(_shards.begin(), _shards.end(),
                               [](const Shard& s) { return s.age >= s.life; }),
                _shards.end());
  queue_redraw();
  // This also ends a node made with no shards, on its first step.
  if (_shards.empty()) {
    set_process(false);
    queue_free();
  }
}

void FoilShards::draw(Canvas& c) {
  for (const Shard& s : _shards) {
    const double t = s.age;
    // The fall of GRAVITY * t * t is an acceleration of 1520 px/s²: after 0.5 s it adds 190 px.
    const QPointF at = s.start + s.vel * t + QPointF(0, GRAVITY * t * t);
    // With a life of 1.2 s, the fade is 1 until 0.85 s and one half at 1.025 s.
    const double fade = std::clamp((s.life - t) / FADE, 0.0, 1.0);
    c.save();
    c.transform(at, static_cast<float>(s.rot + s.spin * t));
    c.rect(QRectF(-s.size.width() / 2, -s.size.height() / 2, s.size.width(), s.size.height()),
           s.color.with_alpha(static_cast<float>(s.color.a * fade)));
    c.restore();
  }
}
