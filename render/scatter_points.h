#pragma once
// ScatterPoints: the shared scatter points of the cosmetic drawings. The first call for a key
// draws `count` unit pairs (u, v) in [0, 1) from an Rng seeded with `seed` (u first) and keeps
// them for the whole run; every call maps the stored pairs into the given area in stored
// order, so one key fills rectangles of any size with the same arrangement. A later call for
// a known key never reads past the stored points: it returns at most the stored count (and a
// debug build asserts that the count matches).
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <string>
#include <vector>

class ScatterPoints {
 public:
  /// The points of key mapped to area + (u × width, v × height); the first call fixes count
  /// and seed. A count below the stored one returns that many; above it, the stored ones.
  static std::vector<QPointF> get(const std::string& key, int count, const QRectF& area,
                                  uint64_t seed);
  /// The number of unit points stored under key (0 when the key is unknown).
  static int stored(const std::string& key);
};
