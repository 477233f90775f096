// Script operations on life points and damage.
#include <algorithm>
#include <array>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "engine/base/translation.h"

namespace {

// A monster on the field counts with its current ATK, and a card anywhere else with its printed
// ATK.
int cur_atk(const DuelState& d, CardRef c) {
  return d.card(c).zone == Zone::MONSTER ? d.atk_of(c) : d.card(c).data->atk;
}

// Gives 0 for an invalid card or one without data, so the level multipliers below come to 0.
int printed_level(const DuelState& d, CardRef c) { return d.valid_card(c) && d.card(c).data ? d.card(c).data->level : 0; }

// Multiplies in 64 bits and then limits the result in both directions, so callers can cast it to
// int. 100000 times 100000 would already overflow 32 bits.
int64_t times(int64_t a, int64_t b) { return std::clamp<int64_t>(a * b, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT); }

// Damage to a player unless effect damage to them is blocked this turn.
Task<void> damage(ScriptOpEnv& e, int p, int amount) {
  // Zero and negative amounts stop here without a log line, so damage can never turn into a gain.
  if (amount <= 0) co_return;
  if (e.d.fxdmg_blocked(p)) {
    co_await e.d._log(trf("%s: el daño de efecto es 0.", e.d.name_of(p)));
    co_return;
  }
  co_await e.d._log(trf("%s: %s pierde %d LP.", e.title(), e.d.name_of(p), amount));
  co_await e.d._change_lp(p, -amount);
}

// Turns argument 1 into an amount. A number is used as it is; a word is worked out from the
// player's LP, the previous selection or the monster of the trigger.
int dmg_amount(ScriptOpEnv& e, int p) {
  if (e.op.args[1].is_number()) return e.num(1);
  const std::string a = e.op.str(1);
  int base = 0, sum = 0;
  for (CardRef x : e.last) {
    // The highest value uses current ATK, while the sum uses printed ATK.
    base = std::max(base, cur_atk(e.d, x));
    sum += e.d.card(x).data->atk;
  }
  if (a == "halflp") return e.d.sides[static_cast<size_t>(p)].lp / 2;
  if (a == "halfsum") return sum / 2;
  // The number after the prefix is multiplied by the level: "lvx200" with a level 4 monster gives
  // 800. The "x" form below uses the size of the selection, so "x300" with 3 cards gives 900.
  if (a.rfind("lvx", 0) == 0) return static_cast<int>(times(DuelScript::_num(a.substr(3)), printed_level(e.d, e.ctx.tctx.monster)));
  if (a.rfind("x", 0) == 0) return static_cast<int>(times(DuelScript::_num(a.substr(1)), static_cast<int64_t>(e.last.size())));
  if (a == "atk") return base;
  // Any other word means half of the highest ATK, so 2500 gives 1250.
  return base / 2;
}

Task<void> op_dmg(ScriptOpEnv& e) {
  int p = e.who(0);
  // "ctrl" aims at the owner of the first selected card, or at the opponent if nothing was
  // selected.
  if (e.op.str(0) == "ctrl") p = e.last.empty() ? e.foe : e.d.card(e.last.front()).owner;
  co_await damage(e, p, dmg_amount(e, p));
}

int gain_amount(ScriptOpEnv& e) {
  if (e.op.args[1].is_number()) return e.num(1);
  const std::string a = e.op.str(1);
  const CardRef m = e.ctx.tctx.monster;
  if (a == "bdmg") return e.ctx.tctx.amount;
  if (a == "atk") {
    int best = 0;
    // Printed ATK is used here, unlike the "atk" case for damage, which uses the current value on
    // the field.
    for (CardRef x : e.last) best = std::max(best, e.d.card(x).data->atk);
    return best;
  }
  if (a == "matk") return e.d.valid_card(m) ? e.d.card(m).data->atk : 0;
  if (a.rfind("lvx", 0) == 0) return static_cast<int>(times(DuelScript::_num(a.substr(3)), printed_level(e.d, m)));
  // This check must come before the last line, where substr(1) would throw on an empty string.
  if (a.empty()) return 0;
  return static_cast<int>(times(DuelScript::_num(a.substr(1)), static_cast<int64_t>(e.last.size())));
}

Task<void> op_gain(ScriptOpEnv& e) {
  const int p = e.who(0);
  const int n = gain_amount(e);
  if (n <= 0) co_return;
  co_await e.d._log(trf("%s: %s gana %d LP.", e.title(), e.d.name_of(p), n));
  co_await e.d._change_lp(p, n);
}

Task<void> op_dmgcount(ScriptOpEnv& e) {
  const int p = e.who(0);
  // Counts the cards that match now and leaves e.last as it was. With 3 matches and 200 each, the
  // loss is 600.
  const int n = static_cast<int>(DuelScript::select_now(e.d, e.c, e.op.str(2), e.ctx.tctx, &e.last).size());
  if (n <= 0 || e.d.fxdmg_blocked(p)) co_return;
  const int amount = static_cast<int>(times(n, e.num(1)));
  if (amount <= 0) co_return;
  co_await e.d._log(trf("%s: %s pierde %d LP.", e.title(), e.d.name_of(p), amount));
  co_await e.d._change_lp(p, -amount);
}

Task<void> op_discdmg(ScriptOpEnv& e) {
  auto& hand = e.d.sides[static_cast<size_t>(e.foe)].hand;
  if (hand.empty()) co_return;
  const CardRef x = hand[e.d.rng.next_u32() % hand.size()];
  co_await e.d._to_grave(x, "discard");
  co_await e.d._log(trf("%s: %s descarta %s.", e.title(), e.d.name_of(e.foe), e.d.card(x).title()));
  if (!e.d.card(x).is_monster()) co_return;
  // Only a monster causes damage, by its printed level: level 4 with an argument of 100 costs 400
  // LP.
  const int amount = static_cast<int>(times(e.d.card(x).data->level, e.num(0)));
  if (amount <= 0) co_return;
  co_await e.d._log(trf("%s: %s pierde %d LP.", e.title(), e.d.name_of(e.foe), amount));
  co_await e.d._change_lp(e.foe, -amount);
}

Task<void> op_dicefeud(ScriptOpEnv& e) {
  // The dice are rolled in seat order, so every peer and the referee give each seat the
  // same roll; the log names the local side first.
  std::array<int, 2> roll{};
  for (int p : e.d.side_order()) roll[static_cast<size_t>(p)] = 1 + static_cast<int>(e.d.rng.next_u32() % 6);
  const int r0 = roll[0], r1 = roll[1];
  co_await e.d._log(trf("Dados: %s saca %d, %s saca %d.", e.d.name_of(0), r0, e.d.name_of(1), r1));
  if (r0 == r1) co_return;
  // The lower roll loses, but the higher roll sets the amount. Rolls of 5 and 2 with an argument
  // of 500 cost seat 1 2500 LP; a tie costs nothing.
  const int loser = r0 < r1 ? 0 : 1;
  const int amount = static_cast<int>(times(std::max(r0, r1), e.num(0)));
  if (amount <= 0) co_return;
  co_await e.d._log(trf("%s: %s pierde %d LP.", e.title(), e.d.name_of(loser), amount));
  co_await e.d._change_lp(loser, -amount);
}

Task<void> op_selfblast(ScriptOpEnv& e) {
  std::vector<CardRef> others;
  int total = 0;
  // The ATK total is taken before anything leaves the field, because it could not be read
  // correctly afterwards. This card is not part of it.
  for (CardRef m : e.d.monsters_of(e.me))
    if (m != e.c) {
      others.push_back(m);
      total += e.d.atk_of(m);
    }
  co_await e.d._to_grave(e.c, "tribute");
  for (CardRef m : others)
    if (e.d.card(m).zone == Zone::MONSTER) co_await e.d.destroy(m, "effect");
  // Half the total is dealt, so 1500 and 1000 give 1250. A block on effect damage stops only this
  // part; the monsters are already gone.
  if (total / 2 <= 0 || e.d.fxdmg_blocked(e.foe)) co_return;
  co_await e.d._log(trf("%s: %s pierde %d LP.", e.title(), e.d.name_of(e.foe), total / 2));
  co_await e.d._change_lp(e.foe, -(total / 2));
}

Task<void> op_upkeep(ScriptOpEnv& e) {
  const int n = e.num(0);
  // The comparison is strict: with 500 LP and a cost of 500 the card is destroyed, so paying never
  // brings the player to 0.
  if (e.d.sides[static_cast<size_t>(e.me)].lp > n) {
    co_await e.d._log(trf("%s paga %d LP por %s.", e.d.name_of(e.me), n, e.title()));
    co_await e.d._pay_lp(e.me, n);
  } else {
    co_await e.d._log(trf("%s no puede pagar y se destruye.", e.title()));
    co_await e.d.destroy(e.c, "upkeep");
  }
}

}  // namespace

// The table lives for the whole program, so the returned reference stays valid.
const std::vector<ScriptOpRow>& script_ops_life() {
  static const std::vector<ScriptOpRow> rows = {
      {"dmg", op_dmg},           {"gain", op_gain},         {"dmgcount", op_dmgcount}, {"discdmg", op_discdmg},
      {"dicefeud", op_dicefeud}, {"selfblast", op_selfblast}, {"upkeep", op_upkeep},
  };
  return rows;
}
