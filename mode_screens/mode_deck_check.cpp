/*
 * Answers the mode screens' deck check by asking the free-duel screen's.
 */
#include "mode_deck_check.h"

#include "duel/select/duel_select.h"

std::string ModeDeckCheck::deck_problem() {
  return DuelSelect::deck_problem();
}
