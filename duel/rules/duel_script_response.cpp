// The two trigger-list tests of card scripts that spell/trap activation and the chain ask.
// Until the interpreter matches triggers against chain windows, a scripted card answers no
// window; a set scripted trap is manual when its trigger list names "main" or "free".
#include <algorithm>

#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"

bool DuelScript::response_ok(const DuelState&, CardRef, int, const std::string&, const TriggerContext&) {
  return false;
}

bool DuelScript::manual_trap(const DuelState& d, CardRef c) {
  const std::vector<std::string> t = trigs(d, c);
  return std::find(t.begin(), t.end(), "main") != t.end() || std::find(t.begin(), t.end(), "free") != t.end();
}
