#pragma once
// ActionCheck: the check a public action of DuelState runs before anything else, asked
// from outside by the action's name and its reported arguments. A refused check means the
// action would change nothing, so the lockstep link never sends it, a replaying peer or
// referee counts it as a move no honest player makes, and the computer players' tests use
// it to prove they never ask such a move. A refusal that comes later (an activation
// cancelled while its targets are chosen) passes the check: the action did start.
#include <string>
#include <string_view>
#include <vector>

#include "duel/rules/net_arg.h"

class DuelState;

class ActionCheck {
 public:
  ActionCheck() = delete;

  /// "" when the action of that name would start with these arguments, else the refusal.
  static std::string of(const DuelState& d, std::string_view action,
                        const std::vector<NetArg>& args);
};
