// The English table's cost: building and registering the "en" message table from the
// constant entries (once per process at start-up; target under 5 ms), and a mix of lookups
// with the English table active (hits of short and long keys, misses, format keys filled).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/translation.h"
#include "lang/lang_en.h"

namespace {

void BM_RegisterTable(benchmark::State& state) {
  for (auto _ : state) {
    Translation::reset();
    Translation::add_table("en", LangEn::table());
    Translation::set_locale("en");
  }
  state.counters["entries"] = static_cast<double>(LangEn::entries().size());
  Translation::reset();
}
BENCHMARK(BM_RegisterTable)->Unit(benchmark::kMillisecond);

void BM_LookupMix(benchmark::State& state) {
  Translation::reset();
  Translation::add_table("en", LangEn::table());
  Translation::set_locale("en");
  std::vector<std::string> keys;
  for (const LangEn::Entry& e : LangEn::entries()) keys.emplace_back(e.es);
  keys.resize(std::min<size_t>(keys.size(), 256));
  keys.push_back("Un texto que no está en la tabla");
  keys.push_back("Mazo 7");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tr(keys[i % keys.size()]));
    benchmark::DoNotOptimize(trf("Recibirás %d DP (comisión %d%%)", 120, 5));
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 2);
  Translation::reset();
}
BENCHMARK(BM_LookupMix);

}  // namespace
