#pragma once
// OnePlaceCheck: the invariant that every card of a duel is listed in exactly one place (a
// pile, a slot, a hand or the field place), the one its zone, slot and controller name; a
// card off the board (zone -1: a vanished token, a spell waiting for its link, a card
// between two steps of a move) is listed nowhere. `problem` audits one state; `install`
// wraps a duel's presentation hook so that the audit runs at every event, keeping the first
// problem found. Plain C++ (no test framework), so the soak tool runs it too.
#include <cstdint>
#include <string>

#include "duel/rules/duel_state.h"

class OnePlaceCheck {
 public:
  /// "" when every card is in its one place, else the first misplaced card described.
  static std::string problem(const DuelState& d);
  /// Non-token cards off the board that no open chain link holds ("" when none): lost cards.
  static std::string lost(const DuelState& d);
  /// Audits d at each of its events from now on (the hook installed before still runs).
  void install(DuelState& d);
  /// The first problem seen, with the event and turn it was seen at ("" while whole).
  const std::string& first() const { return _first; }
  /// Events audited so far.
  int64_t events() const { return _events; }

 private:
  std::string _first;
  int64_t _events = 0;
};
