// What the link of a built-in trap does when it resolves: the attack answers, the summon
// answers and the counter traps that negate the link they answered.
#include <string_view>

#include "duel/rules/duel_builtin.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

bool is(const DuelCard& c, std::string_view id) { return c.effect() == id; }

// Asks valid_card first, as the attacker or monster in a trigger context may be unset.
bool in_monster_zone(const DuelState& d, CardRef c) { return d.valid_card(c) && d.card(c).zone == Zone::MONSTER; }

bool negates_link(const DuelCard& c) {
  return is(c, "negate_spell") || is(c, "negate_trap") || is(c, "negate_any") || is(c, "negate_monster_effect");
}

// Answers an attack by setting attack_negated in the shared ChainResult, which _run_chain returns
// to its caller. Most branches set it even when the attacker has already left the field.
Task<void> attack_answer(DuelState& d, CardRef ref, CardRef a, ChainResult& result) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  if (is(c, "negate_attack")) {
    result.attack_negated = true;
  } else if (is(c, "negate_attack_burn")) {
    if (in_monster_zone(d, a)) {
      // ATK and controller are read before the LP change and kept for the log line and the loss.
      const int n = d.atk_of(a);
      const int who = d.card(a).owner;
      co_await d._log(trf("%s: %s pierde %d LP.", c.title(), d.name_of(who), n));
      co_await d._change_lp(who, -n);
    }
    result.attack_negated = true;
  } else if (is(c, "destroy_attacker")) {
    if (in_monster_zone(d, a)) co_await d.destroy(a, "trap");
    result.attack_negated = true;
  } else if (is(c, "mutual_burn_destroy")) {
    if (in_monster_zone(d, a)) {
      // Both values must be read before destroy, which takes the monster off the field.
      const int n = d.atk_of(a);
      const int who = d.card(a).owner;
      co_await d.destroy(a, "trap");
      co_await d._log(trf("%s: ambos jugadores pierden %d LP.", c.title(), n));
      co_await d._change_lp(who, -n);
      co_await d._change_lp(p, -n);
    }
    result.attack_negated = true;
  } else if (is(c, "destroy_attackers")) {
    // The list is built at resolution, so monsters that changed position since the activation are
    // judged by their present state.
    for (CardRef m : d._attack_position_monsters(DuelState::opp(p))) {
      if (d.winner >= 0) break;
      if (in_monster_zone(d, m)) co_await d.destroy(m, "trap");
    }
    // The attack stops only if the attacker is gone. One that survived, or was not in attack
    // position, goes on attacking.
    if (!in_monster_zone(d, a)) result.attack_negated = true;
  }
}

}  // namespace

Task<void> DuelBuiltin::resolve_trap(DuelState& d, CardRef ref, ChainLink link, ChainResult& result) {
  const DuelCard& c = d.card(ref);
  if (negates_link(c)) {
    const int idx = link.ctx.target_link;
    // target_link stays negative when the trap did not answer a link; the upper bound guards
    // against a chain that is shorter by now.
    if (idx < 0 || idx >= static_cast<int>(d.chain.size())) co_return;
    ChainLink& answered = d.chain[static_cast<size_t>(idx)];
    // Only marks the link. It lies lower in the chain and resolves later, when _resolve_link sees
    // the flag and skips its effect.
    answered.negated = true;
    co_await d._log(trf("%s anula la activación de %s.", c.title(), d.card(answered.card).title()));
  } else if (is(c, "destroy_all_on_summon")) {
    for (CardRef m : d.all_monsters()) {
      if (d.winner >= 0) break;
      if (in_monster_zone(d, m)) co_await d.destroy(m, "trap");
    }
  } else if (is(c, "destroy_summoned_atk_1500_plus")) {
    // The ATK threshold was tested when the trap was offered, in builtin_answers, and is not
    // tested again.
    if (in_monster_zone(d, link.tctx.monster)) co_await d.destroy(link.tctx.monster, "trap");
  } else {
    co_await attack_answer(d, ref, link.tctx.attacker, result);
  }
}
