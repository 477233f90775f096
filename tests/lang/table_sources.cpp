// The constant tables the coverage check asks their owning modules for.
#include <memory>

#include "cards/card_db.h"
#include "core/profile_state.h"
#include "engine/base/paths.h"
#include "tests/lang/coverage_run.h"
#include "tools/checkdata/english_card_texts.h"

void CoverageRun::add_tables(TextCoverage& c) {
  // The card texts that reach the lookup whole, decided by the cards' own display code.
  c.add_table("card_texts", [] {
    auto db = std::make_shared<CardDB>(ORVANDE_TEST_SOURCE_DIR);
    db->start();
    std::vector<std::string> out;
    for (const auto& [es, en] : EnglishCardTexts::entries(*db)) out.push_back(es);
    return out;
  });
  // The default names of a profile's decks, composed at run time, and of the player.
  c.add_table("default_names", [] {
    return std::vector<std::string>{"Mazo nuevo", "Mazo 2", "Mazo 3", ProfileState::DEFAULT_NAME};
  });
}
