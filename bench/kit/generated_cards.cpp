/*
 * Builds card records from the index alone and writes them as one JSON file, so equal arguments
 * give equal content.
 */
#include "bench/kit/generated_cards.h"

#include <cstdio>

#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"

std::string GeneratedCards::write(const std::string& dir, int n, Kinds kinds) {
  Record list = Record::array();
  for (int i = 0; i < n; ++i) {
    char id[16], name[40];
    // Zero padding keeps ids unique and eight characters long: 42 becomes 80000042.
    std::snprintf(id, sizeof id, "8%07d", i);
    std::snprintf(name, sizeof name, "Carta %c%c %d", 'A' + i % 26, 'a' + (i / 26) % 26, i);
    Record r = {{"id", id}, {"name", name}, {"text", "Texto"}, {"rarity", "common"}};
    if (i % 3 == 2) {
      // Only indexes 2, 5, 8 and so on get here; with traps wanted, 2 is a spell and 5 a trap.
      r["kind"] = kinds == Kinds::SPELLS_AND_TRAPS && i % 2 ? "trap" : "spell";
      r["type"] = "normal";
    } else {
      r["kind"] = "monster";
      r["frame"] = i % 2 ? "effect" : "normal";
      r["attribute"] = "fire";
      r["race"] = "warrior";
      r["level"] = 1 + i % 8;
      r["atk"] = 100 * (i % 30);
      r["def"] = 100 * (i % 20);
    }
    list.push_back(r);
  }
  const std::string path = Files::join(dir, "generated_cards.json");
  AtomicFile::write(path, dump_record(Record{{"cards", list}}));
  return path;
}
