#pragma once
// DuelBuiltin: the built-in effects of the effect catalogue that are activated as a spell,
// a trap or a monster effect. For each effect id it gives the precondition that activation
// tests, the choice made at activation and what its chain link does when it resolves.
// Class-level operations over a DuelState; DuelState's activation and chain steps call them
// for every card whose effect id is not "script". Effects that need no link (summon,
// graveyard and battle properties, the lasting spells and traps) are read by the rules
// themselves.
//
// Implemented over duel_builtin_spells.cpp (spell and trap preconditions and choices),
// duel_builtin_resolve.cpp (spell links), duel_builtin_traps.cpp (trap links) and
// duel_builtin_monsters.cpp (ignition and flip links).
#include <string>

#include "duel/rules/activation_context.h"
#include "duel/rules/chain_link.h"
#include "duel/rules/chain_result.h"
#include "duel/rules/duel_constants.h"
#include "engine/base/task.h"

class DuelState;

class DuelBuiltin {
 public:
  /// "" when the built-in spell or trap may be activated now, else the translated reason.
  static std::string activation_err(const DuelState& d, CardRef c);
  /// Asks the activation's choice; `cancel` set when the player gave no answer.
  static Task<ActivationContext> gather(DuelState& d, CardRef c);
  /// Resolves a spell link of a built-in card.
  static Task<void> resolve_spell(DuelState& d, CardRef c, ActivationContext ctx, ChainResult& result);
  /// Resolves a trap link of a built-in card; the link's trigger context names the attacker
  /// or the summoned monster, its activation context the link it answered.
  static Task<void> resolve_trap(DuelState& d, CardRef c, ChainLink link, ChainResult& result);
  /// "" when the built-in ignition effect may be used now (place and use already tested).
  static std::string ignite_err(const DuelState& d, CardRef c);
  /// Asks the ignition's optional choice; `cancel` set when the player gave no answer.
  static Task<ActivationContext> gather_ignite(DuelState& d, CardRef c);
  /// Resolves an ignite link (ignition and flip effects, the continuous peek).
  static Task<void> resolve_ignite(DuelState& d, CardRef c, ActivationContext ctx, ChainResult& result);
};
