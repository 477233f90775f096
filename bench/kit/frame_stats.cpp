/*
 * Sorts the samples once on construction, so the other methods read their figures by index and
 * report prints them.
 */
#include "bench/kit/frame_stats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

FrameStats::FrameStats(std::vector<double> ms) : _ms(std::move(ms)) {
  std::sort(_ms.begin(), _ms.end());
}

double FrameStats::pct(double p) const {
  if (_ms.empty()) return 0;
  // With 100 samples, p = 0.95 reads index 95; the clamp keeps p = 1 on the last sample.
  return _ms[std::min(_ms.size() - 1, static_cast<size_t>(_ms.size() * p))];
}

double FrameStats::median() const {
  // An even count takes the upper middle sample: index 2 of four.
  return _ms.empty() ? 0 : _ms[_ms.size() / 2];
}

double FrameStats::p95() const {
  return _ms.empty() ? 0 : _ms[std::min(_ms.size() - 1, _ms.size() * 95 / 100)];
}

double FrameStats::max() const {
  return _ms.empty() ? 0 : _ms.back();
}

void FrameStats::report(benchmark::State& state, const std::string& what,
                        const std::string& extra) const {
  if (_ms.empty()) return;
  fprintf(stderr, "%s: median %.3f ms, p95 %.3f ms over %zu frames%s\n", what.c_str(), median(),
          p95(), _ms.size(), extra.c_str());
  state.counters["median_ms"] = median();
  state.counters["p95_ms"] = p95();
}
