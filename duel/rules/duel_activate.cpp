// Spell and trap activation and ignition effects: the checks with their reasons, the
// gathering of choices, the placing of the card and the chain window it opens; and the
// dispatch of a resolving link to the built-in effects or the script interpreter.
#include "cards/card_data.h"
#include "duel/rules/duel_builtin.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// A card without data matches no type, and the data test must come first because the last term
// reads through the pointer.
bool is_type(const DuelCard& c, SpellTrapType t) { return c.data && !c.is_monster() && c.data->spell_trap_type == t; }

bool quick_play(const DuelCard& c) { return c.is_spell() && is_type(c, SpellTrapType::QUICK_PLAY); }

// Other spells played from the hand need no free slot: a field spell goes to the side's field
// place, and the rest wait off the board until they resolve.
bool needs_slot(const DuelCard& c) {
  return c.is_spell() && (is_type(c, SpellTrapType::EQUIP) || is_type(c, SpellTrapType::CONTINUOUS));
}

// The place test of activation: where the card is decides whether it may start from there.
std::string place_err(const DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  if (c.zone == Zone::HAND) {
    if (c.is_trap()) return tr("Las Trampas deben colocarse antes");
    if (needs_slot(c) && d.free_spell_slot(c.owner) < 0) return tr("No tienes casillas de Mágica/Trampa libres");
    return "";
  }
  // Outside the hand, only a face-down card in the spell row can start; a face-up one has been
  // activated already.
  if (c.zone != Zone::SPELL || c.face_up) return tr("No se puede activar desde ahí");
  // A card set on turn 4 is refused while the turn is 4 and passes from turn 5 on. The test binds
  // traps and quick-play spells; other set spells may start on the same turn.
  const bool set_now = c.turn_placed >= d.turn;
  if (c.is_trap()) {
    if (set_now) return tr("Se colocó este turno");
    // Traps outside these cases are started by their trigger and not by hand, so a direct
    // activation is refused.
    const bool manual = c.has_effect("curse_drain_300") || c.has_effect("level_attack_lock") ||
                        (c.scripted() && DuelScript::manual_trap(d, ref));
    if (!manual) return tr("Se activa sola cuando se cumple su condición");
    return "";
  }
  if (quick_play(c) && set_now) return tr("Se colocó este turno");
  return "";
}

// Equip cards skip the script's own test, since having a monster to attach to is all they need
// here.
std::string script_err(const DuelState& d, CardRef ref) {
  if (DuelScript::is_equip(d, ref))
    return d._equip_targets(ref).empty() ? tr("No hay monstruos válidos para equipar") : "";
  return DuelScript::can_do(d, ref, TriggerContext{});
}

// The equip target request of a scripted equip card.
Task<ActivationContext> gather_script_equip(DuelState& d, CardRef ref) {
  const Record rule = get_obj(d.card(ref).data->script(), "equip");
  ChooserRequest r;
  r.purpose = get_str(rule, "side", "any", 16) == "foe" ? "equip_target_foe" : "equip_target";
  r.prompt = tr("Elige el monstruo que recibirá el equipo");
  r.options = d._equip_targets(ref);
  // The request may be declined, and an empty answer then becomes a cancelled context, which stops
  // the activation before the card moves.
  r.optional = true;
  r.source = ref;
  ActivationContext out;
  std::vector<CardRef> got = co_await d._ask_cards(d.card(ref).owner, std::move(r));
  if (got.empty()) {
    out.cancel = true;
    co_return out;
  }
  // The first card has to be read before the list is moved away on the next line.
  out.target = got.front();
  out.pick = std::move(got);
  co_return out;
}

// The spell's opponent's last face-up monster, in slot order, that stops spells.
CardRef spellstopper(const DuelState& d, CardRef spell) {
  // The loop does not stop at the first match, so with several such monsters the last one is named
  // as the stopper.
  CardRef found = NO_CARD;
  for (CardRef m : d.monsters_of(DuelState::opp(d.card(spell).owner)))
    if (d.card(m).face_up && d.shows(m, "negspell") && !d.effects_off(m)) found = m;
  return found;
}

}  // namespace

// Gives the reason a continuous or timed effect forbids this card, or an empty string. The first
// test that matches decides which reason the player sees.
std::string DuelState::_activation_lock(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (quick_play(c)) {
    // Only sources of the other side count, so a player's own "noquick" card does not block that
    // player's quick-play spells.
    for (const auto& [src, v] : cont_all("noquick"))
      if (card(src).owner != c.owner) return trf("%s impide activar Mágicas de Juego Rápido", card(src).title());
  }
  // The trap ban holds for the single turn stored, while the spell ban below includes its last
  // turn: with no_spell_until 6, turn 6 is still blocked and turn 7 is free.
  if (c.is_trap() && (field_has_effect("negate_traps") || no_trap_turn == turn))
    return tr("Un efecto impide activar Trampas");
  if (c.is_spell() && field_has_effect("negate_spells")) return tr("Un efecto impide activar Mágicas");
  if (st_negated(ref)) return tr("Un efecto continuo anula esta carta");
  if (c.is_spell() && sides[static_cast<size_t>(c.owner)].no_spell_until >= turn)
    return tr("Un efecto impide activar Mágicas");
  return "";
}

// Changes nothing, so it can be asked at any time for a valid reference. The general tests come
// first and the card's own conditions last, which means the script or built-in check runs only for
// a card that may start from its place.
std::string DuelState::can_activate(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (winner >= 0) return tr("El duelo terminó");
  if (c.owner != turn_player) return tr("No es tu turno");
  if (c.is_monster()) return tr("Los monstruos usan su efecto desde el campo");
  std::string err = _activation_lock(ref);
  if (!err.empty()) return err;
  // The battle phase is open to quick-play spells alone, and still only to the turn player because
  // of the owner test above.
  if (!in_main() && !(phase == Phase::BATTLE && quick_play(c))) return tr("Solo en tus Fases Principales");
  err = place_err(*this, ref);
  if (!err.empty()) return err;
  if (c.scripted()) return script_err(*this, ref);
  return DuelBuiltin::activation_err(*this, ref);
}

Task<ActivationContext> DuelState::_gather(CardRef ref) {
  if (card(ref).scripted()) {
    if (DuelScript::is_equip(*this, ref)) co_return co_await gather_script_equip(*this, ref);
    // A scripted card answers the trigger context held in _pending_tctx, whereas the check in
    // script_err uses an empty one.
    co_return co_await DuelScript::gather(*this, ref, _pending_tctx);
  }
  co_return co_await DuelBuiltin::gather(*this, ref);
}

Task<std::string> DuelState::_i_activate(CardRef ref) {
  std::string err = can_activate(ref);
  if (!err.empty()) co_return err;
  // The choices are made before the card moves or turns face up, so cancelling leaves it where it
  // was. The caller still gets a non-empty string, as for a refusal.
  ActivationContext ctx = co_await _gather(ref);
  if (ctx.cancel) co_return "Cancelado";
  DuelCard& c = card(ref);
  const int p = c.owner;
  Half& h = sides[static_cast<size_t>(p)];
  // A card already set keeps its slot and its turn_placed, and is just turned face up below.
  if (c.zone == Zone::HAND) {
    if (is_type(c, SpellTrapType::FIELD)) {
      // The old field card must go to the graveyard before h.field is overwritten, or the side
      // would lose its only reference to it here.
      if (h.field) co_await _to_grave(h.field, "replaced");
      _detach(ref);
      h.field = ref;
      c.zone = Zone::FIELD;
    } else if (needs_slot(c)) {
      _place_spell(ref, free_spell_slot(p), true);
    } else {
      _detach(ref);  // waits off the board until its link resolves
    }
    c.turn_placed = turn;
  }
  c.face_up = true;
  const bool trap = c.is_trap();
  co_await _log(trf("%s activa %s.", name_of(p), c.title()));
  co_await _fx_card(trap ? "trap" : "activate", ref);
  // Traps are exempt from the stopper. A stopped spell goes to the graveyard without opening a
  // chain, so its gathered choices are never used.
  const CardRef stopper = trap ? NO_CARD : spellstopper(*this, ref);
  if (stopper) {
    co_await _log(trf("%s anula %s y la destruye.", card(stopper).title(), c.title()));
    co_await _fx_card("negate", ref);
    co_await _to_grave(ref, "negated");
  } else {
    TriggerContext t;
    t.card = ref;
    co_await _run_chain(_make_link(ref, trap ? "trap" : "spell", std::move(ctx)), "activate", std::move(t));
  }
  // Runs for a stopped spell too, with the side read before the chain, so a change of owner during
  // the chain does not alter who activated the card.
  co_await _cont_on_activate(ref, p);
  _enforce_pos();
  co_await _murlo_check();
  co_return "";
}

// Scripted and built-in cards part here: a scripted one must be a monster, face up on the monster
// row or in hand with "fromhand", while a built-in one may also stand face up in the spell row.
std::string DuelState::can_ignite(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (winner >= 0) return tr("El duelo terminó");
  if (c.owner != turn_player || !in_main()) return tr("Solo en tus Fases Principales");
  if (c.effect().empty()) return tr("Esta carta no tiene efecto activable");
  const bool up_on_row = c.face_up && c.zone == Zone::MONSTER;
  if (c.scripted()) {
    if (!c.is_monster() || !DuelScript::has_trig(*this, ref, "ign")) return tr("Esta carta no tiene efecto activable");
    if (effects_off(ref)) return tr("Sus efectos están anulados");
    if (!up_on_row && !(c.zone == Zone::HAND && DuelScript::has_cont(*this, ref, "fromhand")))
      return tr("Debe estar boca arriba en el campo");
    // The stamp allows one use per card in a turn; a stamp from an earlier turn no longer matches,
    // so nothing has to be reset.
    if (c.used_effect_turn == turn) return tr("Ya usó su efecto este turno");
    TriggerContext t;
    t.trig = "ign";
    return DuelScript::can_do(*this, ref, t);
  }
  if (!c.face_up || (c.zone != Zone::MONSTER && c.zone != Zone::SPELL)) return tr("Debe estar boca arriba en el campo");
  if (c.used_effect_turn == turn) return tr("Ya usó su efecto este turno");
  return DuelBuiltin::ignite_err(*this, ref);
}

Task<std::string> DuelState::_i_activate_ignition(CardRef ref) {
  std::string err = can_ignite(ref);
  if (!err.empty()) co_return err;
  ActivationContext ctx;
  if (card(ref).scripted()) {
    TriggerContext t;
    // The same trigger name that can_ignite tested, so the choices are gathered for the effect
    // that was checked.
    t.trig = "ign";
    ctx = co_await DuelScript::gather(*this, ref, t);
  } else {
    ctx = co_await DuelBuiltin::gather_ignite(*this, ref);
  }
  // Tested before the stamp below, so a cancelled use does not spend the card's effect for the
  // turn.
  if (ctx.cancel) co_return "Cancelado";
  DuelCard& c = card(ref);
  // Stamped before the window: a negated use still counts for this turn.
  c.used_effect_turn = turn;
  co_await _log(trf("%s usa el efecto de %s.", name_of(c.owner), c.title()));
  co_await _fx_card("ignite", ref);
  TriggerContext t;
  t.card = ref;
  co_await _run_chain(_make_link(ref, "ignite", std::move(ctx)), "ignite", std::move(t));
  co_return "";
}

// The dispatch follows the card's kind at resolution. The equip test comes before the interpreter
// because equips attach to the chosen target, and that path leaves the result as it was.
Task<void> DuelState::_resolve(CardRef ref, ActivationContext ctx, ChainResult& result) {
  if (!card(ref).scripted()) {
    co_await DuelBuiltin::resolve_spell(*this, ref, std::move(ctx), result);
  } else if (DuelScript::is_equip(*this, ref)) {
    co_await _attach_equip(ref, std::move(ctx));
  } else {
    co_await DuelScript::resolve(*this, ref, std::move(ctx), &result);
  }
}

// Takes the whole link because built-in traps receive it; the scripted paths are given just the
// choices inside it.
Task<void> DuelState::_resolve_trap(CardRef ref, ChainLink link, ChainResult& result) {
  if (!card(ref).scripted()) {
    co_await DuelBuiltin::resolve_trap(*this, ref, std::move(link), result);
  } else if (DuelScript::is_equip(*this, ref)) {
    co_await _attach_equip(ref, std::move(link.ctx));
  } else {
    co_await DuelScript::resolve(*this, ref, std::move(link.ctx), &result);
  }
}

Task<void> DuelState::_resolve_ignite(CardRef ref, ActivationContext ctx, ChainResult& result) {
  // There is no equip branch, so the ignition effect of a scripted card goes to the interpreter in
  // every case.
  if (card(ref).scripted()) co_await DuelScript::resolve(*this, ref, std::move(ctx), &result);
  else co_await DuelBuiltin::resolve_ignite(*this, ref, std::move(ctx), result);
}
