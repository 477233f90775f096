// Referee replay throughput on one core. The payload logs are recorded first: two
// computer-played sides (OnlineLink + DuelAI) duel over an in-memory relay with packaged
// decks, and every payload is kept in relay order with its seat. Each benchmark then
// replays whole logs through a fresh ServerReferee and reports duels/s and payloads/s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "bench/kit/packaged_cards.h"
#include "duel/rules/duel_sim.h"
#include "online/headless_duel.h"
#include "server/server_referee.h"

namespace {

struct DuelLog {
  Record setup;
  std::vector<std::pair<int, Record>> payloads;
};

// The relay between two sides: seat and payload in sending order.
struct Relay {
  struct End : LinkTransport {
    Relay* relay = nullptr;
    int seat = 0;
    void send_act(const Record& d) override { relay->queue.emplace_back(seat, d); }
    void send_cheat_report(const std::string&) override {}
  };
  std::deque<std::pair<int, Record>> queue;
  std::array<End, 2> ends;
  std::array<HeadlessDuel*, 2> sides{nullptr, nullptr};
  DuelLog* log = nullptr;
  void pump() {
    while (!queue.empty()) {
      auto [from, d] = std::move(queue.front());
      queue.pop_front();
      log->payloads.emplace_back(from, d);
      sides[static_cast<size_t>(1 - from)]->link.receive(d);
    }
  }
};

DeckData deck(const char* path) {
  DeckData d;
  DuelSim::load_deck(std::string(ORVANDE_SOURCE_DIR) + "/" + path, d);
  return d;
}

Record info(int you, int64_t seed, int first, const DeckData& a, const DeckData& b) {
  auto rec = [](const DeckData& d) { return Record{{"main", d.main}, {"extra", d.extra}}; };
  return Record{{"you", you}, {"seed", seed}, {"first", first}, {"decks", Record::array({rec(a), rec(b)})}};
}

DuelLog record_one(int64_t seed, const DeckData& a, const DeckData& b) {
  DuelLog log;
  int first = static_cast<int>(seed % 2);
  log.setup = info(0, seed, first, a, b);
  Relay relay;
  relay.log = &log;
  for (int s = 0; s < 2; ++s) {
    relay.ends[static_cast<size_t>(s)].relay = &relay;
    relay.ends[static_cast<size_t>(s)].seat = s;
  }
  HeadlessDuel x(info(0, seed, first, a, b), static_cast<uint64_t>(seed) + 1);
  HeadlessDuel y(info(1, seed, first, a, b), static_cast<uint64_t>(seed) + 2);
  relay.sides = {&x, &y};
  x.start(&relay.ends[0]);
  y.start(&relay.ends[1]);
  relay.pump();
  return log;
}

const std::vector<DuelLog>& logs(bool effects) {
  static std::vector<DuelLog> starter, fx;
  std::vector<DuelLog>& out = effects ? fx : starter;
  if (out.empty()) {
    PackagedCards::get();
    DeckData a = deck(effects ? "bench/duel_effects/effects_a.json" : "data/starter_deck.json");
    DeckData b = deck(effects ? "bench/duel_effects/effects_b.json" : "data/starter_deck.json");
    for (int i = 0; i < 64; ++i) out.push_back(record_one(500 + i, a, b));
  }
  return out;
}

void replay(benchmark::State& state, bool effects) {
  const std::vector<DuelLog>& all = logs(effects);
  size_t i = 0;
  int64_t payloads = 0, decided = 0;
  for (auto _ : state) {
    const DuelLog& log = all[i++ % all.size()];
    ServerReferee ref;
    ref.start(log.setup, nullptr);
    for (const auto& [from, d] : log.payloads) ref.feed(from, d);
    payloads += static_cast<int64_t>(log.payloads.size());
    decided += ref.verdict() >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(ref.verdict());
  }
  state.counters["duels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["payloads/s"] = benchmark::Counter(static_cast<double>(payloads), benchmark::Counter::kIsRate);
  state.counters["with_verdict"] = static_cast<double>(decided) / static_cast<double>(state.iterations());
}

void BM_RefereeReplayStarter(benchmark::State& s) { replay(s, false); }
void BM_RefereeReplayEffects(benchmark::State& s) { replay(s, true); }

}  // namespace

// Ten repetitions give the median and the 95th percentile of the per-duel time (and of the
// counters) next to the mean: run with --benchmark_report_aggregates_only=true.
double p95(const std::vector<double>& v) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s.empty() ? 0.0 : s[std::min(s.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(s.size())))];
}

BENCHMARK(BM_RefereeReplayStarter)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("p95", p95);
BENCHMARK(BM_RefereeReplayEffects)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("p95", p95);
