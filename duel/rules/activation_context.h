#pragma once
// ActivationContext: the choices made when a card is activated, kept in its chain link and
// read when the link resolves: the picked cards and, for scripted effects, the gathered
// effect context.
#include <map>
#include <vector>

#include "duel/rules/duel_constants.h"
#include "duel/rules/trigger_context.h"
#include "engine/base/record.h"

struct ActivationContext {
  std::vector<CardRef> pick;
  Record script;  // the gathered effect context of a scripted effect (null when none)
  bool cancel = false;
  CardRef target = NO_CARD;        // built-in effects: the one chosen card
  CardRef ritual = NO_CARD;        // "ritual_summon": the Ritual monster
  std::vector<CardRef> tributes;   // "ritual_summon": the chosen tributes
  CardRef fusion = NO_CARD;        // "fusion_summon": the Fusion monster
  std::vector<CardRef> materials;  // "fusion_summon": its materials
  int target_link = -1;            // a response: index in the chain of the link it answered
  Record trigger_ctx;              // a response: the window's trigger context (dictionary form)
  // The effect context of a scripted effect, filled by DuelScript::gather.
  TriggerContext tctx;                          // the trigger context the effect answers
  std::vector<CardRef> cost_cards;              // cards sent, tributed or banished as cost
  std::map<int, std::vector<CardRef>> picks;    // op index -> targets picked at activation
  std::map<int, int> zones;                     // op index -> zone of the first pick
  int die = 0;                                  // the latest die roll of the pass (0 = none)
};
