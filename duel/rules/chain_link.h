#pragma once
// ChainLink: one link of an open chain: the card, the side that made it, its kind
// ("spell", "trap", "ignite"), its spell speed, the choices made at activation, the
// trigger that opened it and whether it was negated.
#include <string>

#include "duel/rules/activation_context.h"
#include "duel/rules/trigger_context.h"

struct ChainLink {
  CardRef card = NO_CARD;
  int player = 0;
  std::string kind;
  int speed = 1;
  ActivationContext ctx;
  std::string trigger;
  TriggerContext tctx;
  bool negated = false;
  /// False for the empty record (a cancelled activation).
  bool valid() const { return card != NO_CARD; }
};
