// Built-in spells and traps at activation time: the precondition of each effect id and the
// one choice some of them make before the card is placed.
#include <string_view>

#include "cards/card_data.h"
#include "duel/rules/duel_builtin.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

bool is(const DuelCard& c, std::string_view id) { return c.effect() == id; }

// These three share one prompt and one pool, the result of _equip_targets, although atk_boost_turn
// never attaches to its target.
bool is_equip_or_boost(const DuelCard& c) {
  return is(c, "atk_boost_turn") || is(c, "equip_atk_500") || is(c, "equip_atk_def_300");
}

int deck_size(const DuelState& d, int p) { return static_cast<int>(d.sides[static_cast<size_t>(p)].deck.size()); }
int hand_size(const DuelState& d, int p) { return static_cast<int>(d.sides[static_cast<size_t>(p)].hand.size()); }

int level_sum(const DuelState& d, const std::vector<CardRef>& cards) {
  int total = 0;
  for (CardRef c : cards) total += d.card(c).data->level;
  return total;
}

// Tells whether a tribute comes from the field, which means that paying it frees a monster slot.
bool any_on_field(const DuelState& d, const std::vector<CardRef>& cards) {
  for (CardRef c : cards)
    if (d.card(c).zone == Zone::MONSTER) return true;
  return false;
}

// An optimistic test over the whole tribute pool: it asks whether some choice could work.
// gather_ritual repeats both tests on the cards really picked.
std::string ritual_err(const DuelState& d, CardRef c, int p) {
  const CardRef rt = d.ritual_target(p, c);
  if (!rt) return tr("Falta el monstruo de Ritual en tu mano");
  const std::vector<CardRef> pool = d._ritual_pool(p, rt);
  const int level = d.card(rt).data->level;
  // A level 7 Ritual with a pool of levels 4 and 2 fails, since 6 is below 7.
  if (level_sum(d, pool) < level) return trf("No tienes tributos suficientes (Nivel %d)", level);
  // A full monster zone is no obstacle while the pool holds a monster on the field, because its
  // tribute makes room.
  if (d.free_monster_slot(p) < 0 && !any_on_field(d, pool)) return tr("No tienes casillas libres");
  return "";
}

// The precondition rows that need more than one test.
std::string multi_err(const DuelState& d, const DuelCard& c, int p) {
  const int foe = DuelState::opp(p);
  if (is(c, "control_turn")) {
    if (d._foe_faceup(p).empty()) return tr("El rival no tiene monstruos boca arriba");
    if (d.free_monster_slot(p) < 0) return tr("No tienes casillas libres");
  } else if (is(c, "discard_sweep_faceup")) {
    int others = 0;
    // Adds 1 for each card other than the spell itself, so the result is right whether the spell
    // is in the hand or already set on the field.
    for (CardRef h : d.sides[static_cast<size_t>(p)].hand) others += h != c.uid;
    if (others == 0) return tr("Necesitas otra carta en la mano para descartar");
    if (d._foe_faceup(p).empty()) return tr("El rival no tiene monstruos boca arriba");
  } else if (is(c, "both_discard_redraw")) {
    // Both decks must cover a redraw of the full hand: a foe with 5 cards in hand and 4 in the
    // deck blocks the activation.
    if (deck_size(d, p) < hand_size(d, p) || deck_size(d, foe) < hand_size(d, foe)) return tr("No quedan cartas suficientes en el Deck");
  } else if (is(c, "revive_any_grave")) {
    if (d.free_monster_slot(p) < 0) return tr("No tienes casillas libres");
    if (d._revive_pool().empty()) return tr("No hay monstruos que revivir");
  } else if (is(c, "pay_lp_foe_discard")) {
    // The payment must leave at least 1 LP: with a cost of 1000, 1000 LP is refused and 1001 is
    // enough.
    if (d.sides[static_cast<size_t>(p)].lp <= c.value(1000)) return tr("No tienes LP suficientes");
    if (d.sides[static_cast<size_t>(foe)].hand.empty()) return tr("El rival no tiene cartas en la mano");
  }
  return "";
}

// One request of a single target: purpose, prompt and options.
struct TargetAsk {
  // Stays null for an effect that chooses nothing. That differs from a purpose with empty options,
  // which makes gather cancel.
  const char* purpose = nullptr;
  std::string prompt;
  std::vector<CardRef> options;
};

// Draws on the same pool functions as the preconditions, so what activation_err accepts and what
// the player is offered agree. A new targeted effect needs a row in both places and a branch in
// resolve_target.
TargetAsk target_ask(const DuelState& d, const DuelCard& c, int p) {
  TargetAsk a;
  if (is_equip_or_boost(c)) {
    a = {"equip_target", tr("Elige el monstruo que recibirá el equipo"), d._equip_targets()};
  } else if (is(c, "control_turn")) {
    a = {"control_target", tr("Elige el monstruo del rival que controlarás este turno"), d._foe_faceup(p)};
  } else if (is(c, "flip_face_down")) {
    a = {"flip_target", tr("Elige el monstruo que se volteará boca abajo"), d._equip_targets()};
  } else if (is(c, "recover_monster")) {
    a = {"recover_monster", tr("Elige el monstruo que volverá a tu mano"), d._recover_pool(p)};
  } else if (is(c, "destroy_atk_1500_or_less")) {
    // The prompt and the pool share one limit, so the text always names the ATK that is really
    // applied.
    const int v = c.value(1500);
    a = {"bolt_target", trf("Elige un monstruo con ATK %d o menos", v), d._bolt_targets(v)};
  } else if (is(c, "revive_any_grave")) {
    a = {"revive_target", tr("Elige el monstruo que volverá al campo"), d._revive_pool()};
  } else if (is(c, "destroy_one_spelltrap") || is(c, "quick_destroy_spelltrap")) {
    a = {"destroy_spelltrap", tr("Destruye 1 carta Mágica/Trampa del rival"), d.spelltraps_of(DuelState::opp(p))};
  } else if (is(c, "search_weak_monster")) {
    const int v = c.value(1500);
    a = {"search", trf("Añade a tu mano 1 monstruo con ATK %d o menos", v), d._search_pool(p, v)};
  }
  return a;
}

// The caller must be able to tell a withdrawn activation from an effect without choices; the
// cancel flag is that difference.
ActivationContext cancelled() {
  ActivationContext out;
  out.cancel = true;
  return out;
}

// Asks for the tributes only. The Ritual monster itself comes from ritual_target, and nothing is
// moved yet: resolve_summons pays the tributes and summons.
Task<ActivationContext> gather_ritual(DuelState& d, CardRef c, int p) {
  ActivationContext out;
  const CardRef rt = d.ritual_target(p, c);
  if (!rt) co_return cancelled();
  const int level = d.card(rt).data->level;
  ChooserRequest r;
  r.purpose = "ritual";
  r.prompt = trf("Elige los tributos (Nivel total %d o más)", level);
  r.options = d._ritual_pool(p, rt);
  r.count = 0;
  r.min_level = level;
  r.optional = true;
  r.source = c;
  std::vector<CardRef> got = co_await d._ask_cards(p, std::move(r));
  // The answer is tested again rather than taken as given: no cards, or levels below the total,
  // cancel the activation.
  if (got.empty() || level_sum(d, got) < level) co_return cancelled();
  // The pool may have held a field monster that the player did not pick. With a full zone and
  // tributes from elsewhere there would be no slot for the summon.
  if (d.free_monster_slot(p) < 0 && !any_on_field(d, got)) co_return cancelled();
  out.ritual = rt;
  out.tributes = std::move(got);
  co_return out;
}

Task<ActivationContext> gather_fusion(DuelState& d, CardRef c, int p) {
  ActivationContext out;
  ChooserRequest r;
  r.purpose = "fusion";
  r.prompt = tr("Elige el monstruo de Fusión");
  r.options = d.fusion_options(p);
  r.optional = true;
  r.source = c;
  // Must come before the request is moved into _ask_cards, and spares the player a question
  // without options.
  if (r.options.empty()) co_return cancelled();
  std::vector<CardRef> got = co_await d._ask_cards(p, std::move(r));
  if (got.empty()) co_return cancelled();
  out.fusion = got.front();
  // The player picks only the Fusion monster; the materials are planned here and spent in
  // resolve_summons. An empty plan cancels.
  out.materials = d._fusion_plan(p, out.fusion);
  if (out.materials.empty()) co_return cancelled();
  co_return out;
}

}  // namespace

// Returns "" when the card may be activated, otherwise the message that says why not. The
// single-test rows come first and multi_err handles the rest, so an id without a row is always
// allowed. It changes nothing.
std::string DuelBuiltin::activation_err(const DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  const int foe = DuelState::opp(p);
  if (is(c, "ritual_summon")) return ritual_err(d, ref, p);
  if (is(c, "fusion_summon"))
    return d.fusion_options(p).empty() ? tr("No tienes Materiales para ninguna Fusión") : "";
  if (is(c, "draw_2") && deck_size(d, p) < c.value(2)) return tr("No quedan cartas suficientes en el Deck");
  // All 3 cards must be there to draw, even though 2 are discarded afterwards.
  if ((is(c, "draw3_discard2") && deck_size(d, p) < 3) || (is(c, "draw_1_foe_gains_lp") && deck_size(d, p) == 0))
    return tr("No quedan cartas suficientes en el Deck");
  if ((is_equip_or_boost(c) || is(c, "flip_face_down")) && d._equip_targets().empty()) return tr("No hay monstruos boca arriba en el campo");
  // The limit is inclusive. Played on turn 7, the effect stores 12 and covers the foe's turns 8,
  // 10 and 12; a second copy is refused through turn 12 and accepted from 13.
  if (is(c, "no_attack_turns") && d.turn <= d.sides[static_cast<size_t>(foe)].no_attack_until)
    return tr("El rival ya no puede atacar");
  if (is(c, "recover_monster") && d._recover_pool(p).empty()) return tr("No tienes monstruos en el Cementerio");
  if (is(c, "destroy_atk_1500_or_less") && d._bolt_targets(c.value(1500)).empty())
    return tr("No hay objetivos válidos");
  if (is(c, "destroy_all_foe_monsters") && d.monsters_of(foe).empty()) return tr("El rival no tiene monstruos");
  if (is(c, "destroy_all_monsters") && d.all_monsters().empty()) return tr("No hay monstruos en el campo");
  if ((is(c, "destroy_top_def_foe") || is(c, "destroy_weakest_foe")) && d._foe_faceup(p).empty())
    return tr("El rival no tiene monstruos boca arriba");
  // The card itself is not counted, so it cannot be activated as the only spell or trap on the
  // field.
  if (is(c, "destroy_all_spelltrap") && d._other_spelltraps(ref).empty())
    return tr("No hay otras Mágicas/Trampas en el campo");
  if ((is(c, "destroy_one_spelltrap") || is(c, "quick_destroy_spelltrap")) && d.spelltraps_of(foe).empty())
    return tr("El rival no tiene Mágicas ni Trampas");
  if (is(c, "search_weak_monster") && d._search_pool(p, c.value(1500)).empty())
    return tr("No hay monstruos válidos en tu Deck");
  return multi_err(d, c, p);
}

// Makes the player's choice before the effect becomes a link. The result travels in the
// ActivationContext to resolve_spell, which may run much later, after other links have changed the
// board.
Task<ActivationContext> DuelBuiltin::gather(DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  if (is(c, "ritual_summon")) co_return co_await gather_ritual(d, ref, p);
  if (is(c, "fusion_summon")) co_return co_await gather_fusion(d, ref, p);
  TargetAsk a = target_ask(d, c, p);
  ActivationContext out;
  if (!a.purpose) co_return out;  // an effect that chooses nothing
  // An effect that needs a target but has none is cancelled instead of going on without one.
  if (a.options.empty()) co_return cancelled();
  ChooserRequest r;
  r.purpose = a.purpose;
  r.prompt = std::move(a.prompt);
  r.options = std::move(a.options);
  r.optional = true;
  r.source = ref;
  std::vector<CardRef> got = co_await d._ask_cards(p, std::move(r));
  // The request is optional, so an empty answer means the player backed out.
  if (got.empty()) co_return cancelled();
  out.target = got.front();
  out.pick = std::move(got);
  co_return out;
}
