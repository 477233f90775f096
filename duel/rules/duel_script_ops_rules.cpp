// Script operations on turns and rules, the chain, and the one-last-battle procedure.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "engine/base/translation.h"

namespace {

Half& side(ScriptOpEnv& e, int p) { return e.d.sides[static_cast<size_t>(p)]; }

Task<void> op_skipdraw(ScriptOpEnv& e) {
  // This and the next two operations add to a counter instead of setting a flag, so several skips
  // on one player add up.
  ++side(e, e.who(0)).skip_draws;
  co_return;
}
Task<void> op_skipturn(ScriptOpEnv& e) {
  ++side(e, e.who(0)).skip_turns;
  co_return;
}
Task<void> op_skipstandby(ScriptOpEnv& e) {
  ++side(e, e.who(0)).skip_standby;
  co_return;
}

Task<void> op_nosummon(ScriptOpEnv& e) {
  Half& h = side(e, e.who(0));
  // The ban on face-up summons has its own field, so it can be set without the general one.
  if (e.op.str(1) == "faceup") h.no_faceup_turn = e.d.turn;
  else h.no_summon_turn = e.d.turn;
  co_return;
}

Task<void> op_nospell(ScriptOpEnv& e) {
  const int p = e.who(0);
  // Stores the last turn as an absolute number: on turn 5 an argument of 2 gives 7.
  side(e, p).no_spell_until = e.d.turn + std::clamp(e.num(1), 0, 20);
  co_await e.d._log(trf("%s: %s no podrá activar Mágicas.", e.title(), e.d.name_of(p)));
}

Task<void> op_noatk_now(ScriptOpEnv& e) {
  Half& h = side(e, e.who(0));
  // Taking the larger value keeps a longer ban alive: one that runs to turn 9 is not cut short on
  // turn 6.
  h.no_attack_until = std::max(h.no_attack_until, e.d.turn);
  co_return;
}

Task<void> op_noatk_turns(ScriptOpEnv& e) {
  const int p = e.who(0);
  const int n = std::clamp(e.num(1), 0, 20);
  if (n <= 0) co_return;
  // Counts n turns of p, given that turns alternate. On turn 10 with n = 3, the result is 14 if p
  // is playing (10, 12, 14) and 15 if the opponent is (11, 13, 15).
  side(e, p).no_attack_until = e.d.turn + 2 * n - (e.d.turn_player == p ? 2 : 1);
  co_await e.d._log(trf("%s: %s no podrá atacar durante %d turnos.", e.title(), e.d.name_of(p), n));
}

Task<void> op_notraps(ScriptOpEnv& e) {
  e.d.no_trap_turn = e.d.turn;
  co_await e.d._log(trf("%s: no se pueden activar Trampas este turno.", e.title()));
}

Task<void> op_shield(ScriptOpEnv& e) {
  side(e, e.who(0)).shield_turn = e.d.turn;
  co_await e.d._log(trf("%s: no hay daño de batalla ni monstruos destruidos en batalla este turno.", e.title()));
}

Task<void> op_nofxdmg(ScriptOpEnv& e) {
  side(e, e.who(0)).no_fxdmg_turn = e.d.turn;
  co_return;
}

// Gives the chain link this effect answers, or null when the index is out of range. The pointer
// leads into the chain itself, so do not keep it across a step that may change the chain.
ChainLink* target_link(ScriptOpEnv& e) {
  const int i = e.ctx.target_link;
  if (i < 0 || i >= static_cast<int>(e.d.chain.size())) return nullptr;
  return &e.d.chain[static_cast<size_t>(i)];
}

Task<void> op_negate(ScriptOpEnv& e) {
  ChainLink* l = target_link(e);
  if (!l) co_return;
  l->negated = true;
  // The card and the kind are copied before the first co_await, so the link is not read again
  // after other code has run.
  const CardRef victim = l->card;
  const bool monster_fx = l->kind == "ignite";
  co_await e.d._log(trf("%s anula la activación de %s.", e.title(), e.d.card(victim).title()));
  // Only an "ignite" link whose card is still on the field is destroyed here; for other links the
  // negation is all this operation does.
  if (e.op.str(0) == "destroy" && monster_fx && e.d.card(victim).on_field()) co_await e.d.destroy(victim, "effect");
}

Task<void> op_negate_atk(ScriptOpEnv& e) {
  // Only reports the negation in the result; the attack itself is not touched here.
  e.res.attack_negated = true;
  co_return;
}

// The opponent may discard a spell to stop this effect. With no spell in hand, or after a refusal,
// the targeted link is negated.
Task<void> op_drain(ScriptOpEnv& e) {
  std::vector<CardRef> spells;
  for (CardRef x : side(e, e.foe).hand)
    if (e.d.card(x).is_spell()) spells.push_back(x);
  if (!spells.empty()) {
    std::string prompt = trf("%s: ¿descartas 1 Mágica para anular este efecto?", e.title());
    auto got = co_await DuelScript::_ask(e.d, e.foe, e.c, "discard", prompt, std::move(spells), 1, true);
    if (!got.empty()) {
      co_await e.d._to_grave(got[0], "discard");
      co_await e.d._log(trf("%s: el rival descarta una Mágica; el efecto se anula.", e.title()));
      co_return;
    }
  }
  // The link is looked up after the prompt, so no pointer into the chain is held while waiting for
  // an answer.
  ChainLink* l = target_link(e);
  if (!l) co_return;
  l->negated = true;
  co_await e.d._log(trf("%s anula la activación de %s.", e.title(), e.d.card(l->card).title()));
}

Task<void> op_count(ScriptOpEnv& e) {
  // The old selection is passed in while the new one is built and is then replaced, so later
  // operations can use the result or its size.
  e.last = DuelScript::select_now(e.d, e.c, e.op.str(0), e.ctx.tctx, &e.last);
  co_return;
}

// One last battle: everything but the keeper leaves, the opponent's strongest deck monster
// challenges it, and the outcome decides the duel.
Task<void> op_closingverdict(ScriptOpEnv& e) {
  const int p = e.me, o = e.foe;
  std::vector<CardRef> mine = e.d.monsters_of(p);
  if (mine.empty()) co_return;
  std::string prompt = tr("Elige el monstruo que se queda en el campo");
  std::vector<CardRef> opts = mine;
  auto got = co_await DuelScript::_ask(e.d, p, e.c, "choose", prompt, std::move(opts), 1, false);
  // Without an answer the first monster stays, so there is always a keeper from here on.
  const CardRef keeper = got.empty() ? mine.front() : got.front();
  for (int s : e.d.side_order()) {
    std::vector<CardRef> all = e.d.monsters_of(s);
    for (CardRef x : e.d.spelltraps_of(s)) all.push_back(x);
    if (e.d.sides[static_cast<size_t>(s)].field) all.push_back(e.d.sides[static_cast<size_t>(s)].field);
    for (CardRef x : e.d.sides[static_cast<size_t>(s)].hand) all.push_back(x);
    // The card that runs this effect is spared along with the keeper. The checks on validity and
    // zone skip entries that an earlier move has already dealt with.
    for (CardRef x : all)
      if (x != keeper && x != e.c && e.d.valid_card(x) && e.d.card(x).zone != Zone::GRAVE)
        co_await e.d._to_grave(x, "effect");
  }
  if (e.d.winner >= 0) co_return;
  CardRef best = NO_CARD;
  // Compares printed ATK with a strict test, so among equals the one nearest the start of the
  // vector, the bottom of the deck, is taken.
  for (CardRef x : e.d.sides[static_cast<size_t>(o)].deck)
    if (e.d.card(x).is_monster() && (!best || e.d.card(x).data->atk > e.d.card(best).data->atk)) best = x;
  bool summoned = false;
  if (best && e.d.free_monster_slot(o) >= 0) summoned = co_await e.d.special_summon(best, o, false, "revive");
  // Without a challenger on the field there is no battle, and the player of this effect wins.
  if (!summoned || e.d.card(best).zone != Zone::MONSTER) {
    co_await e.d._end_duel(p, "Closing Verdict");
    co_return;
  }
  co_await e.d._log(trf("%s ataca a %s (el daño es 0).", e.d.card(best).title(), e.d.card(keeper).title()));
  const int a = e.d.atk_of(best);
  const bool def = e.d.card(keeper).defense;
  const int t = def ? e.d.def_of(keeper) : e.d.atk_of(keeper);
  // A defending keeper falls only to a higher value and never harms the challenger. In attack
  // position a tie destroys both, so 2000 against 2000 leaves neither.
  const bool keeper_dies = def ? a > t : a >= t;
  const bool challenger_dies = !def && t >= a;
  if (keeper_dies) co_await e.d._to_grave(keeper, "battle");
  if (challenger_dies) co_await e.d._to_grave(best, "battle");
  // The draw stands unless exactly one monster falls: both falling is a draw, and so is a defender
  // that holds.
  int w = DRAW_GAME;
  if (keeper_dies && !challenger_dies) w = o;
  if (challenger_dies && !keeper_dies) w = p;
  // The moves to the grave may already have ended the duel, and that result must not be replaced.
  if (e.d.winner < 0) co_await e.d._end_duel(w, "Closing Verdict");
}

}  // namespace

// A static local, so repeated calls return the same table instead of building it again.
const std::vector<ScriptOpRow>& script_ops_rules() {
  static const std::vector<ScriptOpRow> rows = {
      {"skipdraw", op_skipdraw},       {"skipturn", op_skipturn},     {"skipstandby", op_skipstandby},
      {"nosummon", op_nosummon},       {"nospell", op_nospell},       {"noatk_now", op_noatk_now},
      {"noatk_turns", op_noatk_turns}, {"notraps", op_notraps},       {"shield", op_shield},
      {"nofxdmg", op_nofxdmg},         {"negate", op_negate},         {"negate_atk", op_negate_atk},
      {"drain", op_drain},             {"count", op_count},           {"closingverdict", op_closingverdict},
  };
  return rows;
}
