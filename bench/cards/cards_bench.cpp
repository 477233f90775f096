// Loads a generated 10,000-card file (goal: under 60 ms) and looks cards up by id
// (goal: under 50 ns). Prints figures only.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {

constexpr int CARDS = 10000;

// With i below CARDS the ids run from 10000000 to 10009999, so they are all eight digits long and
// unique.
std::string card_id(int i) {
  return std::to_string(10000000 + i);
}

// A card file of every kind: effect monsters, fusions over earlier cards, spells and traps.
Record generated_cards() {
  static const char* ATTRS[] = {"dark", "light", "earth", "water", "fire", "wind"};
  static const char* RACES[] = {"dragon", "warrior", "beast", "machine",
                                "aqua",   "plant",   "rock",  "fairy"};
  Record list = Record::array();
  for (int i = 0; i < CARDS; ++i) {
    Record c{{"id", card_id(i)},
             {"name", "Generated Card " + std::to_string(i)},
             {"text", "Una carta generada para medir la carga de la base de datos."},
             {"text_en", "A card generated to time the database load."}};
    // Each run of five cards holds three monsters, a spell and a trap, so 10,000 cards give 6,000,
    // 2,000 and 2,000.
    switch (i % 5) {
      case 0:
      case 1:
      case 2:
        c["kind"] = "monster";
        c["frame"] = i % 5 == 2 ? "effect" : "normal";
        if (i % 5 == 2) c["effect_id"] = "piercing";
        // The divisors here and for the race must match the lengths of ATTRS and RACES, or the
        // index runs past the array.
        c["attribute"] = ATTRS[i % 6];
        c["race"] = RACES[i % 8];
        c["level"] = 1 + i % 12;
        c["atk"] = (i % 40) * 100;
        c["def"] = (i % 30) * 100;
        c["rarity"] = i % 50 == 0 ? "ultra" : "common";
        // A multiple of 100 always lands in case 0, so this replaces the "normal" frame. Skipping
        // i = 0 keeps the material ids from going below the first card: card 100 uses cards 91 and
        // 92, both monsters already in the list.
        if (i % 100 == 0 && i >= 10) {
          c["frame"] = "fusion";
          c["materials"] = Record::array({card_id(i - 9), card_id(i - 8)});
        }
        break;
      case 3:
        c["kind"] = "spell";
        c["type"] = "normal";
        c["effect_id"] = "draw_2";
        break;
      default:
        c["kind"] = "trap";
        c["type"] = "normal";
        c["effect_id"] = "negate_attack";
        break;
    }
    list.push_back(std::move(c));
  }
  return Record{{"cards", list}};
}

struct BenchRoot {
  BenchRoot() {
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array.
    char tmpl[] = "/tmp/orvande-cards-bench-XXXXXX";
    root = mkdtemp(tmpl);
    AtomicFile::write(Files::join(root, "data/cards.json"), dump_record(generated_cards()));
    setenv("ORVANDE_USER_DIR", Files::join(root, "user").c_str(), 1);
    Log::set_sink(nullptr, true);
  }
  ~BenchRoot() { Files::remove_tree(root); }
  std::string root;
};

// Built on the first call and shared by both benchmarks; the tree is removed when the program
// exits.
BenchRoot& bench_root() {
  static BenchRoot r;
  return r;
}

// A fresh database per round, as at start; dropping the previous one is not timed.
void BM_LoadAll10000(benchmark::State& state) {
  int count = 0;
  for (auto _ : state) {
    auto db = std::make_unique<CardDB>(bench_root().root, Files::join(bench_root().root, "user"));
    db->set_custom_enabled(false);
    db->load_all();
    count = db->count();
    benchmark::DoNotOptimize(count);
    state.PauseTiming();
    // Reset by hand while the clock is paused; left to the end of the scope, the destructor would
    // run after ResumeTiming.
    db.reset();
    state.ResumeTiming();
  }
  state.counters["cards"] = count;
}
BENCHMARK(BM_LoadAll10000)->Unit(benchmark::kMillisecond);

void BM_GetCard(benchmark::State& state) {
  CardDB db(bench_root().root, Files::join(bench_root().root, "user"));
  db.set_custom_enabled(false);
  db.load_all();
  std::vector<std::string> ids;
  // 7919 shares no factor with 10,000, so the 1,024 ids are distinct and scattered: cards 0, 7919,
  // 5838 and so on.
  for (int i = 0; i < 1024; ++i) ids.push_back(card_id((i * 7919) % CARDS));
  size_t n = 0;
  for (auto _ : state) {
    // The mask wraps n from 1024 back to 0, which works because the id count is a power of two.
    benchmark::DoNotOptimize(db.get_card(ids[n++ & 1023]));
  }
}
BENCHMARK(BM_GetCard);

}  // namespace
