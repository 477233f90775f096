#pragma once
// A full board for the galleries and the benchmark: both fields filled (monsters in both
// positions, a face-down card, spells and traps, a field spell), full hands, graveyards and
// banished piles with a top card.
#include "duel/rules/duel_state.h"
#include "tests/duel/kit/board_builder.h"

inline void fill_board(DuelState& d, const char* weak, const char* mid, const char* strong,
                       const char* spell) {
  BoardBuilder bb(d);
  for (int p = 0; p < 2; ++p) {
    bb.monster(p, strong);
    bb.monster(p, mid, true, true);
    bb.monster(p, weak, false, true);
    bb.monster(p, mid);
    bb.monster(p, weak);
    for (int k = 0; k < 4; ++k) bb.spell(p, spell, k % 2 == 0);
    for (int k = 0; k < 3; ++k) bb.grave(p, k == 2 ? strong : weak);
    d.sides[static_cast<size_t>(p)].banished.push_back(bb.grave(p, mid));
    DuelCard& b = d.card(d.sides[static_cast<size_t>(p)].banished.back());
    d.sides[static_cast<size_t>(p)].grave.pop_back();
    b.zone = Zone::BANISHED;
    while (d.sides[static_cast<size_t>(p)].hand.size() < 7) bb.hand(p, p == 0 ? strong : weak);
  }
}
