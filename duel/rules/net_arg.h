#pragma once
// NetArg: one argument of a public action as the lockstep hook reports it: a card (or no
// card, for an attack without target), a bool or a whole number.
#include "duel/rules/duel_constants.h"

struct NetArg {
  enum Kind { CARD, NO_TARGET, BOOL, NUM };
  Kind kind = NUM;
  int value = 0;  // the card reference, the bool (0/1) or the number

  static NetArg card(CardRef c) { return {c == NO_CARD ? NO_TARGET : CARD, c}; }
  static NetArg flag(bool b) { return {BOOL, b ? 1 : 0}; }
  static NetArg num(int n) { return {NUM, n}; }
};
