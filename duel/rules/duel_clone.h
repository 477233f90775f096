#pragma once
// DuelClone: an independent copy of a running duel for the computer player's look-ahead.
//
// Every card link in a DuelState is a CardRef (a uid into the duel's own card list), so a
// plain value copy already gives the copy the same object graph as the source, cycles
// included (an equip's host and the host's equip list name the copied cards), and every
// card keeps its uid. Card definitions (database cards and token definitions) are shared,
// the generator is copied with its position, so the copy draws what the source would draw
// from now on without advancing it. The presentation hook, the log, both choosers and both
// turn controllers are emptied in the copy; the other hooks are carried over unchanged
// (copies are only taken of offline duels, where the network hooks are empty).
#include "duel/rules/duel_state.h"

class DuelClone {
 public:
  DuelClone() = delete;
  /// A new duel state equal to `src` with the hooks and log above emptied; src is untouched.
  static DuelState of(const DuelState& src);
  /// Overwrites `dst` with a copy of `src` as `of` does, reusing dst's storage where it can.
  static void into(const DuelState& src, DuelState& dst);
};
