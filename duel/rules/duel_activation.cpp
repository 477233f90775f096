// Rule summons and unions. The rules that call these are in place; the operations
// themselves are a later step of the engine, so for now no card has a rule-summon or union
// record. (Spell and trap activation and built-in resolution are in duel_activate.cpp and
// duel_builtin_*.cpp.)
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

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
