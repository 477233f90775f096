#pragma once
// DuelScript: the card-script interpreter. Stateless operations over a duel: the passive,
// continuous, aura and equip queries the rules ask, selectors and filters, conditions, the
// trigger tests, and the three steps of a scripted effect (can_do, gather, resolve).
//
// Every script is read through its parsed form (ScriptProgram::of), never walked as JSON in
// a duel. The per-duel values the language keeps (the latest selection source and the two
// cost figures) live in DuelState; read-only queries pass the source explicitly and never
// change them. Implemented over duel_script.cpp (passives, continuous keys, auras, equips),
// duel_script_select.cpp (selectors and filters), duel_script_cond.cpp (conditions and the
// activation test), duel_script_gather.cpp (costs, picks, targets at resolution),
// duel_script_resolve.cpp (the walk and branches), duel_script_ops_*.cpp (operations),
// duel_script_targeted.cpp (targeted operations) and duel_script_response.cpp (chain tests).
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
struct ScriptProgram;
struct ScriptOp;
struct ScriptEffective;

class DuelScript {
 public:
  // ---- continuous entries (duel_script.cpp) ----
  /// True when the duel holds at least one scripted card (the fast path of every query).
  static bool in_play(const DuelState& d);
  /// The parsed script of a scripted card (the empty program otherwise).
  static const ScriptProgram& prog(const DuelState& d, CardRef c);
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
  /// True when a face-up monster on either field has the printed attribute.
  static bool field_has_attr(const DuelState& d, int attr);
  /// True when the elemental passive key applies (its attribute is face-up on the field).
  static bool elem_active(const DuelState& d, CardRef c, const char* key);
  /// The ATK after the ATK-setting passives.
  static int passive_atk(const DuelState& d, CardRef c, int base);
  /// The DEF after the DEF-setting passives (defcount, defcounter).
  static int passive_def(const DuelState& d, CardRef c, int base, int temp_def);
  /// The cards whose auras count, seat order.
  static std::vector<CardRef> _aura_sources(const DuelState& d);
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
  /// True when the killer keeps the monsters it destroys from firing "bdestroyed".
  static bool negates_killed(const DuelState& d, CardRef killer);

  // ---- selectors and filters (duel_script_select.cpp) ----
  /// The cards the selector names, with `src` as selection source; read-only.
  static std::vector<CardRef> select(const DuelState& d, CardRef src, const std::string& sel,
                                     const TriggerContext& t = {}, const std::vector<CardRef>* last = nullptr);
  /// The same, recording `src` as the duel's latest selection source (resolution steps).
  static std::vector<CardRef> select_now(DuelState& d, CardRef src, const std::string& sel,
                                         const TriggerContext& t = {}, const std::vector<CardRef>* last = nullptr);
  /// True when one filter ("key" or "key=arg") matches the card, for selection source `src`.
  static bool _matches(const DuelState& d, CardRef src, std::string_view filter, CardRef c);
  /// True when every non-empty comma-separated filter of `filters` matches the card.
  static bool matches_filters(const DuelState& d, CardRef src, const std::string& filters, CardRef c);
  /// The players of a who word for lists ("me", "foe", else both, seat order).
  static std::vector<int> _who(const DuelState& d, CardRef src, const std::string& who);
  /// The one player of a who word ("me" the controller, anything else the opponent).
  static int _who_p(const DuelState& d, CardRef src, const std::string& who);
  /// A decimal integer in a text (0 when it is not one), clamped to the amount range.
  static int _num(std::string_view text);
  /// The zone part of a selector; true when it names the hand or the deck.
  static std::string _zone_name(const std::string& sel);
  static bool _hidden_zone(const std::string& sel);
  /// True for a spell whose effect destroys spells or traps.
  static bool destroys_st(const DuelState& d, CardRef c);
  /// The count of a pick text ("3", "~2"; 0 otherwise).
  static int _pick_n(const std::string& pick);

  // ---- conditions and the activation test (duel_script_cond.cpp) ----
  /// The effective cond/cost/ops of the card for the trigger (the "by" entry applied).
  static ScriptEffective fxt(const DuelState& d, CardRef c, const TriggerContext& t);
  /// True when the condition text holds.
  static bool cond_ok(const DuelState& d, CardRef src, const std::string& cond, const TriggerContext& t = {});
  /// "" when the card's effect can be used now, else the reason.
  static std::string can_do(const DuelState& d, CardRef c, const TriggerContext& ctx);

  // ---- gathering and targets (duel_script_gather.cpp) ----
  /// Gathers cost cards and activation targets, pays; `cancel` set when the player backed out.
  static Task<ActivationContext> gather(DuelState& d, CardRef c, TriggerContext ctx);
  /// Asks player p to pick cards (the request form of every script decision).
  static Task<std::vector<CardRef>> _ask(DuelState& d, int p, CardRef src, std::string purpose,
                                         std::string prompt, std::vector<CardRef> options, int count,
                                         bool optional, bool harm = false);
  /// The target prompt of an operation (untranslated).
  static const char* _prompt_for(const std::string& op);
  /// The targets of one targeted operation at resolution.
  static Task<std::vector<CardRef>> _pick_from(DuelState& d, CardRef c, const ScriptOp& op,
                                               const ActivationContext& ctx, int index,
                                               const std::vector<CardRef>& last);

  // ---- resolution (duel_script_resolve.cpp, duel_script_ops_*.cpp, duel_script_targeted.cpp) ----
  /// Resolves the card's effect with the gathered context.
  static Task<void> resolve(DuelState& d, CardRef c, ActivationContext ctx, ChainResult* result);
  /// Runs one list of operations as a pass.
  static Task<void> _pass(DuelState& d, CardRef c, const std::vector<ScriptOp>& ops, ActivationContext& ctx,
                          ChainResult& res, bool top);
  /// The entry after die substitution.
  static ScriptOp _subst_die(const ScriptOp& op, int roll);
  /// Runs one untargeted operation.
  static Task<void> _run_op(DuelState& d, CardRef c, const ScriptOp& op, ActivationContext& ctx,
                            ChainResult& res, std::vector<CardRef>& last);
  /// Applies a targeted operation to its targets.
  static Task<void> _apply(DuelState& d, CardRef c, const ScriptOp& op, std::vector<CardRef> targets, int count);
  /// Special summons a monster face-down in defence (the set-monster path).
  static Task<bool> ssummon_down(DuelState& d, CardRef m, int p, std::string how);

  // ---- chain tests (duel_script_response.cpp) ----
  /// True when one of the card's triggers other than "main" answers the chain window and
  /// can_do with the window's context gives "" (the chain's response test for scripts).
  static bool response_ok(const DuelState& d, CardRef c, int p, const std::string& trigger,
                          const TriggerContext& ctx);
  /// One row of the chain-response trigger table.
  static bool _trig_ok(const DuelState& d, CardRef c, int responder, const std::string& trig,
                       const std::string& window, const TriggerContext& ctx);
  /// True for a set scripted trap whose trigger list holds "main" or "free".
  static bool manual_trap(const DuelState& d, CardRef c);
  /// True when the link would make the victim discard.
  static bool makes_discard(const DuelState& d, CardRef link_card, int link_player, int victim);
  /// True when the link's card would remove c.
  static bool link_threatens(const DuelState& d, CardRef link_card, CardRef c);
};
