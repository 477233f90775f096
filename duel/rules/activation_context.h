#pragma once
// ActivationContext: the choices made when a card is activated, kept in its chain link and
// read when the link resolves: the picked cards and, for scripted effects, the gathered
// effect context.
#include <vector>

#include "duel/rules/duel_constants.h"
#include "engine/base/record.h"

struct ActivationContext {
  std::vector<CardRef> pick;
  Record script;  // the gathered effect context of a scripted effect (null when none)
  bool cancel = false;
};
