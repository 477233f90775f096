// Gathering of a scripted effect (cost picks, activation targets, payment) and the settling
// of targets at resolution.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"
#include "engine/base/translation.h"

namespace {

struct Prompt {
  const char* op;
  const char* text;
};

// Source texts for tr(), which the callers apply. An operation missing from this table gets the
// general wording of _prompt_for.
constexpr Prompt PROMPTS[] = {
    {"destroy", "Elige la carta que se destruirá"},
    {"banish", "Elige la carta que se desterrará"},
    {"tohand", "Elige la carta que volverá a la mano"},
    {"todeck", "Elige la carta que volverá al Deck"},
    {"tograve", "Elige la carta que irá al Cementerio"},
    {"ssummon", "Elige el monstruo que se Invocará de Modo Especial"},
    {"pos", "Elige el monstruo que cambiará de posición"},
    {"control", "Elige el monstruo del que tomarás el control"},
    {"flipup", "Elige la carta que se volteará boca arriba"},
};

constexpr const char* HARM_OPS[] = {"destroy", "banish", "tograve", "control", "pos"};

bool harm_op(const std::string& name) {
  return std::any_of(std::begin(HARM_OPS), std::end(HARM_OPS), [&](const char* h) { return name == h; });
}

// Activation picks also mark lowering ATK/DEF and sending the opponent's cards back.
bool harm_at_activation(const ScriptOp& o) {
  if (harm_op(o.name)) return true;
  // The amount is the third argument and must be stored as a number; a negative amount written as
  // text is not marked as harmful.
  if ((o.name == "atk" || o.name == "def") && o.has(2) && o.args[2].is_number() &&
      as_int(o.args[2], 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT) < 0)
    return true;
  return (o.name == "tohand" || o.name == "todeck") && o.str(0).rfind("foe", 0) == 0;
}

std::vector<CardRef> without(std::vector<CardRef> v, const std::vector<CardRef>& used) {
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](CardRef c) { return std::find(used.begin(), used.end(), c) != used.end(); }),
          v.end());
  return v;
}

// Current stats are asked for only in a monster zone; anywhere else the printed value stands in,
// so the weakest and strongest picks also work for cards in other zones.
int cur_atk(const DuelState& d, CardRef c) {
  return d.card(c).zone == Zone::MONSTER ? d.atk_of(c) : d.card(c).data->atk;
}

int cur_def(const DuelState& d, CardRef c) {
  return d.card(c).zone == Zone::MONSTER ? d.def_of(c) : d.card(c).data->def;
}

// Sets the card's counters to the number of thousands paid, aiming for a total above the strongest
// opposing ATK but within what the player can afford.
Task<void> pay_wall(DuelState& d, CardRef c, int p) {
  int big = 0;
  for (CardRef m : d.monsters_of(DuelState::opp(p))) big = std::max(big, d.atk_of(m));
  const int lp = d.sides[static_cast<size_t>(p)].lp;
  // Rounds up to the first thousand strictly above big: 2400 gives 3, and 3000 gives 4 because of
  // the +1. With no opposing monsters it is 1.
  int x = std::max(1, (big + 1 + 999) / 1000);
  // Caps the payment so that at least 1 LP remains: 2500 LP allows 2, even if 4 were wanted.
  x = std::min(x, (lp - 1) / 1000);
  // The floor of 1 is affordable only because cost_err has already demanded more than 1000 LP.
  d.card(c).counters = std::max(1, x);
  const int amount = d.card(c).counters * 1000;
  co_await d._log(trf("%s: %s paga %d LP.", d.card(c).title(), d.name_of(p), amount));
  co_await d._pay_lp(p, amount);
}

Task<void> pay_lp_costs(DuelState& d, CardRef c, const std::vector<ScriptCost>& costs) {
  const int p = d.card(c).owner;
  for (const ScriptCost& k : costs) {
    // A payment can end the duel, and then the remaining costs must not be charged.
    if (d.winner >= 0) break;
    if (k.kind == "counter") {
      d.card(c).counters = std::max(0, d.card(c).counters - k.n);
      co_await d._fx_card("stats", c);
    } else if (k.kind == "lpwall") {
      co_await pay_wall(d, c, p);
    } else if (k.kind == "lp" || k.kind == "lphalf") {
      // Half is taken from the LP at this moment, after earlier costs in the list: 8000 with a
      // cost of 1000 first pays 3500. Odd totals round down, so 4001 pays 2000.
      const int amount = k.kind == "lp" ? k.n : d.sides[static_cast<size_t>(p)].lp / 2;
      co_await d._log(trf("%s: %s paga %d LP.", d.card(c).title(), d.name_of(p), amount));
      co_await d._pay_lp(p, amount);
    }
  }
}

}  // namespace

const char* DuelScript::_prompt_for(const std::string& op) {
  for (const Prompt& p : PROMPTS)
    if (op == p.op) return p.text;
  return "Elige el objetivo";
}

Task<std::vector<CardRef>> DuelScript::_ask(DuelState& d, int p, CardRef src, std::string purpose,
                                            std::string prompt, std::vector<CardRef> options, int count,
                                            bool optional, bool harm) {
  ChooserRequest r;
  r.purpose = std::move(purpose);
  r.prompt = std::move(prompt);
  r.options = std::move(options);
  r.count = count;
  r.optional = optional;
  r.source = src;
  r.harm = harm;
  co_return co_await d._ask_cards(p, std::move(r));
}

// Works in two phases: first every cost card and target is chosen, then everything is paid. No
// card moves and no LP is spent until all choices are made, so backing out costs the player
// nothing. Paying inside the first loop would break that.
Task<ActivationContext> DuelScript::gather(DuelState& d, CardRef c, TriggerContext t) {
  ActivationContext out;
  out.tctx = t;
  const ScriptEffective e = fxt(d, c, t);
  const int p = d.card(c).owner;
  std::vector<CardRef> used;
  std::vector<std::vector<CardRef>> paid;
  for (const ScriptCost& k : *e.cost) {
    std::vector<CardRef> opts;
    std::string purpose, prompt;
    if (k.kind == "discard") {
      opts = d.sides[static_cast<size_t>(p)].hand;
      // The card being activated cannot be discarded for its own cost.
      opts.erase(std::remove(opts.begin(), opts.end(), c), opts.end());
      purpose = "discard";
      prompt = tr("Elige las cartas que descartas");
    } else if (k.kind == "send" || k.kind == "banish") {
      opts = select_now(d, c, k.sel, t);
      purpose = "cost_send";
      prompt = tr("Elige las cartas del coste");
    } else if (k.kind == "tribute") {
      opts = d.tributable(p);
      purpose = "tribute";
      prompt = tr("Elige los monstruos que tributas");
    } else {
      // Keeps paid aligned with the cost list by index. For an LP cost followed by a discard, paid
      // is an empty list and then the discarded cards; without the placeholder those cards would
      // be handled under the LP cost's kind.
      paid.emplace_back();
      continue;
    }
    opts = without(std::move(opts), used);
    std::vector<CardRef> got = co_await _ask(d, p, c, purpose, prompt, std::move(opts), k.n, true);
    // Any number other than the full cost counts as backing out, so a partial payment is never
    // taken.
    if (static_cast<int>(got.size()) != k.n) {
      ActivationContext cancel;
      cancel.cancel = true;
      co_return cancel;
    }
    // Cards promised to one cost drop out of later costs and of the targets below.
    used.insert(used.end(), got.begin(), got.end());
    paid.push_back(std::move(got));
  }
  const std::vector<ScriptOp>& ops = *e.ops;
  for (size_t i = 0; i < ops.size(); ++i) {
    const ScriptOp& o = ops[i];
    if (!o.ok || !o.targeted) continue;
    const std::string pick = o.has(1) ? o.str(1) : "all";
    const int n = _pick_n(pick);
    // Only a plain count on a visible zone is chosen now: "2" asks here, "~2" waits for
    // resolution, and "all" needs no choice. Hand and deck targets also wait.
    if (n == 0 || (!pick.empty() && pick[0] == '~') || _hidden_zone(o.str(0))) continue;
    std::vector<CardRef> opts = without(select_now(d, c, o.str(0), t), used);
    // With nothing to choose, no entry is stored, and _pick_from then selects afresh at
    // resolution.
    if (opts.empty()) continue;
    const int count = std::min(n, static_cast<int>(opts.size()));
    std::vector<CardRef> got =
        co_await _ask(d, p, c, "script", tr(_prompt_for(o.name)), std::move(opts), count, true, harm_at_activation(o));
    if (got.empty()) {
      ActivationContext cancel;
      cancel.cancel = true;
      co_return cancel;
    }
    // Taken before costs are paid. The zone of the first pick stands for the whole group, and the
    // key is the operation's index, which must be the index later given to _pick_from.
    out.zones[static_cast<int>(i)] = d.card(got.front()).zone;
    out.picks[static_cast<int>(i)] = std::move(got);
  }
  // Cards are paid in the order of the cost list, and LP and counters only after all of them.
  // Discards are not added to cost_cards, while banished, sent and tributed cards are.
  for (size_t i = 0; i < e.cost->size() && i < paid.size(); ++i) {
    const std::string& kind = (*e.cost)[i].kind;
    for (CardRef x : paid[i]) {
      if (kind == "discard") {
        co_await d._log(trf("%s descarta %s.", d.name_of(p), d.card(x).title()));
        co_await d._to_grave(x, "discard");
      } else if (kind == "banish") {
        co_await d._banish(x);
        out.cost_cards.push_back(x);
      } else {
        const std::string reason = kind == "tribute" ? "tribute" : "cost";
        co_await d._to_grave(x, reason);
        out.cost_cards.push_back(x);
      }
    }
  }
  co_await pay_lp_costs(d, c, *e.cost);
  co_return out;
}

Task<std::vector<CardRef>> DuelScript::_pick_from(DuelState& d, CardRef c, const ScriptOp& op,
                                                  const ActivationContext& ctx, int index,
                                                  const std::vector<CardRef>& last) {
  std::vector<CardRef> out;
  // Targets fixed at activation are not asked for again. Those that have left the recorded zone
  // drop out without replacement, so the result can be empty.
  if (auto it = ctx.picks.find(index); it != ctx.picks.end()) {
    auto z = ctx.zones.find(index);
    const int zone = z == ctx.zones.end() ? Zone::NONE : z->second;
    for (CardRef x : it->second)
      if (d.valid_card(x) && d.card(x).zone == zone) out.push_back(x);
    co_return out;
  }
  std::vector<CardRef> pool = select_now(d, c, op.str(0), ctx.tctx, &last);
  if (pool.empty()) co_return out;
  std::string mode = op.has(1) ? op.str(1) : "all";
  // The '~' only postpones the choice to resolution; from here "~2" is treated like "2".
  if (!mode.empty() && mode[0] == '~') mode.erase(0, 1);
  if (mode == "all") co_return pool;
  if (mode == "rand") {
    // Draws from the duel's own generator, so each random pick advances its state. The empty pool
    // was ruled out above, which keeps the modulo valid.
    out.push_back(pool[d.rng.next_u32() % pool.size()]);
    co_return out;
  }
  if (mode == "weak" || mode == "strong" || mode == "stdef") {
    // Comparisons are strict, so on a tie the card that comes first in the pool wins.
    CardRef best = pool.front();
    for (CardRef x : pool) {
      if (mode == "weak" && cur_atk(d, x) < cur_atk(d, best)) best = x;
      if (mode == "strong" && cur_atk(d, x) > cur_atk(d, best)) best = x;
      if (mode == "stdef" && cur_def(d, x) > cur_def(d, best)) best = x;
    }
    out.push_back(best);
    co_return out;
  }
  // A mode that is not a count gives 0 and is raised to 1, so one card is still asked for.
  const int n = std::max(1, _pick_n(mode));
  int chooser = d.card(c).owner;
  if ((op.name == "ssummon" || op.name == "swapctl" || op.name == "tohand") && op.str(2) == "foe")
    chooser = DuelState::opp(chooser);
  // Has to be computed before pool is moved into the request below. It also lowers a pick of 3 to
  // 2 when only two cards remain. Unlike at activation, the choice is not optional.
  const int count = std::min(n, static_cast<int>(pool.size()));
  co_return co_await _ask(d, chooser, c, "script", tr(_prompt_for(op.name)), std::move(pool), count, false,
                          harm_op(op.name));
}
