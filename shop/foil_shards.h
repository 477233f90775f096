#pragma once
// FoilShards: the small foil rectangles a torn pack throws — each flies from its start with
// its own speed under gravity, spins and fades in its last 0.35 s, then goes; the node frees
// itself when the last one is gone. Plain records in one list; transparent to the pointer.
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/node.h"

class FoilShards : public Node {
  Q_OBJECT
 public:
  static constexpr double GRAVITY = 760, FADE = 0.35;
  /// n shards about c in the colour cycle (rarity lightened, white, gold, rarity).
  FoilShards(QPointF c, Color rarity, int n, uint64_t seed, Node* parent = nullptr);
  int alive() const { return static_cast<int>(_shards.size()); }

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  struct Shard {
    QPointF start, vel;
    QSizeF size;
    double rot, spin, life, age = 0;
    Color color;
  };
  std::vector<Shard> _shards;
};
