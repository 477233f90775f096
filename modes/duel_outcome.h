#pragma once
// DuelOutcome: what the duel screen hands to the modes when an offline duel ends: the rival
// record it was played against (with its mode marker, if any) and the winner. A plain
// record, so the duel knows no mode and the modes know no screen.
#include "engine/base/record.h"

struct DuelOutcome {
  /// The rival record as the duel read it.
  Record opponent = Record::object();
  /// 0 the player, 1 the rival, 2 a draw.
  int winner = 2;

  /// The player won (a draw is not a win).
  bool won() const { return winner == 0; }
};
