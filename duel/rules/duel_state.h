#pragma once
// DuelState: the complete state of one duel between two sides and every rule of it.
//
// Card instances live in `cards`, indexed by uid (index 0 is unused); piles, slots, links
// and contexts hold CardRefs, so copying a DuelState is a plain value copy that shares only
// the card definitions. Every step that raises a presentation event, asks a decision or
// hands the turn to a controller is a Task: with no hook installed nothing suspends and a
// whole duel runs synchronously. The engine reaches the outside only through the hooks.
//
// The class is implemented over several files, one concern each: duel_state.cpp (creation,
// identity, slots, queries), duel_moves.cpp (card movement), duel_control.cpp (changes of
// control), duel_protocol.cpp (decisions, events, log), duel_flow.cpp (set-up, turns,
// phases), duel_standby.cpp (Standby Phase rules), duel_end_phase.cpp (End Phase, draws,
// boss phases, the end), duel_life.cpp (life points, battle damage), duel_stats.cpp
// (ATK/DEF and effect queries), duel_effects.cpp (script triggers, flip effects, deck
// search), duel_summon.cpp, duel_pools.cpp (ritual and fusion pools, target queries),
// duel_battle.cpp, duel_battle_damage.cpp (damage step, destruction by battle),
// duel_actions.cpp (public actions and the lockstep hook), duel_chain*.cpp (the chain),
// duel_activate*.cpp, duel_builtin_*.cpp and duel_reactions.cpp (spell and trap
// activation, built-in effects and continuous reactions).
//
// Conventions: a side is 0 or 1 and `opp(p)` is 1 - p; a card's controller is `owner`.
// Every walk over both sides goes in seat order (`side_order`): side 0 first offline, the
// lower seat first when `slot_of` is set, so that both clients and the referee agree.
// Names beginning with an underscore are the engine's inner steps: other engine classes
// (DuelScript, the AI's look-ahead) call them, screens do not.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "duel/rules/boss_record.h"
#include "duel/rules/card_store.h"
#include "duel/rules/chain_link.h"
#include "duel/rules/chain_result.h"
#include "duel/rules/chooser_request.h"
#include "duel/rules/duel_card.h"
#include "duel/rules/duel_constants.h"
#include "duel/rules/duel_extras.h"
#include "duel/rules/fx_event.h"
#include "duel/rules/half.h"
#include "duel/rules/log_lines.h"
#include "duel/rules/net_arg.h"
#include "engine/base/rng.h"
#include "engine/base/task.h"

class CardData;
class DeckData;

class DuelState {
 public:
  using FxHook = std::function<Task<void>(const DuelState&, FxEvent)>;
  using ChooserHook = std::function<Task<ChooserAnswer>(DuelState&, ChooserRequest)>;
  using TurnHook = std::function<Task<void>(DuelState&)>;
  using NetHook = std::function<void(const std::string&, const std::vector<NetArg>&)>;
  using NetTurnHook = std::function<void()>;
  /// Called for every event raised while no presentation hook is set (a replay that only
  /// counts events sets this one, so no event record is built for it).
  using StepHook = std::function<void()>;

  // ---- state (Part of every rule; read freely, change through the operations) ----
  std::array<Half, 2> sides;
  CardStore cards;  // by uid; index 0 is a placeholder; a card never moves once made
  int turn = 0;
  int turn_player = 0;
  int first_player = 0;
  int phase = Phase::DRAW;
  int winner = -1;
  bool surrendered = false;
  std::string win_reason;
  Rng rng;
  FxHook fx;
  StepHook step_hook;
  std::array<ChooserHook, 2> chooser;
  std::array<TurnHook, 2> turn_ctrl;
  std::array<std::string, 2> player_names;
  BossRecord boss;
  int boss_phase = 0;
  int _boss_atk = 0, _boss_draw = 0, _boss_regen = 0, _boss_burn = 0;
  int _ply_atk = 0, _ply_draw = 0, _ply_regen = 0, _ply_cap = START_LP;
  LogLines log_lines;  // shared by copies until one of them writes
  CardRef peeked = NO_CARD;
  std::vector<ChainLink> chain;
  int _next_uid = 1;
  // Copies made so far per side and card definition (one definition per id), sorted by key
  // (a flat list copies far cheaper than a map).
  std::vector<std::pair<std::pair<int, const CardData*>, int>> _copy_count;
  int no_trap_turn = -1;
  TriggerContext _pending_tctx;
  bool _defer_triggers = false;
  std::vector<DeferredTrigger> _deferred;
  std::vector<Bond> _bonds;
  std::vector<CardRef> _linked;
  std::vector<CardRef> _borrowed;
  std::vector<ZoneBlock> zone_blocks;
  std::vector<DimHole> dimholes;
  std::array<int, 2> slot_of{-1, -1};
  NetHook net_hook;
  NetTurnHook net_turn_hook;
  std::unordered_map<int, CardRef> by_net_id;
  std::array<int, 2> _net_count{0, 0};
  int _net_depth = 0;
  int fx_actor = -1;
  std::vector<std::shared_ptr<const CardData>> _token_defs;  // definitions made for tokens
  int64_t seed_used = 0;  // the seed `setup` used (reported by duelsim)
  int64_t event_count = 0;  // presentation events raised (counted with or without a hook)
  // Card scripts: the latest selection source and cost figures (-1 = none) of this duel,
  // and the depth of script resolutions running inside one another.
  CardRef _sel_src = NO_CARD;
  int _cost_atk = -1;
  int _cost_lv = -1;
  int _script_depth = 0;
  // Cards [0, _scripted_seen) have been looked at; _any_scripted when one of them is scripted
  // (cards are only ever appended, so the scan is incremental and copies stay consistent).
  mutable size_t _scripted_seen = 0;
  mutable bool _any_scripted = false;

  DuelState();

  // ---- creation and identity ----
  /// The card of a reference (must be a valid uid).
  DuelCard& card(CardRef c) { return cards[static_cast<size_t>(c)]; }
  const DuelCard& card(CardRef c) const { return cards[static_cast<size_t>(c)]; }
  /// True when c names a card of this duel.
  bool valid_card(CardRef c) const { return c > 0 && static_cast<size_t>(c) < cards.size(); }
  /// A new instance of a database card, in no list; NO_CARD (and `err`) for an unknown id.
  CardRef _new_card(const std::string& id, int side, int zone, std::string* err = nullptr);
  /// A new token (zone NONE, not yet summoned).
  CardRef make_token(int side, const std::string& name, int race, int attribute, int level,
                     int atk, int def, bool no_tribute = false);
  /// Shuffles a pile with `gen`, or with `rng` when gen is null.
  void _shuffle(std::vector<CardRef>& pile, Rng* gen = nullptr);
  void _net_assign(CardRef c);

  // ---- queries (pure) ----
  static int opp(int p) { return 1 - p; }
  bool in_main() const { return phase == Phase::MAIN1 || phase == Phase::MAIN2; }
  /// Both sides in seat order: {0, 1} offline, the lower seat first online.
  std::array<int, 2> side_order() const;
  std::vector<CardRef> monsters_of(int p) const;
  std::vector<CardRef> spelltraps_of(int p) const;
  std::vector<CardRef> all_monsters() const;
  std::vector<CardRef> all_cards() const;
  /// Side 0's spell/trap cards with its field card, then side 1's (seat order online).
  std::vector<CardRef> all_spelltraps_list() const;
  bool zone_blocked(int p, int slot) const;
  int free_monster_slot(int p) const;
  int free_spell_slot(int p) const;
  /// The name of a side for the log.
  const std::string& name_of(int p) const { return player_names[static_cast<size_t>(p)]; }
  /// A card's title, or "una carta" when it is hidden from side 0 (hidden-information rule).
  std::string shown_title(CardRef c, int receiving_side) const;

  // ---- moves (duel_moves.cpp) ----
  void _detach(CardRef c);
  void _place_monster(CardRef c, int slot, bool face_up, bool defense);
  void _place_spell(CardRef c, int slot, bool face_up);
  Task<void> _to_grave(CardRef c, std::string reason = "");
  Task<void> _banish(CardRef c);
  Task<void> _to_deck(CardRef c, bool on_top);
  Task<void> _to_hand(CardRef c, int p, bool from_bounce = false);
  Task<void> _bounce(CardRef c);
  Task<void> _token_vanish(CardRef c, std::string reason = "");
  Task<bool> destroy(CardRef c, std::string reason = "effect", bool by_spell = false);
  Task<void> _send_equips(CardRef c);
  void _leave_host(CardRef c);

  // ---- changes of control (duel_control.cpp) ----
  bool control_locked(CardRef m) const;
  Task<void> _control_gift_check(CardRef m, int prev);
  Task<void> _take_control(CardRef m, int p);
  Task<void> _take_control_linked(CardRef m, int p, CardRef src);
  Task<void> _swap_control(CardRef a, CardRef b);
  void _release_control(CardRef c);
  Task<void> _check_linked();
  Task<void> _return_borrowed();
  Task<void> _return_to_owner(CardRef m);
  bool _has_links() const { return !_bonds.empty() || !_linked.empty(); }

  // ---- decisions, events, log (duel_protocol.cpp) ----
  Task<std::vector<CardRef>> _ask_cards(int p, ChooserRequest req);
  std::vector<CardRef> _sanitize(const ChooserAnswer& raw, const ChooserRequest& req) const;
  std::vector<CardRef> _default_pick(const ChooserRequest& req) const;
  /// Raises a presentation event (an empty, already finished task when no hook is set).
  Task<void> _fx(FxEvent&& e);
  /// Appends a log line and raises "log".
  Task<void> _log(std::string text);
  Task<void> _step();  // the step hook of an event raised without a presentation hook
  Task<void> _fx_card(const char* kind, CardRef c);
  Task<void> _fx_card_reason(const char* kind, CardRef c, const std::string& reason);
  /// Tosses a coin for the card: draws it, raises "coin" and gives true for heads.
  Task<bool> _toss_coin(CardRef src);

  // ---- set-up, turns, phases (duel_flow.cpp, duel_end_phase.cpp) ----
  /// Builds the duel; "" when done, else the reason (an unknown card id).
  std::string setup(const DeckData& d0, const DeckData& d1, int64_t seed = -1, int first = -1);
  std::string setup_ids(const std::array<std::vector<std::string>, 2>& main,
                        const std::array<std::vector<std::string>, 2>& extra, int64_t seed = -1,
                        int first = -1);
  Task<int> run(int max_turns = DEFAULT_TURN_LIMIT);
  Task<void> begin_turn();
  Task<void> _standby_rules();
  Task<void> end_turn();
  Task<void> _hand_limit();
  std::string can_next_phase() const;
  Task<std::string> _i_next_phase();
  Task<std::string> _i_go_to_phase(int target);
  Task<void> surrender(int p);
  Task<void> _set_phase(int ph);
  Task<int> _draw(int p, int n);
  std::vector<CardRef> _draw_now(int p, int n);
  bool has_zorvath(int p) const;
  Task<void> _boss_check();
  Task<void> _end_duel(int w, std::string reason);

  // ---- life points and battle damage (duel_life.cpp) ----
  Task<void> _change_lp(int p, int delta);
  Task<void> _pay_lp(int p, int amount);
  Task<void> _battle_damage(int p, int amount, bool avoided, CardRef attacker, bool direct = false,
                            std::vector<CardRef> pair = {});

  // ---- stat values and effect queries (duel_stats.cpp) ----
  int atk_of(CardRef c) const;
  int def_of(CardRef c) const;
  bool is_spell_immune(CardRef c) const;
  bool field_has_effect(const char* id) const;
  bool _has_cont(CardRef c, const char* key) const;
  bool cont_has(const char* key) const;
  /// The [card, value] pairs of the continuous key (seat order; see DuelScript::cont_all).
  std::vector<std::pair<CardRef, Record>> cont_all(const char* key) const;
  bool st_negated(CardRef c) const;
  bool effects_off(CardRef c) const;
  std::string pos_forced(CardRef c) const;
  void _enforce_pos();
  std::vector<CardRef> _continuous_with(const char* id) const;
  std::vector<CardRef> tributable(int p) const;
  int trib_value(CardRef m, CardRef c) const;
  std::vector<CardRef> _search_pool(int p, int max_atk) const;
  Task<void> _search_deck(CardRef src, int p);
  Task<void> _fire_script(CardRef c, std::string trig, TriggerContext ctx = {});
  Task<void> _flip_effect(CardRef m);
  /// Shows: a face-up monster with the passive key, or an attached equip with the flag.
  bool shows(CardRef c, const char* key) const;
  /// Carries: the key is in the card's own passive list, wherever it is.
  bool carries(CardRef c, const char* key) const;
  bool fxdmg_blocked(int p) const;
  int race_of(CardRef c) const;

  // ---- summoning (duel_summon.cpp) ----
  int tributes_needed(CardRef c) const;
  std::string summon_req_err(CardRef c, int p) const;
  std::string can_normal_summon(CardRef c, bool set_down = false) const;
  Task<std::string> _i_normal_summon(CardRef c, bool set_down = false);
  bool _extra_summon_ok(int p) const;
  std::string can_set_spelltrap(CardRef c) const;
  Task<std::string> _i_set_spelltrap(CardRef c);
  std::string can_change_position(CardRef c) const;
  Task<std::string> _i_change_position(CardRef c);
  Task<bool> special_summon(CardRef c, int p, bool defense = false, std::string how = "");
  CardRef ritual_target(int p, CardRef spell) const;
  std::vector<CardRef> _ritual_pool(int p, CardRef exclude) const;
  std::vector<CardRef> _fusion_plan(int p, CardRef f) const;
  std::vector<CardRef> fusion_options(int p) const;
  std::vector<CardRef> _equip_targets(CardRef c = NO_CARD) const;
  std::vector<CardRef> _bolt_targets(int limit_atk = 1500) const;
  bool _persists(CardRef c) const;
  Task<void> _run_deferred();

  // ---- battle (duel_battle.cpp, duel_battle_destroy.cpp) ----
  std::string can_attack(CardRef a) const;
  bool attacks_directly(CardRef a) const;
  bool attack_protected(CardRef t) const;
  bool torvessa_protected(CardRef t) const;
  std::vector<CardRef> tether_monsters(int p) const;
  std::vector<CardRef> attack_targets(CardRef a) const;
  std::string _attack_target_err(CardRef a, CardRef t) const;
  Task<std::string> _i_attack(CardRef a, CardRef t);
  Task<void> _damage_step(CardRef a, CardRef t, bool no_damage);
  bool has_murlo_world(int p) const;
  Task<void> _murlo_check();
  Task<void> _destroy_battle(CardRef c, CardRef killer);
  Task<void> _coin_zero(CardRef a);

  // ---- public actions and the lockstep hook (duel_actions.cpp) ----
  Task<std::string> next_phase();
  Task<std::string> go_to_phase(int target);
  Task<std::string> normal_summon(CardRef c, bool set_down = false);
  Task<std::string> set_spelltrap(CardRef c);
  Task<std::string> change_position(CardRef c);
  Task<std::string> attack(CardRef a, CardRef t = NO_CARD);
  Task<std::string> activate(CardRef c);
  Task<std::string> activate_ignition(CardRef c);
  Task<std::string> rule_summon(CardRef c);
  Task<std::string> union_equip(CardRef c);
  Task<std::string> union_unequip(CardRef c);
  Task<std::string> union_sac(CardRef c);
  /// Reports a top-level action of side 0 to `net_hook`, then runs it at depth + 1.
  Task<std::string> _net_wrap(const char* action, int actor, std::vector<NetArg> args,
                              std::function<Task<std::string>()> body);

  // ---- the chain window (duel_chain.cpp) ----
  Task<ChainResult> _run_chain(ChainLink first, std::string trigger, TriggerContext ctx);
  std::vector<CardRef> chain_options(int p, const std::string& trigger,
                                     const TriggerContext& ctx) const;
  bool _response_ok(CardRef c, int p, const std::string& trigger, const TriggerContext& ctx) const;
  Task<ChainLink> _chain_activate(CardRef c, int p, TriggerContext ctx);
  ChainLink _make_link(CardRef c, std::string kind, ActivationContext ctx) const;
  int spell_speed(CardRef c) const;
  Task<void> _resolve_link(ChainLink link, ChainResult& result);

  // ---- spell/trap activation, rule summons, unions, built-in resolution
  //      (duel_activation.cpp: declared for the rules that call them, built later) ----
  std::string can_activate(CardRef c) const;
  Task<std::string> _i_activate(CardRef c);
  Task<ActivationContext> _gather(CardRef c);
  std::string can_ignite(CardRef c) const;
  Task<std::string> _i_activate_ignition(CardRef c);
  Task<void> _cont_on_activate(CardRef c, int actor);
  Task<void> _cont_on_grave(CardRef c, bool from_field, std::string reason);
  Task<void> equip_hooks(CardRef host, CardRef eq);
  Task<void> _attach_equip(CardRef c, ActivationContext ctx);
  Record ssrule_of(CardRef c) const;
  std::vector<CardRef> _rule_pool(CardRef c, const Record& cost) const;
  std::string can_rule_summon(CardRef c) const;
  Task<std::string> _i_rule_summon(CardRef c);
  Record union_of(CardRef c) const;
  std::vector<CardRef> _union_targets(CardRef c) const;
  std::string can_union_equip(CardRef c) const;
  std::string can_union_unequip(CardRef c) const;
  std::string can_union_sac(CardRef c) const;
  Task<std::string> _i_union_equip(CardRef c);
  Task<std::string> _i_union_unequip(CardRef c);
  Task<std::string> _i_union_sac(CardRef c);
  Task<void> _fire_union_hooks(CardRef host, std::string trig, TriggerContext ctx);
  Task<void> _resolve(CardRef c, ActivationContext ctx, ChainResult& result);
  Task<void> _resolve_trap(CardRef c, ChainLink link, ChainResult& result);
  Task<void> _resolve_ignite(CardRef c, ActivationContext ctx, ChainResult& result);

  // ---- activation helpers and built-in target pools (duel_activate.cpp, duel_builtin_pools.cpp) ----
  /// True while a chain window asks or resolves, links or not: no second window opens then.
  bool _chain_active = false;
  /// The five activation locks shared by can_activate and the chain's response test ("" = none).
  std::string _activation_lock(CardRef c) const;
  /// The opponent of p's face-up monsters, in slot order.
  std::vector<CardRef> _foe_faceup(int p) const;
  /// Among p's opponent's face-up monsters the highest printed DEF (first on ties), else none.
  CardRef _strongest_def_foe(int p) const;
  /// Among p's opponent's face-up monsters the lowest current ATK (first on ties), else none.
  CardRef _weakest_foe(int p) const;
  /// Every spell/trap and field card of both sides except c, in seat order.
  std::vector<CardRef> _other_spelltraps(CardRef c) const;
  /// The monsters in p's graveyard that are not Fusion monsters, in pile order.
  std::vector<CardRef> _recover_pool(int p) const;
  /// The monsters in both graveyards, seat order, that are neither Fusion nor Ritual.
  std::vector<CardRef> _revive_pool() const;
  /// p's face-up monsters not in Defence Position.
  std::vector<CardRef> _attack_position_monsters(int p) const;
};
