// Battle: attack permission, targets and protections, and the attack up to its chain
// window; the damage step is in duel_battle_damage.cpp.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

int param(const Record& v) { return static_cast<int>(as_int(v, 0, 0, 1000000)); }

}  // namespace

std::string DuelState::can_attack(CardRef a) const {
  const DuelCard& c = card(a);
  const int p = c.owner;
  const Half& h = sides[static_cast<size_t>(p)];
  if (winner >= 0) return tr("El duelo terminó");
  if (p != turn_player) return tr("No es tu turno");
  if (phase != Phase::BATTLE) return tr("Solo en la Fase de Batalla");
  if (turn == 1) return tr("No se puede atacar en el primer turno");
  if (!c.face_up || c.zone != Zone::MONSTER) return tr("Solo monstruos boca arriba");
  if (c.defense) return tr("Está en defensa");
  if (c.attacked) return tr("Ya atacó este turno");
  if (shows(a, "noatk")) return tr("Un equipo impide atacar");
  if (shows(a, "murlo") && c.turn_placed == turn) return tr("Un monstruo Murlo no ataca el turno en que se Invoca");
  if (DuelScript::aura_flag(*this, a, "noatk")) return tr("Un efecto de campo impide atacar");
  if (turn <= h.no_attack_until || c.cant_attack_turn == turn) return tr("Un efecto impide atacar");
  if (shows(a, "atkcost")) {
    auto t = tributable(p);
    if (std::none_of(t.begin(), t.end(), [&](CardRef m) { return m != a; }))
      return tr("Necesitas otro monstruo para Tributar y poder atacar");
  }
  if (c.has_effect("attack_cost_lp") && h.lp <= c.value(1000)) return tr("No tienes LP suficientes para pagar el ataque");
  if (shows(a, "loneattack")) {
    bool alone = h.hand.empty() && spelltraps_of(p).empty() && monsters_of(p).size() == 1;
    if (!alone)
      return tr("Solo puede atacar si es la única carta de tu lado del campo y no tienes cartas en la mano");
  }
  const int atk = atk_of(a);
  auto blocked_by = [&](CardRef src) { return trf("%s impide atacar a este monstruo", card(src).title()); };
  for (const auto& [src, v] : cont_all("foenew"))
    if (card(src).owner != p && c.turn_placed == turn) return blocked_by(src);
  for (const auto& [src, v] : cont_all("foenoatk"))
    if (card(src).owner != p) return blocked_by(src);
  for (const auto& [src, v] : cont_all("noatkge"))
    if (atk >= param(v)) return blocked_by(src);
  for (const auto& [src, v] : cont_all("wall"))
    if (card(src).owner != p && atk <= 1000 * card(src).counters) return blocked_by(src);
  for (const auto& [src, v] : cont_all("toll"))
    if (h.lp <= param(v)) return trf("No tienes LP suficientes para pagar %s", card(src).title());
  for (const auto& [src, v] : cont_all("milltoll"))
    if (card(src).owner != p && static_cast<int>(h.deck.size()) < param(v))
      return trf("No tienes cartas para pagar %s", card(src).title());
  if (cont_has("oneatk")) {
    for (CardRef m : monsters_of(p))
      if (m != a && card(m).attacks > 0) return tr("Solo un monstruo puede atacar en esta Fase de Batalla");
  }
  for (CardRef st : all_spelltraps_list()) {
    const DuelCard& s = card(st);
    if (!s.face_up) continue;
    if (s.has_effect("peace_atk_1500") && atk >= s.value(1500))
      return trf("%s impide atacar con ATK %d o más", s.title(), s.value(1500));
    if (s.has_effect("level_attack_lock") && c.data->level >= s.value(4))
      return trf("%s impide atacar con monstruos de Nivel %d o más", s.title(), s.value(4));
  }
  return "";
}

bool DuelState::attacks_directly(CardRef a) const {
  const int foe = opp(card(a).owner);
  auto foes = monsters_of(foe);
  if (shows(a, "direct")) return true;
  if (shows(a, "defdirect") && spelltraps_of(foe).empty() &&
      std::all_of(foes.begin(), foes.end(), [&](CardRef m) { return card(m).defense; }))
    return true;
  if (!foes.empty() && std::all_of(foes.begin(), foes.end(), [&](CardRef m) { return attack_protected(m); }))
    return true;
  if (shows(a, "murlo") && !foes.empty()) {
    for (CardRef m : foes)
      if (card(m).face_up && carries(m, "murlo")) return false;
    return true;
  }
  return false;
}

bool DuelState::attack_protected(CardRef t) const {
  const DuelCard& c = card(t);
  if (c.zone == Zone::MONSTER && !c.face_up && c.defense) {
    for (const auto& [src, v] : cont_all("nofdtarget"))
      if (card(src).owner == c.owner) return true;
  }
  if (!c.face_up || c.zone != Zone::MONSTER || effects_off(t)) return false;
  auto other_of_race = [&](Race r) {
    for (CardRef m : monsters_of(c.owner))
      if (m != t && card(m).face_up && race_of(m) == enum_value(r)) return true;
    return false;
  };
  if (shows(t, "fiendguard")) return other_of_race(Race::FIEND);
  if (shows(t, "pyroguard") && other_of_race(Race::PYRO)) return true;
  const std::string race_key(CardData::key_of(c.data->race));
  for (const auto& [src, v] : cont_all("protectrace"))
    if (card(src).owner == c.owner && as_str(v) == race_key) return true;
  return shows(t, "noatktarget");
}

bool DuelState::torvessa_protected(CardRef t) const {
  if (card(t).name_raw().find("Torvessa") == std::string::npos || carries(t, "torvprot")) return false;
  for (CardRef m : monsters_of(card(t).owner))
    if (card(m).face_up && shows(m, "torvprot") && !effects_off(m)) return true;
  return false;
}

std::vector<CardRef> DuelState::tether_monsters(int p) const {
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(p))
    if (card(m).face_up && DuelScript::has_equip_flag(*this, m, "tether")) out.push_back(m);
  return out;
}

std::vector<CardRef> DuelState::attack_targets(CardRef a) const {
  if (attacks_directly(a)) return {};
  const int foe = opp(card(a).owner);
  auto tether = tether_monsters(foe);
  const auto& hit = card(a).hit_uids;
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(foe)) {
    if (std::find(hit.begin(), hit.end(), card(m).uid) != hit.end()) continue;
    if (torvessa_protected(m) || attack_protected(m)) continue;
    if (!tether.empty() && std::find(tether.begin(), tether.end(), m) == tether.end()) continue;
    out.push_back(m);
  }
  return out;
}

std::string DuelState::_attack_target_err(CardRef a, CardRef t) const {
  const int p = card(a).owner;
  if (!t) {
    if (!monsters_of(opp(p)).empty() && !attacks_directly(a)) return tr("El rival tiene monstruos: elige un objetivo");
    return "";
  }
  if (attacks_directly(a)) return tr("Este monstruo solo ataca directamente");
  if (!valid_card(t) || card(t).owner == p || card(t).zone != Zone::MONSTER) return tr("Objetivo no válido");
  if (attack_protected(t)) return tr("Este monstruo no puede ser elegido como objetivo de ataque");
  auto tether = tether_monsters(opp(p));
  if (!tether.empty() && std::find(tether.begin(), tether.end(), t) == tether.end())
    return tr("Solo puedes atacar al monstruo con Ring of Tethering");
  const auto& hit = card(a).hit_uids;
  if (std::find(hit.begin(), hit.end(), card(t).uid) != hit.end()) return tr("Ya atacó a ese monstruo");
  if (torvessa_protected(t)) return tr("Torvessa Warden protege a los demás Torvessa");
  return "";
}

Task<bool> DuelState::_toss_coin(CardRef src) {
  const bool heads = rng.next_u32() % 2 == 0;
  FxEvent e;
  e.kind = "coin";
  e.card = src;
  e.title = card(src).title();
  e.results = {heads};
  co_await _fx(std::move(e));
  co_return heads;
}

Task<void> DuelState::_coin_zero(CardRef a) {
  const int p = card(a).owner;
  for (const auto& [src, v] : cont_all("coinzero")) {
    if (winner >= 0) break;
    if (card(src).owner == p) continue;
    const bool heads = co_await _toss_coin(src);
    std::string face = tr(heads ? "cara" : "cruz");
    co_await _log(trf("%s: lanzas una moneda y sale %s.", card(src).title(), face));
    if (!heads) continue;
    card(a).temp_atk -= atk_of(a);
    co_await _log(trf("%s: el ATK de %s pasa a 0.", card(src).title(), card(a).title()));
  }
}

Task<std::string> DuelState::_i_attack(CardRef a, CardRef t) {
  std::string err = can_attack(a);
  if (err.empty()) err = _attack_target_err(a, t);
  if (!err.empty()) co_return err;
  DuelCard& c = card(a);
  const int p = c.owner;
  if (t && shows(t, "atklock") && !effects_off(t) && c.data->race != Race::ZOMBIE) c.cant_attack_turn = turn + 2;
  if (shows(a, "atkcost")) {
    ChooserRequest r;
    r.purpose = "cost_send";
    r.prompt = trf("Elige el monstruo que Tributas para que %s ataque", c.title());
    for (CardRef m : tributable(p))
      if (m != a) r.options.push_back(m);
    r.optional = true;
    r.source = a;
    auto pick = co_await _ask_cards(p, std::move(r));
    if (pick.empty()) co_return "Cancelado";
    co_await _log(trf("%s Tributa a %s para atacar con %s.", name_of(p), card(pick.front()).title(), c.title()));
    co_await _to_grave(pick.front(), "tribute");
  }
  c.attacks += 1;
  const bool twice = c.has_effect("double_attack") || shows(a, "double") || c.extra_atk_turn == turn;
  if (c.attacks >= (twice ? 2 : 1)) c.attacked = true;
  if (shows(a, "atkall")) {
    if (t) c.hit_uids.push_back(card(t).uid);
    bool left = false;
    for (CardRef m : monsters_of(opp(p)))
      if (m != t && std::find(c.hit_uids.begin(), c.hit_uids.end(), card(m).uid) == c.hit_uids.end()) left = true;
    c.attacked = !left;
  }
  if (c.has_effect("attack_cost_lp")) {
    int v = c.value(1000);
    co_await _log(trf("%s: %s paga %d LP para atacar.", c.title(), name_of(p), v));
    co_await _pay_lp(p, v);
    if (winner >= 0) co_return "";
  }
  for (const auto& [src, v] : cont_all("toll")) {
    int n = static_cast<int>(as_int(v, 0, 0, 1000000));
    co_await _log(trf("%s: %s paga %d LP para atacar.", card(src).title(), name_of(p), n));
    co_await _pay_lp(p, n);
  }
  for (const auto& [src, v] : cont_all("milltoll")) {
    if (card(src).owner == p) continue;
    int n = static_cast<int>(as_int(v, 0, 0, 1000));
    for (int i = 0; i < n && !sides[static_cast<size_t>(p)].deck.empty(); ++i) {
      co_await _log(trf("%s: %s manda una carta de su Deck al Cementerio para atacar.", card(src).title(), name_of(p)));
      co_await _to_grave(sides[static_cast<size_t>(p)].deck.back(), "mill");
    }
  }
  if (winner >= 0) co_return "";
  co_await _coin_zero(a);
  if (winner < 0 && c.scripted()) {
    TriggerContext tc;
    tc.card = a;
    tc.target = t;
    co_await _fire_script(a, "atkdecl", tc);
    if (winner >= 0 || c.zone != Zone::MONSTER) co_return "";
  }
  if (t) {
    std::string shown = card(t).face_up ? card(t).title() : tr("un monstruo boca abajo");
    co_await _log(trf("%s ataca a %s.", c.title(), shown));
  } else {
    co_await _log(trf("%s ataca directamente.", c.title()));
  }
  {
    FxEvent e;
    e.kind = "attack";
    e.card = a;
    e.target = t;
    co_await _fx(std::move(e));
  }
  ChainResult res;
  if (!shows(a, "stlock")) {
    TriggerContext tc;
    tc.attacker = a;
    tc.target = t;
    res = co_await _run_chain(ChainLink(), "attack", std::move(tc));
  }
  if (res.attack_negated) {
    co_await _log(tr("El ataque es anulado."));
    co_await _fx_card("negate", a);
    co_return "";
  }
  if (winner >= 0 || c.zone != Zone::MONSTER || (t && card(t).zone != Zone::MONSTER)) co_return "";
  co_await _damage_step(a, t, res.no_damage);
  co_return "";
}

bool DuelState::has_murlo_world(int p) const {
  for (CardRef st : spelltraps_of(p))
    if (card(st).face_up && card(st).name_raw() == "Murlo World") return true;
  return false;
}
