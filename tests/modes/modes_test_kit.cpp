/*
 * Gives a mode test its own world and takes it away again. `use` writes the fixture files under a
 * fresh temporary root, loads the card database from them, and then replaces the process-wide
 * state the modes read: database, host, seed source and clock. `TearDown` clears those installs
 * and deletes the root, so a test that needs a second world calls it by hand before calling `use`
 * again.
 */
#include "tests/modes/modes_test_kit.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "modes/draft.h"
#include "modes/fresh_seed.h"
#include "modes/story.h"
#include "modes/survival.h"

namespace {

std::string fixture(const std::string& name) {
  std::string text;
  Files::read(std::string(ORVANDE_TEST_SOURCE_DIR) + "/tests/fixture_data/" + name, text);
  return text;
}

void write(const std::string& path, const std::string& text) {
  Files::make_dirs(Files::dir_of(path));
  AtomicFile::write(path, text);
}

}  // namespace

void ModesEnv::use(const std::string& cards, const std::string& pool, const std::string& story) {
  setenv("TZ", "UTC", 1);
  tzset();
  unsetenv("CARDS_FIXTURE");
  // mkdtemp fills in the X characters in place, so the template has to be a writable array and not
  // a string literal.
  char tmpl[] = "/tmp/orvande-modes-XXXXXX";
  root = mkdtemp(tmpl);
  write(root + "/data/cards.json",
        fixture(cards == "small" ? "modes/cards_small.json" : "cards.json"));
  if (!pool.empty()) write(root + "/data/survival.json", fixture("modes/" + pool));
  if (!story.empty()) write(root + "/data/story.json", fixture("modes/" + story));
  auto db = std::make_shared<CardDB>(root, root + "/user");
  db->set_custom_enabled(false);
  db->start();
  // The small set's Fusion card is limited to one copy. Definitions read from a card file
  // always allow 3, so the test sets the limit on the loaded definition.
  if (cards == "small") const_cast<CardData*>(db->get_card("40000900"))->limit = 1;
  CardDB::install(db);
  Survival::reset();
  Story::reset();
  Draft::reset();
  ModeHost::install(&host);
  // The lambda reads `_seed` at each draw, so `next_seed` also works after `use`. It holds `this`,
  // which is why `TearDown` replaces it before the fixture dies.
  FreshSeed::set_source([this] { return _seed; });
  set_day(20000);
}

void ModesEnv::set_day(int64_t day) {
  Clock::set_fake_fixed(day_ms(day));
}

void ModesEnv::TearDown() {
  ModeHost::install(nullptr);
  FreshSeed::set_source({});
  Clock::set_fake(nullptr);
  Survival::reset();
  Story::reset();
  Draft::reset();
  CardDB::install(nullptr);
  if (!root.empty()) Files::remove_tree(root);
}
