#pragma once
// DuelScript: the card-script interpreter's view of a duel: the passive, continuous, aura
// and equip queries, the triggers a card has, and the three steps of a scripted effect
// (can_do, gather, resolve). Class-level operations only.
//
// The script language itself (selectors, filters, conditions, operations) is not built
// yet: every query answers as for a card without a script (no passive, no continuous key,
// no trigger, no aura), so a scripted card plays as a card without effects. The engine
// asks only through these operations, which the interpreter will fill in.
#include <string>
#include <utility>
#include <vector>

#include "duel/rules/activation_context.h"
#include "duel/rules/chain_result.h"
#include "duel/rules/duel_constants.h"
#include "duel/rules/trigger_context.h"
#include "engine/base/record.h"
#include "engine/base/task.h"

class DuelState;

class DuelScript {
 public:
  /// True when the card carries the passive key (in its own passive list, anywhere).
  static bool has_passive(const DuelState& d, CardRef c, const char* key);
  /// True when the card shows the key (a face-up monster carrying it, or an equip flag).
  static bool passive(const DuelState& d, CardRef c, const char* key);
  /// The parameters of each entry of the card's passive list with this key, in order.
  static std::vector<Record> passive_entries(const DuelState& d, CardRef c, const char* key);
  /// The [card, value] pairs of the cards that make the continuous key active, seat order.
  static std::vector<std::pair<CardRef, Record>> cont_all(const DuelState& d, const char* key);
  /// True when the card's script lists the key in its continuous part.
  static bool has_cont(const DuelState& d, CardRef c, const char* key);
  /// The trigger names of the card's script.
  static std::vector<std::string> trigs(const DuelState& d, CardRef c);
  /// True when the card has the trigger (monsters any; other cards "leave" and "standby").
  static bool has_trig(const DuelState& d, CardRef c, const std::string& name);
  /// True when the elemental passive key applies (its attribute is face-up on the field).
  static bool elem_active(const DuelState& d, CardRef c, const char* key);
  /// The ATK after the ATK-setting passives.
  static int passive_atk(const DuelState& d, CardRef c, int base);
  /// The DEF after the DEF-setting passives (defcount, defcounter).
  static int passive_def(const DuelState& d, CardRef c, int base, int temp_def);
  /// (ATK, DEF) change of every aura that reaches the monster.
  static std::pair<int, int> aura_bonus(const DuelState& d, CardRef m);
  /// True when a flagged aura entry with the flag reaches the monster.
  static bool aura_flag(const DuelState& d, CardRef m, const char* flag);
  /// True for a scripted equip card.
  static bool is_equip(const DuelState& d, CardRef c);
  /// True when the equip may be attached to the monster.
  static bool equip_ok(const DuelState& d, CardRef eq, CardRef m);
  /// (ATK, DEF) bonus of a scripted equip card.
  static std::pair<int, int> equip_bonus(const DuelState& d, CardRef eq);
  /// True when a scripted equip attached to the monster lists the flag.
  static bool has_equip_flag(const DuelState& d, CardRef m, const char* flag);
  /// True when every non-empty comma-separated filter of `filters` matches the card.
  static bool matches_filters(const DuelState& d, CardRef src, const std::string& filters, CardRef c);
  /// True when the killer keeps the monsters it destroys from firing "bdestroyed".
  static bool negates_killed(const DuelState& d, CardRef killer);
  /// "" when the card's effect can be used now, else the reason.
  static std::string can_do(const DuelState& d, CardRef c, const TriggerContext& ctx);
  /// Gathers choices, targets and costs; `cancel` set when the player cancelled.
  static Task<ActivationContext> gather(DuelState& d, CardRef c, TriggerContext ctx);
  /// True when one of the card's triggers other than "main" answers the chain window and
  /// can_do with the window's context gives "" (the chain's response test for scripts).
  static bool response_ok(const DuelState& d, CardRef c, int p, const std::string& trigger,
                          const TriggerContext& ctx);
  /// True for a set scripted trap whose trigger list holds "main" or "free".
  static bool manual_trap(const DuelState& d, CardRef c);
  /// Resolves the card's effect with the gathered context.
  static Task<void> resolve(DuelState& d, CardRef c, ActivationContext ctx, ChainResult* result);
};
