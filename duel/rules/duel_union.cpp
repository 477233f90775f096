// Union monsters: attaching to a host as an equip, coming off as a special summon, and the
// sacrifice that lets the host attack directly.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"
#include "engine/base/translation.h"

// A card without a union record yields an empty object, so callers can read keys from the result
// without a separate test.
Record DuelState::union_of(CardRef c) const {
  const ScriptProgram& p = DuelScript::prog(*this, c);
  return p.has_union ? p.union_rec : Record::object();
}

// Hosts are face-up monsters of the same owner that carry no union yet, which keeps it to one
// union per host. The filter comes from the union's own script and is matched against each
// candidate.
std::vector<CardRef> DuelState::_union_targets(CardRef c) const {
  const ScriptProgram& p = DuelScript::prog(*this, c);
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(card(c).owner)) {
    if (m == c || !card(m).face_up) continue;
    const auto& eq = card(m).equips;
    if (std::any_of(eq.begin(), eq.end(), [&](CardRef e) { return DuelScript::prog(*this, e).has_union; })) continue;
    if (DuelScript::matches_filters(*this, c, p.union_host, m)) out.push_back(m);
  }
  return out;
}

std::string DuelState::can_union_equip(CardRef c) const {
  if (!DuelScript::prog(*this, c).has_union) return tr("No es un monstruo de Unión");
  if (winner >= 0) return tr("El duelo terminó");
  const DuelCard& x = card(c);
  if (x.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (!x.face_up || x.zone != Zone::MONSTER) return tr("Debe estar boca arriba en el campo");
  // Equipping and coming off share this stamp, so a union attached on turn 3 cannot also come off
  // on turn 3.
  if (x.used_effect_turn == turn) return tr("Ya usó su efecto este turno");
  if (free_spell_slot(x.owner) < 0) return tr("No tienes casillas de Mágica/Trampa libres");
  if (_union_targets(c).empty()) return tr("No hay un monstruo válido al que unirse");
  return "";
}

std::string DuelState::can_union_unequip(CardRef c) const {
  const DuelCard& x = card(c);
  if (!DuelScript::prog(*this, c).has_union || x.zone != Zone::SPELL || !x.host) return tr("No está equipado como Unión");
  if (winner >= 0) return tr("El duelo terminó");
  if (x.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (x.used_effect_turn == turn) return tr("Ya usó su efecto este turno");
  if (free_monster_slot(x.owner) < 0) return tr("No tienes casillas libres");
  return "";
}

// used_effect_turn is not consulted, so a union may be sacrificed on the very turn it was
// attached, and the battle phase is allowed as well.
std::string DuelState::can_union_sac(CardRef c) const {
  const DuelCard& x = card(c);
  if (!DuelScript::prog(*this, c).sac_direct || x.zone != Zone::SPELL || !x.host) return tr("No tiene ese efecto");
  if (winner >= 0) return tr("El duelo terminó");
  if (x.owner != turn_player) return tr("Solo en tu turno");
  if (!(in_main() || phase == Phase::BATTLE)) return tr("Solo en tus Fases Principales o de Batalla");
  return "";
}

Task<std::string> DuelState::_i_union_equip(CardRef c) {
  std::string err = can_union_equip(c);
  if (!err.empty()) co_return err;
  std::string prompt = trf("Elige el monstruo al que se unirá %s", card(c).title());
  ChooserRequest r;
  r.purpose = "equip_target";
  r.prompt = prompt;
  r.options = _union_targets(c);
  r.count = 1;
  r.optional = true;
  r.source = c;
  auto got = co_await _ask_cards(card(c).owner, std::move(r));
  if (got.empty()) co_return "Cancelado";
  const CardRef host = got.front();
  // Walked as a copy because sending an equip to the grave may edit the monster's own list. These
  // equips must go first, as their bearer is about to stop being a monster on the row.
  std::vector<CardRef> own = card(c).equips;
  for (CardRef e : own) co_await _to_grave(e, "equip_lost");
  card(c).equips.clear();
  const int p = card(c).owner;
  _detach(c);
  // Boosts gained as a monster are wiped here so that they do not come back when the card is later
  // summoned again.
  card(c).temp_atk = card(c).temp_def = card(c).perm_atk = card(c).perm_def = 0;
  _place_spell(c, free_spell_slot(p), true);
  card(c).defense = false;
  // The link is kept at both ends, host on the union and equips on the monster, and the two must
  // be changed together: _fire_union_hooks skips an entry whose host does not match.
  card(c).host = host;
  card(host).equips.push_back(c);
  card(c).turn_placed = turn;
  card(c).used_effect_turn = turn;
  co_await _log(trf("%s se equipa a %s como Mágica de Equipo.", card(c).title(), card(host).title()));
  FxEvent e;
  e.kind = "equip";
  e.card = c;
  e.target = host;
  co_await _fx(std::move(e));
  co_return "";
}

Task<std::string> DuelState::_i_union_unequip(CardRef c) {
  std::string err = can_union_unequip(c);
  if (!err.empty()) co_return err;
  card(c).used_effect_turn = turn;
  co_await _log(trf("%s se desequipa y se Invoca de Modo Especial.", card(c).title()));
  const int p = card(c).owner;
  // special_summon detaches the card itself; refuse first so a refusal leaves it attached.
  const bool blocked = carries(c, "unique") || carries(c, "nossummon") || carries(c, "lvonly") ||
                       !summon_req_err(c, p).empty() || cont_has("nossummon_all");
  if (blocked) co_return "No se pudo invocar";
  const bool ok = co_await special_summon(c, p, false, "union");
  if (!ok) co_return "No se pudo invocar";
  co_return "";
}

Task<std::string> DuelState::_i_union_sac(CardRef c) {
  std::string err = can_union_sac(c);
  if (!err.empty()) co_return err;
  // Read before the card goes to the grave, since leaving the field may clear its host.
  const CardRef host = card(c).host;
  co_await _log(trf("%s se tributa: %s puede atacar directamente este turno.", card(c).title(), card(host).title()));
  co_await _to_grave(c, "tribute");
  // shows reads this flag and then answers "direct" for the host.
  card(host).direct_now = true;
  co_return "";
}

Task<void> DuelState::_fire_union_hooks(CardRef host, std::string trig, TriggerContext ctx) {
  // A copy, because a script may attach or remove equips while the list is walked. The host is
  // compared again for each card, so one that an earlier script moved away does not fire.
  const std::vector<CardRef> list = card(host).equips;
  for (CardRef e : list) {
    if (winner >= 0) break;
    if (!card(e).scripted() || card(e).host != host) continue;
    co_await _fire_script(e, trig, ctx);
  }
}
