// The public actions' checks by name, mirroring the first step of each action's body.
#include "duel/rules/action_check.h"

#include <array>
#include <functional>
#include <utility>

#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

using Check = std::function<std::string(const DuelState&, CardRef, const std::vector<NetArg>&)>;

// go_to_phase runs no check of its own: it takes public next_phase steps while the phase
// is before the target, so only the first step's check can refuse before a change.
std::string go_to_phase_check(const DuelState& d, const std::vector<NetArg>& args) {
  int target = args.empty() ? 0 : args[0].value;
  return d.phase < target && d.winner < 0 ? d.can_next_phase() : "";
}

std::string attack_check(const DuelState& d, CardRef a, const std::vector<NetArg>& args) {
  CardRef t = args.size() > 1 && args[1].kind == NetArg::CARD ? args[1].value : NO_CARD;
  if (t != NO_CARD && !d.valid_card(t)) return tr("Objetivo no válido");
  std::string err = d.can_attack(a);
  return err.empty() ? d._attack_target_err(a, t) : err;
}

const std::array<std::pair<std::string_view, Check>, 10> CARD_CHECKS{{
    {"rule_summon",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_rule_summon(c); }},
    {"union_equip",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_union_equip(c); }},
    {"union_unequip",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_union_unequip(c); }},
    {"union_sac", [](const DuelState& d, CardRef c, const auto&) { return d.can_union_sac(c); }},
    {"normal_summon",
     [](const DuelState& d, CardRef c, const auto& a) {
       return d.can_normal_summon(c, a.size() > 1 && a[1].value != 0);
     }},
    {"set_spelltrap",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_set_spelltrap(c); }},
    {"change_position",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_change_position(c); }},
    {"activate", [](const DuelState& d, CardRef c, const auto&) { return d.can_activate(c); }},
    {"activate_ignition",
     [](const DuelState& d, CardRef c, const auto&) { return d.can_ignite(c); }},
    {"attack", [](const DuelState& d, CardRef c, const auto& a) { return attack_check(d, c, a); }},
}};

}  // namespace

std::string ActionCheck::of(const DuelState& d, std::string_view action,
                            const std::vector<NetArg>& args) {
  if (action == "next_phase") return d.can_next_phase();
  if (action == "go_to_phase") return go_to_phase_check(d, args);
  for (const auto& [name, check] : CARD_CHECKS) {
    if (name != action) continue;
    CardRef c = args.empty() || args[0].kind != NetArg::CARD ? NO_CARD : args[0].value;
    if (!d.valid_card(c)) return tr("Objetivo no válido");
    return check(d, c, args);
  }
  // No public action carries another name: nothing would start.
  return tr("Objetivo no válido");
}
