#pragma once
// Small records a duel keeps in lists: blocked monster slots, monsters banished until
// their side's next Standby Phase, queued script triggers, bonds between a spell/trap and
// a monster, and the dictionary of per-side copy counters.
#include <string>

#include "duel/rules/trigger_context.h"

/// A monster slot that may not be used while `src` stays face-up in a spell/trap slot or
/// `dim` stays banished.
struct ZoneBlock {
  int p = 0;
  int slot = 0;
  CardRef src = NO_CARD;
  CardRef dim = NO_CARD;
};

/// A monster banished until its side's next Standby Phase.
struct DimHole {
  CardRef card = NO_CARD;
  int p = 0;
  int slot = 0;
};

/// A script trigger queued while `_defer_triggers` is set.
struct DeferredTrigger {
  CardRef card = NO_CARD;
  std::string trigger;
  TriggerContext ctx;
};

/// A spell/trap and a monster that destroy each other when either leaves.
struct Bond {
  CardRef st = NO_CARD;
  CardRef monster = NO_CARD;
};
