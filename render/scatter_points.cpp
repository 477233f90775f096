#include "render/scatter_points.h"

#include <cassert>
#include <map>
#include <utility>

#include "engine/base/rng.h"

namespace {

// Unit points per key, kept for the whole run.
std::map<std::string, std::vector<std::pair<double, double>>>& store() {
  static std::map<std::string, std::vector<std::pair<double, double>>> s;
  return s;
}

}  // namespace

std::vector<QPointF> ScatterPoints::get(const std::string& key, int count, const QRectF& area,
                                        uint64_t seed) {
  auto& all = store();
  auto it = all.find(key);
  if (it == all.end()) {
    std::vector<std::pair<double, double>> unit;
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
      const double u = rng.real();
      const double v = rng.real();
      unit.emplace_back(u, v);
    }
    it = all.emplace(key, std::move(unit)).first;
  }
  const auto& unit = it->second;
  // Each key belongs to one drawing with one count; a different count is a caller's
  // mistake, and it must never read past the stored points.
  assert(count == static_cast<int>(unit.size()));
  const size_t n = std::min(unit.size(), static_cast<size_t>(std::max(count, 0)));
  std::vector<QPointF> pts;
  pts.reserve(n);
  for (size_t i = 0; i < n; ++i)
    pts.emplace_back(area.x() + unit[i].first * area.width(),
                     area.y() + unit[i].second * area.height());
  return pts;
}

int ScatterPoints::stored(const std::string& key) {
  auto it = store().find(key);
  return it == store().end() ? 0 : static_cast<int>(it->second.size());
}
