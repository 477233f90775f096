// The resolution walk of a card script: passes, die substitution, nested branches (choose,
// coin, coins, die) and the dispatch of each operation to its table.
#include <algorithm>
#include <unordered_map>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "duel/rules/script_program.h"
#include "engine/base/log.h"
#include "engine/base/translation.h"

// Resolves a card script by walking its operations in order and handing each to the code that
// performs it. Control enters at resolve, which picks the operation list for the trigger and
// starts _pass. That settles targets and calls _apply for targeted operations, and sends the
// others to _run_op. Branching operations call back into _pass through branch with a copied
// context, so nesting is plain recursion. The list of cards last acted on travels between
// operations, and the cost figures sit on the duel state for the filters to read.
int ScriptOpEnv::num(size_t i) const {
  if (!op.has(i)) return 0;
  if (op.args[i].is_number()) return static_cast<int>(as_int(op.args[i], 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  return DuelScript::_num(op.str(i));
}

std::string ScriptOpEnv::title() const { return d.card(c).title(); }

namespace {

// The table is built once, on the first call. Rows are assigned by name, so where two lists share
// a name the later list wins, in the order life, cards, board, rules.
const std::unordered_map<std::string, ScriptOpFn>& op_table() {
  static const std::unordered_map<std::string, ScriptOpFn> table = [] {
    std::unordered_map<std::string, ScriptOpFn> t;
    for (const auto* rows : {&script_ops_life(), &script_ops_cards(), &script_ops_board(), &script_ops_rules()})
      for (const ScriptOpRow& r : *rows) t[r.name] = r.fn;
    return t;
  }();
  return table;
}

// The figures are the highest printed ATK and level among the cost cards: costs with 1200 and 1900
// ATK leave 1900. With no usable cost card they stay at -1, which the cost filters read as no
// limit.
void set_cost_figures(DuelState& d, const std::vector<CardRef>& cost) {
  d._cost_atk = -1;
  d._cost_lv = -1;
  for (CardRef x : cost) {
    if (!d.valid_card(x) || !d.card(x).data) continue;
    d._cost_atk = std::max(d._cost_atk, d.card(x).data->atk);
    d._cost_lv = std::max(d._cost_lv, d.card(x).data->level);
  }
}

// Runs a nested list on a copy of the context. Picks and zones are cleared because they belong to
// the outer list, and the cards passed as cost become the branch's starting targets and cost
// figures.
Task<void> branch(DuelState& d, CardRef c, const std::vector<ScriptOp>& ops, const ActivationContext& ctx,
                  ChainResult& res, std::vector<CardRef> cost) {
  if (ops.empty()) co_return;
  ActivationContext sub = ctx;
  sub.picks.clear();
  sub.zones.clear();
  sub.cost_cards = std::move(cost);
  co_await DuelScript::_pass(d, c, ops, sub, res, false);
}

// Asks about one branch at a time, with the source card as the sole candidate. An empty answer
// moves on to the next branch, the first accepted branch ends the walk, and declining them all
// does nothing.
Task<void> op_choose(ScriptOpEnv& e) {
  for (const ScriptBranch& b : e.op.branches) {
    std::vector<CardRef> self(1, e.c);
    std::string prompt = tr(b.label);
    std::vector<CardRef> got = co_await DuelScript::_ask(e.d, e.me, e.c, "choose", prompt, std::move(self), 1, true);
    if (got.empty()) continue;
    co_await branch(e.d, e.c, b.ops, e.ctx, e.res, e.last);
    co_return;
  }
}

// An even draw is heads. The effect event is sent once, after the whole throw, with a copy of the
// results so the caller can still count them.
Task<void> toss(ScriptOpEnv& e, int n, std::vector<bool>& results) {
  for (int i = 0; i < n; ++i) results.push_back(e.d.rng.next_u32() % 2 == 0);
  FxEvent ev;
  ev.kind = "coin";
  ev.card = e.c;
  ev.title = e.title();
  ev.results = results;
  co_await e.d._fx(std::move(ev));
}

Task<void> op_coin(ScriptOpEnv& e) {
  std::vector<bool> r;
  co_await toss(e, 1, r);
  std::string side = r[0] ? tr("cara") : tr("cruz");
  co_await e.d._log(trf("%s: lanzas una moneda y sale %s.", e.title(), side));
  // Branch 0 is heads and branch 1 is tails; a side without a branch does nothing.
  const size_t pick = r[0] ? 0 : 1;
  if (pick < e.op.branches.size()) co_await branch(e.d, e.c, e.op.branches[pick].ops, e.ctx, e.res, e.last);
}

Task<void> op_coins(ScriptOpEnv& e) {
  const int n = std::clamp(e.num(0), 0, 20);
  std::vector<bool> r;
  co_await toss(e, n, r);
  const int heads = static_cast<int>(std::count(r.begin(), r.end(), true));
  co_await e.d._log(trf("%s: lanzas %d monedas y salen %d caras.", e.title(), n, heads));
  // Bounds are inclusive and the first match wins. Two heads out of three skips a branch for 0 to
  // 1 and runs one for 2 to 3.
  for (const ScriptBranch& b : e.op.branches)
    if (b.lo <= heads && heads <= b.hi) {
      co_await branch(e.d, e.c, b.ops, e.ctx, e.res, e.last);
      break;
    }
}

Task<void> op_die(ScriptOpEnv& e) {
  const int roll = 1 + static_cast<int>(e.d.rng.next_u32() % 6);
  co_await e.d._log(trf("%s: tiras un dado y sale %d.", e.title(), roll));
  // Stored before the branch runs, so the context copy carries the roll and _pass can rewrite the
  // die words inside the branch.
  e.ctx.die = roll;
  for (const ScriptBranch& b : e.op.branches)
    if (b.lo <= roll && roll <= b.hi) {
      co_await branch(e.d, e.c, b.ops, e.ctx, e.res, e.ctx.cost_cards);
      break;
    }
}

}  // namespace

// Handles two forms. With a roll of 4, "lv_le=DIE" becomes the text "lv_le=4", while "die300"
// becomes the number 1200 and "-die300" becomes -1200. A bare "die" has no factor and gives 0.
// Nested branches are copied unchanged and rewritten when their own pass reaches them.
ScriptOp DuelScript::_subst_die(const ScriptOp& op, int roll) {
  ScriptOp out = op;
  const std::string r = std::to_string(roll);
  for (Record& a : out.args) {
    if (!a.is_string()) continue;
    std::string s = a.get<std::string>();
    if (s.find("DIE") != std::string::npos) {
      for (size_t at = s.find("DIE"); at != std::string::npos; at = s.find("DIE", at + r.size()))
        s.replace(at, 3, r);
      a = s;
      continue;
    }
    const bool neg = !s.empty() && s[0] == '-';
    std::string_view rest = std::string_view(s).substr(neg ? 1 : 0);
    if (rest.rfind("die", 0) != 0) continue;
    const int64_t v = static_cast<int64_t>(roll) * _num(rest.substr(3));
    a = static_cast<int>(std::clamp<int64_t>(neg ? -v : v, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  }
  return out;
}

// The four branching names are matched before the table, so a table row with one of those names
// would not be reached. A name found in neither place does nothing.
Task<void> DuelScript::_run_op(DuelState& d, CardRef c, const ScriptOp& op, ActivationContext& ctx,
                               ChainResult& res, std::vector<CardRef>& last) {
  const int me = d.card(c).owner;
  ScriptOpEnv e{d, c, op, ctx, res, last, me, DuelState::opp(me)};
  if (op.name == "choose") {
    co_await op_choose(e);
    co_return;
  }
  if (op.name == "coin") {
    co_await op_coin(e);
    co_return;
  }
  if (op.name == "coins") {
    co_await op_coins(e);
    co_return;
  }
  if (op.name == "die") {
    co_await op_die(e);
    co_return;
  }
  const auto& t = op_table();
  auto it = t.find(op.name);
  if (it != t.end()) co_await it->second(e);
}

Task<void> DuelScript::_pass(DuelState& d, CardRef c, const std::vector<ScriptOp>& ops, ActivationContext& ctx,
                             ChainResult& res, bool top) {
  set_cost_figures(d, ctx.cost_cards);
  std::vector<CardRef> last = ctx.cost_cards;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (d.winner >= 0) co_return;
    const ScriptOp* op = &ops[i];
    // Declared in the loop body so that op can point at it until the awaited operation has
    // finished.
    ScriptOp rewritten;
    if (ctx.die > 0) {
      rewritten = _subst_die(*op, ctx.die);
      op = &rewritten;
    }
    if (!op->ok) continue;
    if (op->targeted) {
      // Taken before last is replaced, since amounts starting with "k" scale with the previous
      // target count: three cards hit earlier make "k200" worth 600.
      const int count = static_cast<int>(last.size());
      std::vector<CardRef> targets = co_await _pick_from(d, c, *op, ctx, top ? static_cast<int>(i) : -1, last);
      last = targets;
      // An empty pick still replaces last, but _apply is skipped; its "totop" and "marktarget"
      // cases read the front or back of the list and need at least one target.
      if (targets.empty()) continue;
      co_await _apply(d, c, *op, std::move(targets), count);
    } else {
      co_await _run_op(d, c, *op, ctx, res, last);
    }
  }
}

Task<void> DuelScript::resolve(DuelState& d, CardRef c, ActivationContext ctx, ChainResult* result) {
  if (!d.valid_card(c) || !d.card(c).scripted()) co_return;
  // Triggers that resolve at once can call back into a resolution; a loop of cards that
  // keep triggering each other stops here instead of exhausting the stack.
  if (d._script_depth >= SCRIPT_MAX_DEPTH) {
    Log::warn("DuelScript", "resolution depth cap reached; effect of " + d.card(c).name_raw() + " skipped");
    co_return;
  }
  // Stands in when the caller wants no result, so operations can write to res either way.
  ChainResult local;
  ChainResult& res = result ? *result : local;
  const ScriptEffective eff = prog(d, c).effective(ctx.tctx.trig);
  ++d._script_depth;
  co_await _pass(d, c, *eff.ops, ctx, res, true);
  --d._script_depth;
}
