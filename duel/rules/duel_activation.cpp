// Spell and trap activation, ignition effects, rule summons, unions and the resolution of
// built-in effects. The rules that call these are in place; the operations themselves are
// the next step of the engine, so for now no spell, trap or ignition effect can be used,
// no card has a rule-summon or union record, and a link resolves without effect.
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

std::string not_yet() { return tr("Esta carta aún no se puede activar"); }

}  // namespace

std::string DuelState::can_activate(CardRef) const { return not_yet(); }

Task<std::string> DuelState::_i_activate(CardRef c) { co_return can_activate(c); }

Task<ActivationContext> DuelState::_gather(CardRef) {
  ActivationContext out;
  out.cancel = true;
  co_return out;
}

std::string DuelState::can_ignite(CardRef) const { return not_yet(); }

Task<std::string> DuelState::_i_activate_ignition(CardRef c) { co_return can_ignite(c); }

Task<void> DuelState::_cont_on_activate(CardRef, int) { co_return; }

Task<void> DuelState::_cont_on_grave(CardRef, bool, std::string) { co_return; }

Task<void> DuelState::equip_hooks(CardRef, CardRef) { co_return; }

Task<void> DuelState::_attach_equip(CardRef, ActivationContext) { co_return; }

Record DuelState::ssrule_of(CardRef) const { return Record::object(); }

std::vector<CardRef> DuelState::_rule_pool(CardRef, const Record&) const { return {}; }

std::string DuelState::can_rule_summon(CardRef) const { return tr("Solo se Invoca de Modo Normal"); }

Task<std::string> DuelState::_i_rule_summon(CardRef c) { co_return can_rule_summon(c); }

Record DuelState::union_of(CardRef) const { return Record::object(); }

std::vector<CardRef> DuelState::_union_targets(CardRef) const { return {}; }

std::string DuelState::can_union_equip(CardRef) const { return tr("No es un monstruo Unión"); }

std::string DuelState::can_union_unequip(CardRef) const { return tr("No es un monstruo Unión"); }

std::string DuelState::can_union_sac(CardRef) const { return tr("No es un monstruo Unión"); }

Task<std::string> DuelState::_i_union_equip(CardRef c) { co_return can_union_equip(c); }

Task<std::string> DuelState::_i_union_unequip(CardRef c) { co_return can_union_unequip(c); }

Task<std::string> DuelState::_i_union_sac(CardRef c) { co_return can_union_sac(c); }

Task<void> DuelState::_fire_union_hooks(CardRef, std::string, TriggerContext) { co_return; }

Task<void> DuelState::_resolve(CardRef, ActivationContext, ChainResult&) { co_return; }

Task<void> DuelState::_resolve_trap(CardRef, ChainLink, ChainResult&) { co_return; }

Task<void> DuelState::_resolve_ignite(CardRef, ActivationContext, ChainResult&) { co_return; }
