// The base layer's hot paths: one await that completes at once, and one generator draw.
#include <benchmark/benchmark.h>

#include "engine/base/rng.h"
#include "engine/base/task.h"

namespace {

Task<int> step(int v) { co_return v + 1; }

Task<int> caller(int v) { co_return co_await step(v); }

void BM_AwaitFastPath(benchmark::State& state) {
  int v = 0;
  for (auto _ : state) {
    Task<int> t = caller(v);
    v = t.result();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_AwaitFastPath);

void BM_RngDraw(benchmark::State& state) {
  Rng r(1);
  for (auto _ : state) benchmark::DoNotOptimize(r.next_u32());
}
BENCHMARK(BM_RngDraw);

void BM_RngBelow(benchmark::State& state) {
  Rng r(1);
  for (auto _ : state) benchmark::DoNotOptimize(r.below(40));
}
BENCHMARK(BM_RngBelow);

}  // namespace
