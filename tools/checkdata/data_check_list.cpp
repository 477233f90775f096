// The list of checks checkdata runs. A module with packaged data adds its check function
// in a file of its own and one line here.
#include "tools/checkdata/art_checks.h"
#include "tools/checkdata/card_checks.h"
#include "tools/checkdata/data_check.h"
#include "tools/checkdata/english_table_checks.h"
#include "tools/checkdata/script_checks.h"
#include "tools/checkdata/server_config_checks.h"
#ifdef ORVANDE_CHECKDATA_STORY
#include "tools/checkdata/opponent_checks.h"
#include "tools/checkdata/pool_checks.h"
#include "tools/checkdata/story_checks.h"
#endif

const std::vector<DataCheck>& DataCheck::all() {
  static const std::vector<DataCheck> CHECKS = {
      {"json", CardChecks::json_files},
      {"cards", CardChecks::cards},
      {"effects", CardChecks::effects},
      {"names", CardChecks::names},
      {"migration", CardChecks::migration},
      {"packs", CardChecks::packs},
      {"starter_deck", CardChecks::starter_deck},
      {"fixture", CardChecks::fixture},
      {"pictures", ArtChecks::pictures},
      {"scripts", ScriptChecks::scripts},
      {"server_config", ServerConfigChecks::server_config},
      {"english_table", EnglishTableChecks::english_table},
#ifdef ORVANDE_CHECKDATA_STORY
      {"story", StoryChecks::story},
      {"opponents", OpponentChecks::opponents},
      {"survival", PoolChecks::pool},
#endif
  };
  return CHECKS;
}
