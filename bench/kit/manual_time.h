#pragma once
// One benchmark iteration timed by hand: the body runs on the wall clock, its time goes to
// google-benchmark as the iteration's manual time and is kept with the run's samples.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <vector>

class ManualTime {
 public:
  /// Runs body, sets its time as the iteration's and appends it (ms) to ms; answers it (ms).
  template <typename Body>
  static double iteration(benchmark::State& state, std::vector<double>& ms, Body&& body) {
    QElapsedTimer t;
    t.start();
    body();
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
    return e;
  }
};
