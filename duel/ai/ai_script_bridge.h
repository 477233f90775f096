#pragma once
// AiScriptBridge: the few card-script queries the computer player needs, kept in one place.
//
// Each query asks the script interpreter (DuelScript) when it offers the operation, and
// otherwise answers from the script data itself by the same rules, so the computer player
// follows the interpreter as soon as it grows the operation. Selections and aura reach
// pass their filter lists to `DuelScript::matches_filters`.
#include <string>
#include <vector>

#include "duel/rules/duel_state.h"
#include "engine/base/record.h"

class AiScriptBridge {
 public:
  AiScriptBridge() = delete;
  /// The card's script; an empty object for a card that is not scripted.
  static const Record& script(const DuelState& d, CardRef c);
  /// The trigger names listed by the card's script ("trig": a text or a list of texts).
  static std::vector<std::string> trigs(const DuelState& d, CardRef c);
  /// True when the script's continuous part ("cont") lists the key.
  static bool has_cont(const DuelState& d, CardRef c, const char* key);
  /// The cards a selector names, with `src` as the source, in selection order.
  static std::vector<CardRef> select(DuelState& d, CardRef src, const std::string& selector,
                                     const TriggerContext& ctx = {});
  /// True when an aura entry of `src` reaches the monster (side, filters, condition).
  static bool aura_hits(DuelState& d, CardRef src, const Record& entry, CardRef m);
  /// A script number: JSON numbers truncated, decimal texts read, anything else 0.
  static int num(const Record* v);
};
