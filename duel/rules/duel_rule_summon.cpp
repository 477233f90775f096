// Rule summons: a scripted monster's own procedure to special summon itself from the hand.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"
#include "engine/base/translation.h"

namespace {

const ScriptProgram& rule_prog(const DuelState& d, CardRef c) { return DuelScript::prog(d, c); }

std::vector<CardRef> pool_of(const DuelState& d, CardRef c, const ScriptRuleCost& k) {
  std::vector<CardRef> pool = DuelScript::select(d, c, k.sel);
  if (k.kind == "tribute") {
    // A "notribute" effect empties the pool, which makes a cost that needs at least one card
    // impossible to pay. Cards marked no_tribute are taken out one by one. Other kinds of cost
    // ignore both rules.
    if (d.cont_has("notribute")) return {};
    pool.erase(std::remove_if(pool.begin(), pool.end(), [&](CardRef x) { return d.card(x).no_tribute; }), pool.end());
  }
  return pool;
}

}  // namespace

Record DuelState::ssrule_of(CardRef c) const {
  const ScriptProgram& p = rule_prog(*this, c);
  return p.has_ssrule ? p.ssrule_rec : Record::object();
}

// Lets a raw cost record use the same pool logic. It must be a list of at least three entries that
// starts with two strings, the kind and the selector. Anything else gives an empty pool, and the
// third entry does not limit the result.
std::vector<CardRef> DuelState::_rule_pool(CardRef c, const Record& cost) const {
  if (!cost.is_array() || cost.size() < 3 || !cost[0].is_string() || !cost[1].is_string()) return {};
  ScriptRuleCost k;
  k.kind = cost[0].get<std::string>();
  k.sel = cost[1].get<std::string>();
  return pool_of(*this, c, k);
}

// Returns the reason for a refusal as text for the player, or an empty string when the summon may
// go on. It changes nothing, so it can be asked at any time, and _i_rule_summon repeats it before
// acting.
std::string DuelState::can_rule_summon(CardRef c) const {
  const ScriptProgram& p = rule_prog(*this, c);
  if (!p.has_ssrule) return tr("Esta carta no tiene Invocación Especial propia");
  if (winner >= 0) return tr("El duelo terminó");
  const DuelCard& x = card(c);
  if (x.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (x.zone != Zone::HAND) return tr("Solo desde la mano");
  if (sides[static_cast<size_t>(x.owner)].no_summon_turn == turn) return tr("Un efecto impide invocar monstruos este turno");
  std::string req = summon_req_err(c, x.owner);
  if (!req.empty()) return req;
  for (const std::string& k : p.ss_cond)
    if (!DuelScript::cond_ok(*this, c, k)) return tr("No cumples el requisito de Invocación");
  bool frees = false;
  for (const ScriptRuleCost& k : p.ss_cost) {
    std::vector<CardRef> pool = pool_of(*this, c, k);
    if (static_cast<int>(pool.size()) < k.n) return tr("No cumples el requisito de Invocación");
    // A full row is accepted if a cost other than banishing could take a monster from the field,
    // since paying it can open a slot.
    if (k.kind != "banish")
      frees = frees || std::any_of(pool.begin(), pool.end(), [&](CardRef m) { return card(m).zone == Zone::MONSTER; });
  }
  if (free_monster_slot(x.owner) < 0 && !frees) return tr("No tienes casillas libres");
  return "";
}

// Works in two passes: first every cost is chosen, then all are paid. Cancelling during the choice
// therefore moves no card. An empty result means success.
Task<std::string> DuelState::_i_rule_summon(CardRef c) {
  std::string err = can_rule_summon(c);
  if (!err.empty()) co_return err;
  const ScriptProgram& p = rule_prog(*this, c);
  const int side = card(c).owner;
  std::vector<CardRef> used;
  std::vector<std::vector<CardRef>> chosen;
  for (const ScriptRuleCost& k : p.ss_cost) {
    std::vector<CardRef> pool = pool_of(*this, c, k);
    // Pools may overlap, so cards picked for an earlier cost are removed and one card cannot pay
    // twice.
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](CardRef x) { return std::find(used.begin(), used.end(), x) != used.end(); }),
               pool.end());
    std::string prompt = trf("Elige las cartas para la Invocación Especial de %s", card(c).title());
    std::string purpose = k.any ? "anynum" : "script";
    auto got = co_await DuelScript::_ask(*this, side, c, purpose, prompt, std::move(pool), k.n, true);
    const int n = static_cast<int>(got.size());
    // An open cost takes k.n cards or more, and at least one even if k.n is 0; a fixed cost needs
    // the exact number. With k.n at 2, three cards satisfy the first and not the second.
    if (k.any ? n < k.n || n == 0 : n != k.n) co_return "Cancelado";
    // Leaves the number of cards picked on the summoned card, where it outlasts this method's
    // local variables.
    if (k.any) card(c).counters = n;
    used.insert(used.end(), got.begin(), got.end());
    chosen.push_back(std::move(got));
  }
  // Graveyard scripts of the tributed monsters must not run between the payments and the summon.
  // They queue up here and run at _run_deferred, once the summon has been tried, whether or not it
  // worked.
  _defer_triggers = true;
  // The outer index also selects the cost: every cost added exactly one list to chosen, so
  // chosen[i] belongs to p.ss_cost[i].
  for (size_t i = 0; i < chosen.size(); ++i)
    for (CardRef x : chosen[i]) {
      if (p.ss_cost[i].kind == "banish") co_await _banish(x);
      else co_await _to_grave(x, "tribute");
    }
  _defer_triggers = false;
  co_await _log(trf("%s Invoca de Modo Especial a %s.", name_of(side), card(c).title()));
  const bool ok = co_await special_summon(c, side, false, "rule");
  co_await _run_deferred();
  if (!ok) co_return "No se pudo invocar";
  co_return "";
}
