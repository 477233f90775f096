// The public actions: each reports itself to the lockstep hook (top-level actions of side 0
// only) and runs its body, which runs its own check first.
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

// The arguments and the body are taken by value so that the coroutine's frame owns them while it
// is suspended. The body's string passes through unchanged: empty for success, otherwise the
// reason nothing was done.
Task<std::string> DuelState::_net_wrap(const char* action, int actor, std::vector<NetArg> args,
                                       std::function<Task<std::string>()> body) {
  // The hook runs before the body, hence before the body's own check, so a move that is then
  // refused has already been reported. Actions of other sides, and actions started inside another
  // one, are not reported.
  if (net_hook && _net_depth == 0 && actor == 0) net_hook(action, args);
  // The depth stays raised until the body has finished, across its suspensions. If a body of side
  // 0 calls another public action, that one sees depth 1 and stays silent, so the outer report
  // alone stands for both.
  ++_net_depth;
  std::string out = co_await body();
  --_net_depth;
  co_return out;
}

namespace {

// GCC 12 cannot take a string literal inside a co_await expression; name them here.
constexpr const char* ACT_NEXT_PHASE = "next_phase";
// These names are the ones ActionCheck::of compares against; renaming one here alone would make
// that check refuse the action as unknown.
constexpr const char* ACT_GO_TO_PHASE = "go_to_phase";
constexpr const char* ACT_NORMAL_SUMMON = "normal_summon";
constexpr const char* ACT_SET_SPELLTRAP = "set_spelltrap";
constexpr const char* ACT_CHANGE_POSITION = "change_position";
constexpr const char* ACT_ATTACK = "attack";
constexpr const char* ACT_ACTIVATE = "activate";
constexpr const char* ACT_ACTIVATE_IGNITION = "activate_ignition";
constexpr const char* ACT_RULE_SUMMON = "rule_summon";
constexpr const char* ACT_UNION_EQUIP = "union_equip";
constexpr const char* ACT_UNION_UNEQUIP = "union_unequip";
constexpr const char* ACT_UNION_SAC = "union_sac";

// For an invalid reference the answer is -1, which never equals side 0 and so can never cause a
// report.
int controller(const DuelState& d, CardRef c) { return d.valid_card(c) ? d.card(c).owner : -1; }

}  // namespace

// A phase step has no card to take a side from, so the turn player counts as the actor.
Task<std::string> DuelState::next_phase() {
  co_return co_await _net_wrap(ACT_NEXT_PHASE, turn_player, {}, [this] { return _i_next_phase(); });
}

Task<std::string> DuelState::go_to_phase(int target) {
  // The target goes first in the list because go_to_phase_check reads it from args[0].
  std::vector<NetArg> args{NetArg::num(target)};
  co_return co_await _net_wrap(ACT_GO_TO_PHASE, turn_player, std::move(args),
                               [this, target] { return _i_go_to_phase(target); });
}

Task<std::string> DuelState::normal_summon(CardRef c, bool set_down) {
  // Tested before the wrapper, so an invalid reference is refused without reaching the hook and
  // the body receives a valid one. The other card actions here follow the same pattern.
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  // The order is part of the contract with ActionCheck, which reads the card from index 0 and the
  // flag from index 1, where any value but 0 means set.
  std::vector<NetArg> args{NetArg::card(c), NetArg::flag(set_down)};
  co_return co_await _net_wrap(ACT_NORMAL_SUMMON, controller(*this, c), std::move(args),
                               [this, c, set_down] { return _i_normal_summon(c, set_down); });
}

Task<std::string> DuelState::set_spelltrap(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_SET_SPELLTRAP, controller(*this, c), std::move(args),
                               [this, c] { return _i_set_spelltrap(c); });
}

Task<std::string> DuelState::change_position(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_CHANGE_POSITION, controller(*this, c), std::move(args),
                               [this, c] { return _i_change_position(c); });
}

// Only the attacker is validated here. The target is passed on as it is, since NO_CARD is an
// accepted value; ActionCheck tests a target only when it differs from NO_CARD.
Task<std::string> DuelState::attack(CardRef a, CardRef t) {
  if (!valid_card(a)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(a), NetArg::card(t)};
  co_return co_await _net_wrap(ACT_ATTACK, controller(*this, a), std::move(args),
                               [this, a, t] { return _i_attack(a, t); });
}

Task<std::string> DuelState::activate(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_ACTIVATE, controller(*this, c), std::move(args),
                               [this, c] { return _i_activate(c); });
}

// Unlike activate, which plays a spell or trap, this uses the effect of a card through can_ignite,
// and it is reported under its own name.
Task<std::string> DuelState::activate_ignition(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_ACTIVATE_IGNITION, controller(*this, c), std::move(args),
                               [this, c] { return _i_activate_ignition(c); });
}

Task<std::string> DuelState::rule_summon(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_RULE_SUMMON, controller(*this, c), std::move(args),
                               [this, c] { return _i_rule_summon(c); });
}

Task<std::string> DuelState::union_equip(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_UNION_EQUIP, controller(*this, c), std::move(args),
                               [this, c] { return _i_union_equip(c); });
}

Task<std::string> DuelState::union_unequip(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_UNION_UNEQUIP, controller(*this, c), std::move(args),
                               [this, c] { return _i_union_unequip(c); });
}

// The side comes from the card's current owner and not from the turn player, as in the other card
// actions.
Task<std::string> DuelState::union_sac(CardRef c) {
  if (!valid_card(c)) co_return tr("Objetivo no válido");
  std::vector<NetArg> args{NetArg::card(c)};
  co_return co_await _net_wrap(ACT_UNION_SAC, controller(*this, c), std::move(args),
                               [this, c] { return _i_union_sac(c); });
}
