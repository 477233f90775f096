// Loading large JSON objects at n and 4n keys: parse_record, JsonReader, the settings file
// (SettingsFile::parse and Settings::load) and a profile collection (ProfileFile::read).
// Before the readers appended through ObjectBuilder, each of these grew with the square of
// the keys (minutes for 100,000 settings keys). Four times the keys should take at most about
// five times as long. Prints figures only.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "cards/card_db.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace {

std::string object_text(int64_t n) {
  std::string s = "{";
  for (int64_t i = 0; i < n; ++i)
    s += (i ? ",\"" : "\"") + std::to_string(10000000 + i) + "\":" + std::to_string(i % 7 + 1);
  return s + "}";
}

std::string settings_text(int64_t n) {
  std::string s = "[settings]\n";
  for (int64_t i = 0; i < n; ++i)
    s += "clave_" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  return s + "[keys]\n";
}

void BM_ParseRecord(benchmark::State& state) {
  const std::string text = object_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(parse_record(text));
}

void BM_JsonReader(benchmark::State& state) {
  const std::string text = object_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(JsonReader::parse(text));
}

void BM_SettingsFileParse(benchmark::State& state) {
  const std::string text = settings_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SettingsFile::parse(text));
}

void BM_SettingsLoad(benchmark::State& state) {
  char tmpl[] = "/tmp/orvande-json-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  AtomicFile::write(Files::join(dir, Settings::FILE_NAME), settings_text(state.range(0)));
  for (auto _ : state) {
    Settings settings;
    benchmark::DoNotOptimize(settings.load(dir));
  }
  Files::remove_tree(dir);
}

// A collection of ids the (empty) card database does not hold: unknown ids are kept then,
// so every key goes through the reader.
void BM_ProfileCollection(benchmark::State& state) {
  Log::set_sink([](const std::string&) {}, true);
  const CardDB db("/nonexistent", "/nonexistent");
  const Record root = *parse_record("{\"collection\": " + object_text(state.range(0)) + "}");
  for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::read(root, db));
  Log::set_sink(nullptr);
}

}  // namespace

// n and 4n keys; three runs each, medians reported (the machine is shared, so one run is noisy).
void sizes(benchmark::internal::Benchmark* b, int64_t n) {
  b->Arg(n)->Arg(4 * n)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ParseRecord)->Apply([](auto* b) { sizes(b, 50000); });
BENCHMARK(BM_JsonReader)->Apply([](auto* b) { sizes(b, 50000); });
BENCHMARK(BM_SettingsFileParse)->Apply([](auto* b) { sizes(b, 25000); });
BENCHMARK(BM_SettingsLoad)->Apply([](auto* b) { sizes(b, 25000); });
BENCHMARK(BM_ProfileCollection)->Apply([](auto* b) { sizes(b, 50000); });
