#pragma once
// Frame-time statistics of one run: the samples sorted once, then the median, the 95th
// percentile and the longest; and the one line the benchmarks print for a figure, with its
// google-benchmark counters.
#include <string>
#include <vector>

namespace benchmark {
class State;
}

class FrameStats {
 public:
  /// The statistics of these samples (milliseconds).
  explicit FrameStats(std::vector<double> ms);
  /// The sample at fraction p (0..1) of the sorted run; 0 when empty.
  double pct(double p) const;
  /// The middle sample.
  double median() const;
  /// The 95th percentile.
  double p95() const;
  /// The longest sample.
  double max() const;
  /// How many samples.
  size_t count() const { return _ms.size(); }
  /// Prints "<what>: median X ms, p95 Y ms over N frames<extra>" to stderr and sets the
  /// median_ms and p95_ms counters; nothing when empty.
  void report(benchmark::State& state, const std::string& what,
              const std::string& extra = "") const;

 private:
  std::vector<double> _ms;
};
