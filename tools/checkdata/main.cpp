// checkdata: loads every packaged data file and prints every problem; exits 1 when there
// is one. Usage: checkdata [resource root]  (default: ORVANDE_RESOURCES, else the source tree).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tools/checkdata/data_check.h"

int main(int argc, char** argv) {
  // The packaged data is what is checked, never a fixture or a backup merge.
  unsetenv("CARDS_FIXTURE");
  unsetenv("CARDS_BACKUP");
  std::string root = argc > 1 ? argv[1] : Files::env("ORVANDE_RESOURCES", ORVANDE_SOURCE_ROOT);
  Log::set_sink(nullptr, true);
  auto db = std::make_shared<CardDB>(root, "/nonexistent-user-root");
  db->set_custom_enabled(false);
  CardDB::install(db);
  db->start();
  int total = 0;
  for (const DataCheck& check : DataCheck::all()) {
    const std::vector<std::string> problems = check.run(*db);
    for (const std::string& p : problems) std::printf("[%s] %s\n", check.name, p.c_str());
    std::printf(
        "%-14s %s\n", check.name,
        problems.empty() ? "ok" : (std::to_string(problems.size()) + " problema(s)").c_str());
    total += static_cast<int>(problems.size());
  }
  std::printf("checkdata: %d carta(s), %d sobre(s), %d problema(s)\n", db->count(),
              static_cast<int>(db->packs().size()), total);
  CardDB::install(nullptr);
  return total == 0 ? 0 : 1;
}
