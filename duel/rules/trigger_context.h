#pragma once
// TriggerContext: the description of the event that a chain window or a scripted trigger
// answers. Each window and trigger fills the keys it names; the others keep their empty
// values. `trig` is the trigger name of a scripted trigger ("_trig").
#include <string>

#include "duel/rules/duel_constants.h"
#include "engine/base/record.h"

struct TriggerContext {
  std::string trig;
  CardRef card = NO_CARD;
  CardRef monster = NO_CARD;
  CardRef attacker = NO_CARD;
  CardRef target = NO_CARD;
  CardRef host = NO_CARD;
  int owner = -1;
  int victim = -1;
  int amount = 0;
  bool direct = false;
  bool defender = false;
  std::string reason;
  Record extra;  // keys of card scripts that are not cards

  /// The dictionary form (cards as uids; empty keys left out).
  Record to_record() const;
};
