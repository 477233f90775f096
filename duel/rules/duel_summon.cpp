// Summoning: the normal summon and set, spell/trap sets, position changes and flip
// summons, and the one special summon every other way onto the field goes through.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// except is the card being summoned, so it never blocks itself. Face-down copies are ignored.
bool controls_name_up(const DuelState& d, int p, const std::string& name, CardRef except) {
  for (CardRef m : d.monsters_of(p))
    if (m != except && d.card(m).face_up && d.card(m).name_raw() == name) return true;
  return false;
}

// Why a monster that reached its zone this turn keeps its position: set face-down, summoned
// (normally or specially), or moved there otherwise (its control changed or came back).
std::string arrival_reason(const DuelCard& d, int turn) {
  // The tests run from most to least specific. spirit_turn is stamped by a face-up normal summon
  // and by a flip, special by special_summon; whatever is left arrived by some other route.
  if (!d.face_up) return tr("Fue colocado este turno");
  if (d.special || d.spirit_turn == turn) return tr("Fue invocado este turno");
  return tr("Llegó a tu campo este turno");
}

}  // namespace

// A scripted "tribcount" takes precedence over the count in the card data, and only its first
// entry is read.
int DuelState::tributes_needed(CardRef c) const {
  const DuelCard& d = card(c);
  if (d.scripted() && carries(c, "tribcount")) {
    auto entries = DuelScript::passive_entries(*this, c, "tribcount");
    if (!entries.empty()) return static_cast<int>(as_int(entries.front(), 0, 0, 5));
  }
  return d.data ? d.data->tribute_count() : 0;
}

// Every "needs" entry must be met, and the first one missing gives the message. The search covers
// player p, who is to receive the monster and may differ from its current owner.
std::string DuelState::summon_req_err(CardRef c, int p) const {
  if (!card(c).scripted()) return "";
  for (const Record& e : DuelScript::passive_entries(*this, c, "needs")) {
    std::string name = as_str(e, "", 256);
    bool found = false;
    for (CardRef st : spelltraps_of(p)) found = found || (card(st).face_up && card(st).name_raw() == name);
    if (!found) return trf("Necesitas controlar \"%s\" boca arriba", name);
  }
  return "";
}

// The comparison is strict so that paying always leaves some LP: a cost of 1000 is refused at 1000
// LP and allowed at 1001.
bool DuelState::_extra_summon_ok(int p) const {
  for (const auto& [src, v] : cont_all("extrasummon"))
    if (card(src).owner == p && as_int(v, 0, 0, 1000000) < sides[static_cast<size_t>(p)].lp) return true;
  return false;
}

// An empty string means the summon is allowed; any other result is the reason to show the player.
// Nothing is changed here, so it can be asked at any time, and the order of the tests decides
// which reason is given when several apply.
std::string DuelState::can_normal_summon(CardRef c, bool set_down) const {
  const DuelCard& d = card(c);
  const int p = d.owner;
  const Half& h = sides[static_cast<size_t>(p)];
  Record rule = ssrule_of(c);
  if (!rule.empty() && !get_bool(rule, "also_normal", false)) return tr("Solo se Invoca de Modo Especial");
  // The "needs" condition concerns face-up summons only. A set skips it here, and
  // can_change_position applies it when the monster is later flipped.
  if (!set_down) {
    std::string req = summon_req_err(c, p);
    if (!req.empty()) return req;
  }
  if (carries(c, "unique") && controls_name_up(*this, p, d.name_raw(), c))
    return tr("Solo puedes controlar 1 de estas cartas boca arriba");
  if (carries(c, "nonormal") || (!set_down && carries(c, "noupsummon")))
    return tr("Solo se Invoca de Modo Especial");
  if (winner >= 0) return tr("El duelo terminó");
  if (p != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (d.zone != Zone::HAND || !d.is_monster())
    return set_down ? tr("Solo puedes colocar monstruos de tu mano") : tr("Solo puedes invocar monstruos de tu mano");
  if (d.is_extra_deck() || d.data->frame == Frame::RITUAL) return tr("Solo se Invoca por Fusión/Ritual");
  if (set_down && cont_has("noset")) return tr("Un efecto impide colocar monstruos boca abajo");
  if (h.no_summon_turn == turn || (!set_down && h.no_faceup_turn == turn))
    return tr("Un efecto impide invocar monstruos este turno");
  if (h.normal_summoned && !_extra_summon_ok(p)) return tr("Ya usaste tu Invocación Normal");
  if (set_down && carries(c, "nosetsummon")) return tr("Solo puede Invocarse de Modo Normal boca arriba");
  // The weights are added up rather than the monsters counted: with n = 2, a single tribute worth
  // 2 gives have = 2 and passes.
  const int n = tributes_needed(c);
  int have = 0;
  for (CardRef m : tributable(p)) have += trib_value(m, c);
  if (have < n) return trf("Necesitas %d tributo(s)", n);
  // A full row matters only without tributes, since tributed monsters leave their zones before the
  // new one is placed.
  if (n == 0 && free_monster_slot(p) < 0) return tr("No tienes casillas libres");
  return "";
}

// Runs in a fixed order: check, choose tributes, pay, send the tributes away, place the monster,
// then run its effects and triggers. Nothing is altered until the choices are complete, so a
// cancelled one leaves the duel as it was.
Task<std::string> DuelState::_i_normal_summon(CardRef c, bool set_down) {
  std::string err = can_normal_summon(c, set_down);
  if (!err.empty()) co_return err;
  const int p = card(c).owner;
  Half& h = sides[static_cast<size_t>(p)];
  const int n = tributes_needed(c);
  std::vector<CardRef> tributes;
  std::vector<CardRef> pool = n > 0 ? tributable(p) : std::vector<CardRef>{};
  // Once some monster is worth more than 1, the number of cards needed is not known in advance, so
  // they are asked for one at a time. With n = 2, picking one worth 2 ends the loop at once, while
  // picking one worth 1 leaves need = 1 and asks again without that card.
  bool weighted = std::any_of(pool.begin(), pool.end(), [&](CardRef m) { return trib_value(m, c) > 1; });
  if (n > 0 && weighted) {
    int need = n;
    while (need > 0) {
      ChooserRequest r;
      r.purpose = "tribute";
      r.prompt = trf("Elige un monstruo para tributar (faltan %d)", need);
      for (CardRef m : pool)
        if (std::find(tributes.begin(), tributes.end(), m) == tributes.end()) r.options.push_back(m);
      r.optional = true;
      r.source = c;
      auto pick = co_await _ask_cards(p, std::move(r));
      if (pick.empty()) co_return "Cancelado";
      tributes.push_back(pick.front());
      need -= trib_value(pick.front(), c);
    }
  } else if (n > 0) {
    ChooserRequest r;
    r.purpose = "tribute";
    r.prompt = trf("Elige %d monstruo(s) para tributar", n);
    r.options = pool;
    r.count = n;
    r.optional = true;
    r.source = c;
    tributes = co_await _ask_cards(p, std::move(r));
    // Every tribute is worth 1 in this branch, so the number of cards must match n exactly; a
    // shorter answer counts as a cancel.
    if (static_cast<int>(tributes.size()) != n) co_return "Cancelado";
  }
  // An extra summon is paid for only after the tributes are settled, so backing out of the choice
  // costs no LP. This must run before normal_summoned is set below, or the first summon of the
  // turn would be charged as well.
  if (h.normal_summoned) {
    for (const auto& [src, v] : cont_all("extrasummon")) {
      if (card(src).owner != p) continue;
      int cost = static_cast<int>(as_int(v, 0, 0, 1000000));
      co_await _log(trf("%s: %s paga %d LP.", card(src).title(), name_of(p), cost));
      co_await _pay_lp(p, cost);
      break;
    }
  }
  h.normal_summoned = true;
  // Triggers raised by the tributes are held back while the row is changing, and _run_deferred
  // fires them once the new monster has its place.
  _defer_triggers = true;
  for (CardRef t : tributes) co_await _to_grave(t, "tribute");
  _defer_triggers = false;
  // Looked up only now because the tributes may just have freed the zone.
  int slot = free_monster_slot(p);
  if (slot < 0 || winner >= 0) {
    // The queue is emptied on this exit too, or its triggers would linger until some later summon.
    co_await _run_deferred();
    std::string out = slot < 0 ? tr("No tienes casillas libres") : std::string();
    co_return out;
  }
  _place_monster(c, slot, !set_down, set_down);
  card(c).trib_mat = tributes.empty() ? NO_CARD : tributes.front();
  if (!set_down) card(c).spirit_turn = turn;
  co_await _run_deferred();
  // A set stops here: it announces nothing about the monster's identity and fires none of the
  // summon triggers below.
  if (set_down) {
    co_await _log(trf("%s coloca un monstruo boca abajo.", name_of(p)));
    co_await _fx_card("set", c);
    co_return "";
  }
  std::string by_tribute = n > 0 ? tr(" por Sacrificio") : std::string();
  co_await _log(trf("%s invoca a %s%s.", name_of(p), card(c).title(), by_tribute));
  {
    FxEvent e;
    e.kind = "summon";
    e.card = c;
    e.tributes = n;
    co_await _fx(std::move(e));
  }
  // This effect needs at least one tribute, so the same monster summoned without any destroys
  // nothing.
  if (card(c).has_effect("destroy_spelltrap_on_summon") && n > 0 && !spelltraps_of(opp(p)).empty()) {
    ChooserRequest r;
    r.purpose = "destroy_spelltrap";
    r.prompt = tr("Destruye 1 carta Mágica/Trampa del rival");
    r.options = spelltraps_of(opp(p));
    r.source = c;
    auto pick = co_await _ask_cards(p, std::move(r));
    if (!pick.empty()) co_await destroy(pick.front(), "effect");
  }
  // The choice above may have ended the duel or removed the monster, so both are tested again
  // before its next effect.
  if (winner < 0 && card(c).zone == Zone::MONSTER) {
    if (card(c).has_effect("summon_draw_1") && !h.deck.empty()) {
      co_await _log(trf("%s: %s roba 1 carta.", card(c).title(), name_of(p)));
      co_await _draw(p, 1);
    } else if (card(c).has_effect("summon_burn_500")) {
      int v = card(c).value(500);
      co_await _log(trf("%s: %s pierde %d LP.", card(c).title(), name_of(opp(p)), v));
      co_await _change_lp(opp(p), -v);
    }
  }
  TriggerContext t;
  t.monster = c;
  // Responses to the summon come first, then the monster's own "summon" script, then "tsummon" if
  // tributes were paid. Each step can remove the monster or finish the duel, hence the repeated
  // test.
  if (winner < 0 && card(c).on_field()) co_await _run_chain(ChainLink(), "summon", t);
  if (winner < 0 && card(c).on_field()) co_await _fire_script(c, "summon", t);
  if (n > 0 && winner < 0 && card(c).on_field()) co_await _fire_script(c, "tsummon", t);
  co_return "";
}

std::string DuelState::can_set_spelltrap(CardRef c) const {
  const DuelCard& d = card(c);
  if (winner >= 0) return tr("El duelo terminó");
  if (d.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (d.zone != Zone::HAND || d.is_monster()) return tr("Solo Mágicas/Trampas de tu mano");
  // Field spells are refused because they do not use the ordinary spell and trap slots tested
  // below.
  if (d.is_spell() && d.data->spell_trap_type == SpellTrapType::FIELD)
    return tr("Las Mágicas de Campo se activan directamente");
  if (free_spell_slot(d.owner) < 0) return tr("No tienes casillas de Mágica/Trampa libres");
  return "";
}

Task<std::string> DuelState::_i_set_spelltrap(CardRef c) {
  std::string err = can_set_spelltrap(c);
  if (!err.empty()) co_return err;
  const int p = card(c).owner;
  // The slot needs no second check: nothing is awaited between can_set_spelltrap and this line, so
  // the one found there is still free.
  _place_spell(c, free_spell_slot(p), false);
  co_await _log(trf("%s coloca una carta boca abajo.", name_of(p)));
  co_await _fx_card("set", c);
  co_return "";
}

std::string DuelState::can_change_position(CardRef c) const {
  const DuelCard& d = card(c);
  if (winner >= 0) return tr("El duelo terminó");
  if (d.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (d.zone != Zone::MONSTER) return tr("Solo monstruos en el campo");
  if (d.attacked) return tr("Ya atacó este turno");
  if (d.pos_changed) return tr("Ya cambió de posición este turno");
  // The lock includes its last turn: a pos_lock_until of 5 still holds on turn 5 and ends on turn
  // 6.
  if (d.pos_lock_until >= turn) return tr("Un efecto fija su posición de batalla");
  if (d.turn_placed == turn) return arrival_reason(d, turn);
  if (!pos_forced(c).empty() || DuelScript::has_equip_flag(*this, c, "nopos"))
    return tr("Un efecto fija su posición de batalla");
  // Turning a face-down monster up is a flip summon, so it must meet the same "needs" condition as
  // a face-up normal summon.
  if (!d.face_up) return summon_req_err(c, d.owner);
  return "";
}

Task<std::string> DuelState::_i_change_position(CardRef c) {
  std::string err = can_change_position(c);
  if (!err.empty()) co_return err;
  DuelCard& d = card(c);
  // Marked before anything is awaited, so a script running during the flip already sees the change
  // as used.
  d.pos_changed = true;
  if (!d.face_up) {
    d.face_up = true;
    d.defense = false;
    d.spirit_turn = turn;
    co_await _log(trf("%s Invoca de Volteo a %s.", name_of(d.owner), d.title()));
    co_await _fx_card("flip", c);
    // The flip effect resolves before the "fsummon" trigger. It may remove the monster or end the
    // duel, and the trigger is then skipped.
    co_await _flip_effect(c);
    if (winner < 0 && d.on_field()) {
      TriggerContext t;
      t.monster = c;
      co_await _fire_script(c, "fsummon", t);
    }
    co_return "";
  }
  d.defense = !d.defense;
  co_await _log(trf(d.defense ? "%s pasa a defensa." : "%s pasa a ataque.", d.title()));
  co_await _fx_card("position", c);
  co_return "";
}

// Every refusal comes before the first change, so a false result leaves the card where it was. The
// tests use p, the side the monster will join, not its present owner. It is always placed face-up;
// defense picks only the position.
Task<bool> DuelState::special_summon(CardRef c, int p, bool defense, std::string how) {
  DuelCard& d = card(c);
  if (carries(c, "unique") && controls_name_up(*this, p, d.name_raw(), c)) co_return false;
  if (free_monster_slot(p) < 0 || carries(c, "nossummon") || (carries(c, "lvonly") && how != "lvup"))
    co_return false;
  if (!summon_req_err(c, p).empty() || cont_has("nossummon_all")) co_return false;
  _leave_host(c);
  _detach(c);
  _release_control(c);
  // When the monster joins the other side, the owner it had is kept in orig_owner before being
  // overwritten.
  if (d.owner != p) {
    d.orig_owner = d.owner;
    d.owner = p;
  }
  // The slot is found again because detaching the card may have changed which zones are free since
  // the first test.
  int slot = free_monster_slot(p);
  _place_monster(c, slot, true, defense);
  d.special = true;
  d.ss_how = how;
  // Assigned on every special summon, so a monster that comes back by another route loses the
  // mark.
  d.lv_chain = how == "lvup";
  {
    FxEvent e;
    e.kind = "summon";
    e.card = c;
    e.special = true;
    e.how = how;
    co_await _fx(std::move(e));
  }
  if (winner < 0 && d.on_field()) {
    TriggerContext t;
    t.monster = c;
    co_await _fire_script(c, "ssummon", t);
  }
  co_return true;
}

Task<void> DuelState::_run_deferred() {
  while (!_deferred.empty()) {
    // The entry is moved out and erased before its script is awaited, since that script may queue
    // more triggers; those run in this same loop, in order of arrival. Once there is a winner, the
    // rest are discarded without firing.
    DeferredTrigger t = std::move(_deferred.front());
    _deferred.erase(_deferred.begin());
    if (winner >= 0) continue;
    co_await _fire_script(t.card, t.trigger, t.ctx);
  }
}
