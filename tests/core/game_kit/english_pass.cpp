// Registers the English table before main in the programs that take the English pass, so
// the first set_language of each Game builds the "en" lookup.
#include "tests/core/game_kit/english_pass.h"

#include "core/game.h"
#include "lang/lang_en.h"

namespace {

const bool registered = [] {
  if (EnglishPass::on()) Game::set_english_source(&LangEn::table);
  return true;
}();

}  // namespace
