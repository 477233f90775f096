// The damage step of an attack, destruction by battle and the self-destruction check.
#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

Task<void> DuelState::_damage_step(CardRef a, CardRef t, bool no_damage) {
  const int p = card(a).owner;
  if (t && card(t).face_up && shows(t, "murlo") && card(t).data->level <= 4 && winner < 0) {
    const int defender = card(t).owner;
    for (const auto& [src, v] : cont_all("murlodef")) {
      if (card(src).owner != defender) continue;
      ChooserRequest r;
      r.purpose = "murlodef";
      r.prompt = trf("%s: ¿convertir el ataque en un ataque directo?", card(src).title());
      r.options = {src};
      r.optional = true;
      r.attacker = a;
      r.target = t;
      auto yes = co_await _ask_cards(defender, std::move(r));
      if (!yes.empty()) {
        co_await _log(trf("%s: el ataque pasa a ser directo.", card(src).title()));
        t = NO_CARD;
      }
      break;
    }
  }
  int atk = atk_of(a);
  if (t && card(t).face_up && !card(t).once_used && shows(t, "zero_attacker_once") && !effects_off(t)) {
    card(t).once_used = true;
    atk = 0;
    co_await _log(trf("%s: el ATK de %s pasa a 0 durante el cálculo de daño.", card(t).title(), card(a).title()));
  }
  if (!t) {
    co_await _battle_damage(opp(p), atk, no_damage, a, true);
    co_return;
  }
  const bool was_up = card(t).face_up;
  if (!was_up) {
    card(t).face_up = true;
    card(t).battle_flip_turn = turn;
    co_await _fx_card("flip", t);
    co_await _flip_effect(t);
    if (winner >= 0 || card(a).zone != Zone::MONSTER || card(t).zone != Zone::MONSTER) co_return;
    atk = atk_of(a);
    if (shows(a, "flipkill") && !effects_off(a)) {
      co_await _log(trf("%s destruye al monstruo boca abajo antes del cálculo.", card(a).title()));
      co_await _destroy_battle(t, a);
      co_return;
    }
  }
  if (was_up && card(t).defense && shows(a, "defkill") && !effects_off(a)) {
    co_await _log(trf("%s destruye al monstruo en Defensa antes del cálculo.", card(a).title()));
    co_await _destroy_battle(t, a);
    co_return;
  }
  const bool bounce_mark = card(t).face_up && card(t).has_effect("bounce_attacker") && !effects_off(t);
  for (CardRef caller : {a, t}) {
    if (winner >= 0) break;
    if (!shows(caller, "callcoin") || effects_off(caller)) continue;
    const bool right = co_await _toss_coin(caller);
    std::string call = tr(right ? "aciertas" : "fallas");
    co_await _log(trf("%s: lanzas una moneda y %s.", card(caller).title(), call));
    CardRef other = caller == a ? t : a;
    if (right && card(other).zone == Zone::MONSTER) {
      co_await _destroy_battle(other, caller);
      co_return;
    }
  }
  for (CardRef m : {a, t}) {
    CardRef other = m == a ? t : a;
    if (winner >= 0 || card(m).zone != Zone::MONSTER || card(other).zone != Zone::MONSTER) continue;
    if (!card(m).scripted()) continue;
    TriggerContext tc;
    tc.card = m;
    tc.monster = other;
    co_await _fire_script(m, "afterdmg", tc);
  }
  if (card(a).zone != Zone::MONSTER || card(t).zone != Zone::MONSTER) co_return;
  if (shows(t, "defguard") && !effects_off(t) && atk < def_of(t)) {
    co_await _log(trf("%s destruye al atacante: su ATK es menor que la DEF.", card(t).title()));
    co_await destroy(a, "effect");
    co_return;
  }
  const int foe = card(t).owner;
  const std::vector<CardRef> pair = {a, t};
  if (card(t).defense) {
    const int d = def_of(t);
    if (atk > d) {
      co_await _destroy_battle(t, a);
      const bool pierce = card(a).has_effect("piercing") || shows(a, "pierce");
      if (pierce && card(a).zone == Zone::MONSTER) co_await _battle_damage(foe, atk - d, no_damage, a, false, pair);
    } else if (atk < d) {
      co_await _battle_damage(p, d - atk, no_damage, t, false, pair);
    }
  } else {
    const int ta = atk_of(t);
    if (atk > ta) {
      co_await _destroy_battle(t, a);
      co_await _battle_damage(foe, atk - ta, no_damage, a, false, pair);
    } else if (atk < ta) {
      co_await _destroy_battle(a, t);
      co_await _battle_damage(p, ta - atk, no_damage, t, false, pair);
    } else {
      co_await _destroy_battle(a, t);
      co_await _destroy_battle(t, a);
    }
  }
  if (bounce_mark && winner < 0 && card(a).zone == Zone::MONSTER) {
    co_await _log(trf("%s: %s vuelve a la mano.", card(t).title(), card(a).title()));
    co_await _bounce(a);
  }
  for (CardRef m : {a, t}) {
    CardRef other = m == a ? t : a;
    int z = card(m).zone;
    if (winner >= 0 || (z != Zone::MONSTER && z != Zone::GRAVE) || card(other).zone != Zone::MONSTER) continue;
    if (!card(m).scripted()) continue;
    TriggerContext tc;
    tc.card = m;
    tc.monster = other;
    tc.defender = m == t;
    co_await _fire_script(m, "afterbattle", tc);
  }
}

Task<void> DuelState::_destroy_battle(CardRef c, CardRef killer) {
  DuelCard& d = card(c);
  if (sides[static_cast<size_t>(d.owner)].shield_turn == turn) co_return;
  if (d.face_up && d.zone == Zone::MONSTER && (d.has_effect("battle_immune") || shows(c, "nobattledestroy"))) {
    co_await _log(trf("%s no puede ser destruido en batalla.", d.title()));
    co_return;
  }
  if (d.zone == Zone::MONSTER) {
    for (CardRef e : d.equips) {
      if (union_of(e).empty()) continue;
      co_await _log(trf("%s se destruye en lugar de %s.", card(e).title(), d.title()));
      co_await _to_grave(e, "union");
      co_return;
    }
  }
  const bool destroyed = co_await destroy(c, "battle");
  if (!destroyed) co_return;
  if (killer) {
    DuelCard& k = card(killer);
    k.killed_turn = turn;
    if (d.zone == Zone::GRAVE) {
      k.slain_target = c;
      k.slain_turn = turn;
    }
    if (k.face_up && k.zone == Zone::MONSTER && k.owner == turn_player && phase == Phase::BATTLE &&
        DuelScript::elem_active(*this, killer, "elemagain") && !effects_off(killer)) {
      k.attacked = false;
      k.attacks = std::max(0, k.attacks - 1);
      co_await _log(trf("%s puede atacar otra vez.", k.title()));
    }
    if (shows(killer, "banish") && d.zone == Zone::GRAVE) {
      co_await _log(trf("%s se destierra.", d.title()));
      co_await _banish(c);
    }
  }
  if (winner < 0 && d.scripted() && d.zone == Zone::GRAVE && (!killer || !DuelScript::negates_killed(*this, killer))) {
    TriggerContext tc;
    tc.attacker = killer;
    tc.card = c;
    co_await _fire_script(c, "bdestroyed", tc);
  }
  if (killer && winner < 0 && card(killer).scripted() && card(killer).zone == Zone::MONSTER) {
    TriggerContext tc;
    tc.monster = c;
    co_await _fire_script(killer, "bwin", tc);
  }
  if (killer && winner < 0 && card(killer).zone == Zone::MONSTER) {
    TriggerContext tc;
    tc.monster = c;
    tc.host = killer;
    co_await _fire_union_hooks(killer, "ebwin", tc);
  }
  if (d.has_effect("revive_lv4_on_battle_destroy") && d.zone == Zone::GRAVE && winner < 0) {
    const int owner = d.owner;
    ChooserRequest r;
    for (CardRef g : sides[static_cast<size_t>(owner)].grave) {
      const DuelCard& x = card(g);
      if (x.is_monster() && !x.is_extra_deck() && x.data->level <= 4 && x.data->frame != Frame::RITUAL)
        r.options.push_back(g);
    }
    if (r.options.empty() || free_monster_slot(owner) < 0) co_return;
    r.purpose = "revive";
    r.prompt = tr("Invoca de Modo Especial 1 monstruo de Nivel 4 o menos");
    r.optional = true;
    r.source = c;
    auto pick = co_await _ask_cards(owner, std::move(r));
    if (pick.empty()) co_return;
    co_await _log(trf("%s revive a %s.", d.title(), card(pick.front()).title()));
    co_await special_summon(pick.front(), owner, false, "revive");
  }
}

namespace {

// Whether a row holds a card the check below may destroy (it asks after every phase change,
// and most boards hold none, so the lists it walks are made only when one is there).
bool murlo_candidate(const DuelState& d) {
  for (const Half& h : d.sides) {
    for (CardRef m : h.monsters) {
      if (!m) continue;
      const DuelCard& c = d.card(m);
      if (!c.face_up || c.zone != Zone::MONSTER) continue;
      if ((c.defense && d.shows(m, "defdestroy")) || d.shows(m, "murlo")) return true;
    }
  }
  return false;
}

bool scripted_spelltrap_up(const DuelState& d) {
  for (const Half& h : d.sides) {
    if (h.field && d.card(h.field).face_up && d.card(h.field).scripted()) return true;
    for (CardRef st : h.spells)
      if (st && d.card(st).face_up && d.card(st).scripted()) return true;
  }
  return false;
}

}  // namespace

Task<void> DuelState::_murlo_check() {
  for (CardRef st : scripted_spelltrap_up(*this) ? all_spelltraps_list() : std::vector<CardRef>{}) {
    if (winner >= 0) break;
    const DuelCard& s = card(st);
    if (!s.face_up || !s.scripted()) continue;
    if (_has_cont(st, "maskdmg") && s.link_target && !card(s.link_target).in_spell_zone()) {
      co_await _log(trf("%s se destruye: la carta elegida dejó el campo.", s.title()));
      co_await destroy(st, "effect");
      continue;
    }
    if (!_has_cont(st, "atkcap") || !s.host) continue;
    for (const auto& [src, v] : cont_all("atkcap")) {
      if (src != st || atk_of(s.host) < as_int(v, 0, 0, 1000000)) continue;
      co_await _log(trf("%s se destruye.", s.title()));
      co_await destroy(st, "effect");
      break;
    }
  }
  if (winner >= 0 || !murlo_candidate(*this)) co_return;
  for (CardRef m : all_monsters()) {
    const DuelCard& c = card(m);
    if (winner >= 0 || !c.face_up || !c.defense || c.zone != Zone::MONSTER) continue;
    if (!shows(m, "defdestroy") || effects_off(m)) continue;
    co_await _log(trf("%s se destruye: está en Defensa boca arriba.", c.title()));
    co_await destroy(m, "effect");
  }
  for (CardRef m : all_monsters()) {
    const DuelCard& c = card(m);
    if (winner >= 0 || !c.face_up || c.zone != Zone::MONSTER) continue;
    if (!shows(m, "murlo") || has_murlo_world(c.owner) || effects_off(m)) continue;
    co_await _log(trf("%s se destruye: no hay Murlo World.", c.title()));
    co_await destroy(m, "effect");
  }
}
