#pragma once
// ChooserRequest: one decision the engine asks of a side. The asking rule fills purpose,
// prompt, options, count, optional and source; the engine sets `player`. The answer
// (a ChooserAnswer) is a list of card references that DuelState::_sanitize cleans.
#include <string>
#include <vector>

#include "duel/rules/chain_link.h"
#include "duel/rules/trigger_context.h"

/// The raw answer of a chooser: card references (anything not among the options is dropped).
using ChooserAnswer = std::vector<CardRef>;

struct ChooserRequest {
  std::string purpose;
  std::string prompt;
  std::vector<CardRef> options;
  int count = 1;
  bool optional = false;
  int player = -1;
  CardRef source = NO_CARD;
  bool harm = false;           // card scripts only: the pick harms the cards
  int min_level = 0;           // "ritual" only
  std::string trigger;         // "chain" only
  TriggerContext ctx;          // "chain" only
  std::vector<ChainLink> chain;  // "chain" only: the open chain, oldest first
  CardRef attacker = NO_CARD;  // "murlodef" only
  CardRef target = NO_CARD;    // "murlodef" only
};
