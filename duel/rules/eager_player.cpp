/*
 * Plays either seat automatically by trying each card in hand and on the field once, then handing
 * the rest of the turn to SimplePlayer. Choices use the default pick, except that a chain request
 * takes its first option.
 */
#include "duel/rules/eager_player.h"

#include <vector>

#include "duel/rules/simple_player.h"

void EagerPlayer::install(DuelState& d) {
  for (size_t p = 0; p < 2; ++p) {
    d.turn_ctrl[p] = &EagerPlayer::play_turn;
    d.chooser[p] = &EagerPlayer::answer;
  }
}

Task<void> EagerPlayer::play_turn(DuelState& d) {
  const int p = d.turn_player;
  // A copy: activations move cards out of the hand and the zones while we walk them.
  std::vector<CardRef> mine = d.sides[static_cast<size_t>(p)].hand;
  for (CardRef c : d.spelltraps_of(p)) mine.push_back(c);
  for (CardRef c : d.monsters_of(p)) mine.push_back(c);
  for (CardRef c : mine) {
    if (d.winner >= 0) co_return;
    // Legality is asked just before each use, because earlier activations may have changed it.
    if (d.can_activate(c).empty()) co_await d.activate(c);
    else if (d.can_ignite(c).empty()) co_await d.activate_ignition(c);
  }
  if (d.winner < 0) co_await SimplePlayer::play_turn(d);
}

Task<ChooserAnswer> EagerPlayer::answer(DuelState& d, ChooserRequest r) {
  ChooserAnswer out = d._default_pick(r);
  if (r.purpose == "chain" && !r.options.empty()) out.assign(1, r.options.front());
  co_return out;
}
