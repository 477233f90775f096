// Life points: changes, payments and battle damage with its protections and reactions.
#include <algorithm>

#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

// The new total stops at 0, but the event keeps the requested delta: with 300 LP and a delta of
// -800 the side ends at 0 while the event says -800 and lp 0. A finished duel or a zero delta does
// nothing, not even an event.
Task<void> DuelState::_change_lp(int p, int delta) {
  if (winner >= 0 || delta == 0) co_return;
  Half& h = sides[static_cast<size_t>(p)];
  h.lp = std::max(0, h.lp + delta);
  {
    FxEvent e;
    e.kind = "lp";
    e.player = p;
    e.delta = delta;
    e.lp = h.lp;
    co_await _fx(std::move(e));
  }
  if (p == 1 && h.lp > 0 && boss.set) co_await _boss_check();
  // h is a reference, so this reads the total again after the waits above and sees changes made
  // meanwhile.
  if (h.lp == 0) {
    co_await _end_duel(opp(p), tr("LP a cero"));
    co_return;
  }
  if (delta <= 0) co_return;
  // Only a gain gets here. The answer is a loss for the other side, and a loss returns just above,
  // so two sides with such monsters cannot set each other off without end.
  for (CardRef m : monsters_of(p)) {
    if (winner >= 0 || fxdmg_blocked(opp(p))) break;
    if (!card(m).face_up || !carries(m, "gainburn") || effects_off(m)) continue;
    co_await _log(trf("%s: %s pierde %d LP.", card(m).title(), name_of(opp(p)), 500));
    co_await _change_lp(opp(p), -500);
  }
}

Task<void> DuelState::_pay_lp(int p, int amount) {
  // The tally takes the full amount even when the LP cannot cover it; payments outside one's own
  // turn are left out.
  if (p == turn_player) sides[static_cast<size_t>(p)].lp_paid_now += amount;
  co_await _change_lp(p, -amount);
}

Task<void> DuelState::_battle_damage(int p, int amount, bool avoided, CardRef attacker, bool direct,
                                     std::vector<CardRef> pair) {
  // Only monsters on the damaged side count. The first protection found settles it: after a
  // reflection the loop breaks, so a monster of the new p cannot send the damage back.
  for (CardRef m : pair) {
    if (amount <= 0) break;
    if (!m || card(m).owner != p || card(m).zone != Zone::MONSTER) continue;
    if (carries(m, "nodmg") && !effects_off(m)) {
      co_await _log(trf("%s: no recibes daño de batalla.", card(m).title()));
      co_return;
    }
    if (carries(m, "reflectdmg") && !effects_off(m)) {
      co_await _log(trf("%s: el rival recibe el daño de batalla.", card(m).title()));
      p = opp(p);
      break;
    }
  }
  const bool atk_on_field = attacker && card(attacker).zone == Zone::MONSTER;
  // Here the battle damage becomes an effect loss. It skips the halving and the battle protections
  // below, and also the damage event and the triggers that follow a hit.
  if (atk_on_field && carries(attacker, "bdmgfx") && amount > 0) {
    if (fxdmg_blocked(p)) {
      co_await _log(trf("%s: el daño de efecto es 0.", name_of(p)));
    } else {
      co_await _log(trf("%s: %s pierde %d LP.", card(attacker).title(), name_of(p), amount));
      co_await _change_lp(p, -amount);
    }
    co_return;
  }
  // Integer division rounds down: 1500 becomes 750, while 1 becomes 0 and ends on the next line.
  if (atk_on_field && carries(attacker, "halfdmg")) amount /= 2;
  if (amount <= 0) co_return;
  if (!avoided && !monsters_of(p).empty()) {
    for (const auto& [src, v] : cont_all("nobdmg"))
      if (card(src).owner == p) avoided = true;
  }
  if (avoided || sides[static_cast<size_t>(p)].shield_turn == turn) {
    co_await _log(tr("El daño de batalla es 0."));
    co_return;
  }
  {
    FxEvent e;
    e.kind = "damage";
    e.player = p;
    e.amount = amount;
    co_await _fx(std::move(e));
  }
  if (direct && attacker) card(attacker).direct_hit = true;
  co_await _change_lp(p, -amount);
  // The LP change can end the duel, and the reactions below need the attacker still on the field.
  if (winner >= 0 || !attacker || card(attacker).zone != Zone::MONSTER) co_return;
  const int aside = card(attacker).owner;
  for (const auto& [src, v] : cont_all("on_bdmg")) {
    Half& victim = sides[static_cast<size_t>(p)];
    // The hand is tested on each pass because an earlier discard may have emptied it, and the
    // modulo below needs a size above zero. Damage reflected to the attacker's own side causes no
    // discard.
    if (winner >= 0 || card(src).owner != aside || p == aside || victim.hand.empty()) continue;
    CardRef c = victim.hand[rng.next_u32() % victim.hand.size()];
    co_await _log(trf("%s: %s descarta %s.", card(src).title(), name_of(p), card(c).title()));
    co_await _to_grave(c, "discard");
  }
  if (winner < 0 && !carries(attacker, "stlock")) {
    TriggerContext t;
    t.attacker = attacker;
    t.victim = p;
    t.direct = direct;
    co_await _run_chain(ChainLink(), "damage", std::move(t));
  }
  if (winner >= 0 || !card(attacker).scripted() || p == card(attacker).owner) co_return;
  TriggerContext t;
  t.card = attacker;
  t.amount = amount;
  co_await _fire_script(attacker, "bdmg", t);
  // Walk a copy, since a script may change the list; the host test then skips equips that have
  // left the attacker.
  std::vector<CardRef> eqs = card(attacker).equips;
  for (CardRef e : eqs) {
    if (winner >= 0) break;
    if (!card(e).scripted() || card(e).host != attacker) continue;
    TriggerContext te;
    te.host = attacker;
    te.amount = amount;
    co_await _fire_script(e, "ebdmg", te);
  }
  if (direct && winner < 0) {
    TriggerContext td;
    td.card = attacker;
    co_await _fire_script(attacker, "bdmgd", td);
  }
}
