// Loading large JSON objects at n and 4n keys: parse_record, JsonReader, the settings file
// (SettingsFile::parse and Settings::load) and a profile collection (ProfileFile::read).
// Before the readers appended through ObjectBuilder, each of these grew with the square of
// the keys (minutes for 100,000 settings keys). The BigO lines and the times show the growth:
// four times the keys should take at most about five times as long. Prints figures only.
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
  state.SetComplexityN(state.range(0));
}

void BM_JsonReader(benchmark::State& state) {
  const std::string text = object_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(JsonReader::parse(text));
  state.SetComplexityN(state.range(0));
}

void BM_SettingsFileParse(benchmark::State& state) {
  const std::string text = settings_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SettingsFile::parse(text));
  state.SetComplexityN(state.range(0));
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
  state.SetComplexityN(state.range(0));
}

// A collection of ids the (empty) card database does not hold: unknown ids are kept then,
// so every key goes through the reader.
void BM_ProfileCollection(benchmark::State& state) {
  Log::set_sink([](const std::string&) {}, true);
  const CardDB db("/nonexistent", "/nonexistent");
  const Record root = *parse_record("{\"collection\": " + object_text(state.range(0)) + "}");
  for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::read(root, db));
  state.SetComplexityN(state.range(0));
  Log::set_sink(nullptr);
}

}  // namespace

BENCHMARK(BM_ParseRecord)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_JsonReader)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SettingsFileParse)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_SettingsLoad)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ProfileCollection)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
