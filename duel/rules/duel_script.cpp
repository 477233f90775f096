#include "duel/rules/duel_script.h"

#include "duel/rules/duel_state.h"

// Until the interpreter exists every answer is the one for a card without a script.

bool DuelScript::has_passive(const DuelState&, CardRef, const char*) { return false; }

bool DuelScript::passive(const DuelState&, CardRef, const char*) { return false; }

std::vector<Record> DuelScript::passive_entries(const DuelState&, CardRef, const char*) { return {}; }

std::vector<std::pair<CardRef, Record>> DuelScript::cont_all(const DuelState&, const char*) {
  return {};
}

bool DuelScript::has_cont(const DuelState&, CardRef, const char*) { return false; }

std::vector<std::string> DuelScript::trigs(const DuelState&, CardRef) { return {}; }

bool DuelScript::has_trig(const DuelState&, CardRef, const std::string&) { return false; }

bool DuelScript::elem_active(const DuelState&, CardRef, const char*) { return false; }

int DuelScript::passive_atk(const DuelState&, CardRef, int base) { return base; }

int DuelScript::passive_def(const DuelState&, CardRef, int base, int) { return base; }

std::pair<int, int> DuelScript::aura_bonus(const DuelState&, CardRef) { return {0, 0}; }

bool DuelScript::aura_flag(const DuelState&, CardRef, const char*) { return false; }

bool DuelScript::is_equip(const DuelState&, CardRef) { return false; }

bool DuelScript::equip_ok(const DuelState&, CardRef, CardRef) { return true; }

std::pair<int, int> DuelScript::equip_bonus(const DuelState&, CardRef) { return {0, 0}; }

bool DuelScript::has_equip_flag(const DuelState&, CardRef, const char*) { return false; }

bool DuelScript::matches_filters(const DuelState&, CardRef, const std::string&, CardRef) {
  return false;
}

bool DuelScript::negates_killed(const DuelState&, CardRef) { return false; }

std::string DuelScript::can_do(const DuelState&, CardRef, const TriggerContext&) {
  return "Sin efecto";
}

Task<ActivationContext> DuelScript::gather(DuelState&, CardRef, TriggerContext) {
  ActivationContext out;
  out.cancel = true;
  co_return out;
}

Task<void> DuelScript::resolve(DuelState&, CardRef, ActivationContext, ChainResult*) { co_return; }
