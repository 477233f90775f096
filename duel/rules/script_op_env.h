#pragma once
// ScriptOpEnv: what one operation of a resolving card script works with, and the rows of
// the operation tables (name -> body) that duel_script_ops_*.cpp provide.
#include <string>
#include <vector>

#include "duel/rules/activation_context.h"
#include "duel/rules/chain_result.h"
#include "duel/rules/duel_constants.h"
#include "duel/rules/script_program.h"
#include "engine/base/task.h"

class DuelState;

struct ScriptOpEnv {
  DuelState& d;
  CardRef c;
  const ScriptOp& op;
  ActivationContext& ctx;
  ChainResult& res;
  std::vector<CardRef>& last;
  int me;   // the card's controller, read before the op
  int foe;  // the other side

  /// The player of argument i ("me" the controller, anything else the opponent).
  int who(size_t i) const { return op.str(i) == "me" ? me : foe; }
  /// Argument i as an integer (a text that is not a number reads 0).
  int num(size_t i) const;
  /// The card's title.
  std::string title() const;
};

using ScriptOpFn = Task<void> (*)(ScriptOpEnv&);

struct ScriptOpRow {
  const char* name;
  ScriptOpFn fn;
};

/// The operation tables, by concern.
const std::vector<ScriptOpRow>& script_ops_life();
const std::vector<ScriptOpRow>& script_ops_cards();
const std::vector<ScriptOpRow>& script_ops_board();
const std::vector<ScriptOpRow>& script_ops_rules();
