#pragma once
// EagerPlayer: a turn controller and chooser for headless effect duels (the effect-duel
// tests and benchmark). At the start of its turn it activates every spell, trap and
// ignition effect the rules allow (hand, then spell/trap zone, then monsters), then plays
// the rest of the turn as SimplePlayer does; it answers every chain request with its first
// option and every other request with the default pick. It never suspends by itself.
#include "duel/rules/duel_state.h"

class EagerPlayer {
 public:
  /// Installs the eager turn controller and chooser for both sides.
  static void install(DuelState& d);
  /// Plays one whole turn of the turn player.
  static Task<void> play_turn(DuelState& d);
  /// The answer to a request: the first option of a chain request, else the default pick.
  static Task<ChooserAnswer> answer(DuelState& d, ChooserRequest r);
};
