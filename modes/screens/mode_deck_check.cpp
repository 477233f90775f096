/*
 * Treats a missing Game the same as a missing deck, and reports just the front entry of the
 * validation errors.
 */
#include "mode_deck_check.h"

#include "cards/deck_data.h"
#include "core/game.h"
#include "engine/base/translation.h"

std::string ModeDeckCheck::deck_problem() {
  Game* g = Game::get();
  const DeckData* deck = g ? g->active_deck() : nullptr;
  if (!deck) return ::tr("No tienes ningún mazo.");
  const std::vector<std::string> errors = deck->validate(g->collection);
  return errors.empty() ? std::string() : errors.front();
}
