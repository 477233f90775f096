#pragma once
// One scenario per built-in effect id: it builds a board, plays the card through the public
// actions and checks the result, the events, the log and the resulting state.
#include <functional>
#include <string>
#include <vector>

#include "tests/duel/rules/chain/chain_test_env.h"

struct EffectScenario {
  std::string effect;
  std::function<void(ChainDuel&)> play;
};

/// The scenarios of the built-in spells.
const std::vector<EffectScenario>& spell_scenarios();
/// The scenarios of the built-in traps and monster effects.
const std::vector<EffectScenario>& monster_trap_scenarios();
