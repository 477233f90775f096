#pragma once
// SimplePlayer: a built-in turn controller for headless duels (duelsim, benchmarks, rules
// tests). In Main Phase 1 it normal summons the strongest monster it may (tributing by the
// default pick), else sets one; it sets its spells and traps; in the Battle Phase it attacks
// with every monster able, each at the weakest target it may choose or directly; then it
// ends the turn. It never suspends and answers no decision itself: with no chooser the
// engine takes the default pick. The computer players replace it in real duels.
#include "duel/rules/duel_state.h"

class SimplePlayer {
 public:
  /// Installs the simple turn controller for both sides.
  static void install(DuelState& d);
  /// Plays one whole turn of the turn player.
  static Task<void> play_turn(DuelState& d);

 private:
  static Task<void> _summon(DuelState& d, int p);
  static Task<void> _set_spelltraps(DuelState& d, int p);
  static Task<void> _attack_all(DuelState& d, int p);
  static CardRef _weakest_target(const DuelState& d, CardRef a);
};
